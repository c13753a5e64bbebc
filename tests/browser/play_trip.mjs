// A whole trip in a phone's browser: saltline-server --web serves the browser build, Debian's
// headless chromium opens it in a 390 x 844 touch viewport, a new player signs in, goes from
// the title to the lobby, fishes Sandy Cove (strikes a bite, reels, lands the fish with the
// net), and the server's database must hold the catch. Every tap is a touch on the spot where
// the game draws the button. Screenshots of the title, the lobby and the fight go to the
// output folder; the figures (transferred bytes, time to the title's first frame) are printed.
//
// node play_trip.mjs --server BIN --web DIR --out DIR
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
for (const required of ['server', 'web', 'out'])
  if (!args[required]) throw new Error(`usage: node play_trip.mjs --server BIN --web DIR --out DIR (missing --${required})`);
if (!fs.existsSync(path.join(args.web, 'index.html')))
  throw new Error(`${args.web} holds no browser build; run scripts/web.sh first`);
fs.mkdirSync(args.out, { recursive: true });

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'saltline-browser-'));
const db = path.join(work, 'server.db');
let server;
let browser;
let pageForFailure;

function log(line) { console.log(`browser: ${line}`); }

async function startServer() {
  server = spawn(args.server, ['--listen', '127.0.0.1:0', '--db', `sqlite:${db}`, '--web', args.web,
    '--threads', '2', '--log-level', 'warn'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(out);
      if (m) resolve(m[1]);
    });
    server.on('exit', (code) => reject(new Error(`saltline-server exited with ${code} before listening`)));
  });
}

// Reads the game's object `path` (see src/app/web/probe.h) in page pixels.
async function probe(page, objectPath) {
  return page.evaluate((p) => {
    const ptr = Module.ccall('saltline_web_probe', 'number', ['string'], [p]);
    const o = JSON.parse(Module.UTF8ToString(ptr));
    Module._free(ptr);
    if (!o.found) return o;
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const scale = box.width / canvas.width;
    return { ...o, cx: box.left + (o.x + o.w / 2) * scale, cy: box.top + (o.y + o.h / 2) * scale };
  }, objectPath);
}

async function waitShown(page, objectPath, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const o = await probe(page, objectPath);
    if (o.found && o.shown) return o;
    if (Date.now() > until) throw new Error(`${objectPath} was not shown within ${seconds} s`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function waitHidden(page, objectPath, seconds) {
  const until = Date.now() + seconds * 1000;
  while ((await probe(page, objectPath)).shown) {
    if (Date.now() > until) throw new Error(`${objectPath} was still shown after ${seconds} s`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function tap(page, objectPath, seconds = 15) {
  const o = await waitShown(page, objectPath, seconds);
  await page.touchscreen.tap(o.cx, o.cy);
  // Two frames at the game's 30 a second, so the tap is read before the next one.
  await new Promise((r) => setTimeout(r, 120));
  return o;
}

async function screenshot(page, name) {
  const file = path.join(args.out, `${name}.png`);
  await page.screenshot({ path: file });
  log(`screenshot ${file}`);
}

function query(sql) {
  return execFileSync('sqlite3', ['-readonly', db, sql], { encoding: 'utf8' }).trim();
}

try {
  const url = await startServer();
  browser = await puppeteer.launch({
    executablePath: process.env.SALTLINE_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--mute-audio', '--autoplay-policy=no-user-gesture-required'],
  });
  const page = await browser.newPage();
  pageForFailure = page;
  page.on('pageerror', (e) => log(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') log(`console: ${m.text()}`); });
  await page.emulate({
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
    viewport: { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
  });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  let transferred = 0;
  const encodings = {};
  cdp.on('Network.loadingFinished', (e) => { transferred += e.encodedDataLength; });
  cdp.on('Network.responseReceived', (e) => {
    const enc = e.response.headers['content-encoding'] || e.response.headers['Content-Encoding'] || 'identity';
    encodings[new URL(e.response.url).pathname] = `${e.response.status} ${e.response.mimeType} ${enc}`;
  });

  const opened = Date.now();
  await page.goto(url + '/', { waitUntil: 'load' });
  await page.waitForFunction('window.saltlineStartedAt !== undefined', { timeout: 60000 });
  const firstFrameMs = await page.evaluate(() => window.saltlineStartedAt);
  log(`first frame of the title ${Math.round(firstFrameMs)} ms after navigation (${Date.now() - opened} ms wall)`);
  for (const [p, what] of Object.entries(encodings)) log(`served ${p}: ${what}`);
  if (!Object.values(encodings).some((w) => w.startsWith('200 application/wasm')))
    throw new Error('the wasm file was not served as application/wasm');

  // The title: the new player starts, and the server makes the account.
  // After the logo and the fade-in.
  await waitShown(page, 'Canvas/start_btn', 60);
  await waitHidden(page, 'Canvas/logo', 20);
  await waitHidden(page, 'Canvas/transaction', 20);
  await screenshot(page, 'title');
  log(`transferred on the first visit: ${transferred} bytes`);
  await tap(page, 'Canvas/start_btn');

  // A new player's lobby: save the settings dialog, close the old fisherman's three tips.
  await tap(page, 'Canvas/setting/Button', 30);
  for (const tip of ['Canvas/beginner_tip1/Button', 'Canvas/beginner_tip2/Button', 'Canvas/beginner_tip3/Button'])
    await tap(page, tip);
  await new Promise((r) => setTimeout(r, 800));
  await screenshot(page, 'lobby');
  if (query('SELECT COUNT(*) FROM accounts') !== '1') throw new Error('the server did not make one account');

  // Sandy Cove, the first ground on the map, and off to fish.
  await tap(page, 'Canvas/map/Viewport/Content/0');
  await tap(page, 'Canvas/go_main_btn');
  await tap(page, 'Canvas/tutorial_layer/Button', 30);
  await tap(page, 'Canvas/tutorial_layer2/Button');

  // A bite shows its size bonus: strike at once, then hold the reel until the net comes.
  await waitShown(page, 'Canvas/effect_sizeup', 180);
  await tap(page, 'Canvas/main_button/rod_btn', 5);
  const reel = await waitShown(page, 'Canvas/main_button/reel_btn', 5);
  const finger = await page.touchscreen.touchStart(reel.cx, reel.cy);
  await new Promise((r) => setTimeout(r, 1500));
  await screenshot(page, 'fight');
  await waitShown(page, 'Canvas/net_button', 60);
  await finger.end();
  await tap(page, 'Canvas/net_button', 5);
  await waitShown(page, 'Canvas/pop_success', 20);
  await screenshot(page, 'landed');

  // The server credited it: a best size for one species, and no refused catch.
  const deadline = Date.now() + 10000;
  let best = '';
  while (Date.now() < deadline) {
    best = query('SELECT best_sizes FROM accounts');
    if (best.split(',').some((v) => Number(v) > 0)) break;
    await new Promise((r) => setTimeout(r, 250));
  }
  if (!best.split(',').some((v) => Number(v) > 0)) throw new Error(`the server holds no catch (best sizes ${best})`);
  const refused = query('SELECT COUNT(*) FROM refused_catches');
  if (refused !== '0') throw new Error(`the server refused ${refused} catches: ${query('SELECT reason, detail FROM refused_catches')}`);
  log(`the server credited the catch (best sizes ${best})`);
  console.log('1 passed, 0 failed');
} catch (e) {
  console.error(`browser: FAILED: ${e.stack || e}`);
  if (pageForFailure) await screenshot(pageForFailure, 'failure').catch(() => {});
  console.log('0 passed, 1 failed');
  process.exitCode = 1;
} finally {
  if (browser) await browser.close();
  if (server) server.kill('SIGTERM');
  fs.rmSync(work, { recursive: true, force: true });
}
