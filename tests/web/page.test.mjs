// The page in a real browser: every kind draws, the verdict with its light, score and
// announcement, the keyboard, the helps, what screen readers get, the safety rules, and offline.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  accessible, accessibleDescription, attribute, check, checked, click, disabled, drawnPixels, exercise, fill,
  focusedId, launch, newContext, newPage, open, pictureHash, press, reload, serve, sleep, text,
  tickOnly, visible, watchErrors,
} from './support.mjs';

let server, browser, context, errors;

before(async () => {
  server = await serve();
  browser = await launch();
  context = await newContext(browser, { width: 900, height: 700 });
  errors = watchErrors(context);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// The live region is filled a moment after the check, so that a repeated verdict is told again.
async function announced(page, wanted) {
  for (let i = 0; i < 50; ++i) {
    if (await text(page, '#verdict') === wanted) return;
    await sleep(20);
  }
  assert.equal(await text(page, '#verdict'), wanted);
}

async function typeAnswers(page, values) {
  for (let i = 0; i < values.length; ++i) await fill(page, `#boxes input:nth-child(${i + 1})`, values[i]);
}

test('every kind draws both pictures and its boxes', async () => {
  const page = await open(context, server.url);
  const seen = new Set();
  const drawAndLook = async () => {
    await click(page, '#next');
    const shown = await exercise(page);
    seen.add(shown.kind);
    assert.ok(shown.answerLabels.length >= 1, `kind ${shown.kind} has boxes`);
    assert.deepEqual(shown.boxNames, shown.answerLabels.map((l) => l.trimEnd()));
    // The exercise text always; the graph picture holds a graph exactly when it is described.
    assert.ok(await drawnPixels(page, 'exercise') > 500, `kind ${shown.kind} exercise`);
    const graphDescribed = (await text(page, '#graph-text')) !== '';
    assert.equal(await drawnPixels(page, 'graph') > 200, graphDescribed, `kind ${shown.kind} graph`);
  };
  for (let tag = 1; tag <= 7; ++tag) {
    await tickOnly(page, tag);
    for (let n = 0; n < 8; ++n) await drawAndLook();
  }
  // Some kinds are drawn rarely: every type on until each kind has come.
  await page.evaluate(() => {
    for (const box of document.querySelectorAll('#types input')) if (!box.checked) box.click();
  });
  for (let n = 0; n < 200 && seen.size < 14; ++n) await drawAndLook();
  assert.deepEqual([...seen].sort((a, b) => a - b), Array.from({ length: 14 }, (_, i) => i + 1));
  // Nothing ticked: the core's message, and the exercise stays.
  await page.evaluate(() => {
    for (const box of document.querySelectorAll('#types input')) if (box.checked) box.click();
  });
  await click(page, '#next');
  assert.equal(await text(page, '#message'), 'Keine Aufgabentypen gewählt');
  await page.close();
});

test('a right and a wrong answer from the keyboard: light, score, announcement, focus', async () => {
  const page = await open(context, server.url);
  await tickOnly(page, 4);  // several boxes in some exercises, numbers only
  assert.equal(await focusedId(page), 'next');
  await page.keyboard.press('Enter');
  let shown = await exercise(page);
  // Focus in a box; Tab goes box → box → the buttons.
  assert.equal(await page.evaluate(() => document.activeElement.closest('#boxes') !== null), true);
  await page.focus('#boxes input');
  const order = [];
  for (let i = 0; i < shown.answerLabels.length + 2; ++i) {
    order.push(await page.evaluate(() => document.activeElement.getAttribute('aria-label') ?? document.activeElement.id));
    await page.keyboard.press('Tab');
  }
  assert.deepEqual(order, [...shown.boxNames, 'check', 'next'].slice(0, order.length));

  await typeAnswers(page, shown.answerValues);
  await press(page, '#boxes input:first-child', 'Enter');
  assert.equal(await attribute(page, '#light', 'class'), 'green');
  assert.equal(await text(page, '#light'), '✓');
  assert.equal(await text(page, '#score'), '1/1');
  await announced(page, 'richtig');
  assert.equal(await focusedId(page), 'next');

  await page.keyboard.press('Enter');  // the next exercise
  assert.equal(await attribute(page, '#light', 'class'), 'white');
  shown = await exercise(page);
  await typeAnswers(page, shown.answerValues.map((v) => `${v}1`));
  await press(page, '#boxes input:last-child', 'Enter');
  assert.equal(await attribute(page, '#light', 'class'), 'red');
  assert.equal(await text(page, '#light'), '✗');
  assert.equal(await text(page, '#score'), '1/2');
  await announced(page, 'falsch');

  // "Lösung zeigen": the expected values in the boxes; no more checking.
  await click(page, '#solution');
  assert.deepEqual((await exercise(page)).boxValues, shown.answerValues);
  assert.equal(await disabled(page, '#check'), true);
  await press(page, '#boxes input:first-child', 'Enter');
  assert.equal(await text(page, '#score'), '1/2');
  await page.close();
});

test('the four helps, off at start, each change what a check or the solution shows', async () => {
  const page = await open(context, server.url);
  for (const id of ['marks', 'tips', 'ownCurve', 'workedSolution'])
    assert.equal(await checked(page, `#help-${id}`), false);
  await tickOnly(page, 1);
  await click(page, '#next');
  let shown = await exercise(page);
  // A fifth off: wrong, yet the pupil's curve stays on the picture.
  const wrong = shown.answerValues.map((v) => {
    const n = Number(v.replace(',', '.'));
    return String(Number((n === 0 ? 0.5 : n * 1.2).toFixed(4))).replace('.', ',');
  });

  // Off: a check leaves both pictures as they were.
  const before = [await pictureHash(page, 'exercise'), await pictureHash(page, 'graph')];
  await typeAnswers(page, wrong);
  await click(page, '#check');
  assert.equal(await attribute(page, '#light', 'class'), 'red');
  assert.ok(await pictureHash(page, 'exercise') === before[0], 'exercise unchanged');
  assert.ok(await pictureHash(page, 'graph') === before[1], 'graph unchanged');

  // Marks and tips: drawn on the exercise, told in its description.
  await click(page, '#helps-title');
  await check(page, '#help-marks');
  await check(page, '#help-tips');
  await check(page, '#help-ownCurve');
  await click(page, '#check');
  assert.ok(await pictureHash(page, 'exercise') !== before[0], 'marks and tip drawn');
  const described = await text(page, '#exercise-text');
  assert.match(described, new RegExp(`${shown.boxNames[0]} falsch`));
  // The pupil's own curve on the graph.
  assert.ok(await pictureHash(page, 'graph') !== before[1], 'own curve drawn');

  // The worked solution: its steps are read out, and the boxes keep the pupil's answers.
  await click(page, '#helps-title');
  await check(page, '#help-workedSolution');
  await click(page, '#solution');
  shown = await exercise(page);
  assert.deepEqual(shown.boxValues, wrong);
  const solution = (await text(page, '#exercise-text')) + (await text(page, '#graph-text'));
  assert.match(solution, /richtig: /);
  await page.close();
});

test('screen readers get names, roles and the verdict', async () => {
  const page = await open(context, server.url);
  await tickOnly(page, 1);
  await click(page, '#next');
  const shown = await exercise(page);
  const found = async (role, name) => (await accessible(page, role, name)).length === 1;
  for (const caption of ['Überprüfen', 'Nächste Aufgabe', 'Lösung zeigen', 'Aufgaben mit Code …'])
    assert.ok(await found('button', caption), caption);
  assert.ok(await found('image', 'Aufgabe'), 'the exercise picture');
  assert.ok(await found('image', 'Graph'), 'the graph');
  for (const name of shown.boxNames) assert.ok(await found('textbox', name), name);
  assert.equal(await attribute(page, '#boxes input', 'inputmode'), 'decimal');
  assert.equal(await attribute(page, '#verdict', 'aria-live'), 'polite');
  await page.close();
});

test('screen readers read the exercise picture\'s description', async (t) => {
  const page = await open(context, server.url);
  await tickOnly(page, 1);
  await click(page, '#next');
  const shown = await exercise(page);
  const [picture] = await accessible(page, 'image', 'Aufgabe');
  const description = await accessibleDescription(page, picture);
  if (description === null) {
    t.skip('the driver reads no descriptions from this browser\'s accessibility tree '
           + '(puppeteer\'s accessibility snapshot needs the DevTools protocol)');
  } else {
    assert.ok(description.startsWith(shown.taskText.split('\n')[0].slice(0, 20)), description);
  }
  await page.close();
});

// Where everything lies, in CSS pixels, and whether the pictures are drawn at the screen's ratio.
function geometry(page) {
  return page.evaluate(() => {
    const rect = (e) => { const r = e.getBoundingClientRect(); return { l: r.left, t: r.top, r: r.right, b: r.bottom }; };
    const canvases = ['exercise', 'graph'].map((id) => document.getElementById(id));
    return {
      overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
      width: document.documentElement.clientWidth,
      exercise: rect(canvases[0]),
      graph: rect(canvases[1]),
      boxes: [...document.querySelectorAll('#boxes input')].map(rect),
      controls: [...document.querySelectorAll('#controls > *')].map(rect),
      sharp: canvases.every((c) => Math.abs(c.width - c.getBoundingClientRect().width * devicePixelRatio) <= 1),
    };
  });
}

test('fits a phone, a laptop and a projector at 200 %, sharp at each ratio', async () => {
  const screens = [{ width: 360, height: 740, ratio: 3 }, { width: 1280, height: 800, ratio: 1 },
                   { width: 960, height: 540, ratio: 2 }];
  for (const screen of screens) {
    const sized = await newContext(browser, screen);
    const page = await open(sized, server.url);
    await tickOnly(page, 2);
    await click(page, '#next');
    const g = await geometry(page);
    const where = `${screen.width} px at ${screen.ratio}x`;
    assert.ok(g.overflow <= 0, `nothing cut at ${where}`);
    assert.ok(g.sharp, `sharp at ${where}`);
    assert.ok(g.exercise.r <= screen.width && g.graph.r <= screen.width, where);
    for (const b of g.boxes)
      assert.ok(b.l >= g.exercise.l && b.r <= g.exercise.r && b.t >= g.exercise.t && b.b <= g.exercise.b, `box on the picture at ${where}`);
    const pictureBottom = Math.max(g.exercise.b, g.graph.b);
    for (const c of g.controls) assert.ok(c.t >= pictureBottom, `controls below the pictures at ${where}`);
    // The graph beside the exercise or below it, never over it.
    assert.ok(g.graph.l >= g.exercise.r || g.graph.t >= g.exercise.b, where);
    // Every menu opens within the screen, the last one in the bar too.
    const menus = await page.evaluate(() => [...document.querySelectorAll('#bar details')].map((menu) => {
      menu.open = true;
      const box = menu.querySelector('fieldset').getBoundingClientRect();
      menu.open = false;
      return { id: menu.id, l: box.left, r: box.right };
    }));
    for (const m of menus) assert.ok(m.l >= 0 && m.r <= g.width, `${m.id} within ${where}`);
    await sized.close();
  }

});

test('a new device pixel ratio (zoom, another screen) draws the pictures again, sharp, each time', async () => {
  const page = await open(context, server.url);
  await tickOnly(page, 1);
  await click(page, '#next');
  const sizes = () => page.evaluate(() => ['exercise', 'graph'].map((id) => {
    const c = document.getElementById(id);
    return { width: c.width, height: c.height, css: c.getBoundingClientRect().width };
  }));
  const first = await sizes();
  // A finer screen, then a zoom of 150 %: the page must listen again after each change.
  for (const ratio of [2, 1.5]) {
    await page.setViewport({ width: 900, height: 700, deviceScaleFactor: ratio });
    // A headless browser may render a frame, and so tell the page of the change, only when asked for one.
    await page.screenshot();
    const now = await sizes();
    for (let i = 0; i < 2; ++i) {
      assert.ok(Math.abs(now[i].width - Math.round(first[i].width * ratio)) <= 1, `backing width at ${ratio}x: ${now[i].width}`);
      assert.ok(Math.abs(now[i].height - Math.round(first[i].height * ratio)) <= 1, `backing height at ${ratio}x: ${now[i].height}`);
      assert.ok(Math.abs(now[i].css - first[i].css) <= 1, `same size on the page at ${ratio}x`);
    }
    assert.ok(await drawnPixels(page, 'exercise') > 0 && await drawnPixels(page, 'graph') > 0, `drawn again at ${ratio}x`);
  }
  await page.close();
});

test('no inline script or eval runs, no cookie, no other host', async () => {
  // A context of its own: the refusals are console errors there.
  const strict = await newContext(browser);
  const page = await open(strict, server.url);
  const hosts = new Set();
  page.on('request', (r) => hosts.add(new URL(r.url()).host));
  const blocked = await page.evaluate(() => new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', (e) => resolve(e.violatedDirective), { once: true });
    const script = document.createElement('script');
    script.textContent = 'window.inlineRan = true;';
    document.body.append(script);
  }));
  assert.match(blocked, /^script-src/);
  assert.equal(await page.evaluate(() => window.inlineRan), undefined);
  const evalRefused = await page.evaluate(() => new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', (e) => resolve(e.blockedURI), { once: true });
    setTimeout('window.evalRan = true', 0);
    setTimeout(() => resolve(window.evalRan ? 'ran' : 'silent'), 500);
  }));
  assert.equal(evalRefused, 'eval');
  await click(page, '#next');
  await reload(page);
  assert.deepEqual(await strict.cookies(), []);
  assert.deepEqual([...hosts], [new URL(server.url).host]);
  await strict.close();
});

test('a failed load or a trap shows a German message and a reload button', async () => {
  const failing = await newContext(browser);
  const page = await newPage(failing);
  await page.setRequestInterception(true);
  const isModule = (r) => new URL(r.url()).pathname.endsWith('/tarvenkolm.wasm');
  page.on('request', (r) => (isModule(r) ? r.abort() : r.continue()));
  await page.goto(server.url);
  await page.waitForSelector('#failure:not([hidden])', { visible: true });
  assert.match(await text(page, '#failure-text'), /konnte nicht geladen werden/);
  assert.equal(await text(page, '#reload'), 'Neu laden');
  await failing.close();

  // A trap in the module while drawing: the same kind of message, never a half-drawn page.
  const trapped = await newContext(browser);
  const broken = await open(trapped, server.url);
  await broken.evaluate(() => {
    window.tarvenkolm.core.next = () => { throw new WebAssembly.RuntimeError('unreachable'); };
  });
  await click(broken, '#next');
  assert.equal(await visible(broken, '#app'), false);
  assert.match(await text(broken, '#failure-text'), /Fehler aufgetreten/);
  assert.equal(await focusedId(broken), 'reload');
  await trapped.close();
});

test('after the first visit it works offline', async () => {
  // A server of its own, stopped for good: the network is really gone, not pretended to be.
  const own = await serve();
  const page = await open(context, own.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await reload(page);
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
  await own.close();
  await assert.rejects(fetch(own.url));
  await reload(page);
  await click(page, '#next');
  assert.ok(await drawnPixels(page, 'graph') > 200);
  await page.close();
});

test('no page of the tests above logged an error', () => {
  assert.deepEqual(errors, []);
});
