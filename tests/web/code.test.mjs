// A class code in the link gives exactly the exercises of the sheet tool for that code, in
// order; a code typed into the dialog too; a bad one is refused with the window's message.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, test } from 'node:test';
import {
  click, countOf, disabled, exercise, fill, launch, newContext, open, press, serve, sheet, text, visible,
  watchErrors, worksheetCode,
} from './support.mjs';

const COUNT = 140;
let server, browser, context, errors, code, sheetExercises;

before(async () => {
  code = worksheetCode(987654);
  sheetExercises = execFileSync(sheet, ['--code', code, '--count', String(COUNT)])
    .toString().trim().split('\n').map((line) => JSON.parse(line));
  server = await serve();
  browser = await launch();
  context = await newContext(browser);
  errors = watchErrors(context);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const fields = (e) => ({ kind: e.kind, taskText: e.taskText, formula1: e.formula1,
  formula2: e.formula2, questionText: e.questionText, answerLabels: e.answerLabels,
  answerValues: e.answerValues });

test('the link\'s code gives the sheet\'s exercises, texts and answers, in order', async () => {
  assert.equal(sheetExercises.length, COUNT);
  const page = await open(context, `${server.url}#code=${code.toLowerCase()}`);
  assert.equal(await page.title(), `Tarvenkolm – Code ${code}`);
  const kinds = new Set();
  for (let n = 1; n <= COUNT; ++n) {
    await click(page, '#next');
    const shown = await exercise(page);
    assert.deepEqual(fields(shown), fields(sheetExercises[n - 1]), `exercise ${n}`);
    kinds.add(shown.kind);
    if (n % 20 === 1) {
      // What the pupil sees: the solution in the boxes is the sheet's answer key.
      await click(page, '#solution');
      assert.deepEqual((await exercise(page)).boxValues, sheetExercises[n - 1].answerValues);
      assert.equal(await page.title(), `Tarvenkolm – Code ${code} – Aufgabe ${n}`);
    }
  }
  assert.equal(kinds.size, 14);
  // The address names the code, written as the core writes it.
  assert.equal(new URL(page.url()).hash, `#code=${code}`);
  await page.close();
});

test('a code typed into the dialog starts afresh; a bad one is refused', async () => {
  const page = await open(context, server.url);
  await click(page, '#next');
  await click(page, '#code-open');
  assert.equal(await text(page, '#code-title'), 'Aufgaben mit Code');
  // One character changed is not a code.
  const bad = code.slice(0, -1) + (code.endsWith('2') ? '3' : '2');
  await fill(page, '#code-box', bad);
  await press(page, '#code-box', 'Enter');
  assert.equal(await text(page, '#code-refused'), 'Code ungültig');
  assert.equal(await visible(page, '#code-dialog'), true);
  // A code printed by the first version of the program, whose numbers came out differently.
  await fill(page, '#code-box', 'KER3-B8GA-XP');
  await press(page, '#code-box', 'Enter');
  assert.equal(await text(page, '#code-refused'),
    'Dieser Code stammt aus einer anderen Version');
  await fill(page, '#code-box', ` ${code.replaceAll('-', ' ')} `);
  await click(page, '#code-ok');
  assert.equal(await visible(page, '#code-dialog'), false);
  assert.equal(await text(page, '#score'), '0/0');
  assert.equal(await countOf(page, '#boxes input'), 0);
  assert.equal(await disabled(page, '#check'), true);
  await page.keyboard.press('Enter');  // the focus is on "Nächste Aufgabe"
  assert.deepEqual(fields(await exercise(page)), fields(sheetExercises[0]));
  // Ticking a type by hand ends the code, and the address forgets it.
  await click(page, '#types-title');
  await click(page, '#type-1');
  assert.equal(await page.title(), 'Tarvenkolm');
  assert.equal(new URL(page.url()).hash, '');
  await page.close();

  const linked = await open(context, `${server.url}#code=${bad}`);
  assert.equal(await text(linked, '#message'), 'Code ungültig');
  await linked.close();
  const old = await open(context, `${server.url}#code=KER3-B8GA-XP`);
  assert.equal(await text(old, '#message'), 'Dieser Code stammt aus einer anderen Version');
  await old.close();
  assert.deepEqual(errors, []);
});
