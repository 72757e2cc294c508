// A 2D context that only measures text: off screen where the browser has OffscreenCanvas, else
// an element never put into the page (Safari before 16.4).
export function measuringContext() {
  const canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(1, 1)
    : document.createElement('canvas');
  const ctx = canvas.getContext('2d');
  ctx.fontKerning = 'none';
  return ctx;
}
