// The page's painting of the core's paint steps, on a stand-in context: the walk over the
// numbers, fills on whole device pixels at a scale that is not whole, each polyline of a chain,
// the pens and fonts set only when they change, and the texts read from their bytes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ARC, FILL, LINES, TEXT, coversCanvas, eachStep, paint, textOf } from '../../web/replay.js';
import { decodeText } from '../../web/utf8.js';

const utf8 = (s) => new TextEncoder().encode(s);

// A white area, a red curve in two stretches (it leaves the picture and comes back), a lone
// diagonal in black, an arc, then two texts in one font and a third in the symbol font.
const texts = ['x = 2,5', 'Länge', 'αβ'];
const plan = {
  steps: Float64Array.from([
    FILL, 0, 0, 313, 369, 0xffffff,
    LINES, 2, 0xff0000, 1, 2, 3, 10.5, 20.5, 11.5, 21.25, 12.5, 22, 2, 40.5, 1.5, 41.5, 0.5,
    LINES, 1, 0x000000, 0, 1, 2, 5.5, 5.5, 9.5, 8.5,
    ARC, 10, 10, 20, 30, 20, 20, 20, 20, 1, 0x0000ff,
    FILL, 1, 3, 4, 7, 0x00ff00,
    TEXT, 30, 45, 16, 0, 0, 7,
    TEXT, 80, 45, 16, 0, 7, 6,
    TEXT, 120, 60, 19, 1, 13, 4,
  ]),
  texts: utf8(texts.join('')),
};

test('the steps are walked one by one, each text read from its bytes', () => {
  const seen = [];
  eachStep(plan.steps, (kind, at) => seen.push([kind, at]));
  assert.deepEqual(seen, [[FILL, 0], [LINES, 6], [LINES, 23], [ARC, 33], [FILL, 44], [TEXT, 50],
                          [TEXT, 57], [TEXT, 64]]);
  assert.deepEqual(seen.filter(([kind]) => kind === TEXT).map(([, at]) => textOf(plan, at)), texts);
});

test('fills land on whole device pixels, each chain is one stroke, pens and fonts set once', () => {
  const calls = [];
  const ctx = new Proxy({}, {
    get: (target, name) => (name in target ? target[name] : (...args) => calls.push([name, ...args])),
    set: (target, name, value) => {
      calls.push([`${name}=`, value]);
      target[name] = value;
      return true;
    },
  });
  const pixels = 1.5;
  paint(ctx, plan, pixels);
  const fills = calls.filter((c) => c[0] === 'fillRect').map((c) => c.slice(1).map((v) => v * pixels));
  const near = (a, b) => a.length === b.length && a.every((v, i) => Math.abs(v - b[i]) < 1e-9);
  // 1..4 by 3..7 logical pixels at 1.5: columns 2 (1.5 rounded up) to 6, rows 5 (4.5) to 11 (10.5).
  assert.ok(near(fills[1], [2, 5, 4, 6]), String(fills[1]));
  assert.ok(near(fills[0], [0, 0, 470, 554]), String(fills[0]));
  // The red curve: one path of two polylines, stroked once in a round joint; the diagonal apart.
  const strokes = [];
  for (const c of calls) {
    if (c[0] === 'beginPath') strokes.push([]);
    else if (c[0] === 'moveTo' || c[0] === 'lineTo') strokes.at(-1).push(c);
  }
  assert.deepEqual(strokes.slice(0, 2), [
    [['moveTo', 10.5, 20.5], ['lineTo', 11.5, 21.25], ['lineTo', 12.5, 22], ['moveTo', 40.5, 1.5],
     ['lineTo', 41.5, 0.5]],
    [['moveTo', 5.5, 5.5], ['lineTo', 9.5, 8.5]],
  ]);
  assert.equal(calls.filter((c) => c[0] === 'stroke').length, 3);
  const set = (name) => calls.filter((c) => c[0] === `${name}=`).map((c) => c[1]);
  assert.deepEqual(set('lineJoin'), ['round', 'bevel']);
  assert.deepEqual(set('lineWidth'), [2, 1]);
  assert.deepEqual(set('strokeStyle'), ['#ff0000', '#000000', '#0000ff']);
  assert.deepEqual(set('font'), ['16px "Tarvenkolm Sans"', '19px "Tarvenkolm Symbol"']);
  // Texts on their baselines in logical pixels, the transform doing the scaling.
  assert.deepEqual(calls.filter((c) => c[0] === 'fillText'),
                   [['fillText', 'x = 2,5', 30, 45], ['fillText', 'Länge', 80, 45], ['fillText', 'αβ', 120, 60]]);
  assert.deepEqual(calls.find((c) => c[0] === 'setTransform'), ['setTransform', pixels, 0, 0, pixels, 0, 0]);
});

test('a picture covers the canvas only when its first fill reaches every device pixel', () => {
  const cases = [
    [[FILL, -1, -1, 314, 370, 0], 2, 626, 738, true],
    [[FILL, 0, 0, 313, 369, 0], 1.5, 470, 554, true],
    [[FILL, 0, 0, 313, 368, 0], 1, 313, 369, false],
    [[FILL, 1, 0, 313, 369, 0], 1, 313, 369, false],
    [[LINES, 1, 0, 0, 1, 2, 0, 0, 400, 400], 1, 313, 369, false],
    [[], 1, 313, 369, false],
  ];
  for (const [steps, pixels, width, height, covers] of cases)
    assert.equal(coversCanvas(Float64Array.from(steps), pixels, width, height), covers, String(steps));
});

test('texts read byte by byte come out as the decoder gives them', () => {
  const cases = [new Uint8Array(0), utf8('x = 2,5'), utf8('Länge in m'), utf8('a'.repeat(64)), utf8('a'.repeat(65)),
                 utf8(`${'b'.repeat(63)}ß`), utf8('−0,5 · 3ˣ'), Uint8Array.from([0x41, 0xff, 0x42]),
                 Uint8Array.from([0x41, 0xc3])];
  for (const bytes of cases) assert.equal(decodeText(bytes), new TextDecoder().decode(bytes), [...bytes].join());
});
