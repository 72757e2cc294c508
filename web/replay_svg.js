// Paints a picture's paint steps as SVG, for print: vector lines and real text at any
// resolution, from the same steps as the canvas, so both show one picture.
import { ARC, FAMILIES, FILL, LINES, arcOf, css, eachStep, textOf } from './replay.js';

const SVG = 'http://www.w3.org/2000/svg';

function element(name, attributes) {
  const e = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, String(value));
  return e;
}

// A point of the ellipse around (cx, cy) at the given angle.
const onEllipse = (cx, cy, rx, ry, angle) => [cx + rx * Math.cos(angle), cy + ry * Math.sin(angle)];

// plan as core.picturePlan gives it. Returns a <g>.
export function replaySvg(plan) {
  const { steps } = plan;
  const group = element('g', {});
  // Consecutive areas of one colour, and lines of one pen, are one path each: a graph's grid
  // is dozens of them, and a sheet of 200 exercises must stay quick to lay out and print.
  let path = null;
  const flush = () => {
    if (path) group.append(element('path', { d: path.d, ...path.attributes }));
    path = null;
  };
  const add = (key, attributes, d) => {
    if (!path || path.key !== key) {
      flush();
      path = { key, attributes, d: '' };
    }
    path.d += d;
  };
  const append = (e) => { flush(); group.append(e); };
  const pen = (width, rgb, join) => ({
    fill: 'none', stroke: css(rgb), 'stroke-width': width, 'stroke-linecap': 'square',
    'stroke-linejoin': join,
  });
  eachStep(steps, (kind, at) => {
    if (kind === FILL) {
      const [l, t, r, b, rgb] = steps.subarray(at + 1, at + 6);
      add(`fill ${rgb}`, { fill: css(rgb) }, `M${l} ${t}h${r - l}v${b - t}h${l - r}z`);
    } else if (kind === LINES) {
      const [width, rgb, curve, count] = steps.subarray(at + 1, at + 5);
      const join = curve ? 'round' : 'bevel';
      let d = '';
      let p = at + 5;
      for (let s = 0; s < count; ++s) {
        const n = steps[p];
        for (let i = 0; i < n; ++i) d += `${i ? 'L' : 'M'}${steps[p + 1 + 2 * i]} ${steps[p + 2 + 2 * i]}`;
        p += 1 + 2 * n;
      }
      add(`stroke ${width} ${rgb} ${join}`, pen(width, rgb, join), d);
    } else if (kind === ARC) {
      const arc = arcOf(steps.subarray(at + 1, at + 9));
      if (!arc) return;
      const { cx, cy, ex, ey, start, stop } = arc;
      // Two halves, so that a whole ellipse is an arc too.
      const middle = (start + stop) / 2;
      const [ax, ay] = onEllipse(cx, cy, ex, ey, start);
      const [mx, my] = onEllipse(cx, cy, ex, ey, middle);
      const [bx, by] = onEllipse(cx, cy, ex, ey, stop);
      append(element('path', {
        d: `M${ax} ${ay}A${ex} ${ey} 0 0 0 ${mx} ${my}A${ex} ${ey} 0 0 0 ${bx} ${by}`,
        ...pen(steps[at + 9], steps[at + 10], 'bevel'),
      }));
    } else {
      const text = element('text', {
        x: steps[at + 1], y: steps[at + 2], 'font-size': steps[at + 3], 'font-family': FAMILIES[steps[at + 4]],
      });
      text.style.fontKerning = 'none';
      text.textContent = textOf(plan, at);
      append(text);
    }
  });
  flush();
  return group;
}
