// The browser build in a phone's browser, for the browser tests and the page benchmark:
// saltline-server --web on 127.0.0.1 with a throwaway SQLite database, Debian's headless
// chromium with SwiftShader's WebGL 2 in a 390 x 844 touch viewport, and the game's objects
// found where the game draws them (src/app/web/probe.h) so that a tap is a touch on that spot.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// --name value pairs of argv; throws naming the usage when one of `required` is missing.
export function parseArgs(argv, required, usage) {
  const args = {};
  for (let i = 0; i < argv.length; ++i) if (argv[i].startsWith('--')) args[argv[i].slice(2)] = argv[i + 1];
  for (const name of required) if (!args[name]) throw new Error(`usage: ${usage} (missing --${name})`);
  return args;
}

// Starts saltline-server serving `webDir`; resolves to { url, db, stop() }.
export async function startServer(serverBin, webDir) {
  if (!fs.existsSync(path.join(webDir, 'index.html')))
    throw new Error(`${webDir} holds no browser build; run scripts/web.sh first`);
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'saltline-browser-'));
  const db = path.join(work, 'server.db');
  const server = spawn(serverBin, ['--listen', '127.0.0.1:0', '--db', `sqlite:${db}`, '--web', webDir,
    '--threads', '2', '--log-level', 'warn'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const stop = () => {
    server.kill('SIGTERM');
    fs.rmSync(work, { recursive: true, force: true });
  };
  const url = await new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(out);
      if (m) resolve(m[1]);
    });
    server.on('exit', (code) => reject(new Error(`saltline-server exited with ${code} before listening`)));
  });
  return { url, db, stop };
}

// One SQL query on the server's database, its output as text.
export function query(db, sql) {
  return execFileSync('sqlite3', ['-readonly', db, sql], { encoding: 'utf8' }).trim();
}

// Debian's chromium, headless, with WebGL 2 in software.
export function launchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.SALTLINE_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--mute-audio', '--autoplay-policy=no-user-gesture-required'],
  });
}

// A page shaped like a phone (390 x 844 CSS pixels, touch) that logs the page's errors. By
// default in a browser context of its own (empty storage: a new player; its cache is in memory
// and small); with `shared` in the browser's default context, whose disk cache keeps the game's
// files for a return visit.
export async function phonePage(browser, log, deviceScaleFactor = 1, shared = false) {
  const context = shared ? browser.defaultBrowserContext() : await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', (e) => log(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') log(`console: ${m.text()}`); });
  await page.emulate({
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
    viewport: { width: 390, height: 844, deviceScaleFactor, isMobile: true, hasTouch: true },
  });
  return page;
}

// The game's object `objectPath` with its centre in page pixels (cx, cy).
export async function probe(page, objectPath) {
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

export async function waitShown(page, objectPath, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const o = await probe(page, objectPath);
    if (o.found && o.shown) return o;
    if (Date.now() > until) throw new Error(`${objectPath} was not shown within ${seconds} s`);
    await sleep(100);
  }
}

export async function waitHidden(page, objectPath, seconds) {
  const until = Date.now() + seconds * 1000;
  while ((await probe(page, objectPath)).shown) {
    if (Date.now() > until) throw new Error(`${objectPath} was still shown after ${seconds} s`);
    await sleep(100);
  }
}

// Touches the object once it is shown; then waits a few of the game's frames.
export async function tap(page, objectPath, seconds = 15) {
  const o = await waitShown(page, objectPath, seconds);
  await page.touchscreen.tap(o.cx, o.cy);
  await sleep(120);
  return o;
}

// Waits for the page's first drawn frame; resolves to its time after navigation (ms).
export async function firstFrame(page) {
  await page.waitForFunction('window.saltlineStartedAt !== undefined', { timeout: 60000 });
  return page.evaluate(() => window.saltlineStartedAt);
}

// The title once the logo and the fade-in are over.
export async function titleReady(page) {
  await waitShown(page, 'Canvas/start_btn', 60);
  await waitHidden(page, 'Canvas/logo', 20);
  await waitHidden(page, 'Canvas/transaction', 20);
}

// A new player's way from the title into the lobby: start, save the settings dialog, close the
// old fisherman's three tips.
export async function newPlayerToLobby(page) {
  await tap(page, 'Canvas/start_btn');
  await tap(page, 'Canvas/setting/Button', 30);
  for (const tip of ['Canvas/beginner_tip1/Button', 'Canvas/beginner_tip2/Button', 'Canvas/beginner_tip3/Button'])
    await tap(page, tip);
}
