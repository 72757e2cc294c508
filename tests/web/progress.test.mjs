// The Lernstand in a real browser: kept in local storage across reloads and tabs, an unreadable
// entry kept aside and said once, clearing asks first, "Gezielt üben" draws by need, and the
// overview is a table screen readers read.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  accessible, addInitScript, checked, click, exercise, fill, launch, newContext, open, reload, serve, text,
  tickOnly, watchErrors, worksheetCode,
} from './support.mjs';

const KEY = 'tarvenkolm.lernstand';
const UNREADABLE = 'Der Lernstand konnte nicht gelesen werden; er beginnt neu.';

let server, browser;
const errors = [];

before(async () => {
  server = await serve();
  browser = await launch();
});

after(async () => {
  assert.deepEqual(errors.flat(), []);
  await browser?.close();
  await server?.close();
});

// A context of its own (its own storage), its pages seeded with 'seed' when given.
async function freshContext(seed, viewport = { width: 900, height: 700 }) {
  const context = await newContext(browser, viewport);
  errors.push(watchErrors(context));
  if (seed !== undefined) {
    addInitScript(context, (s) => {
      crypto.getRandomValues = (array) => { array.set([s, 0]); return array; };
    }, seed);
  }
  return context;
}

// One exercise, answered at the first check as 'how' says: 'right', 'wrong' or 'solution'.
async function answer(page, how) {
  await click(page, '#next');
  const shown = await exercise(page);
  if (how === 'solution') {
    await click(page, '#solution');
    return shown.kind;
  }
  for (let i = 0; i < shown.answerValues.length; ++i)
    await fill(page, `#boxes input:nth-child(${i + 1})`, how === 'right' ? shown.answerValues[i] : '12345');
  await click(page, '#check');
  await click(page, '#check');  // a second check never counts
  return shown.kind;
}

function stored(page) {
  return page.evaluate((key) => JSON.parse(localStorage.getItem(key)), KEY);
}

// The overview's rows as their cells' texts, through the menu.
async function overview(page) {
  await click(page, '#progress-menu summary');
  await click(page, '#progress-show');
  const rows = await page.$$eval('#progress-table tbody tr',
                                 (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
  await click(page, '#progress-close');
  return rows;
}

// The names the accessibility tree gives the row's cells of 'role': each cell's words, as long
// as the tree finds the cell by them.
async function cellNames(row, role) {
  const names = [];
  for (const cell of await accessible(row, role)) {
    const words = await cell.evaluate((e) => e.textContent.trim());
    if (words) assert.ok((await accessible(row, role, words)).length > 0, `${role} named ${words}`);
    names.push(words);
  }
  return names;
}

function today(page) {
  return page.evaluate(() => {
    const d = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return { iso: `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`,
             german: `${two(d.getDate())}.${two(d.getMonth() + 1)}.${d.getFullYear()}` };
  });
}

test('first checks are kept and read back after a reload', async () => {
  const context = await freshContext();
  const page = await open(context, server.url);
  await tickOnly(page, 5);  // a type of one kind
  const results = ['right', 'wrong', 'solution', 'right'];
  for (const how of results) assert.equal(await answer(page, how), 8);
  // "Lösung zeigen" after a check changes nothing.
  await answer(page, 'wrong');
  await click(page, '#solution');
  const day = await today(page);

  await reload(page);
  assert.equal(await text(page, '#message'), '');
  const record = await stored(page);
  assert.equal(record.format, 1);
  assert.deepEqual(record.kinds.map((k) => [k.kind, k.right, k.wrong, k.last]),
                   [[8, 2, 3, day.iso]]);
  assert.deepEqual(record.kinds[0].recent.map((r) => r.right), [true, false, false, true, false]);
  const rows = await overview(page);
  assert.equal(rows.length, 7 + 4 + 5);  // seven types, the graphs' three kinds, the uses' five
  assert.deepEqual(rows.find((r) => r[0] === 'Logarithmus bestimmen'),
                   ['Logarithmus bestimmen', '2 von 5 richtig', 'in Arbeit', day.german]);
  assert.deepEqual(rows.find((r) => r[0] === 'Zinseszins'), ['Zinseszins', '–', 'neu', '–']);
  await context.close();
});

test('an unreadable entry is kept aside, said once, and never overwritten', async () => {
  const cases = [
    { name: 'damaged', text: '{"format": 1, "kinds": [{"kind": 8, "right": ' },
    { name: 'empty', text: '' },
    { name: 'not JSON', text: 'Lernstand' },
    { name: 'newer', text: '{"format": 2, "kinds": [], "more": true}' },
    { name: 'too big', text: `{"format": 1, "kinds": [], "x": "${'x'.repeat(1 << 20)}"}` },
  ];
  for (const { name, text: entry } of cases) {
    const context = await freshContext();
    const page = await open(context, server.url);
    // An earlier backup stays as it is: this one takes the next name.
    await page.evaluate(([key, t]) => {
      localStorage.setItem(`${key}-1.bak`, 'older');
      localStorage.setItem(key, t);
    }, [KEY, entry]);
    await reload(page);
    assert.equal(await text(page, '#message'), UNREADABLE, name);
    const kept = await page.evaluate((key) => [1, 2, 3].map((n) => localStorage.getItem(`${key}-${n}.bak`)), KEY);
    assert.deepEqual(kept, ['older', entry, null], name);

    await tickOnly(page, 5);
    await answer(page, 'right');
    assert.deepEqual((await stored(page)).kinds.map((k) => [k.kind, k.right]), [[8, 1]], name);
    await reload(page);
    assert.equal(await text(page, '#message'), '', name);
    await context.close();
  }
});

test('two tabs keep each other\'s results', async () => {
  const context = await freshContext();
  const [first, second] = [await open(context, server.url), await open(context, server.url)];
  await tickOnly(first, 5);
  await reload(second);  // the ticks are shared; the record is read by both before any check
  // The pupil works in the tab in front, as a browser shows one tab at a time.
  for (const [tab, how] of [[first, 'right'], [second, 'wrong'], [first, 'right']]) {
    await tab.bringToFront();
    await answer(tab, how);
  }
  assert.deepEqual((await stored(first)).kinds.map((k) => [k.kind, k.right, k.wrong]), [[8, 2, 1]]);
  await second.bringToFront();
  assert.deepEqual((await overview(second)).find((r) => r[0] === 'Logarithmus bestimmen').slice(0, 2),
                   ['Logarithmus bestimmen', '2 von 3 richtig']);
  await context.close();
});

test('clearing asks first', async () => {
  const context = await freshContext();
  const page = await open(context, server.url);
  await tickOnly(page, 5);
  await answer(page, 'right');
  const ask = async () => {
    await click(page, '#progress-menu summary');
    await click(page, '#progress-clear');
    assert.ok(await page.$eval('#clear-dialog', (d) => d.open));
    assert.equal(await text(page, '#clear-question'),
                 'Den ganzen Lernstand löschen? Das lässt sich nicht rückgängig machen.');
  };
  await ask();
  await page.keyboard.press('Enter');  // the focus is on "Abbrechen"
  assert.ok(!(await page.$eval('#clear-dialog', (d) => d.open)));
  assert.equal((await stored(page)).kinds.length, 1);
  await ask();
  await click(page, '#clear-ok');
  assert.ok(!(await page.$eval('#clear-dialog', (d) => d.open)));
  assert.deepEqual(await stored(page), { format: 1, kinds: [] });
  const rows = await overview(page);
  assert.ok(rows.every((r) => r[1] === '–' && r[3] === '–'), JSON.stringify(rows));
  await context.close();
});

// Kinds 1, 2 and 3 (the graphs): a secure, one being worked on, one new.
function graphRecord(iso) {
  const recent = (right) => Array.from({ length: 5 }, () => ({ day: iso, right }));
  return JSON.stringify({ format: 1, kinds: [
    { kind: 1, right: 5, wrong: 0, last: iso, recent: recent(true) },
    { kind: 2, right: 0, wrong: 5, last: iso, recent: recent(false) },
  ] });
}

function codeKinds(page, code) {
  return page.evaluate((c) => {
    window.tarvenkolm.core.followCode(c);
    const kinds = [];
    for (let i = 0; i < 30; ++i) { window.tarvenkolm.next(); kinds.push(window.tarvenkolm.core.kind()); }
    return kinds;
  }, code);
}

async function drawnKinds(page, targeted, count) {
  if (targeted) {
    await click(page, '#progress-menu summary');
    await click(page, '#targeted');
  }
  return page.evaluate((n) => {
    const kinds = [];
    for (let i = 0; i < n; ++i) { window.tarvenkolm.next(); kinds.push(window.tarvenkolm.core.kind()); }
    return kinds;
  }, count);
}

test('"Gezielt üben" draws by need from the same seed, not for a code, off at every start', async () => {
  const code = worksheetCode(2312);
  const plain = await freshContext(2312);
  const plainPage = await open(plain, server.url);
  const classic = await drawnKinds(plainPage, false, 300);
  const codeDraws = await codeKinds(plainPage, code);

  const context = await freshContext(2312);
  const page = await open(context, server.url);
  await page.evaluate(([key, text]) => localStorage.setItem(key, text), [KEY, graphRecord((await today(page)).iso)]);
  await reload(page);
  // Off: the classic draw, whatever the record says.
  assert.deepEqual(await drawnKinds(page, false, 300), classic);

  await reload(page);
  assert.equal(await checked(page, '#targeted'), false);
  const targeted = await drawnKinds(page, true, 300);
  const share = (kinds, k) => kinds.filter((x) => x === k).length / kinds.length;
  // Weights 1 : 6 : 3 for secure, being worked on, new; the classic draw takes each a third.
  for (const k of [1, 2, 3]) assert.ok(Math.abs(share(classic, k) - 1 / 3) < 0.08, `classic ${k}`);
  assert.ok(share(targeted, 1) > 0.03 && share(targeted, 1) < 0.18, `secure ${share(targeted, 1)}`);
  assert.ok(share(targeted, 2) > 0.5 && share(targeted, 2) < 0.7, `in Arbeit ${share(targeted, 2)}`);
  assert.ok(share(targeted, 3) > 0.2 && share(targeted, 3) < 0.4, `neu ${share(targeted, 3)}`);
  // Following a code, the code's exercises, whatever the switch says.
  assert.equal(await checked(page, '#targeted'), true);
  assert.deepEqual(await codeKinds(page, code), codeDraws);

  // A new page starts with the switch off again.
  await reload(page);
  assert.equal(await checked(page, '#targeted'), false);
  await context.close();
  await plain.close();
});

test('the overview is a table in the accessibility tree and fits a phone', async () => {
  const context = await freshContext(undefined, { width: 360, height: 740 });
  const page = await open(context, server.url);
  await tickOnly(page, 1);
  for (const how of ['right', 'wrong', 'right']) await answer(page, how);
  await click(page, '#progress-menu summary');
  await click(page, '#progress-show');
  const [table] = await accessible(page, 'table', 'Lernstand');
  assert.ok(table, 'a table named Lernstand');
  const rows = await accessible(table, 'row');
  const headers = await cellNames(rows[0], 'columnheader');
  assert.deepEqual(headers, ['Aufgabe', 'Richtig beim ersten Prüfen', 'Stand', 'Zuletzt geübt']);
  let graphs = null;
  for (const row of rows)
    if ((await accessible(row, 'rowheader', 'Parameterbestimmung bei Graphen')).length === 1) graphs = row;
  assert.ok(graphs, 'a row headed Parameterbestimmung bei Graphen');
  const cells = await cellNames(graphs, 'cell');
  assert.deepEqual(cells.slice(0, 1), ['2 von 3 richtig']);
  let fresh = 0;
  for (const row of rows) fresh += (await accessible(row, 'cell', 'neu')).length;
  assert.ok(fresh > 0, 'a kind still new');

  const fits = await page.$eval('#progress-dialog', (d) => {
    const r = d.getBoundingClientRect();
    const frame = d.querySelector('.table-frame');
    return r.left >= 0 && r.right <= innerWidth && frame.scrollWidth <= frame.clientWidth;
  });
  assert.ok(fits, 'the overview fits 360 px');
  await context.close();
});
