// Loads the core's WebAssembly module and wraps its C interface in plain JavaScript.
import { progressImports } from './progress.js';
import { measuringContext } from './measuring_context.js';
import { decodeText } from './utf8.js';

const SANS = '"Tarvenkolm Sans"';
const SYMBOL = '"Tarvenkolm Symbol"';
export const families = [SANS, SYMBOL];

// The browser measures the shipped fonts; the core rounds.
function measurer() {
  const ctx = measuringContext();
  const metrics = new Map();
  // Setting the font makes the browser parse it: only when another one is asked for.
  let fontFamily = -1, fontPixels = 0;
  const setFont = (family, pixels) => {
    if (family === fontFamily && pixels === fontPixels) return;
    ctx.font = `${pixels}px ${families[family]}`;
    fontFamily = family;
    fontPixels = pixels;
  };
  // The browser gives a font's extent in whole pixels, which would make every line of text a
  // pixel shorter or taller than on the desktop. Read at a very large size, the extent is the
  // font's own proportion; scaled down and kept to 1/64 pixel, as the desktop's font engine
  // keeps it, the text cells come out the same.
  const proportions = new Map();
  const LARGE = 4096;
  const fontMetrics = (family, pixels) => {
    const key = `${family}|${pixels}`;
    let m = metrics.get(key);
    if (!m) {
      let p = proportions.get(family);
      if (!p) {
        setFont(family, LARGE);
        const t = ctx.measureText('');
        p = { ascent: t.fontBoundingBoxAscent / LARGE, descent: t.fontBoundingBoxDescent / LARGE };
        proportions.set(family, p);
      }
      const at = (proportion) => Math.round(proportion * pixels * 64) / 64;
      m = { ascent: at(p.ascent), descent: at(p.descent) };
      metrics.set(key, m);
    }
    return m;
  };
  // A character's advance, asked for at a large size, where both engines give it finely enough;
  // the module keeps it, scales it and adds a text up (src/web/web_fonts.cpp).
  const glyphAdvance = (family, pixels, character) => {
    setFont(family, pixels);
    return ctx.measureText(String.fromCodePoint(character)).width;
  };
  return {
    ascent: (family, pixels) => fontMetrics(family, pixels).ascent,
    descent: (family, pixels) => fontMetrics(family, pixels).descent,
    glyphAdvance,
  };
}

export async function loadCore(url) {
  const measure = measurer();
  let memory = null;
  const encoder = new TextEncoder();
  const textAt = (ptr, len) => decodeText(new Uint8Array(memory.buffer, ptr, len));
  // The module writes nothing anywhere; the calls it could make are answered as failed.
  const ENOSYS = 52;
  const imports = {
    tarvenkolm: {
      font_ascent: (family, pixels) => measure.ascent(family, pixels),
      font_descent: (family, pixels) => measure.descent(family, pixels),
      glyph_advance: (family, pixels, character) => measure.glyphAdvance(family, pixels, character),
      ...progressImports(() => memory),
    },
    wasi_snapshot_preview1: new Proxy({}, { get: () => () => ENOSYS }),
  };
  // Usually boot.js has started the compilation already; if it arrived late, it starts here.
  window.tarvenkolmModule ??= fetch(url).then((response) => {
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    return WebAssembly.compileStreaming(response);
  });
  const instance = await WebAssembly.instantiate(await window.tarvenkolmModule, imports);
  const x = instance.exports;
  memory = x.memory;
  x._initialize();

  const text = (ptr) => textAt(ptr, x.resultLength());
  const ints = (ptr) => Array.from(new Int32Array(memory.buffer, ptr, x.resultLength()));
  // Paint steps (src/web/web_paint.h) and their texts, copied out of the module's memory.
  const plan = (ptr) => {
    const steps = new Float64Array(memory.buffer, ptr, x.resultLength()).slice();
    const textsAt = x.planTexts();
    return { steps, texts: new Uint8Array(memory.buffer, textsAt, x.resultLength()).slice() };
  };
  const put = (s) => {
    const bytes = encoder.encode(s);
    const ptr = x.inputBuffer(bytes.length);
    new Uint8Array(memory.buffer, ptr, bytes.length).set(bytes);
    return bytes.length;
  };

  return {
    start: (seed) => x.start(seed[0] >>> 0, seed[1] >>> 0),
    next: () => x.next() === 1,
    check: () => x.check() === 1,
    showSolution: () => x.showSolution() === 1,
    typeCount: () => x.typeCount(),
    typeName: (tag) => text(x.typeName(tag)),
    setTypeTicked: (tag, on) => x.setTypeTicked(tag, on ? 1 : 0),
    typeTicked: (tag) => x.typeTicked(tag) === 1,
    shellText: (i) => text(x.shellText(i)),
    setHelps: (bits) => x.setHelps(bits),
    // true, false, or 'other' for a code of another version.
    followCode: (code) => [false, true, 'other'][x.followCode(put(code))],
    codeText: () => text(x.codeText()),
    title: () => text(x.title()),
    scoreText: () => text(x.scoreText()),
    light: () => x.light(),
    checkEnabled: () => x.checkEnabled() === 1,
    solutionEnabled: () => x.solutionEnabled() === 1,
    kind: () => x.kind(),
    description: (picture) => text(x.description(picture)),
    descriptionCount: (picture) => x.descriptionCount(picture),
    picturePlan: (picture) => plan(x.picturePlan(picture)),
    boxCount: () => x.boxCount(),
    box: (i) => {
      const [left, top, width, height, color, focused] = ints(x.boxNumbers(i));
      return { left, top, width, height, color, focused: focused === 1,
               label: text(x.boxLabel(i)), name: text(x.boxName(i)), text: text(x.boxText(i)) };
    },
    setBoxText: (i, s) => x.setBoxText(i, put(s)),
    problemText: (which) => text(x.problemText(which)),
    memoryBytes: () => memory.buffer.byteLength,
    // The worksheet: a new code over the kinds drawn now ('' without), the plan of a code as an
    // object (null for a bad code or count), and its pictures' paint steps by index.
    newSheetCode: (random) => text(x.newSheetCode(random[0] >>> 0, random[1] >>> 0)),
    sheetPlan: (code, count) => {
      const json = text(x.sheetPlan(put(code), count));
      return json ? JSON.parse(json) : null;
    },
    sheetDrawingPlan: (index) => plan(x.sheetDrawingPlan(index)),
    // The Lernstand: true when what was kept could not be read and was kept aside.
    progressLoad: () => x.progressLoad() === 1,
    progressUnreadable: () => x.progressUnreadable() === 1,
    setTargeted: (on) => x.setTargeted(on ? 1 : 0),
    progressClear: () => x.progressClear(),
    progressOverview: () => {
      const ptr = x.progressOverview();
      return textAt(ptr, x.progressOverviewLength()).split('\n').filter((l) => l).map((l) => {
        const [depth, name, right, tried, state, last] = l.split('\t');
        return { depth: Number(depth), name, right: Number(right), tried: Number(tried), state, last };
      });
    },
  };
}
