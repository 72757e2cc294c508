// What the page's browser tests share: the built site served on a free port, and Debian's
// chromium, headless.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { once } from 'node:events';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const site = process.env.TARVENKOLM_SITE ?? join(here, '../../build-web/site');
export const sheet = process.env.TARVENKOLM_SHEET ?? join(here, '../../build/src/sheet/tarvenkolm-sheet');

// The site at the root, or below a path prefix such as /mathe/tarvenkolm/.
export async function serve(prefix = '/') {
  const server = spawn(process.execPath, [join(here, '../../tools/serve-web.mjs'), site, '0', prefix],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const [line] = await once(server.stdout, 'data');
  return { url: line.toString().trim(), close: () => server.kill() };
}

export function launch() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
                           args: ['--no-sandbox'] });
}

// Console errors and page errors of every page of the context, for a check at the end.
export function watchErrors(context) {
  const errors = [];
  context.on('page', (page) => {
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(e.message));
  });
  return errors;
}

export async function open(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('#app:not([hidden])');
  return page;
}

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
