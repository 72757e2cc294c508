// The page's figures: node bench/web/run.mjs [SITE_DIR]
// Sizes with gzip, time to the first exercise against a static page with the same fonts and one
// canvas (side by side, cold cache, localhost, headless chromium), generate and draw per kind at
// ratio 2, and the page's memory after 1,000 exercises.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { argv } from 'node:process';
import { gzipSync } from 'node:zlib';

const require = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const site = argv[2] ?? 'build-web/site';
const here = new URL('.', import.meta.url).pathname;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); const m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };

// --- Sizes -------------------------------------------------------------------------------------
// Everything a first visit fetches: the page's own requests, then what the service worker keeps
// for offline use, which is every file of the site (its list is written into sw.js at build time).
const kept = JSON.parse(/const FILES = (\[.*\]);/.exec(readFileSync(join(site, 'sw.js'), 'utf8'))[1]);
const loaded = [...kept.filter((file) => file !== './'), 'sw.js'];
let total = 0;
console.log('| File | Bytes | gzip -9 |\n|---|--:|--:|');
for (const file of loaded) {
  const bytes = readFileSync(join(site, file));
  const zipped = gzipSync(bytes, { level: 9 }).length;
  total += zipped;
  console.log(`| ${file} | ${bytes.length} | ${zipped} |`);
}
console.log(`| everything | | ${total} (${(total / 1024).toFixed(1)} KiB) |\n`);

// --- Serve the site with the comparison page beside it -------------------------------------------
const dir = mkdtempSync(join(tmpdir(), 'tarvenkolm-bench-'));
cpSync(site, dir, { recursive: true });
cpSync(join(here, 'reference.html'), join(dir, 'reference.html'));
cpSync(join(here, 'reference.js'), join(dir, 'reference.js'));
const server = spawn(process.execPath, [new URL('../../tools/serve-web.mjs', import.meta.url).pathname, dir, '0'],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
const url = (await once(server.stdout, 'data'))[0].toString().trim();
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });

// --- Time to the first exercise ------------------------------------------------------------------
async function firstExercise() {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(`${url}index.html`);
  await page.waitForSelector('#app:not([hidden])');
  // Ready for "Nächste Aufgabe", then the first exercise drawn as Enter would draw it.
  const t = await page.evaluate(() => {
    const ready = performance.getEntriesByName('tarvenkolm-ready')[0].startTime;
    const start = performance.now();
    window.tarvenkolm.next();
    return ready + performance.now() - start;
  });
  const focused = await page.evaluate(() => document.activeElement.classList.contains('answer'));
  await context.close();
  if (!focused) throw new Error('no box ready');
  return t;
}
async function reference() {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(`${url}reference.html`);
  await page.waitForSelector('#box:focus');
  const t = await page.evaluate(() => window.firstDrawn);
  await context.close();
  return t;
}
const trainer = [], bare = [];
for (let i = 0; i < 15; ++i) { trainer.push(await firstExercise()); bare.push(await reference()); }
console.log(`First exercise drawn, box focused (ms since navigation, median of 15): page ${median(trainer).toFixed(1)}, ` +
            `comparison page ${median(bare).toFixed(1)}, ratio ${(median(trainer) / median(bare)).toFixed(2)}\n`);

// --- Generate and draw per kind at ratio 2 -------------------------------------------------------
{
  const context = await browser.newContext({ deviceScaleFactor: 2, viewport: { width: 900, height: 700 } });
  const page = await context.newPage();
  await page.goto(`${url}index.html`);
  await page.waitForSelector('#app:not([hidden])');
  const times = await page.evaluate(() => {
    const perKind = {};
    const core = window.tarvenkolm.core;
    for (let tag = 1; tag <= 7; ++tag) {
      for (let t = 1; t <= 7; ++t) core.setTypeTicked(t, t === tag);
      for (let n = 0; n < 300; ++n) {
        const start = performance.now();
        window.tarvenkolm.next();
        const ms = performance.now() - start;
        (perKind[core.kind()] ??= []).push(ms);
      }
    }
    return perKind;
  });
  console.log('| Kind | Exercises | Median (ms) |\n|---|--:|--:|');
  for (const [kind, ms] of Object.entries(times)) console.log(`| ${kind} | ${ms.length} | ${median(ms).toFixed(3)} |`);
  console.log('');
  await context.close();
}

// --- Memory after 1,000 exercises ----------------------------------------------------------------
{
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${url}index.html`);
  await page.waitForSelector('#app:not([hidden])');
  const cdp = await context.newCDPSession(page);
  const measure = async () => {
    await cdp.send('HeapProfiler.collectGarbage');
    const { usedSize } = await cdp.send('Runtime.getHeapUsage');
    const wasm = await page.evaluate(() => window.tarvenkolm.core.memoryBytes());
    return { heap: usedSize, wasm };
  };
  const run = (count) => page.evaluate((n) => {
    const core = window.tarvenkolm.core;
    for (let t = 1; t <= 7; ++t) core.setTypeTicked(t, true);
    for (let i = 0; i < n; ++i) window.tarvenkolm.next();
  }, count);
  await run(500);
  const half = await measure();
  await run(500);
  const full = await measure();
  const mb = (b) => (b / 1048576).toFixed(2);
  console.log(`After 500 exercises: JS heap ${mb(half.heap)} MB, wasm memory ${mb(half.wasm)} MB`);
  console.log(`After 1,000 exercises: JS heap ${mb(full.heap)} MB, wasm memory ${mb(full.wasm)} MB, ` +
              `together ${mb(full.heap + full.wasm)} MB`);
  await context.close();
}

await browser.close();
server.kill();
rmSync(dir, { recursive: true, force: true });
