// A whole trip in a phone's browser: saltline-server --web serves the browser build, Debian's
// headless chromium opens it in a 390 x 844 touch viewport, a new player signs in, goes from
// the title to the lobby, fishes Sandy Cove (strikes a bite, reels, lands the fish with the
// net, casting again if a fish gets away), and the server's database must hold the catch;
// then the browser's back button must work as the game's back key. Every tap is a touch on
// the spot where the game draws the button. Screenshots of the title, the lobby and the fight
// go to --out.
//
// node play_trip.mjs --server BIN --web DIR --out DIR
import fs from 'node:fs';
import path from 'node:path';
import {
  firstFrame, launchBrowser, newPlayerToLobby, parseArgs, phonePage, probe, query, sleep, startServer,
  tap, titleReady, waitShown,
} from './lib/game_page.mjs';

const args = parseArgs(process.argv.slice(2), ['server', 'web', 'out'],
  'node play_trip.mjs --server BIN --web DIR --out DIR');
fs.mkdirSync(args.out, { recursive: true });
const log = (line) => console.log(`browser: ${line}`);
let server;
let browser;
let page;

async function screenshot(name) {
  const file = path.join(args.out, `trip_${name}.png`);
  await page.screenshot({ path: file });
  log(`screenshot ${file}`);
}

// The failure popup that shows, if any, and the button that casts again from it (null when
// the rig was lost and the popup only goes back to the rig screen).
const failurePopups = [
  ['Canvas/pop_fail1', 'Canvas/pop_fail1/Button'],
  ['Canvas/pop_fail2', 'Canvas/pop_fail2/Button_fail'],
  ['Canvas/pop_fail3', 'Canvas/pop_fail3/Button_fail'],
];
async function shownFailure() {
  for (const [popup, button] of failurePopups) {
    if (!(await probe(page, popup)).shown) continue;
    return { popup, recast: (await probe(page, button)).shown ? button : null };
  }
  return null;
}

// Waits until one of `paths` shows or a failure popup does; resolves to the shown path, or
// null for a failure.
async function waitEither(paths, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    for (const p of paths) if ((await probe(page, p)).shown) return p;
    if (await shownFailure()) return null;
    if (Date.now() > until) throw new Error(`none of ${paths.join(', ')} was shown within ${seconds} s`);
    await sleep(100);
  }
}

// One bite: it shows its size bonus; strike at once, hold the reel until the net comes, let go
// and net the fish. Resolves to true when the catch popup shows, false when the fish got away.
async function playBite(takeScreenshot) {
  if ((await waitEither(['Canvas/effect_sizeup'], 180)) === null) return false;
  await tap(page, 'Canvas/main_button/rod_btn', 5);
  if ((await waitEither(['Canvas/main_button/reel_btn'], 5)) === null) return false;
  const reel = await probe(page, 'Canvas/main_button/reel_btn');
  const finger = await page.touchscreen.touchStart(reel.cx, reel.cy);
  await sleep(1500);
  if (takeScreenshot) await screenshot('fight');
  const net = await waitEither(['Canvas/net_button'], 60).finally(() => finger.end());
  if (net === null) return false;
  const o = await probe(page, net);
  if (o.shown) await page.touchscreen.tap(o.cx, o.cy);
  return (await waitEither(['Canvas/pop_success'], 20)) !== null;
}

try {
  server = await startServer(args.server, args.web);
  browser = await launchBrowser();
  page = await phonePage(browser, log);
  const served = {};
  page.on('response', (r) => {
    served[new URL(r.url()).pathname] = `${r.status()} ${r.headers()['content-type']} ${r.headers()['content-encoding'] || 'identity'}`;
  });
  await page.goto(server.url + '/', { waitUntil: 'load' });
  await firstFrame(page);
  for (const [p, what] of Object.entries(served)) log(`served ${p}: ${what}`);
  if (!Object.values(served).some((w) => w.startsWith('200 application/wasm')))
    throw new Error('the wasm file was not served as application/wasm');

  await titleReady(page);
  await screenshot('title');
  await newPlayerToLobby(page);
  await sleep(800);
  await screenshot('lobby');
  if (query(server.db, 'SELECT COUNT(*) FROM accounts') !== '1') throw new Error('the server did not make one account');

  // Sandy Cove, the first ground on the map, and off to fish.
  await tap(page, 'Canvas/map/Viewport/Content/0');
  await tap(page, 'Canvas/go_main_btn');
  await tap(page, 'Canvas/tutorial_layer/Button', 30);
  await tap(page, 'Canvas/tutorial_layer2/Button');

  // A fish can still get away: on a slow machine the tension can fall slack in the frames
  // between letting go of the reel and touching the net. Then the player casts again from the
  // popup, as long as the rig is whole; a third fish lost fails the test.
  let landed = false;
  for (let bite = 1; bite <= 3 && !landed; ++bite) {
    landed = await playBite(bite === 1);
    if (!landed) {
      const failure = await shownFailure();
      await screenshot(`lost_${bite}`);
      log(`bite ${bite}: the fish got away (${failure.popup}); casting again`);
      if (!failure.recast) throw new Error(`the fish got away with the rig (${failure.popup})`);
      await tap(page, failure.recast, 5);
    }
  }
  if (!landed) throw new Error('three fish in a row got away');
  await screenshot('landed');

  // The server credited it: a best size for one species, and no refused catch.
  const credited = (sizes) => sizes.split(',').some((v) => Number(v) > 0);
  let best = '';
  for (const until = Date.now() + 10000; Date.now() < until && !credited(best); await sleep(250))
    best = query(server.db, 'SELECT best_sizes FROM accounts');
  if (!credited(best)) throw new Error(`the server holds no catch (best sizes ${best})`);
  const refused = query(server.db, 'SELECT COUNT(*) FROM refused_catches');
  if (refused !== '0')
    throw new Error(`the server refused ${refused} catches: ${query(server.db, 'SELECT reason, detail FROM refused_catches')}`);
  log('the server credited the catch');

  // Back to fishing; the browser's back button is the game's back key: it asks to leave the
  // trip, and the page stays where it is.
  await tap(page, 'Canvas/pop_success/Button', 5);
  await page.goBack();
  await waitShown(page, 'Canvas/pop_exit', 10);
  if (!page.url().startsWith(server.url)) throw new Error(`the back button left the page for ${page.url()}`);
  log('the back button asked to leave the trip');
  console.log('1 passed, 0 failed');
} catch (e) {
  console.error(`browser: FAILED: ${e.stack || e}`);
  if (page) await screenshot('failure').catch(() => {});
  console.log('0 passed, 1 failed');
  process.exitCode = 1;
} finally {
  if (browser) await browser.close();
  if (server) server.stop();
}
