// Replays the core's drawing record as SVG, for print: vector lines and real text at any
// resolution. The same pixel rules as the canvas replay, so both show one picture.
import { measuringContext } from './measuring_context.js';
import { arcOf } from './replay.js';

const KIND_LINE = 0, KIND_RECTANGLE = 1, KIND_ARC = 2, KIND_TEXT = 3;
const SVG = 'http://www.w3.org/2000/svg';

const css = (c) => `rgb(${c[0]},${c[1]},${c[2]})`;

function element(name, attributes) {
  const e = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, String(value));
  return e;
}

const measure = measuringContext();

// A point of the ellipse around (cx, cy) at the given angle.
const onEllipse = (cx, cy, rx, ry, angle) => [cx + rx * Math.cos(angle), cy + ry * Math.sin(angle)];

// recording as readRecording gives it; fonts and rectangle as for replay(). Returns a <g>.
export function replaySvg(recording, fonts, rectangle) {
  const group = element('g', {});
  // Consecutive areas of one colour, and lines of one pen, are one path each: a graph's grid
  // is hundreds of them, and a sheet of 200 exercises must stay quick to lay out and print.
  let path = null;
  const flush = () => {
    if (path) group.append(element('path', path.attributes(path.d)));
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
  const rect = (l, t, w, h, color) =>
    add(`fill ${color}`, (d) => ({ d, fill: css(color) }), `M${l} ${t}h${w}v${h}h${-w}z`);
  for (const s of recording.steps) {
    if (s.kind === KIND_LINE) {
      const w = Math.max(1, s.penWidth);
      const [x1, y1, x2, y2] = s.at;
      if (w === 1 && (x1 === x2 || y1 === y2)) {
        // A straight line covers whole pixels, leaving out its end.
        const left = Math.min(x1, x2 + (x2 < x1 ? 1 : 0)), top = Math.min(y1, y2 + (y2 < y1 ? 1 : 0));
        rect(left, top, Math.max(1, Math.abs(x2 - x1)), Math.max(1, Math.abs(y2 - y1)), s.penColor);
        continue;
      }
      const key = `stroke ${w} ${s.penColor}`;
      // A line that goes on from the last one's end joins it, as on the canvas.
      const goesOn = path && path.key === key && path.end === `${x1} ${y1}`;
      add(key, (d) => ({ d, fill: 'none', stroke: css(s.penColor), 'stroke-width': w, 'stroke-linejoin': 'round' }),
          `${goesOn ? '' : `M${x1 + 0.5} ${y1 + 0.5}`}L${x2 + 0.5} ${y2 + 0.5}`);
      path.end = `${x2} ${y2}`;
    } else if (s.kind === KIND_RECTANGLE) {
      const parts = rectangle(s.at[0], s.at[1], s.at[2], s.at[3], s.penWidth);
      if (!parts.drawn) continue;
      const [l, t, r, b] = parts.area;
      rect(l, t, r - l, b - t, s.brushColor);
      for (const [bl, bt, br, bb] of parts.bands) rect(bl, bt, br - bl, bb - bt, s.penColor);
    } else if (s.kind === KIND_ARC) {
      const arc = arcOf(s.at);
      if (!arc) continue;
      const { cx, cy, ex, ey, start, stop } = arc;
      // Two halves, so that a whole ellipse is an arc too.
      const middle = (start + stop) / 2;
      const [ax, ay] = onEllipse(cx, cy, ex, ey, start);
      const [mx, my] = onEllipse(cx, cy, ex, ey, middle);
      const [bx, by] = onEllipse(cx, cy, ex, ey, stop);
      append(element('path', {
        d: `M${ax} ${ay}A${ex} ${ey} 0 0 0 ${mx} ${my}A${ex} ${ey} 0 0 0 ${bx} ${by}`,
        fill: 'none', stroke: css(s.penColor), 'stroke-width': Math.max(1, s.penWidth),
      }));
    } else if (s.kind === KIND_TEXT && s.text) {
      const cell = fonts.cell(s.fontName, s.fontHeight);
      const family = fonts.family(s.fontName);
      measure.font = `${cell.pixels}px ${family}`;
      const [x, y] = s.at;
      rect(x, y, Math.round(measure.measureText(s.text).width), cell.height, s.brushColor);
      const text = element('text', { x, y: y + cell.ascent, 'font-size': cell.pixels, 'font-family': family });
      text.style.fontKerning = 'none';
      text.textContent = s.text;
      append(text);
    }
  }
  flush();
  return group;
}
