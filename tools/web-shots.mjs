// Pictures of the page for the docs: node tools/web-shots.mjs SITE_DIR OUT_DIR
// The same seeded exercise at ratio 1 and 2, on a phone 360 px wide, a check with the helps, the
// Lernstand after thirty exercises with mixed results over four days, and the first page and the
// key of a printed worksheet (poppler's pdftoppm).
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { once } from 'node:events';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { argv } from 'node:process';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const [site, out] = [argv[2] ?? 'build-web/site', argv[3] ?? 'docs/pictures'];

const server = spawn(process.execPath, [new URL('serve-web.mjs', import.meta.url).pathname, site, '0'],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
const url = (await once(server.stdout, 'data'))[0].toString().trim();
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });

async function shot(name, viewport, ratio, tag, prepare) {
  const page = await browser.newPage({ viewport, deviceScaleFactor: ratio });
  await page.goto(url);
  await page.waitForSelector('#app:not([hidden])');
  await page.evaluate((t) => {
    window.tarvenkolm.core.start([7, 0]);
    for (const box of document.querySelectorAll('#types input'))
      if (box.checked !== (box.id === `type-${t}`)) box.click();
    window.tarvenkolm.next();
  }, tag);
  if (prepare) await prepare(page);
  await page.screenshot({ path: join(out, `${name}.png`), fullPage: true });
  await page.close();
}

await shot('web-ratio1', { width: 900, height: 560 }, 1, 1);
await shot('web-ratio2', { width: 900, height: 560 }, 2, 7);
await shot('web-phone', { width: 360, height: 740 }, 2, 1);
await shot('web-helps', { width: 900, height: 560 }, 1, 1, async (page) => {
  await page.locator('#boxes input').nth(0).fill('2');
  await page.locator('#boxes input').nth(1).fill('1%');
  await page.click('#helps-title');
  for (const id of ['marks', 'tips', 'ownCurve']) await page.check(`#help-${id}`);
  await page.click('#check');
});
await shot('web-menu-phone', { width: 360, height: 740 }, 2, 6, async (page) => {
  await page.click('#types-title');
});

// A worksheet of every type, its seed fixed, printed as the browser prints it.
{
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector('#app:not([hidden])');
  await page.evaluate(() => {
    for (const box of document.querySelectorAll('#types input')) if (!box.checked) box.click();
    crypto.getRandomValues = (numbers) => { numbers.set([424242, 0]); return numbers; };
  });
  await page.click('#sheet-open');
  await page.fill('#sheet-count', '12');
  await page.click('#sheet-ok');
  await page.waitForSelector('#sheet-view:not([hidden])');
  await page.evaluate(() => document.fonts.ready);
  const pages = await page.locator('.sheet-page').allTextContents();
  const key = pages.findIndex((text) => text.includes('Lösungen')) + 1;
  const dir = mkdtempSync(join(tmpdir(), 'tarvenkolm-shots-'));
  const pdf = join(dir, 'sheet.pdf');
  writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
  for (const [name, number] of [['web-sheet-page1', 1], ['web-sheet-key', key]]) {
    execFileSync('pdftoppm', ['-png', '-r', '80', '-singlefile', '-f', String(number), '-l', String(number),
                              pdf, join(out, name)]);
  }
  rmSync(dir, { recursive: true, force: true });
  await page.close();
}

{
  const page = await browser.newPage({ viewport: { width: 360, height: 820 }, deviceScaleFactor: 2 });
  let day = 12;
  await page.clock.setFixedTime(new Date(2026, 11, day, 10));
  await page.goto(url);
  await page.waitForSelector('#app:not([hidden])');
  // Graphs, equations with a calculator, logarithms and intersections.
  await page.evaluate(() => {
    window.tarvenkolm.core.start([15122026, 0]);
    for (const box of document.querySelectorAll('#types input'))
      if (box.checked !== ['type-1', 'type-3', 'type-5', 'type-7'].includes(box.id)) box.click();
  });
  for (let i = 0; i < 30; ++i) {
    if (i === 10 || i === 20 || i === 26) await page.clock.setFixedTime(new Date(2026, 11, ++day, 10));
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
  await page.close();
}
await browser.close();
server.kill();
