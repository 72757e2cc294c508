// Pictures of the page for the docs: node tools/web-shots.mjs SITE_DIR OUT_DIR
// The same seeded exercise at ratio 1 and 2 in chromium and in Firefox, on a phone 360 px wide, a
// check with the helps, the Lernstand after thirty exercises with mixed results over four days,
// and the first page and the key of a printed worksheet (poppler's pdftoppm).
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { once } from 'node:events';
import { join } from 'node:path';
import { argv } from 'node:process';
import { launch } from '../tests/web/browsers.mjs';

const [site, out] = [argv[2] ?? 'build-web/site', argv[3] ?? 'docs/pictures'];

const server = spawn(process.execPath, [new URL('serve-web.mjs', import.meta.url).pathname, site, '0'],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
const url = (await once(server.stdout, 'data'))[0].toString().trim();
const browsers = { chromium: await launch('chromium'), firefox: await launch('firefox') };

// Every picture in a context of its own: no settings or Lernstand left from the one before.
async function open(engine, viewport, ratio = 1, before) {
  const context = await browsers[engine].createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ ...viewport, deviceScaleFactor: ratio });
  if (before) await before(page);
  await page.goto(url);
  await page.waitForSelector('#app:not([hidden])');
  return { context, page };
}

// Typed as a pupil types: the box's old text selected and replaced.
async function fill(page, selector, text, index = 0) {
  await page.evaluate((s, i) => {
    const box = document.querySelectorAll(s)[i];
    box.focus();
    box.select();
  }, selector, index);
  await page.keyboard.type(text);
}

async function shot(name, viewport, ratio, tag, prepare, engine = 'chromium') {
  const { context, page } = await open(engine, viewport, ratio);
  await page.evaluate((t) => {
    window.tarvenkolm.core.start([7, 0]);
    for (const box of document.querySelectorAll('#types input'))
      if (box.checked !== (box.id === `type-${t}`)) box.click();
    window.tarvenkolm.next();
  }, tag);
  if (prepare) await prepare(page);
  await page.screenshot({ path: join(out, `${name}.png`), fullPage: true });
  await context.close();
}

// The shipped faces in use, not a fallback: loaded, named first by every text's style, and
// measured as themselves (with monospace behind them, a face that failed would leave monospace's
// widths). Characters of the page's own texts that the sans face lacks come from the symbol face.
async function fonts(page) {
  return page.evaluate(async () => {
    await document.fonts.load('bold 16px "Tarvenkolm Sans"');
    const faces = [...document.fonts]
      .map((f) => ({ family: f.family.replaceAll('"', ''), weight: f.weight, status: f.status }));
    const ctx = document.createElement('canvas').getContext('2d');
    const width = (font, text) => { ctx.font = font; return ctx.measureText(text).width; };
    const probes = ['20px "Tarvenkolm Sans"', 'bold 20px "Tarvenkolm Sans"', '20px "Tarvenkolm Symbol"']
      .map((font) => ({ font, width: width(`${font}, monospace`, 'iiiiiiiiii'),
                        fallback: width('20px monospace', 'iiiiiiiiii') }));
    const styles = [...document.querySelectorAll('#app *, #app')]
      .filter((e) => [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.data.trim()))
      .map((e) => getComputedStyle(e).fontFamily).filter((f, i, all) => all.indexOf(f) === i);
    const texts = `${document.getElementById('app').textContent}▾✓✗`;
    const lacks = (face, c) => width(`20px ${face}, monospace`, c) !== width(`20px ${face}, serif`, c);
    const missing = [...new Set(texts.replace(/\s/g, ''))].filter((c) => lacks('"Tarvenkolm Sans"', c));
    const system = missing.filter((c) => lacks('"Tarvenkolm Symbol"', c));
    const bar = [...document.querySelectorAll('#bar > *, #controls > *')]
      .map((e) => e.getBoundingClientRect().width);
    return { faces, probes, styles, missing, system, bar };
  });
}
const seen = {};
for (const engine of ['chromium', 'firefox']) {
  const prefix = engine === 'chromium' ? 'web' : `web-${engine}`;
  await shot(`${prefix}-ratio1`, { width: 900, height: 560 }, 1, 1,
             async (page) => { seen[engine] = await fonts(page); }, engine);
  await shot(`${prefix}-ratio2`, { width: 900, height: 560 }, 2, 7, null, engine);
  const { faces, probes, styles, missing, system } = seen[engine];
  const faults = [
    ...faces.filter((f) => f.status !== 'loaded').map((f) => `${f.family} ${f.weight} ${f.status}`),
    ...probes.filter((p) => Math.abs(p.width - p.fallback) < 1).map((p) => `${p.font} measures as monospace`),
    ...styles.filter((f) => !/^"Tarvenkolm (Sans|Symbol)"/.test(f)).map((f) => `a text styled in ${f}`),
    ...system.map((c) => `${c} in neither shipped face`),
  ];
  if (faults.length) throw new Error(`${engine}: ${faults.join('; ')}`);
  console.log(`${engine}: ${faces.map((f) => `${f.family} ${f.weight}`).join(', ')} loaded and in use` +
              (missing.length ? `; from Tarvenkolm Symbol: ${missing.join(' ')}` : ''));
}
const apart = Math.max(...seen.chromium.bar.map((w, i) => Math.abs(w - seen.firefox.bar[i])),
                       ...seen.chromium.probes.map((p, i) => Math.abs(p.width - seen.firefox.probes[i].width)));
if (apart > 0.5) throw new Error(`the engines lay the bar or the probes out ${apart.toFixed(2)} px apart`);
console.log(`bar, buttons and probes as wide in both engines (at most ${apart.toFixed(2)} px apart)`);
await shot('web-phone', { width: 360, height: 740 }, 2, 1);
await shot('web-helps', { width: 900, height: 560 }, 1, 1, async (page) => {
  await fill(page, '#boxes input', '2', 0);
  await fill(page, '#boxes input', '1%', 1);
  await page.click('#helps-title');
  for (const id of ['marks', 'tips', 'ownCurve']) await page.click(`#help-${id}`);
  await page.click('#check');
});
await shot('web-menu-phone', { width: 360, height: 740 }, 2, 6, async (page) => {
  await page.click('#types-title');
});

// A worksheet of every type, its seed fixed, printed as the browser prints it.
{
  const { context, page } = await open('chromium', { width: 900, height: 560 });
  await page.evaluate(() => {
    for (const box of document.querySelectorAll('#types input')) if (!box.checked) box.click();
    crypto.getRandomValues = (numbers) => { numbers.set([424242, 0]); return numbers; };
  });
  await page.click('#sheet-open');
  await fill(page, '#sheet-count', '12');
  await page.click('#sheet-ok');
  await page.waitForSelector('#sheet-view:not([hidden])');
  await page.evaluate(() => document.fonts.ready.then(() => true));
  const pages = await page.$$eval('.sheet-page', (all) => all.map((p) => p.textContent));
  const key = pages.findIndex((text) => text.includes('Lösungen')) + 1;
  const dir = mkdtempSync(join(tmpdir(), 'tarvenkolm-shots-'));
  const pdf = join(dir, 'sheet.pdf');
  writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
  for (const [name, number] of [['web-sheet-page1', 1], ['web-sheet-key', key]]) {
    execFileSync('pdftoppm', ['-png', '-r', '80', '-singlefile', '-f', String(number), '-l', String(number),
                              pdf, join(out, name)]);
  }
  rmSync(dir, { recursive: true, force: true });
  await context.close();
}

{
  // The page's clock stands still on the day set, at ten in the morning.
  const day = (n) => new Date(2026, 11, n, 10).getTime();
  let today = 12;
  const stopClock = (page) => page.evaluateOnNewDocument((t) => {
    const Real = Date;
    let now = t;
    window.setToday = (time) => { now = time; };
    window.Date = class extends Real {
      constructor(...args) { super(...(args.length ? args : [now])); }
      static now() { return now; }
    };
  }, day(today));
  const { context, page } = await open('chromium', { width: 360, height: 820 }, 2, stopClock);
  // Graphs, equations with a calculator, logarithms and intersections.
  await page.evaluate(() => {
    window.tarvenkolm.core.start([15122026, 0]);
    for (const box of document.querySelectorAll('#types input'))
      if (box.checked !== ['type-1', 'type-3', 'type-5', 'type-7'].includes(box.id)) box.click();
  });
  for (let i = 0; i < 30; ++i) {
    if (i === 10 || i === 20 || i === 26) await page.evaluate((t) => window.setToday(t), day(++today));
    await page.evaluate((n) => {
      const { core, next, check, showSolution } = window.tarvenkolm;
      next();
      if (n % 7 === 3) return showSolution();
      const boxes = document.querySelectorAll('#boxes input');
      boxes.forEach((box, j) => { box.value = n % 5 !== 1 ? core.problemText(100 + j) : '12345'; });
      return check();
    }, i);
  }
  await page.click('#progress-menu summary');
  await page.click('#progress-show');
  await page.screenshot({ path: join(out, 'web-progress.png') });
  await context.close();
}
for (const browser of Object.values(browsers)) await browser.close();
server.kill();
