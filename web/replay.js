// Replays the core's drawing record (its byte layout is in docs/shells.md) on a 2D context whose
// transform maps logical pixels to device pixels.
import { decodeText } from './utf8.js';

const KIND_LINE = 0, KIND_RECTANGLE = 1, KIND_ARC = 2, KIND_TEXT = 3;

class Reader {
  constructor(bytes) { this.bytes = bytes; this.at = 0; }
  byte() {
    if (this.at >= this.bytes.length) throw new Error('record ends early');
    return this.bytes[this.at++];
  }
  varint() {
    let value = 0, shift = 0, b;
    do { b = this.byte(); value += (b & 0x7f) * 2 ** shift; shift += 7; } while (b & 0x80);
    return value;
  }
  signed() { const v = this.varint(); return v % 2 ? -(v + 1) / 2 : v / 2; }
  color() { return [this.byte(), this.byte(), this.byte()]; }
  text() {
    const n = this.varint();
    const slice = this.bytes.subarray(this.at, this.at + n);
    if (slice.length !== n) throw new Error('record ends early');
    this.at += n;
    return decodeText(slice);
  }
}

// The steps of a record: {kind, at[], penWidth, penColor, brushColor, fontName, fontHeight, text}.
export function readRecording(bytes) {
  const r = new Reader(bytes);
  const magic = String.fromCharCode(r.byte(), r.byte(), r.byte(), r.byte());
  if (magic !== 'TKR1') throw new Error('not a drawing record');
  const width = r.signed(), height = r.signed();
  const state = { penWidth: 1, penColor: [0, 0, 0], brushColor: [0, 0, 0], fontName: '', fontHeight: 0 };
  let end = [0, 0];
  const steps = [];
  while (r.at < bytes.length) {
    const head = r.byte();
    const kind = head & 3;
    if (head & 4) state.penWidth = r.signed();
    if (head & 8) state.penColor = r.color();
    if (head & 16) state.brushColor = r.color();
    if (head & 32) { state.fontName = r.text(); state.fontHeight = r.signed(); }
    let at;
    if (kind === KIND_LINE) {
      at = head & 64 ? [end[0], end[1], r.signed(), r.signed()]
                     : [r.signed(), r.signed(), r.signed(), r.signed()];
      end = [at[2], at[3]];
    } else if (kind === KIND_RECTANGLE) {
      at = [r.signed(), r.signed(), r.signed(), r.signed()];
    } else if (kind === KIND_ARC) {
      at = Array.from({ length: 8 }, () => r.signed());
    } else {
      at = [r.signed(), r.signed()];
    }
    // Spelled out rather than spread: a graph has some 500 steps per picture.
    steps.push({ kind, at, penWidth: state.penWidth, penColor: state.penColor, brushColor: state.brushColor,
                 fontName: state.fontName, fontHeight: state.fontHeight, text: kind === KIND_TEXT ? r.text() : '' });
  }
  return { width, height, steps };
}

const css = (c) => `rgb(${c[0]},${c[1]},${c[2]})`;

// fonts: {family(name) -> CSS family, cell(name, height) -> {pixels, ascent, height}},
// rectangle(x1, y1, x2, y2, penWidth) -> {drawn, area, bands}: the core's pixel rules.
// Text widths by font and text: the tick labels of a graph come again with every exercise.
const widths = new Map();
// The font each context was given last, as asked and as the context shows it.
const fontsSet = new WeakMap();

const sameColor = (a, b) => a === b || (a[0] === b[0] && a[1] === b[1] && a[2] === b[2]);

// An arc step's ellipse, its pen centred half a pixel inside the box, and its angles:
// counter-clockwise on the screen from the ray towards (x3, y3) to the ray towards (x4, y4).
// None for a box without width or height.
export function arcOf([x1, y1, x2, y2, x3, y3, x4, y4]) {
  const cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  const rx = Math.abs(x2 - x1) / 2, ry = Math.abs(y2 - y1) / 2;
  if (rx <= 0 || ry <= 0) return null;
  const start = Math.atan2((y3 - cy) / ry, (x3 - cx) / rx);
  let stop = Math.atan2((y4 - cy) / ry, (x4 - cx) / rx);
  if (stop >= start) stop -= 2 * Math.PI;
  return { cx, cy, ex: Math.max(0, rx - 0.5), ey: Math.max(0, ry - 0.5), start, stop };
}

export function replay(ctx, recording, fonts, rectangle) {
  // Image smoothing stays on: Firefox turns off antialiasing for filled rectangles with it, and at
  // a scale that is not whole the grid's lines come out one or two pixels wide.
  // Setting a font, colour or width makes the browser parse or check it: only when it changes.
  let font = '', fillColor = null, strokeColor = null, lineWidth = 0;
  // The font is the dearest to set, and the next picture on this canvas mostly has the same one:
  // kept across replays as long as the context still has it (a new canvas size resets it).
  const kept = fontsSet.get(ctx);
  if (kept && ctx.font === kept.shown) font = kept.asked;
  const setFont = (f) => {
    if (f !== font) {
      ctx.font = f;
      font = f;
      fontsSet.set(ctx, { asked: f, shown: ctx.font });
    }
  };
  const setFill = (c) => { if (!fillColor || !sameColor(c, fillColor)) { ctx.fillStyle = css(c); fillColor = c; } };
  const setStroke = (c, w) => {
    if (!strokeColor || !sameColor(c, strokeColor)) { ctx.strokeStyle = css(c); strokeColor = c; }
    if (w !== lineWidth) { ctx.lineWidth = w; lineWidth = w; }
  };
  ctx.lineCap = 'butt';
  ctx.lineJoin = 'round';
  let path = null;  // consecutive lines in one pen are stroked as one path
  let pathWidth = 0, pathColor = null;
  let endX = 0, endY = 0;  // where the path's last line ended
  const flush = () => { if (path) { ctx.stroke(path); path = null; } };
  for (const s of recording.steps) {
    if (s.kind === KIND_LINE) {
      const w = Math.max(1, s.penWidth);
      const [x1, y1, x2, y2] = s.at;
      if (w === 1 && (x1 === x2 || y1 === y2)) {
        // A straight line covers whole pixels, leaving out its end.
        flush();
        setFill(s.penColor);
        const left = Math.min(x1, x2 + (x2 < x1 ? 1 : 0)), top = Math.min(y1, y2 + (y2 < y1 ? 1 : 0));
        ctx.fillRect(left, top, Math.max(1, Math.abs(x2 - x1)), Math.max(1, Math.abs(y2 - y1)));
        continue;
      }
      if (!path || w !== pathWidth || !sameColor(s.penColor, pathColor)) {
        flush();
        path = new Path2D();
        pathWidth = w;
        pathColor = s.penColor;
        setStroke(s.penColor, w);
        path.moveTo(x1 + 0.5, y1 + 0.5);
      } else if (endX !== x1 || endY !== y1) {
        path.moveTo(x1 + 0.5, y1 + 0.5);
      }
      path.lineTo(x2 + 0.5, y2 + 0.5);
      endX = x2;
      endY = y2;
      continue;
    }
    flush();
    if (s.kind === KIND_RECTANGLE) {
      const parts = rectangle(s.at[0], s.at[1], s.at[2], s.at[3], s.penWidth);
      if (!parts.drawn) continue;
      const [l, t, r, b] = parts.area;
      setFill(s.brushColor);
      ctx.fillRect(l, t, r - l, b - t);
      setFill(s.penColor);
      for (const [bl, bt, br, bb] of parts.bands) ctx.fillRect(bl, bt, br - bl, bb - bt);
    } else if (s.kind === KIND_ARC) {
      const arc = arcOf(s.at);
      if (!arc) continue;
      ctx.beginPath();
      ctx.ellipse(arc.cx, arc.cy, arc.ex, arc.ey, 0, arc.start, arc.stop, true);
      setStroke(s.penColor, Math.max(1, s.penWidth));
      ctx.stroke();
    } else if (s.text) {
      const cell = fonts.cell(s.fontName, s.fontHeight);
      setFont(`${cell.pixels}px ${fonts.family(s.fontName)}`);
      const key = `${font}|${s.text}`;
      let width = widths.get(key);
      if (width === undefined) {
        width = Math.round(ctx.measureText(s.text).width);
        if (widths.size > 5000) widths.clear();
        widths.set(key, width);
      }
      const [x, y] = s.at;
      setFill(s.brushColor);
      ctx.fillRect(x, y, width, cell.height);
      setFill([0, 0, 0]);
      ctx.textBaseline = 'alphabetic';
      ctx.fillText(s.text, x, y + cell.ascent);
    }
  }
  flush();
}
