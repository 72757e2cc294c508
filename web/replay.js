// Paints a picture's paint steps from the core (their layout is in src/web/web_paint.h) on a 2D
// context: fills on whole device pixels, joined lines and plotted curves as one stroke each,
// text in the page's fonts. The core has decided everything else.
import { decodeText } from './utf8.js';

export const FAMILIES = ['"Tarvenkolm Sans"', '"Tarvenkolm Symbol"'];
export const FILL = 0, LINES = 1, ARC = 2, TEXT = 3;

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

// The text of the text step at 'at', from the plan's UTF-8 bytes ({ steps: numbers, texts: bytes }).
export function textOf(plan, at) {
  const start = plan.steps[at + 5], length = plan.steps[at + 6];
  return decodeText(plan.texts.subarray(start, start + length));
}

// The steps one after another: visit(kind, at) with the index of the step's first number.
export function eachStep(steps, visit) {
  for (let at = 0; at < steps.length;) {
    const kind = steps[at];
    visit(kind, at);
    if (kind === FILL) at += 6;
    else if (kind === ARC) at += 11;
    else if (kind === TEXT) at += 7;
    else {
      let next = at + 5;
      for (let s = 0; s < steps[at + 4]; ++s) next += 1 + 2 * steps[next];
      at = next;
    }
  }
}

const colours = new Map();
export function css(rgb) {
  let c = colours.get(rgb);
  if (c === undefined) {
    c = `#${rgb.toString(16).padStart(6, '0')}`;
    colours.set(rgb, c);
  }
  return c;
}

// Whether the picture starts with a fill of every pixel of a canvas of that size: then nothing
// that was on the canvas shows through, and it need not be wiped first.
export function coversCanvas(steps, pixels, width, height) {
  return steps[0] === FILL && Math.round(steps[1] * pixels) <= 0 &&
    Math.round(steps[2] * pixels) <= 0 && Math.round(steps[3] * pixels) >= width &&
    Math.round(steps[4] * pixels) >= height;
}

// The font each context was given last, as asked and as the context shows it: setting a font
// makes the browser parse it, and the next picture on a canvas mostly starts with the same one.
const fontsSet = new WeakMap();
const fontNames = new Map();

// Paints the plan on ctx, whose transform is the identity, at 'pixels' device pixels per logical
// pixel.
export function paint(ctx, plan, pixels) {
  const { steps } = plan;
  ctx.setTransform(pixels, 0, 0, pixels, 0, 0);
  let font = '', fill = -1, stroke = -1, lineWidth = 0, join = '';
  const kept = fontsSet.get(ctx);
  if (kept && ctx.font === kept.shown) font = kept.asked;
  const setFill = (rgb) => {
    if (rgb !== fill) {
      ctx.fillStyle = css(rgb);
      fill = rgb;
    }
  };
  const setPen = (width, rgb, joint) => {
    if (rgb !== stroke) {
      ctx.strokeStyle = css(rgb);
      stroke = rgb;
    }
    if (width !== lineWidth) {
      ctx.lineWidth = width;
      lineWidth = width;
    }
    if (joint !== join) {
      ctx.lineJoin = joint;
      join = joint;
    }
  };
  ctx.lineCap = 'square';
  ctx.textBaseline = 'alphabetic';
  // A fill's edges on whole device pixels, so that it stays crisp at any scale.
  const edge = (v) => Math.round(v * pixels) / pixels;
  eachStep(steps, (kind, at) => {
    if (kind === FILL) {
      setFill(steps[at + 5]);
      const left = edge(steps[at + 1]), top = edge(steps[at + 2]);
      ctx.fillRect(left, top, edge(steps[at + 3]) - left, edge(steps[at + 4]) - top);
    } else if (kind === LINES) {
      setPen(steps[at + 1], steps[at + 2], steps[at + 3] ? 'round' : 'bevel');
      ctx.beginPath();
      let p = at + 5;
      for (let s = 0; s < steps[at + 4]; ++s) {
        const n = steps[p];
        ctx.moveTo(steps[p + 1], steps[p + 2]);
        for (let i = 1; i < n; ++i) ctx.lineTo(steps[p + 1 + 2 * i], steps[p + 2 + 2 * i]);
        p += 1 + 2 * n;
      }
      ctx.stroke();
    } else if (kind === ARC) {
      const arc = arcOf(steps.subarray(at + 1, at + 9));
      if (!arc) return;
      setPen(steps[at + 9], steps[at + 10], 'bevel');
      ctx.beginPath();
      ctx.ellipse(arc.cx, arc.cy, arc.ex, arc.ey, 0, arc.start, arc.stop, true);
      ctx.stroke();
    } else {
      const key = steps[at + 3] * 2 + steps[at + 4];
      let name = fontNames.get(key);
      if (name === undefined) {
        name = `${steps[at + 3]}px ${FAMILIES[steps[at + 4]]}`;
        fontNames.set(key, name);
      }
      if (name !== font) {
        ctx.font = name;
        font = name;
        fontsSet.set(ctx, { asked: name, shown: ctx.font });
      }
      // The classic canvas writes in the font's colour, which the program leaves black.
      setFill(0);
      ctx.fillText(textOf(plan, at), steps[at + 1], steps[at + 2]);
    }
  });
}
