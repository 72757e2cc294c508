// What the page's browser tests share: the built site served on a free port, the browser engine
// of TARVENKOLM_BROWSER (browsers.mjs), and the few actions the tests take, written once so that
// they read and act the same in every engine.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { once } from 'node:events';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { ProtocolError, UnsupportedOperation } from 'puppeteer-core';
import { engine, launch as launchEngine } from './browsers.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const site = process.env.TARVENKOLM_SITE ?? join(here, '../../build-web/site');
export const sheet = process.env.TARVENKOLM_SHEET ?? join(here, '../../build/src/sheet/tarvenkolm-sheet');
export { engine, sleep };

// The site at the root, or below a path prefix such as /mathe/tarvenkolm/. close() cuts the
// network for good: the server is gone once it resolves.
export async function serve(prefix = '/') {
  const server = spawn(process.execPath, [join(here, '../../tools/serve-web.mjs'), site, '0', prefix],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const [line] = await once(server.stdout, 'data');
  const exited = once(server, 'exit');
  return {
    url: line.toString().trim(),
    close: async () => {
      server.kill();
      await exited;
    },
  };
}

export function launch() {
  return launchEngine(engine);
}

// --- Contexts and pages ------------------------------------------------------------------------

// What a context gives each of its pages: the viewport, the scripts run before the page's own,
// and where errors go.
const settings = new WeakMap();

// A context of its own storage, service workers and cookies.
export async function newContext(browser, { width = 1280, height = 720, ratio = 1 } = {}) {
  const context = await browser.createBrowserContext();
  settings.set(context, { viewport: { width, height, deviceScaleFactor: ratio }, scripts: [],
                          errors: null, consoleErrors: false });
  return context;
}

// Collects the page errors of every page opened in the context from now on, and its console
// errors unless 'consoleErrors' is false; for a check at the end.
export function watchErrors(context, errors = [], { consoleErrors = true } = {}) {
  Object.assign(settings.get(context), { errors, consoleErrors });
  return errors;
}

// Runs fn(arg) in every page of the context before the page's own scripts.
export function addInitScript(context, fn, arg) {
  settings.get(context).scripts.push([fn, arg]);
}

// Lets the context's pages read and write the clipboard at 'url', where the driver has to grant
// it; a driver that knows no such permission leaves the browser as it is, and a test that then
// cannot read the clipboard fails.
export async function allowClipboard(context, url) {
  try {
    await context.overridePermissions(new URL(url).origin, ['clipboard-read', 'clipboard-write',
                                                                 'clipboard-sanitized-write']);
  } catch (error) {
    if (!(error instanceof ProtocolError && /invalid argument/.test(error.message))) throw error;
  }
}

export async function newPage(context) {
  const { viewport, scripts, errors, consoleErrors } = settings.get(context);
  const page = await context.newPage();
  if (errors) {
    if (consoleErrors) page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(e.message));
  }
  await page.setViewport(viewport);
  for (const [fn, arg] of scripts) await page.evaluateOnNewDocument(fn, arg);
  return page;
}

// Waits until the page is shown (the module loaded and started).
export async function ready(page) {
  await page.waitForSelector('#app:not([hidden])', { visible: true });
}

export async function open(context, url) {
  const page = await newPage(context);
  await page.goto(url);
  await ready(page);
  return page;
}

export async function reload(page) {
  await page.reload();
  await ready(page);
}

// --- Actions ---------------------------------------------------------------------------------

// The element once it is shown, refused unless it is enabled and nothing covers its middle:
// a click that a pupil could not make is a fault, not a click on whatever lies on top.
async function actionable(page, selector) {
  const element = await page.waitForSelector(selector, { visible: true });
  const problem = await element.evaluate((e) => {
    if (e.disabled) return 'disabled';
    e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const r = e.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    const label = hit?.closest('label');
    if (hit && (e.contains(hit) || (label && label === e.closest('label')))) return '';
    return `covered by ${hit?.outerHTML.slice(0, 80)}`;
  });
  if (problem) throw new Error(`${selector} cannot be clicked: ${problem}`);
  return element;
}

export async function click(page, selector) {
  await (await actionable(page, selector)).click();
}

// Ticks a checkbox unless it is ticked.
export async function check(page, selector) {
  if (!(await checked(page, selector))) await click(page, selector);
  if (!(await checked(page, selector))) throw new Error(`${selector} stays unticked`);
}

// Replaces the box's text with 'value', typed key by key as a pupil types it.
export async function fill(page, selector, value) {
  const box = await actionable(page, selector);
  await box.evaluate((e) => { e.focus(); e.value = ''; });
  await page.keyboard.type(value);
}

// A key pressed in the element, with the focus moved there first.
export async function press(page, selector, key) {
  await page.focus(selector);
  await page.keyboard.press(key);
}

// --- What the page shows ----------------------------------------------------------------------

export function text(page, selector) {
  return page.$eval(selector, (e) => e.textContent);
}

export function attribute(page, selector, name) {
  return page.$eval(selector, (e, n) => e.getAttribute(n), name);
}

export function value(page, selector) {
  return page.$eval(selector, (e) => e.value);
}

export function checked(page, selector) {
  return page.$eval(selector, (e) => e.checked);
}

export function disabled(page, selector) {
  return page.$eval(selector, (e) => e.disabled);
}

// Laid out with a size and not made invisible.
export function visible(page, selector) {
  return page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';
  });
}

export async function countOf(page, selector) {
  return (await page.$$(selector)).length;
}

export function focusedId(page) {
  return page.evaluate(() => document.activeElement.id);
}

// The elements below 'within' (the page, or an element) that the browser's accessibility tree
// gives the role and, when given, the name: what a screen reader finds, not what the markup says.
export function accessible(within, role, name = '') {
  return within.$$(`::-p-aria(${name}[role="${role}"])`);
}

// The description the accessibility tree gives the element; null where the driver cannot read
// the tree's descriptions (puppeteer's snapshot needs the DevTools protocol).
export async function accessibleDescription(page, element) {
  try {
    const node = await page.accessibility.snapshot({ root: element, interestingOnly: false });
    return node?.description ?? '';
  } catch (error) {
    if (error instanceof UnsupportedOperation) return null;
    throw error;
  }
}

// --- The exercise --------------------------------------------------------------------------------

// What the page holds of the current exercise: the sheet's fields, the boxes, the state.
export function exercise(page) {
  return page.evaluate(() => {
    const core = window.tarvenkolm.core;
    const boxes = [...document.querySelectorAll('#boxes input')];
    return {
      kind: core.kind(),
      taskText: core.problemText(0),
      formula1: core.problemText(1),
      formula2: core.problemText(2),
      questionText: core.problemText(3),
      answerLabels: boxes.map((_, i) => core.box(i).label),
      answerValues: boxes.map((_, i) => core.problemText(100 + i)),
      boxNames: boxes.map((b) => b.getAttribute('aria-label')),
      boxValues: boxes.map((b) => b.value),
    };
  });
}

// How many pixels of a canvas are not the one colour most of it has: what was drawn on it.
export function drawnPixels(page, id) {
  return page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let drawn = 0;
    for (let i = 0; i < data.length; i += 4)
      if (data[i + 3] !== 0 && (data[i] < 200 || data[i + 1] < 200 || data[i + 2] < 200)) ++drawn;
    return drawn;
  }, id);
}

export function pictureHash(page, id) {
  return page.evaluate((canvasId) => document.getElementById(canvasId).toDataURL(), id);
}

// Ticks the one menu type 'tag' (1..7) and no other.
export async function tickOnly(page, tag) {
  await page.evaluate((only) => {
    for (const box of document.querySelectorAll('#types input')) {
      const want = box.id === `type-${only}`;
      if (box.checked !== want) box.click();
    }
  }, tag);
}

// The code printed on a worksheet of every kind.
export function worksheetCode(seed) {
  const dir = mkdtempSync(join(tmpdir(), 'tarvenkolm-web-'));
  try {
    const pdf = join(dir, 'sheet.pdf');
    execFileSync(sheet, ['--kinds', '1,2,3,4,5,6,7,8,9,10,11,12,13,14', '--seed', String(seed),
                         '--count', '1', '--format', 'pdf', '--output', pdf]);
    const text = execFileSync('pdftotext', [pdf, '-']).toString();
    return /Code ([2-9A-Z]{4}-[2-9A-Z]{4}-[2-9A-Z]{2})/.exec(text)[1];
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
