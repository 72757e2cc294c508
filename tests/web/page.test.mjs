// The page in a real browser: every kind draws, the verdict with its light, score and
// announcement, the keyboard, the helps, what screen readers get, the safety rules, and offline.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { drawnPixels, exercise, launch, open, pictureHash, serve, tickOnly, watchErrors } from './support.mjs';

let server, browser, context, errors;

before(async () => {
  server = await serve();
  browser = await launch();
  context = await browser.newContext({ viewport: { width: 900, height: 700 } });
  errors = watchErrors(context);
});

after(async () => {
  await browser?.close();
  server?.close();
});

// The live region is filled a moment after the check, so that a repeated verdict is told again.
async function announced(page, text) {
  for (let i = 0; i < 50; ++i) {
    if (await page.textContent('#verdict') === text) return;
    await page.waitForTimeout(20);
  }
  assert.equal(await page.textContent('#verdict'), text);
}

async function typeAnswers(page, values) {
  const boxes = page.locator('#boxes input');
  for (let i = 0; i < values.length; ++i) await boxes.nth(i).fill(values[i]);
}

test('every kind draws both pictures and its boxes', async () => {
  const page = await open(context, server.url);
  const seen = new Set();
  const drawAndLook = async () => {
    await page.click('#next');
    const shown = await exercise(page);
    seen.add(shown.kind);
    assert.ok(shown.answerLabels.length >= 1, `kind ${shown.kind} has boxes`);
    assert.deepEqual(shown.boxNames, shown.answerLabels.map((l) => l.trimEnd()));
    // The exercise text always; the graph picture holds a graph exactly when it is described.
    assert.ok(await drawnPixels(page, 'exercise') > 500, `kind ${shown.kind} exercise`);
    const graphDescribed = (await page.textContent('#graph-text')) !== '';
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
  await page.click('#next');
  assert.equal(await page.textContent('#message'), 'Keine Aufgabentypen gewählt');
  await page.close();
});

test('a right and a wrong answer from the keyboard: light, score, announcement, focus', async () => {
  const page = await open(context, server.url);
  await tickOnly(page, 4);  // several boxes in some exercises, numbers only
  assert.equal(await page.evaluate(() => document.activeElement.id), 'next');
  await page.keyboard.press('Enter');
  let shown = await exercise(page);
  // Focus in a box; Tab goes box → box → the buttons.
  assert.equal(await page.evaluate(() => document.activeElement.closest('#boxes') !== null), true);
  await page.locator('#boxes input').first().focus();
  const order = [];
  for (let i = 0; i < shown.answerLabels.length + 2; ++i) {
    order.push(await page.evaluate(() => document.activeElement.getAttribute('aria-label') ?? document.activeElement.id));
    await page.keyboard.press('Tab');
  }
  assert.deepEqual(order, [...shown.boxNames, 'check', 'next'].slice(0, order.length));

  await typeAnswers(page, shown.answerValues);
  await page.locator('#boxes input').first().press('Enter');
  assert.equal(await page.getAttribute('#light', 'class'), 'green');
  assert.equal(await page.textContent('#light'), '✓');
  assert.equal(await page.textContent('#score'), '1/1');
  await announced(page, 'richtig');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'next');

  await page.keyboard.press('Enter');  // the next exercise
  assert.equal(await page.getAttribute('#light', 'class'), 'white');
  shown = await exercise(page);
  await typeAnswers(page, shown.answerValues.map((v) => `${v}1`));
  await page.locator('#boxes input').last().press('Enter');
  assert.equal(await page.getAttribute('#light', 'class'), 'red');
  assert.equal(await page.textContent('#light'), '✗');
  assert.equal(await page.textContent('#score'), '1/2');
  await announced(page, 'falsch');

  // "Lösung zeigen": the expected values in the boxes; no more checking.
  await page.click('#solution');
  assert.deepEqual((await exercise(page)).boxValues, shown.answerValues);
  assert.equal(await page.isDisabled('#check'), true);
  await page.locator('#boxes input').first().press('Enter');
  assert.equal(await page.textContent('#score'), '1/2');
  await page.close();
});

test('the four helps, off at start, each change what a check or the solution shows', async () => {
  const page = await open(context, server.url);
  for (const id of ['marks', 'tips', 'ownCurve', 'workedSolution'])
    assert.equal(await page.isChecked(`#help-${id}`), false);
  await tickOnly(page, 1);
  await page.click('#next');
  let shown = await exercise(page);
  // A fifth off: wrong, yet the pupil's curve stays on the picture.
  const wrong = shown.answerValues.map((v) => {
    const n = Number(v.replace(',', '.'));
    return String(Number((n === 0 ? 0.5 : n * 1.2).toFixed(4))).replace('.', ',');
  });

  // Off: a check leaves both pictures as they were.
  const before = [await pictureHash(page, 'exercise'), await pictureHash(page, 'graph')];
  await typeAnswers(page, wrong);
  await page.click('#check');
  assert.equal(await page.getAttribute('#light', 'class'), 'red');
  assert.ok(await pictureHash(page, 'exercise') === before[0], 'exercise unchanged');
  assert.ok(await pictureHash(page, 'graph') === before[1], 'graph unchanged');

  // Marks and tips: drawn on the exercise, told in its description.
  await page.click('#helps-title');
  await page.check('#help-marks');
  await page.check('#help-tips');
  await page.check('#help-ownCurve');
  await page.click('#check');
  assert.ok(await pictureHash(page, 'exercise') !== before[0], 'marks and tip drawn');
  const described = await page.textContent('#exercise-text');
  assert.match(described, new RegExp(`${shown.boxNames[0]} falsch`));
  // The pupil's own curve on the graph.
  assert.ok(await pictureHash(page, 'graph') !== before[1], 'own curve drawn');

  // The worked solution: its steps are read out, and the boxes keep the pupil's answers.
  await page.click('#helps-title');
  await page.check('#help-workedSolution');
  await page.click('#solution');
  shown = await exercise(page);
  assert.deepEqual(shown.boxValues, wrong);
  const solution = (await page.textContent('#exercise-text')) + (await page.textContent('#graph-text'));
  assert.match(solution, /richtig: /);
  await page.close();
});

test('screen readers get names, descriptions, roles and the verdict', async () => {
  const page = await open(context, server.url);
  await tickOnly(page, 1);
  await page.click('#next');
  const shown = await exercise(page);
  const cdp = await context.newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const named = (role, name) => nodes.find((n) => n.role?.value === role && n.name?.value === name);
  for (const caption of ['Überprüfen', 'Nächste Aufgabe', 'Lösung zeigen', 'Aufgaben mit Code …'])
    assert.ok(named('button', caption), caption);
  const picture = named('image', 'Aufgabe');
  assert.ok(picture, 'the exercise picture');
  const description = picture.properties?.find((p) => p.name === 'description')?.value.value
      ?? picture.description?.value;
  assert.ok(description.startsWith(shown.taskText.split('\n')[0].slice(0, 20)), description);
  assert.ok(named('image', 'Graph'));
  for (const name of shown.boxNames) assert.ok(named('textbox', name), name);
  assert.equal(await page.getAttribute('#boxes input', 'inputmode'), 'decimal');
  assert.equal(await page.getAttribute('#verdict', 'aria-live'), 'polite');
  await page.close();
});

// Where everything lies, in CSS pixels, and whether the pictures are drawn at the screen's ratio.
function geometry(page) {
  return page.evaluate(() => {
    const rect = (e) => { const r = e.getBoundingClientRect(); return { l: r.left, t: r.top, r: r.right, b: r.bottom }; };
    const canvases = ['exercise', 'graph'].map((id) => document.getElementById(id));
    return {
      overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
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
    const sized = await browser.newContext({ viewport: { width: screen.width, height: screen.height },
                                             deviceScaleFactor: screen.ratio });
    const page = await open(sized, server.url);
    await tickOnly(page, 2);
    await page.click('#next');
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
    await sized.close();
  }

});

test('a new device pixel ratio (zoom, another screen) draws the pictures again, sharp, each time', async () => {
  const page = await open(context, server.url);
  await tickOnly(page, 1);
  await page.click('#next');
  const sizes = () => page.evaluate(() => ['exercise', 'graph'].map((id) => {
    const c = document.getElementById(id);
    return { width: c.width, height: c.height, css: c.getBoundingClientRect().width };
  }));
  const first = await sizes();
  const cdp = await context.newCDPSession(page);
  // A finer screen, then a zoom of 150 %: the page must listen again after each change.
  for (const ratio of [2, 1.5]) {
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 900, height: 700, deviceScaleFactor: ratio, mobile: false });
    // Headless chromium renders a frame, and so tells the page of the change, only when asked for one.
    await cdp.send('Page.captureScreenshot');
    const now = await sizes();
    for (let i = 0; i < 2; ++i) {
      assert.ok(Math.abs(now[i].width - Math.round(first[i].width * ratio)) <= 1, `backing width at ${ratio}x: ${now[i].width}`);
      assert.ok(Math.abs(now[i].height - Math.round(first[i].height * ratio)) <= 1, `backing height at ${ratio}x: ${now[i].height}`);
      assert.ok(Math.abs(now[i].css - first[i].css) <= 1, `same size on the page at ${ratio}x`);
    }
    assert.ok(await drawnPixels(page, 'exercise') > 0 && await drawnPixels(page, 'graph') > 0, `drawn again at ${ratio}x`);
  }
  await cdp.send('Emulation.clearDeviceMetricsOverride');
  await page.close();
});

test('no inline script or eval runs, no cookie, no other host', async () => {
  // A context of its own: the refusals are console errors there.
  const strict = await browser.newContext();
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
  await page.click('#next');
  await page.reload();
  await page.waitForSelector('#app:not([hidden])');
  assert.deepEqual(await strict.cookies(), []);
  assert.deepEqual([...hosts], [new URL(server.url).host]);
  await strict.close();
});

test('a failed load or a trap shows a German message and a reload button', async () => {
  const failing = await browser.newContext();
  const page = await failing.newPage();
  await page.route('**/tarvenkolm.wasm', (route) => route.abort());
  await page.goto(server.url);
  await page.waitForSelector('#failure:not([hidden])');
  assert.match(await page.textContent('#failure-text'), /konnte nicht geladen werden/);
  assert.equal(await page.textContent('#reload'), 'Neu laden');
  await failing.close();

  // A trap in the module while drawing: the same kind of message, never a half-drawn page.
  const trapped = await browser.newContext();
  const broken = await open(trapped, server.url);
  await broken.evaluate(() => {
    window.tarvenkolm.core.next = () => { throw new WebAssembly.RuntimeError('unreachable'); };
  });
  await broken.click('#next');
  assert.equal(await broken.isVisible('#app'), false);
  assert.match(await broken.textContent('#failure-text'), /Fehler aufgetreten/);
  assert.equal(await broken.evaluate(() => document.activeElement.id), 'reload');
  await trapped.close();
});

test('after the first visit it works offline', async () => {
  const page = await open(context, server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector('#app:not([hidden])');
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('#app:not([hidden])');
  await page.click('#next');
  assert.ok(await drawnPixels(page, 'graph') > 200);
  await context.setOffline(false);
  await page.close();
});

test('no page of the tests above logged an error', () => {
  assert.deepEqual(errors, []);
});
