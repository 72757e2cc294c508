// The page's figures: node bench/web/run.mjs [SITE_DIR] [ENGINES]
// ENGINES is chromium, firefox or both (the default), comma-separated; every figure is taken in
// each engine side by side. Sizes with gzip; time to the first exercise against a static page
// with the same fonts and one canvas in the same engine, and against that page once more with
// the module compiled and instantiated first (cold cache, localhost, the runs of all pages and
// engines interleaved); generate and draw per kind at ratio 2; the page's memory after 1,000
// exercises. RUNS=N takes N cold loads of each page instead of 15.
import { readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { argv } from 'node:process';
import { gzipSync } from 'node:zlib';
import { binaryOf, engines as known, launch } from '../../tests/web/browsers.mjs';
import { contentTypes as types } from '../../tools/content-types.mjs';

const site = resolve(argv[2] ?? 'build-web/site');
const engines = argv[3] ? argv[3].split(',') : known;
for (const engine of engines) binaryOf(engine);
const here = new URL('.', import.meta.url).pathname;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); const m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };
const row = (cells) => `| ${cells.join(' | ')} |`;
const head = (cells, align) => `${row(cells)}\n|${align.map((a) => (a === 'r' ? '--:' : '---')).join('|')}|`;

// --- Sizes -------------------------------------------------------------------------------------
// Everything a first visit fetches: the page's own requests, then what the service worker keeps
// for offline use, which is every file of the site (its list is written into sw.js at build time).
const kept = JSON.parse(/const FILES = (\[.*\]);/.exec(readFileSync(join(site, 'sw.js'), 'utf8'))[1]);
const loaded = [...kept.filter((file) => file !== './'), 'sw.js'];
let total = 0;
console.log(head(['File', 'Bytes', 'gzip -9'], ['l', 'r', 'r']));
for (const file of loaded) {
  const bytes = readFileSync(join(site, file));
  const zipped = gzipSync(bytes, { level: 9 }).length;
  total += zipped;
  console.log(row([file, bytes.length, zipped]));
}
console.log(`| everything | | ${total} (${(total / 1024).toFixed(1)} KiB) |\n`);

// --- The site with the comparison page beside it -------------------------------------------------
// Files may be kept for an hour, so a browser that kept anything from an earlier run would not
// ask again: the requests counted per run show that every run starts cold. Cross-origin isolated,
// both engines give finer timers (5 µs in chromium, 20 µs in Firefox instead of 100 µs and 1 ms).
// The service worker is refused while measuring, as it would fetch the whole site meanwhile.
// Only the engine being measured is counted: a service worker of the other one may still be
// filling its cache after its page was closed.
const served = { counts: new Map(), worker: false, engine: null };
const agents = { chromium: 'Chrome/', firefox: 'Firefox/' };
const server = createServer(async (request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  if (request.headers['user-agent']?.includes(agents[served.engine]))
    served.counts.set(path, (served.counts.get(path) ?? 0) + 1);
  const root = /^\/reference(-module)?\.(html|js)$/.test(path) ? here : site;
  const file = normalize(join(root, path === '/' ? 'index.html' : path));
  if (!file.startsWith(resolve(root) + sep) || (path === '/sw.js' && !served.worker)) {
    response.writeHead(404).end();
    return;
  }
  try {
    const body = await readFile(file);
    response.writeHead(200, {
      'Content-Type': types[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'max-age=3600',
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
    });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const url = `http://127.0.0.1:${server.address().port}/`;

// The page's own files among the requests counted (not the icon or the manifest, which a browser
// asks for when it likes).
const own = () => [...served.counts.keys()]
  .filter((path) => /\.(html|js|css|wasm|woff2)$/.test(path) && path !== '/sw.js');

// Firefox lets the driver read its memory reports only when allowed at launch.
const browsers = {};
for (const engine of engines)
  browsers[engine] = await launch(engine, engine === 'firefox' ? ['--remote-allow-system-access'] : []);
const columns = (f) => engines.map(f);

// A page in a context of its own: nothing kept from another context's visits.
async function fresh(engine, viewport = { width: 900, height: 700 }) {
  const context = await browsers[engine].createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  return { context, page };
}

async function openTrainer(page) {
  await page.goto(`${url}index.html`);
  await page.waitForSelector('#app:not([hidden])');
}

// --- Cold starts ---------------------------------------------------------------------------------
// The files of a first visit in a new browser, then with the service worker allowed: a second
// visit in the same context fetches (almost) none of them, a visit in a new context all again.
const pageFiles = {};
const cold = {};
for (const engine of engines) {
  served.engine = engine;
  served.counts.clear();
  const learn = await fresh(engine);
  await openTrainer(learn.page);
  await learn.context.close();
  pageFiles[engine] = own().sort();
  served.worker = true;
  const fetched = () => pageFiles[engine].filter((file) => served.counts.get(file) > 0).length;
  const first = await fresh(engine);
  await openTrainer(first.page);
  await first.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  served.counts.clear();
  const again = await first.context.newPage();
  await openTrainer(again);
  const controlled = await again.evaluate(() => navigator.serviceWorker.controller !== null);
  const warm = fetched();
  await first.context.close();
  served.counts.clear();
  const second = await fresh(engine);
  await openTrainer(second.page);
  const worker = await second.page.evaluate(() => navigator.serviceWorker.controller !== null);
  cold[engine] = { warm, controlled, cold: fetched(), worker };
  await second.context.close();
  served.worker = false;
}
const files = (e) => pageFiles[e].length;
console.log(head(['Files of the first exercise fetched', ...engines], ['l', ...columns(() => 'r')]));
console.log(row(['first visit in a new browser', ...columns(files)]));
console.log(row(['second visit, same context', ...columns((e) =>
  `${cold[e].warm} of ${files(e)}${cold[e].controlled ? ', service worker in control' : ''}`)]));
console.log(row(['visit in a new context', ...columns((e) =>
  `${cold[e].cold} of ${files(e)}${cold[e].worker ? ', service worker in control' : ''}`)]));
for (const engine of engines) console.log(`\n${engine}: ${pageFiles[engine].join(' ')}`);
console.log('');

// --- Time to the first exercise ------------------------------------------------------------------
async function firstExercise(engine) {
  const { context, page } = await fresh(engine);
  await openTrainer(page);
  // Ready for "Nächste Aufgabe", then the first exercise drawn as Enter would draw it.
  const t = await page.evaluate(() => {
    const ready = performance.getEntriesByName('tarvenkolm-ready')[0].startTime;
    const start = performance.now();
    window.tarvenkolm.next();
    return { ready, next: performance.now() - start };
  });
  const focused = await page.evaluate(() => document.activeElement.classList.contains('answer'));
  await context.close();
  if (!focused) throw new Error(`${engine}: no box ready`);
  return t;
}
async function reference(engine, name) {
  const { context, page } = await fresh(engine);
  await page.goto(`${url}${name}.html`);
  await page.waitForSelector('#box:focus');
  const t = await page.evaluate(() => window.firstDrawn);
  await context.close();
  return t;
}
const RUNS = Number(process.env.RUNS ?? 15);
const comparisons = { bare: 'reference', module: 'reference-module' };
const times = Object.fromEntries(engines.map((e) =>
  [e, { trainer: [], next: [], bare: [], module: [], files: [] }]));
const pages = ['trainer', ...Object.keys(comparisons)];
for (let i = 0; i < RUNS; ++i) {
  for (const engine of engines) {
    served.engine = engine;
    // Each round starts with another of the pages, in turn.
    const order = pages.map((_, k) => pages[(i + k) % pages.length]);
    for (const which of order) {
      served.counts.clear();
      if (comparisons[which]) {
        times[engine][which].push(await reference(engine, comparisons[which]));
        continue;
      }
      const t = await firstExercise(engine);
      times[engine].trainer.push(t.ready + t.next);
      times[engine].next.push(t.next);
      times[engine].files.push(pageFiles[engine].every((file) => served.counts.get(file) > 0));
    }
  }
}
const ms = (x) => x.toFixed(1);
console.log(`First exercise drawn, box focused (ms since navigation, median of ${RUNS} cold runs each):\n`);
console.log(head(['', ...engines], ['l', ...columns(() => 'r')]));
console.log(row(['the page', ...columns((e) => ms(median(times[e].trainer)))]));
console.log(row(['comparison page', ...columns((e) => ms(median(times[e].bare)))]));
console.log(row(['ratio', ...columns((e) => (median(times[e].trainer) / median(times[e].bare)).toFixed(2))]));
console.log(row(['of which the first "Nächste Aufgabe"', ...columns((e) => ms(median(times[e].next)))]));
console.log(row(['the page, fastest–slowest', ...columns((e) =>
  `${ms(Math.min(...times[e].trainer))}–${ms(Math.max(...times[e].trainer))}`)]));
console.log(row(['runs that fetched all files of a first visit', ...columns((e) =>
  `${times[e].files.filter((all) => all).length} of ${RUNS}`)]));
console.log(row(['comparison page, the module compiled and instantiated first', ...columns((e) =>
  ms(median(times[e].module)))]));
console.log(row(['its ratio to the comparison page', ...columns((e) =>
  (median(times[e].module) / median(times[e].bare)).toFixed(2))]));
console.log('');

// --- Generate and draw per kind at ratio 2 -------------------------------------------------------
const perKind = {};
const steps = {};
for (const engine of engines) {
  const { context, page } = await fresh(engine, { width: 900, height: 700, deviceScaleFactor: 2 });
  await openTrainer(page);
  if (await page.evaluate(() => window.devicePixelRatio) !== 2) throw new Error(`${engine}: not at ratio 2`);
  steps[engine] = await page.evaluate(() => {
    let step = Infinity, last = performance.now();
    for (let i = 0; i < 1e6; ++i) {
      const t = performance.now();
      if (t > last) { step = Math.min(step, t - last); last = t; }
    }
    return step;
  });
  perKind[engine] = await page.evaluate(() => {
    const kinds = {};
    const core = window.tarvenkolm.core;
    // Every type 100 times untimed first: the engines compile their faster code for a function
    // only after its first calls, and the types timed first would otherwise pay for it alone.
    core.start([3, 0]);
    for (let tag = 1; tag <= 7; ++tag) {
      for (let t = 1; t <= 7; ++t) core.setTypeTicked(t, t === tag);
      for (let n = 0; n < 100; ++n) window.tarvenkolm.next();
    }
    // One seed for both engines: the same exercises in each.
    core.start([7, 0]);
    for (let tag = 1; tag <= 7; ++tag) {
      for (let t = 1; t <= 7; ++t) core.setTypeTicked(t, t === tag);
      for (let n = 0; n < 300; ++n) {
        const start = performance.now();
        window.tarvenkolm.next();
        const taken = performance.now() - start;
        (kinds[core.kind()] ??= []).push(taken);
      }
    }
    return kinds;
  });
  await context.close();
}
console.log(`Generate and draw one exercise at ratio 2 (median ms; the timers' step: ${
  columns((e) => `${e} ${(steps[e] * 1000).toFixed(0)} µs`).join(', ')}):\n`);
console.log(head(['Kind', ...columns((e) => `Exercises (${e})`), ...engines],
                 ['l', ...columns(() => 'r'), ...columns(() => 'r')]));
const kinds = [...new Set(engines.flatMap((e) => Object.keys(perKind[e])))].sort((a, b) => a - b);
for (const kind of kinds) {
  console.log(row([kind, ...columns((e) => perKind[e][kind]?.length ?? 0),
                   ...columns((e) => (perKind[e][kind] ? median(perKind[e][kind]).toFixed(3) : '–'))]));
}
console.log('');

// --- Memory after 1,000 exercises ----------------------------------------------------------------
// chromium: V8's heap in use after a full collection (the wasm memory lies outside it).
// Firefox: after "minimize memory usage", the page's JS zone and realm as about:memory reports
// them, less the wasm module's memory, code and instance data, and less the free cells.
async function chromiumHeap(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('HeapProfiler.collectGarbage');
  const { usedSize } = await cdp.send('Runtime.getHeapUsage');
  await cdp.detach();
  return usedSize;
}
async function firefoxHeap(browser) {
  const connection = browser.connection;
  const tree = await connection.send('browsingContext.getTree', { 'moz:scope': 'chrome' });
  const expression = `(async () => {
    const reports = Cc['@mozilla.org/memory-reporter-manager;1'].getService(Ci.nsIMemoryReporterManager);
    await new Promise((done) => reports.minimizeMemoryUsage(done));
    const rows = [];
    await new Promise((done) => reports.getReports((process, path, kind, units, amount) => {
      if (path.startsWith('explicit/window-objects/top(${url.replaceAll('/', '\\\\')}')) rows.push([path, amount]);
    }, null, done, null, false));
    return JSON.stringify(rows);
  })()`;
  const { result } = await connection.send('script.evaluate', {
    expression, target: { context: tree.result.contexts[0].context }, awaitPromise: true });
  if (result.type !== 'success') throw new Error(`firefox: no memory reports (${JSON.stringify(result)})`);
  const rows = JSON.parse(result.result.value);
  const sum = (pick) => rows.filter(([path]) => pick(path)).reduce((total, [, amount]) => total + amount, 0);
  const module = (path) => /class\(WebAssembly\.(Instance|Module)\)/.test(path);
  const heap = sum((path) => /\/js-(zone|realm)\(/.test(path) && !module(path) &&
                             !/unused-gc-things|elements\/wasm$/.test(path));
  if (heap === 0) throw new Error('firefox: the page is not in the memory reports');
  return { heap, module: sum(module) };
}
const memory = {};
for (const engine of engines) {
  const { context, page } = await fresh(engine);
  await openTrainer(page);
  const measure = async () => {
    const { heap, module } = engine === 'firefox' ? await firefoxHeap(browsers.firefox)
      : { heap: await chromiumHeap(page), module: null };
    const wasm = await page.evaluate(() => window.tarvenkolm.core.memoryBytes());
    return { heap, wasm, module };
  };
  const run = (count) => page.evaluate((n) => {
    const core = window.tarvenkolm.core;
    for (let t = 1; t <= 7; ++t) core.setTypeTicked(t, true);
    for (let i = 0; i < n; ++i) window.tarvenkolm.next();
  }, count);
  await page.evaluate(() => window.tarvenkolm.core.start([7, 0]));
  await run(500);
  const half = await measure();
  await run(500);
  memory[engine] = { half, full: await measure() };
  await context.close();
}
const mb = (b) => (b / 1048576).toFixed(2);
console.log('Memory (MB):\n');
console.log(head(['', ...engines], ['l', ...columns(() => 'r')]));
for (const [label, at, part] of [
  ['JS heap after 500 exercises', 'half', 'heap'], ['wasm memory after 500 exercises', 'half', 'wasm'],
  ['JS heap after 1,000 exercises', 'full', 'heap'], ['wasm memory after 1,000 exercises', 'full', 'wasm']]) {
  console.log(row([label, ...columns((e) => mb(memory[e][at][part]))]));
}
console.log(row(['together after 1,000 exercises', ...columns((e) =>
  mb(memory[e].full.heap + memory[e].full.wasm))]));
console.log(row(['growth over the last 500', ...columns((e) =>
  mb(memory[e].full.heap + memory[e].full.wasm - memory[e].half.heap - memory[e].half.wasm))]));
console.log(row(['besides: compiled module and its instance', ...columns((e) =>
  (memory[e].full.module === null ? 'not reported' : mb(memory[e].full.module)))]));
console.log('\nJS heap: chromium, V8\'s heap in use after a full collection (DevTools protocol); Firefox, ' +
            'the page\'s JS zone and realm in about:memory\'s reports after "minimize memory usage", ' +
            'without free cells and without the wasm module\'s memory, code and instance data. ' +
            'Wasm memory: the module\'s memory buffer, the same in every engine.');

for (const engine of engines) await browsers[engine].close();
server.close();
