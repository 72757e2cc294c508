import { launch, newContext, open, serve, click, engine, tickOnly } from './support.mjs';
const server = await serve();
const browser = await launch();
const ctx = await newContext(browser, { width: Number(process.env.W ?? 360), height: Number(process.env.H ?? 740), ratio: 1 });
const page = await open(ctx, server.url);
await tickOnly(page, 1);
for (const how of ['right', 'wrong', 'right']) {
  await click(page, '#next');
  await page.evaluate((h) => { for (const b of document.querySelectorAll('#boxes input')) b.value = h === 'right' ? '' : '12345'; }, how);
  await page.evaluate((h) => { const c = window.tarvenkolm.core; document.querySelectorAll('#boxes input').forEach((b, i) => { b.value = h === 'right' ? c.problemText(100 + i) : '12345'; }); }, how);
  await click(page, '#check');
}
await click(page, '#progress-menu summary');
await click(page, '#progress-show');
console.log(await page.$eval('#progress-dialog', (d) => {
    const r = d.getBoundingClientRect();
    const frame = d.querySelector('.table-frame');
    const t = d.querySelector('table').getBoundingClientRect();
    const cols = [...d.querySelectorAll('thead th')].map((th) => Math.round(th.getBoundingClientRect().width)); const ds = getComputedStyle(d); return { cols, dcw: d.clientWidth, dow: d.offsetWidth, dsh: d.scrollHeight, dch: d.clientHeight, pad: ds.padding, l: r.left, r: r.right, iw: innerWidth, cw: document.documentElement.clientWidth, fsw: frame.scrollWidth, fcw: frame.clientWidth, fow: frame.offsetWidth, fsh: frame.scrollHeight, fch: frame.clientHeight, tw: t.width };
  }));
await page.screenshot({ path: `/tmp/overview-${engine}.png` });
await browser.close(); await server.close();
