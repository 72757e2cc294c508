// The page's worksheet against the sheet tool's PDF of the same code, printed by the browser at A4
// and read with poppler; the class link's QR code read back by zbar; and the whole site served
// from a school's sub-path instead of the root.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import {
  addInitScript, allowClipboard, click, countOf, drawnPixels, fill, focusedId, launch, newContext, newPage,
  open, ready, reload, serve, sheet, text, value, visible, watchErrors,
} from './support.mjs';

const PREFIX = '/mathe/tarvenkolm/';
let server, browser, context, errors, dir, allCode;

before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'tarvenkolm-sheet-'));
  server = await serve(PREFIX);
  browser = await launch();
  context = await newContext(browser);
  errors = watchErrors(context);
  // A code over every kind, as a worksheet of the sheet tool prints it.
  const pdf = join(dir, 'all.pdf');
  execFileSync(sheet, ['--kinds', '1,2,3,4,5,6,7,8,9,10,11,12,13,14', '--seed', '5', '--count', '1',
                       '--format', 'pdf', '--output', pdf]);
  allCode = /Code ([2-9A-Z]{4}-[2-9A-Z]{4}-[2-9A-Z]{2})/.exec(pdfText(pdf, 1))[1];
});

after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(dir, { recursive: true, force: true });
});

const pdfPageSize = (pdf) =>
  /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(execFileSync('pdfinfo', [pdf]).toString()).slice(1).map(Number);
const pdfPages = (pdf) => Number(/^Pages:\s+(\d+)/m.exec(execFileSync('pdfinfo', [pdf]).toString())[1]);
const pdfText = (pdf, page, ...options) =>
  execFileSync('pdftotext', [...options, '-f', String(page), '-l', String(page), pdf, '-']).toString();
// In drawing order, without the spaces that each PDF writer places its own way.
const drawnText = (pdf, page) => pdfText(pdf, page, '-raw').replace(/\s+/g, '');

// Makes a worksheet through the dialog; its code as the print view shows it.
async function makeSheet(page, count) {
  await click(page, '#sheet-open');
  await fill(page, '#sheet-count', String(count));
  await click(page, '#sheet-ok');
  // Two hundred exercises take a while on a slow machine.
  await page.waitForSelector('#sheet-view:not([hidden])', { visible: true, timeout: 120000 });
  await page.evaluate(() => document.fonts.ready);
  return /^Code: (\S+)$/.exec(await text(page, '#sheet-code'))[1];
}

async function printed(page, name) {
  const pdf = join(dir, `${name}.pdf`);
  writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
  return pdf;
}

function sheetToolPdf(code, count, name) {
  const pdf = join(dir, `${name}.pdf`);
  execFileSync(sheet, ['--format', 'pdf', '--code', code, '--count', String(count), '--output', pdf]);
  return pdf;
}

// An address without a code draws the ticked types; one with a code, that code's kinds.
const cases = [
  { name: 'one exercise', count: 1, address: '' },
  { name: 'twelve of the ticked type', count: 12, address: '' },
  { name: 'sixty of every kind', count: 60, address: 'all' },
];

test('the print view is the sheet tool\'s PDF of its code: exercises, key, footer, A4 pages', async () => {
  for (const { name, count, address } of cases) {
    const page = await open(context, address ? `${server.url}#code=${allCode}` : server.url);
    const code = await makeSheet(page, count);
    // A sheet of its own: not the code the page follows.
    assert.notEqual(code, allCode, name);
    const web = await printed(page, `web-${count}`);
    const desktop = sheetToolPdf(code, count, `desktop-${count}`);
    const pages = pdfPages(desktop);
    assert.equal(pdfPages(web), pages, name);
    assert.equal(await countOf(page, '.sheet-page'), pages, name);
    // A4 is 595.28 × 841.89 pt; a PDF writer may round to whole points.
    const [width, height] = pdfPageSize(web);
    assert.ok(Math.abs(width - 595.28) < 1 && Math.abs(height - 841.89) < 1, `${name}: ${width} × ${height}`);
    // Page by page the same exercises, texts, key and footer.
    const footer = (k) => `Tarvenkolm · Code ${code} · Seite ${k} von ${pages}`;
    for (let k = 1; k <= pages; ++k) {
      assert.ok(pdfText(web, k).includes(footer(k)), `${name}, page ${k}`);
      assert.equal(drawnText(web, k), drawnText(desktop, k), `${name}, page ${k}`);
    }
    assert.ok(Array.from({ length: pages }, (_, i) => drawnText(web, i + 1))
      .some((text) => text.startsWith('Lösungen')), name);
    assert.match(pdfText(web, pages), new RegExp(`Aufgabe ${count}\\b`));
    await page.close();
  }
});

// Found with the seed below: with the browser's whole-pixel font extents the exercises' lines
// came out a pixel shorter than the desktop's, and the sheet a page shorter than the tool's.
test('twelve of every type come out on as many pages as in the sheet tool', async () => {
  const own = await newContext(browser);
  const page = await open(own, server.url);
  await page.evaluate(() => {
    for (const box of document.querySelectorAll('#types input')) if (!box.checked) box.click();
    crypto.getRandomValues = (numbers) => { numbers.set([424242, 0]); return numbers; };
  });
  const code = await makeSheet(page, 12);
  const web = await printed(page, 'web-every-type');
  const desktop = sheetToolPdf(code, 12, 'desktop-every-type');
  assert.equal(pdfPages(web), pdfPages(desktop), code);
  for (let k = 1; k <= pdfPages(desktop); ++k)
    assert.equal(drawnText(web, k), drawnText(desktop, k), `${code}, page ${k}`);
  await own.close();
});

test('the count is 1 to 200; without a type there is no sheet', async () => {
  // A context of its own: the page keeps the types unticked here.
  const own = await newContext(browser);
  watchErrors(own, errors, { consoleErrors: false });
  const page = await open(own, server.url);
  for (const number of ['0', '201', '2.5']) {
    await click(page, '#sheet-open');
    await fill(page, '#sheet-count', number);
    await click(page, '#sheet-ok');
    assert.equal(await text(page, '#sheet-refused'), 'Bitte eine Anzahl von 1 bis 200', number);
    assert.equal(await visible(page, '#sheet-view'), false, number);
    await click(page, '#sheet-cancel');
  }
  await click(page, '#types-title');
  for (const box of await page.$$('#types input:checked')) await box.click();
  await click(page, '#sheet-open');
  await fill(page, '#sheet-count', '5');
  await click(page, '#sheet-ok');
  assert.equal(await text(page, '#sheet-refused'), 'Keine Aufgabentypen gewählt');
  await own.close();
});

test('two hundred exercises print, and "Zurück" returns to the trainer', async () => {
  const page = await open(context, server.url);
  const code = await makeSheet(page, 200);
  const web = await printed(page, 'web-200');
  const desktop = sheetToolPdf(code, 200, 'desktop-200');
  assert.equal(pdfPages(web), pdfPages(desktop));
  for (let k = 1; k <= pdfPages(desktop); ++k)
    assert.equal(drawnText(web, k), drawnText(desktop, k), `page ${k}`);
  await click(page, '#sheet-back');
  assert.equal(await visible(page, '#sheet-view'), false);
  assert.equal(await countOf(page, '.sheet-page'), 0);
  await click(page, '#next');
  assert.ok(await drawnPixels(page, 'graph') > 200);
  await page.close();
});

test('the class link: copied, or selected to copy, and its QR code reads back as the link', async () => {
  const copying = [
    { name: 'clipboard', result: 'Link kopiert', refuse: false },
    { name: 'no clipboard', result: 'Bitte den markierten Link kopieren', refuse: true },
  ];
  for (const { name, result, refuse } of copying) {
    const own = await newContext(browser);
    await allowClipboard(own, server.url);
    watchErrors(own, errors, { consoleErrors: false });
    if (refuse)
      addInitScript(own, () => {
        navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused'));
      });
    const page = await open(own, server.url);
    const code = await makeSheet(page, 3);
    await click(page, '#sheet-back');
    await click(page, '#link-open');
    await page.waitForSelector('#link-qr svg', { visible: true });
    const link = await value(page, '#link-text');
    // The link of the sheet just made, below the page's own path.
    assert.equal(link, `${server.url}#code=${code}`, name);
    await click(page, '#link-copy');
    await page.waitForFunction((t) => document.getElementById('link-copied').textContent === t, {}, result);
    if (refuse) {
      assert.equal(await focusedId(page), 'link-text');
      assert.equal(await page.evaluate(() => {
        const box = document.getElementById('link-text');
        return box.value.slice(box.selectionStart, box.selectionEnd);
      }), link);
    } else {
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
    }
    const picture = join(dir, `qr-${refuse}.png`);
    const qr = await page.$('#link-qr svg');
    await qr.screenshot({ path: picture });
    assert.equal(execFileSync('zbarimg', ['--raw', '-q', picture]).toString().trim(), link, name);
    // Large enough to be read from the back of a classroom.
    const box = await qr.boundingBox();
    assert.ok(box.width >= 400, `${name}: ${box.width}`);
    await own.close();
  }
});

test('from a sub-path: every file below it, the link opens the code there, offline too', async () => {
  // A server of its own, stopped for good before the offline part.
  const own = await serve(PREFIX);
  const requested = [];
  const page = await newPage(context);
  page.on('request', (r) => requested.push(new URL(r.url()).pathname));
  await page.goto(`${own.url}#code=${allCode}`);
  await ready(page);
  assert.equal(await page.evaluate(() => window.tarvenkolm.core.codeText()), allCode);
  assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.ready).scope), own.url);
  // The server really serves only below the prefix.
  const root = await fetch(new URL('/index.html', own.url));
  assert.equal(root.status, 404);
  await reload(page);
  await own.close();
  await assert.rejects(fetch(own.url));
  await reload(page);
  await click(page, '#next');
  assert.ok(await drawnPixels(page, 'exercise') > 200);
  // The worksheet's own files are cached with the rest.
  await makeSheet(page, 2);
  assert.ok(requested.length > 5);
  for (const path of requested) assert.ok(path.startsWith(PREFIX), path);
  await page.close();
});

test('no page of the tests above logged an error', () => {
  assert.deepEqual(errors, []);
});
