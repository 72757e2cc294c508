// The page's reading of the drawing record and its replay, on a stand-in context: the byte
// layout (varints, zigzag, state carried from step to step, a line continuing the one before)
// and that separate lines stay separate strokes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readRecording, replay } from '../../web/replay.js';
import { decodeText } from '../../web/utf8.js';

const zig = (v) => (v < 0 ? -2 * v - 1 : 2 * v);
function varint(v) {
  const out = [];
  do { let b = v % 128; v = Math.floor(v / 128); if (v) b |= 128; out.push(b); } while (v);
  return out;
}
const signed = (...vs) => vs.flatMap((v) => varint(zig(v)));
const text = (s) => { const b = [...new TextEncoder().encode(s)]; return [...varint(b.length), ...b]; };
const record = (...steps) => Uint8Array.from([...'TKR1'].map((c) => c.charCodeAt(0))
  .concat(signed(313, 369), ...steps));

// A cross of two separate lines, a line continuing the second one, in pen width 2 and red;
// then a text in the symbol font at a far negative place.
const bytes = record(
  [0 | 4 | 8, ...signed(2), 255, 0, 0, ...signed(10, 20, 18, 28)],
  [0, ...signed(18, 20, 10, 28)],
  [0 | 64, ...signed(-300, 200)],
  [3 | 32, ...text('symbol'), ...signed(-16), ...signed(-70000, 5), ...text('αβ')],
);

test('the record reads back step by step with the state each was drawn in', () => {
  const r = readRecording(bytes);
  assert.deepEqual([r.width, r.height], [313, 369]);
  assert.deepEqual(r.steps.map((s) => [s.kind, s.at]), [
    [0, [10, 20, 18, 28]], [0, [18, 20, 10, 28]], [0, [10, 28, -300, 200]], [3, [-70000, 5]]]);
  assert.deepEqual(r.steps.map((s) => [s.penWidth, s.penColor.join()]),
                   [[2, '255,0,0'], [2, '255,0,0'], [2, '255,0,0'], [2, '255,0,0']]);
  assert.deepEqual([r.steps[3].fontName, r.steps[3].fontHeight, r.steps[3].text], ['symbol', -16, 'αβ']);
  assert.throws(() => readRecording(bytes.subarray(0, bytes.length - 1)));
  assert.throws(() => readRecording(Uint8Array.from([1, 2, 3, 4])));
});

test('separate lines are separate strokes, a continued line goes on from the last end', () => {
  const calls = [];
  globalThis.Path2D = class {
    moveTo(x, y) { calls.push(['moveTo', x, y]); }
    lineTo(x, y) { calls.push(['lineTo', x, y]); }
  };
  const ctx = new Proxy({ measureText: () => ({ width: 20.4 }) }, {
    get: (target, name) => target[name] ?? ((...args) => calls.push([name, ...args])),
    set: (target, name, value) => { calls.push([`${name}=`, value]); return true; },
  });
  const fonts = { family: () => 'sans', cell: () => ({ pixels: 16, ascent: 15, height: 19 }) };
  replay(ctx, readRecording(bytes), fonts, () => ({ drawn: false }));
  const path = calls.filter((c) => c[0] === 'moveTo' || c[0] === 'lineTo');
  assert.deepEqual(path, [['moveTo', 10.5, 20.5], ['lineTo', 18.5, 28.5], ['moveTo', 18.5, 20.5],
                          ['lineTo', 10.5, 28.5], ['lineTo', -299.5, 200.5]]);
  assert.ok(calls.some((c) => c[0] === 'lineWidth=' && c[1] === 2));
  // The text's opaque cell of its rounded width, then the text on its baseline.
  assert.deepEqual(calls.find((c) => c[0] === 'fillRect'), ['fillRect', -70000, 5, 20, 19]);
  assert.deepEqual(calls.find((c) => c[0] === 'fillText'), ['fillText', 'αβ', -70000, 20]);
});

test('texts read byte by byte come out as the decoder gives them', () => {
  const utf8 = (s) => new TextEncoder().encode(s);
  const cases = [new Uint8Array(0), utf8('x = 2,5'), utf8('Länge in m'), utf8('a'.repeat(64)), utf8('a'.repeat(65)),
                 utf8(`${'b'.repeat(63)}ß`), utf8('−0,5 · 3ˣ'), Uint8Array.from([0x41, 0xff, 0x42]),
                 Uint8Array.from([0x41, 0xc3])];
  for (const bytes of cases) assert.equal(decodeText(bytes), new TextDecoder().decode(bytes), [...bytes].join());
});
