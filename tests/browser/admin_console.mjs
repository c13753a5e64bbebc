// The admin console in a real browser: saltline-server with an admin listener and a password,
// Debian's headless chromium through puppeteer-core. Signs in (a wrong password first), finds a
// player by name, grants coins and bans them through the forms, and checks what the game's
// protocol then answers; a form posted without the CSRF token and a page after signing out are
// refused. Screenshots of the pages go to the output folder.
//
// node admin_console.mjs --server BIN --out DIR
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const puppeteer = await import('puppeteer-core').then((m) => m.default, () => {
  console.log('admin console: puppeteer-core is missing; run scripts/setup.sh (npm ci in tests/browser)');
  process.exit(1);
});

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
for (const required of ['server', 'out'])
  if (!args[required]) throw new Error(`usage: node admin_console.mjs --server BIN --out DIR (missing --${required})`);
fs.mkdirSync(args.out, { recursive: true });

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'saltline-admin-browser-'));
const password = 'a long console password';
let server;
let browser;
let failures = 0;

function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) failures += 1;
}

async function startServer() {
  const hash = execFileSync(args.server, ['admin', 'hash-password'], { input: `${password}\n` }).toString().trim();
  server = spawn(args.server, ['--listen', '127.0.0.1:0', '--admin-listen', '127.0.0.1:0', '--admin-password-hash', hash,
    '--db', `sqlite:${path.join(work, 'server.db')}`, '--threads', '2', '--log-level', 'warn'],
  { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const game = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(out);
      const admin = /admin listener on port (\d+)/.exec(out);
      if (game && admin) resolve({ game: `${game[1]}/zof_server.php`, admin: `http://127.0.0.1:${admin[1]}` });
    });
    server.on('exit', (code) => reject(new Error(`saltline-server exited with ${code} before listening`)));
  });
}

// A game command as the game sends it; the status and the body.
async function command(url, fields, token) {
  const form = new FormData();
  for (const [name, value] of fields) form.append(name, value);
  const headers = token ? { Authorization: `Bearer ${token}` } : {};
  const reply = await fetch(url, { method: 'POST', body: form, headers });
  return { status: reply.status, body: await reply.text() };
}

async function signUp(url, install, nickname) {
  const r = await command(url, [['command', '1'], ['gpgs_id', install], ['gpgs_nickname', nickname], ['lang_code', '10'],
    ['version', 'zof225']]);
  const pieces = r.body.split(':');
  return { no: pieces[0], token: pieces[20] };
}

async function shot(page, name) {
  const file = path.join(args.out, `${name}.png`);
  await page.screenshot({ path: file, fullPage: true });
  console.log(`screenshot: ${file}`);
}

async function submit(page, button) {
  await Promise.all([page.waitForNavigation(), page.click(button)]);
}

async function main() {
  const urls = await startServer();
  const fisher = await signUp(urls.game, 'browser-install-1', 'Fisher');
  await signUp(urls.game, 'browser-install-2', 'Other');

  const profile = fs.mkdtempSync(path.join(work, 'profile-'));
  const flags = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: flags,
    defaultViewport: { width: 1000, height: 900 } });
  const page = await browser.newPage();

  await page.goto(`${urls.admin}/`);
  check(await page.$('#password') !== null, 'the console asks for the password first');
  await page.type('#password', 'not the password');
  await submit(page, '#sign-in');
  check((await page.$eval('#message', (e) => e.textContent)) === 'Wrong password.', 'a wrong password is refused');
  await page.type('#password', password);
  await submit(page, '#sign-in');
  check((await page.title()).startsWith('Players'), 'the right password opens the console');
  const cookies = await page.cookies();
  const session = cookies.find((c) => c.name === 'saltline_admin');
  check(session && session.httpOnly && session.sameSite === 'Strict', 'the session cookie is HttpOnly and SameSite=Strict');
  await shot(page, 'admin_home');

  await page.type('#q', 'fish');
  await submit(page, '#find');
  const found = await page.$$eval('#results tr td:nth-child(2)', (cells) => cells.map((c) => c.textContent));
  check(found.length === 1 && found[0] === 'Fisher', `finding "fish" lists Fisher (got ${JSON.stringify(found)})`);
  await submit(page, '#results a');
  check((await page.title()).startsWith('Fisher'), 'the player page opens');

  await page.$eval('#grant-coins', (e) => { e.value = '500'; });
  await page.type('#grant-reason', 'lost trip, ticket 881');
  await submit(page, '#grant');
  check((await page.$eval('#message', (e) => e.textContent)) === 'Balances changed.', 'the grant is confirmed');
  check((await page.$eval('#ledger', (e) => e.textContent)).includes('coin +500 = 3500  (admin)'),
    'the ledger shows the grant');
  const coins = await command(urls.game, [['command', '9'], ['version', 'zof225'], ['no', fisher.no]], fisher.token);
  check(coins.body.split(':')[0] === '3500', `the game's coininfo sees 3,500 coins (got ${coins.body})`);

  await page.type('#ban-reason', 'catches faster than any rig allows');
  await submit(page, '#ban');
  check((await page.$eval('#message', (e) => e.textContent)) === 'Banned.', 'the ban is confirmed');
  check((await page.$eval('#audit', (e) => e.textContent)).includes('ban: catches faster than any rig allows'),
    'the audit log shows the ban');
  await shot(page, 'admin_player');
  const refused = await command(urls.game, [['command', '9'], ['version', 'zof225'], ['no', fisher.no]], fisher.token);
  check(refused.status === 403 && refused.body.startsWith('Banned: catches faster'),
    `the banned player's command is refused (${refused.status} ${refused.body.trim()})`);

  // A form without the session's CSRF token, posted from the console's own page: refused.
  await Promise.all([page.waitForNavigation(), page.evaluate((no) => {
    const form = document.createElement('form');
    form.method = 'post';
    form.action = '/grant';
    for (const [name, value] of [['no', no], ['coins', '100000'], ['reason', 'forged']]) {
      const input = document.createElement('input');
      input.name = name;
      input.value = value;
      form.appendChild(input);
    }
    document.body.appendChild(form);
    form.submit();
  }, fisher.no)]);
  check((await page.title()).startsWith('Refused'), 'a grant without the CSRF token is refused');
  await page.goto(`${urls.admin}/player?no=${fisher.no}`);
  check(!(await page.$eval('#ledger', (e) => e.textContent)).includes('100000'), 'and changed nothing');

  await page.goto(`${urls.admin}/`);
  await submit(page, 'form[action="/logout"] button');
  await page.goto(`${urls.admin}/player?no=${fisher.no}`);
  check(await page.$('#password') !== null, 'after signing out the player page asks for the password again');
}

try {
  await main();
} catch (e) {
  console.log(`FAIL ${e.stack || e}`);
  failures += 1;
} finally {
  if (browser) await browser.close();
  if (server) server.kill('SIGTERM');
  fs.rmSync(work, { recursive: true, force: true });
}
console.log(failures === 0 ? 'admin console: every check passed' : `admin console: ${failures} checks failed`);
process.exit(failures === 0 ? 0 : 1);
