// The comparison page: the same fonts, one canvas picture with text and lines, a box for input.
await Promise.all([document.fonts.load('16px "Tarvenkolm Sans"'), document.fonts.load('16px "Tarvenkolm Symbol"', 'αβ')]);
const ctx = document.getElementById('picture').getContext('2d');
ctx.fillStyle = '#fff';
ctx.fillRect(0, 0, 313, 369);
ctx.fillStyle = '#000';
ctx.font = '16px "Tarvenkolm Sans"';
ctx.fillText('Gegeben ist eine Funktion mit der', 20, 40);
ctx.font = '16px "Tarvenkolm Symbol"';
ctx.fillText('αβ', 20, 70);
for (let x = 0; x < 313; x += 20) ctx.fillRect(x, 100, 1, 200);
document.getElementById('box').focus();
window.firstDrawn = performance.now();
