// The browser build's budget on this machine's headless chromium (SwiftShader, no GPU): bytes
// transferred on a first visit and on a return visit, the time from navigation to the title's
// first drawn frame, and the frames per second the lobby draws at a phone's 390 x 844 viewport
// (device pixel ratio 1 and 3). The frames are the game's own count of frames run.
//
// node bench/web/page_bench.mjs --server BIN --web DIR [--seconds N]
import {
  firstFrame, launchBrowser, newPlayerToLobby, parseArgs, phonePage, sleep, startServer, titleReady,
} from '../../tests/browser/lib/game_page.mjs';

const args = parseArgs(process.argv.slice(2), ['server', 'web'],
  'node bench/web/page_bench.mjs --server BIN --web DIR [--seconds N]');
const seconds = Number(args.seconds || 10);
const log = (line) => console.log(`web: ${line}`);

// Opens the page and counts what crossed the network, by file.
async function visit(page, url) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const byFile = {};
  const names = {};
  cdp.on('Network.responseReceived', (e) => { names[e.requestId] = new URL(e.response.url).pathname; });
  cdp.on('Network.loadingFinished', (e) => {
    const name = names[e.requestId] || '?';
    byFile[name] = (byFile[name] || 0) + e.encodedDataLength;
  });
  await page.goto(url, { waitUntil: 'load' });
  const frameMs = await firstFrame(page);
  await sleep(500);
  await cdp.detach();
  const total = Object.values(byFile).reduce((a, b) => a + b, 0);
  return { frameMs, total, byFile };
}

async function lobbyFps(browser, url, ratio) {
  const page = await phonePage(browser, log, ratio);
  await page.goto(url, { waitUntil: 'load' });
  await firstFrame(page);
  await titleReady(page);
  await newPlayerToLobby(page);
  await sleep(2000);
  const count = () => page.evaluate(() => Module._saltline_web_frames());
  const startFrames = await count();
  const started = Date.now();
  await sleep(seconds * 1000);
  const fps = ((await count()) - startFrames) / ((Date.now() - started) / 1000);
  await page.browserContext().close();
  return fps;
}

const server = await startServer(args.server, args.web);
let browser;
try {
  browser = await launchBrowser();
  const page = await phonePage(browser, log, 1, true);
  const first = await visit(page, server.url + '/');
  const parts = Object.entries(first.byFile).sort((a, b) => b[1] - a[1])
    .map(([name, bytes]) => `${name} ${(bytes / 1048576).toFixed(2)} MB`).join(', ');
  log(`first visit transferred ${first.total} bytes (${(first.total / 1048576).toFixed(2)} MB): ${parts}`);
  log(`first visit: the title's first frame ${Math.round(first.frameMs)} ms after navigation`);
  const again = await visit(page, server.url + '/');
  log(`return visit transferred ${again.total} bytes; the title's first frame ${Math.round(again.frameMs)} ms after navigation`);
  await page.close();
  for (const ratio of [1, 3])
    log(`lobby at device pixel ratio ${ratio}: ${(await lobbyFps(browser, server.url + '/', ratio)).toFixed(1)} frames per second over ${seconds} s`);
} finally {
  if (browser) await browser.close();
  server.stop();
}
