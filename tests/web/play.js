// Plays the demo's tour in the web gallery with headless Chromium's real
// keys and clicks, and compares the canvas after each step with the native
// demo's screenshot of that step (tests/web/run.sh says how it is run):
//   node tests/web/play.js SITE EVENTS NATIVE_SHOTS OUT COMPARE GOLDEN_REST
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { spawnSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const [site, eventsFile, nativeDir, outDir, compare, goldenRest] =
  process.argv.slice(2).map((a) => path.resolve(a));
const problems = [];
const consoleErrors = [];

// The page's files, served with the types a browser insists on (WebAssembly
// compiles while it loads only from application/wasm).
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(req.url.split('?')[0]);
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(path.resolve(site)) || !fs.existsSync(file)) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// SDL 1.2 key symbols as the browser's key names; printable ones are their
// characters (the tour's Unicode value, which may be a capital).
const named = { 8: 'Backspace', 9: 'Tab', 13: 'Enter', 27: 'Escape', 127: 'Delete',
                273: 'ArrowUp', 274: 'ArrowDown', 275: 'ArrowRight', 276: 'ArrowLeft',
                277: 'Insert', 278: 'Home', 279: 'End', 280: 'PageUp', 281: 'PageDown',
                303: 'ShiftRight', 304: 'ShiftLeft', 305: 'ControlRight', 306: 'ControlLeft',
                307: 'AltRight', 308: 'AltLeft' };
function keyName(sym, unicode) {
  if (named[sym]) return named[sym];
  if (sym >= 282 && sym <= 296) return 'F' + (sym - 281);
  if (sym >= 32 && sym < 127) return String.fromCharCode(unicode || sym);
  throw new Error('no browser key for SDL key ' + sym);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until the program has taken every event from SDL's queue and has
// been waiting for more for a while: it has then handled them all, and
// sdl12-compat has shown what was drawn (it may hold a partial update for a
// frame). The queue is read with SDL_PeepEvents, exported by the build.
async function idle(page) {
  const ok = await page.evaluate(async () => {
    const peek = () => Module._SDL_PeepEvents(window.qelEvent, 1, 1 /* SDL_PEEKEVENT */, -1);
    window.qelEvent = window.qelEvent || Module._malloc(64);
    const start = performance.now();
    for (let quiet = 0; quiet < 4;) {
      if (performance.now() - start > 10000) return false;
      await new Promise((r) => setTimeout(r, 15));
      quiet = peek() === 0 ? quiet + 1 : 0;
    }
    return true;
  });
  if (!ok) throw new Error('the page did not take its events within 10 s');
}

async function shoot(page, file) {
  const url = await page.evaluate(() => Module.canvas.toDataURL('image/png'));
  fs.writeFileSync(file, Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
}

function same(got, want, what) {
  const r = spawnSync(compare, [got, want], { encoding: 'utf8' });
  if (r.status !== 0) problems.push(`${what}: ${(r.stdout + r.stderr).trim()}`);
  return r.status === 0;
}

// Opens the page with the program's arguments, once the program said `ready`.
async function open(browser, port, query, ready) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 700 });
  const said = [];
  page.on('console', (m) => {
    said.push(m.text());
    if (m.type() === 'error') consoleErrors.push(`${query || 'page'}: ${m.text()}`);
  });
  page.on('pageerror', (e) => consoleErrors.push(`${query || 'page'}: uncaught ${e.message}`));
  page.on('requestfailed', (r) => consoleErrors.push(`${query || 'page'}: ${r.url()} failed`));
  await page.goto(`http://127.0.0.1:${port}/index.html${query}`);
  const start = Date.now();
  while (!said.some((t) => t.startsWith(ready))) {
    if (Date.now() - start > 60000) throw new Error(`the page never said "${ready}": ${said.join(' | ')}`);
    await sleep(50);
  }
  await idle(page);
  const box = await (await page.$('#canvas')).boundingBox();
  return { page, said, x: Math.round(box.x), y: Math.round(box.y) };
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const server = await serve();
  const port = server.address().port;
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
  try {
    // As a visitor sees it: the first frame is the golden picture.
    const visit = await open(browser, port, '', 'qel-demo: ready');
    await shoot(visit.page, path.join(outDir, 'first-frame.png'));
    if (same(path.join(outDir, 'first-frame.png'), goldenRest, 'first frame'))
      console.log('web test: the first frame equals tests/golden/rest.png');
    // Escape asks whether to quit in a message box; Escape again says no,
    // and the box puts back what it covered.
    await visit.page.keyboard.press('Escape');
    await idle(visit.page);
    await shoot(visit.page, path.join(outDir, 'quit-box.png'));
    if (spawnSync(compare, [path.join(outDir, 'quit-box.png'), goldenRest]).status !== 1)
      problems.push('Escape showed no message box');
    await visit.page.keyboard.press('Escape');
    await idle(visit.page);
    await shoot(visit.page, path.join(outDir, 'quit-cancelled.png'));
    same(path.join(outDir, 'quit-cancelled.png'), goldenRest, 'after the message box');
    if (!visit.said.includes('qel-demo: quit cancelled'))
      problems.push('the message box did not say no to quitting');
    await visit.page.close();

    // The tour, step by step, against the native screenshots.
    const t = await open(browser, port, '?--headless', 'qel-demo: headless tour');
    const { page } = t;
    // SDL2's Emscripten back end gives a button event the position of the
    // last motion it saw, and the browser may hand a move on later than the
    // press that follows it: each move is awaited until SDL has it.
    let pointer = [-1, -1];
    const at = async (x, y) => {
      if (pointer[0] === x && pointer[1] === y) return;
      await page.mouse.move(t.x + x, t.y + y);
      const seen = await page.evaluate(async (x, y) => {
        window.qelXY = window.qelXY || Module._malloc(8);
        const start = performance.now();
        for (;;) {
          Module._SDL_GetMouseState(window.qelXY, window.qelXY + 4);
          const h = Module.HEAP32;
          if (h[window.qelXY >> 2] === x && h[(window.qelXY >> 2) + 1] === y) return true;
          if (performance.now() - start > 5000) return false;
          await new Promise((r) => setTimeout(r, 2));
        }
      }, x, y);
      if (!seen) throw new Error(`SDL never saw the pointer at ${x}, ${y}`);
      pointer = [x, y];
    };
    let steps = 0, equal = 0;
    for (const line of fs.readFileSync(eventsFile, 'utf8').trim().split('\n')) {
      const f = line.split(' ');
      // A step's events one after the other, as the native tour pushes
      // them; then the picture once the program has handled them all.
      if (f[0] === 'key') {
        await page.keyboard.press(keyName(+f[1], +f[2]));
      } else if (f[0] === 'move') {
        await at(+f[1], +f[2]);
      } else if (f[0] === 'button') {
        await at(+f[1], +f[2]);
        await (f[3] === '1' ? page.mouse.down() : page.mouse.up());
      } else if (f[0] === 'step') {
        await idle(page);
        const name = `${f[1]}-${f[2]}.png`;
        await shoot(page, path.join(outDir, name));
        ++steps;
        // The native screenshots are BMP files where libpng was missing.
        let want = path.join(nativeDir, name);
        if (!fs.existsSync(want)) want = want.replace(/\.png$/, '.bmp');
        if (same(path.join(outDir, name), want, `step ${f[1]} ${f[2]}`))
          ++equal;
      }
    }
    // The script ends with Escape, which ends the tour.
    const start = Date.now();
    while (!t.said.some((s) => s.startsWith('qel-demo: tour played'))) {
      if (Date.now() - start > 10000) {
        problems.push('the page did not end its tour after the last key');
        break;
      }
      await sleep(50);
    }
    console.log(`web test: ${equal} of ${steps} steps equal the native demo's screenshots`);
    if (steps === 0) problems.push(`no steps in ${eventsFile}`);
  } finally {
    await browser.close();
    server.close();
  }
  for (const e of consoleErrors) problems.push(`browser console: ${e}`);
  if (problems.length) {
    console.error('web test failed:\n  ' + problems.join('\n  '));
    console.error(`(the browser's pictures are in ${outDir})`);
    process.exit(1);
  }
  console.log('web test: passed');
}

main().catch((e) => {
  console.error('web test failed: ' + (e && e.stack ? e.stack : e));
  process.exit(1);
});
