// The trainer's page: the core's session drawn on two canvases, with real answer boxes, the
// buttons, the light, the score, the menus and the class code in the address.
import { loadCore } from './core.js';
import { setUpProgress } from './progress.js';
import { setAttribute, setProperty, setStyle, setText } from './dom_changes.js';
import { coversCanvas, paint } from './replay.js';
import { classLink, copyLink, showLink, showSheet } from './sheet.js';

const T = { program: 0, check: 1, next: 2, solution: 3, types: 4, helps: 5, marks: 6, tips: 7,
  ownCurve: 8, workedSolution: 9, codeItem: 10, codeTitle: 11, codeLabel: 12, codeName: 13,
  codeExample: 14, badCode: 15, scoreName: 16, exercise: 17, graph: 18, ok: 19, cancel: 20,
  noKinds: 21, right: 22, wrong: 23, otherVersion: 24 };
const EXERCISE = { width: 313, height: 369 };
const GRAPH = { width: 449, height: 369 };
const GAP = 15;
const SETTINGS_KEY = 'tarvenkolm.types';

const $ = (id) => document.getElementById(id);
let core = null;
let afterFirstCheck = () => {};

function fail(text) {
  $('app').hidden = true;
  $('failure-text').textContent = text;
  $('failure').hidden = false;
  $('reload').focus();
}

// A trap in the core leaves the page unusable: say so instead of going on.
function guarded(action) {
  return (...args) => {
    try {
      return action(...args);
    } catch (error) {
      console.warn(error);
      fail('Im Programm ist ein Fehler aufgetreten. Bitte laden Sie die Seite neu.');
      return undefined;
    }
  };
}

const state = { scale: 1, stacked: false, descriptions: [-1, -1] };

// --- Pictures --------------------------------------------------------------------------------

// What each canvas shows, and at which scale: a picture that has not changed (the graph beside
// an exercise without one) is not painted again.
const shown = new WeakMap();

const samePlan = (a, b) => a.steps.length === b.steps.length && a.texts.length === b.texts.length &&
  a.steps.every((v, i) => v === b.steps[i]) && a.texts.every((v, i) => v === b.texts[i]);

function drawPicture(canvas, picture, size) {
  const ratio = window.devicePixelRatio || 1;
  const pixels = state.scale * ratio;
  const width = Math.round(size.width * pixels), height = Math.round(size.height * pixels);
  // A new bitmap only when the size changed; otherwise painting over the old one is cheaper.
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = `${size.width * state.scale}px`;
    canvas.style.height = `${size.height * state.scale}px`;
    shown.delete(canvas);
  }
  const plan = core.picturePlan(picture);
  const last = shown.get(canvas);
  if (last && last.pixels === pixels && samePlan(last.plan, plan)) return;
  shown.set(canvas, { plan, pixels });
  const ctx = canvas.getContext('2d');
  if (!coversCanvas(plan.steps, pixels, width, height)) {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    // A picture with nothing drawn shows the face it lies on, as before the first exercise.
    ctx.clearRect(0, 0, width, height);
  }
  ctx.fontKerning = 'none';
  paint(ctx, plan, pixels);
}

function drawPictures() {
  drawPicture($('exercise'), 0, EXERCISE);
  drawPicture($('graph'), 1, GRAPH);
}

// The exercise area keeps the core's fixed layout and scales as a whole: side by side where it
// fits, the graph below the exercise on a narrow screen.
function layout() {
  const width = document.documentElement.clientWidth - 16;
  const sideBySide = EXERCISE.width + GAP + GRAPH.width;
  state.stacked = width < sideBySide * 0.8;
  const needed = state.stacked ? GRAPH.width : sideBySide;
  state.scale = Math.min(2, Math.max(0.3, width / needed));
  $('pictures').classList.toggle('stacked', state.stacked);
  document.documentElement.style.setProperty('--scale', state.scale);
  drawPictures();
  placeBoxes();
}

// --- Answer boxes ----------------------------------------------------------------------------

function hex(color) {
  return `#${color.toString(16).padStart(6, '0')}`;
}

// The inputs are kept from one exercise to the next: fewer changes for the browser to lay out.
const pool = [];
const places = new WeakMap();

function shownBoxes() {
  return [...$('boxes').children];
}

function placeBoxes() {
  for (const input of shownBoxes()) {
    const b = places.get(input);
    setStyle(input, 'left', `${b.left * state.scale}px`);
    setStyle(input, 'top', `${b.top * state.scale}px`);
    setStyle(input, 'width', `${b.width * state.scale}px`);
    setStyle(input, 'height', `${b.height * state.scale}px`);
  }
}

function makeBoxes() {
  const count = core.boxCount();
  let focus = null;
  for (let i = 0; i < count; ++i) {
    if (!pool[i]) {
      const input = document.createElement('input');
      input.type = 'text';
      input.inputMode = 'decimal';
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.className = 'answer';
      input.dataset.index = String(i);
      pool.push(input);
    }
    const input = pool[i];
    const b = core.box(i);
    setAttribute(input, 'aria-label', b.name);
    places.set(input, b);
    setProperty(input, 'value', b.text);
    setStyle(input, 'backgroundColor', hex(b.color));
    if (!input.isConnected) $('boxes').append(input);
    if (b.focused) focus = input;
  }
  for (const input of pool.slice(count)) input.remove();
  placeBoxes();
  return focus;
}

function removeBoxes() {
  for (const input of pool) input.remove();
}

// The boxes as the core left them: a shown solution writes into them and colours them.
function showBoxes() {
  for (const input of shownBoxes()) {
    const b = core.box(Number(input.dataset.index));
    setProperty(input, 'value', b.text);
    setStyle(input, 'backgroundColor', hex(b.color));
  }
}

function typedIntoCore() {
  for (const input of shownBoxes()) core.setBoxText(Number(input.dataset.index), input.value);
}

// --- State -----------------------------------------------------------------------------------

function showSession() {
  const light = core.light();
  const lamp = $('light');
  setProperty(lamp, 'className', ['white', 'green', 'red'][light]);
  setText(lamp, ['', '✓', '✗'][light]);
  setAttribute(lamp, 'aria-label', light === 0 ? '' : core.shellText(light === 1 ? T.right : T.wrong));
  setProperty($('check'), 'disabled', !core.checkEnabled());
  setProperty($('solution'), 'disabled', !core.solutionEnabled());
  setText($('score'), core.scoreText());
  setProperty(document, 'title', core.title());
  for (const [picture, id] of [[0, 'exercise-text'], [1, 'graph-text']]) {
    const count = core.descriptionCount(picture);
    if (count !== state.descriptions[picture]) {
      $(id).textContent = core.description(picture);
      state.descriptions[picture] = count;
    }
  }
  for (let tag = 1; tag <= core.typeCount(); ++tag) setProperty($(`type-${tag}`), 'checked', core.typeTicked(tag));
}

function helps() {
  let bits = 0;
  ['marks', 'tips', 'ownCurve', 'workedSolution'].forEach((name, i) => {
    if ($(`help-${name}`).checked) bits |= 1 << i;
  });
  return bits;
}

// Emptied first, so that the same verdict twice is announced twice; a verdict still to come is
// dropped when the next one is announced.
let verdictTimer = 0;
function announce(text) {
  clearTimeout(verdictTimer);
  setText($('verdict'), '');
  if (text) verdictTimer = setTimeout(() => { $('verdict').textContent = text; }, 50);
}

const next = guarded(() => {
  setText($('message'), '');
  core.setHelps(helps());
  if (!core.next()) {
    showSession();
    $('message').textContent = core.shellText(T.noKinds);
    return;
  }
  drawPictures();
  const focus = makeBoxes();
  showSession();
  announce('');
  // Focusing makes the browser lay the page out first; the box may have it already.
  const box = focus || shownBoxes()[0] || $('next');
  if (document.activeElement !== box) box.focus();
});

const check = guarded(() => {
  typedIntoCore();
  core.setHelps(helps());
  if (!core.check()) return;
  afterFirstCheck();
  drawPictures();
  showBoxes();
  showSession();
  announce(core.shellText(core.light() === 1 ? T.right : T.wrong));
  $('next').focus();
});

const showSolution = guarded(() => {
  typedIntoCore();
  core.setHelps(helps());
  if (!core.showSolution()) return;
  afterFirstCheck();
  drawPictures();
  showBoxes();
  showSession();
});

// --- Class code ------------------------------------------------------------------------------

function codeInAddress() {
  const match = /(?:^#|&)code=([^&]*)/.exec(location.hash);
  return match ? decodeURIComponent(match[1]) : null;
}

function afterCode() {
  removeBoxes();
  drawPictures();
  showSession();
  announce('');
  history.replaceState(null, '', `#code=${core.codeText()}`);
  $('next').focus();
}

const followAddress = guarded(() => {
  const code = codeInAddress();
  if (code === null || code === core.codeText()) return;
  const taken = core.followCode(code);
  if (taken === true) afterCode();
  else $('message').textContent = core.shellText(taken === 'other' ? T.otherVersion : T.badCode);
});

function openCodeDialog() {
  $('code-refused').textContent = '';
  $('code-box').value = '';
  $('code-dialog').showModal();
  $('code-box').focus();
}

const takeCode = guarded((event) => {
  event.preventDefault();
  const taken = core.followCode($('code-box').value);
  if (taken !== true) {
    $('code-refused').textContent = core.shellText(taken === 'other' ? T.otherVersion : T.badCode);
    $('code-box').focus();
    return;
  }
  $('code-dialog').close();
  afterCode();
});

// --- Menus -----------------------------------------------------------------------------------

function saveTypes() {
  const ticked = [];
  for (let tag = 1; tag <= core.typeCount(); ++tag) if (core.typeTicked(tag)) ticked.push(tag);
  try { localStorage.setItem(SETTINGS_KEY, JSON.stringify(ticked)); } catch { /* private mode */ }
}

function restoreTypes() {
  let ticked = null;
  try { ticked = JSON.parse(localStorage.getItem(SETTINGS_KEY) || 'null'); } catch { ticked = null; }
  if (!Array.isArray(ticked)) return;
  for (let tag = 1; tag <= core.typeCount(); ++tag) core.setTypeTicked(tag, ticked.includes(tag));
}

function checkItem(parent, id, caption, onChange) {
  const label = document.createElement('label');
  const box = document.createElement('input');
  box.type = 'checkbox';
  box.id = id;
  box.addEventListener('change', onChange);
  label.append(box, document.createTextNode(caption));
  parent.append(label);
  return box;
}

function buildMenus() {
  $('types-title').textContent = core.shellText(T.types);
  $('types-legend').textContent = core.shellText(T.types);
  for (let tag = 1; tag <= core.typeCount(); ++tag) {
    checkItem($('types'), `type-${tag}`, core.typeName(tag), guarded((event) => {
      const followed = core.codeText() !== '';
      core.setTypeTicked(tag, event.target.checked);
      saveTypes();
      if (followed) history.replaceState(null, '', location.pathname + location.search);
      showSession();
    }));
  }
  $('helps-title').textContent = core.shellText(T.helps);
  $('helps-legend').textContent = core.shellText(T.helps);
  for (const name of ['marks', 'tips', 'ownCurve', 'workedSolution'])
    checkItem($('helps'), `help-${name}`, core.shellText(T[name]), () => {});
  $('code-open').textContent = core.shellText(T.codeItem);
  $('code-title').textContent = core.shellText(T.codeTitle);
  $('code-label').textContent = core.shellText(T.codeLabel);
  $('code-box').placeholder = core.shellText(T.codeExample);
  $('code-box').setAttribute('aria-label', core.shellText(T.codeName));
  $('code-ok').textContent = core.shellText(T.ok);
  $('code-cancel').textContent = core.shellText(T.cancel);
}

function buildControls() {
  $('check').textContent = core.shellText(T.check);
  $('next').textContent = core.shellText(T.next);
  $('solution').textContent = core.shellText(T.solution);
  $('score-name').textContent = `${core.shellText(T.scoreName)} `;
  $('exercise').setAttribute('aria-label', core.shellText(T.exercise));
  $('graph').setAttribute('aria-label', core.shellText(T.graph));
  // Enter in an answer box checks while checking is possible.
  $('boxes').addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || !event.target.classList.contains('answer')) return;
    event.preventDefault();
    if (core.checkEnabled()) check();
  });
  $('check').addEventListener('click', check);
  $('next').addEventListener('click', next);
  $('solution').addEventListener('click', showSolution);
  $('code-open').addEventListener('click', openCodeDialog);
  $('code-form').addEventListener('submit', takeCode);
  $('code-cancel').addEventListener('click', () => $('code-dialog').close());
  // A menu closes when the pupil works elsewhere.
  document.addEventListener('click', (event) => {
    for (const menu of document.querySelectorAll('details.menu'))
      if (!menu.contains(event.target)) menu.open = false;
  });
}

// --- Worksheet and class link ---------------------------------------------------------------

// A new sheet's code: the kinds drawn now (the ticked types', or the followed code's) with a
// seed of its own; '' without types.
function newSheetCode() {
  return core.newSheetCode(crypto.getRandomValues(new Uint32Array(2)));
}

// The class link names the last sheet made, else the code followed, else a new one.
let sheetCode = '';
function linkCode() {
  return sheetCode || core.codeText() || newSheetCode();
}

const openSheetDialog = guarded(() => {
  $('sheet-refused').textContent = '';
  $('sheet-dialog').showModal();
  $('sheet-count').focus();
});

const makeSheet = guarded((event) => {
  event.preventDefault();
  const count = Number($('sheet-count').value);
  if (!Number.isInteger(count) || count < 1 || count > 200) {
    $('sheet-refused').textContent = 'Bitte eine Anzahl von 1 bis 200';
    return;
  }
  // The page keeps drawing as before: the sheet's seed is not taken from its session.
  const code = newSheetCode();
  if (!code) {
    $('sheet-refused').textContent = core.shellText(T.noKinds);
    return;
  }
  $('sheet-dialog').close();
  sheetCode = code;
  showSheet(core, code, count);
  $('app').hidden = true;
  $('sheet-view').hidden = false;
  $('sheet-print').focus();
});

function closeSheet() {
  $('sheet-view').hidden = true;
  $('sheet-pages').replaceChildren();
  $('app').hidden = false;
  $('sheet-open').focus();
}

const openLinkDialog = guarded(async () => {
  const code = linkCode();
  if (!code) {
    $('message').textContent = core.shellText(T.noKinds);
    return;
  }
  $('link-dialog').showModal();
  await showLink(classLink(code));
  $('link-copy').focus();
});

function buildSheet() {
  $('sheet-open').addEventListener('click', openSheetDialog);
  $('sheet-form').addEventListener('submit', makeSheet);
  $('sheet-cancel').addEventListener('click', () => $('sheet-dialog').close());
  $('sheet-print').addEventListener('click', () => document.fonts.ready.then(() => window.print()));
  $('sheet-back').addEventListener('click', closeSheet);
  $('link-open').addEventListener('click', openLinkDialog);
  $('link-copy').addEventListener('click', copyLink);
  $('link-close').addEventListener('click', () => $('link-dialog').close());
}

// --- Start -----------------------------------------------------------------------------------

function watchRatio() {
  // Page zoom and moving to another screen change the ratio: draw again, sharp.
  const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
  query.addEventListener('change', () => { layout(); watchRatio(); }, { once: true });
}

async function main() {
  $('reload').addEventListener('click', () => location.reload());
  try {
    // The module compiles meanwhile (boot.js); it measures text only once an exercise is drawn.
    [core] = await Promise.all([loadCore('tarvenkolm.wasm'),
                                document.fonts.load('16px "Tarvenkolm Sans"'),
                                document.fonts.load('16px "Tarvenkolm Symbol"', 'αβ⌠')]);
    const seed = crypto.getRandomValues(new Uint32Array(2));
    core.start(seed);
  } catch (error) {
    console.warn(error);
    fail('Tarvenkolm konnte nicht geladen werden. Bitte prüfen Sie die Verbindung und laden Sie die Seite neu.');
    return;
  }
  buildMenus();
  buildControls();
  buildSheet();
  restoreTypes();
  afterFirstCheck = setUpProgress(core, $, guarded);
  $('app').hidden = false;
  followAddress();
  showSession();
  layout();
  window.addEventListener('resize', guarded(layout));
  window.addEventListener('hashchange', followAddress);
  watchRatio();
  $('next').focus();
  performance.mark('tarvenkolm-ready');
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

// For the page's own tests and benchmarks: the core as the page drives it.
window.tarvenkolm = { get core() { return core; }, next, check, showSolution };

main();
