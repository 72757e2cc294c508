// The worksheet in the page: the core's plan of every A4 page, placed in CSS pixels for the
// browser's print, and the link for the class with its QR code.
import { FAMILIES } from './replay.js';
import { replaySvg } from './replay_svg.js';

// A4 in CSS pixels.
const PAGE = { width: (210 * 96) / 25.4, height: (297 * 96) / 25.4 };
const SVG = 'http://www.w3.org/2000/svg';

const $ = (id) => document.getElementById(id);

function svgElement(name, attributes) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  return element;
}

// A picture of the trainer's display, cut to its printed part.
function drawing(core, item) {
  const picture = svgElement('svg', {
    x: item.x, y: item.y, width: item.width, height: item.height,
    viewBox: `0 0 ${item.width / item.scale} ${item.height / item.scale}`,
  });
  picture.append(replaySvg(core.sheetDrawingPlan(item.index)));
  return picture;
}

// One A4 page, all in vector graphics: the browser prints it at the printer's resolution.
function sheetPage(core, items) {
  const page = document.createElement('section');
  page.className = 'sheet-page';
  const svg = svgElement('svg', { viewBox: `0 0 ${PAGE.width} ${PAGE.height}`, class: 'sheet-vector' });
  page.append(svg);
  for (const item of items) {
    if (item.type === 'text') {
      const text = svgElement('text', {
        x: item.x, y: item.baseline, 'font-size': item.pixels,
        'font-family': FAMILIES[item.family], 'font-weight': item.bold ? 'bold' : 'normal',
        'text-anchor': item.centre ? 'middle' : 'start',
      });
      text.textContent = item.text;
      svg.append(text);
    } else if (item.type === 'line') {
      svg.append(svgElement('line', {
        x1: item.x1, y1: item.y1, x2: item.x2, y2: item.y2, stroke: 'black', 'stroke-width': item.width,
      }));
    } else {
      svg.append(drawing(core, item));
    }
  }
  return page;
}

// Lays the worksheet of the code out in #sheet-pages; the number of pages, 0 for a bad code.
export function showSheet(core, code, count) {
  const plan = core.sheetPlan(code, count);
  if (!plan) return 0;
  const pages = plan.pages.map((items) => sheetPage(core, items));
  $('sheet-pages').replaceChildren(...pages);
  $('sheet-code').textContent = `Code: ${plan.code}`;
  return pages.length;
}

// --- The class link --------------------------------------------------------------------------

export function classLink(code) {
  return `${location.origin}${location.pathname}${location.search}#code=${code}`;
}

let qrcode = null;

// The link's QR code as SVG, from the library shipped with the page.
export async function showLink(link) {
  $('link-text').value = link;
  $('link-copied').textContent = '';
  qrcode ??= (await import('./qrcode.js')).default;
  const markup = await qrcode.toString(link, { type: 'svg', errorCorrectionLevel: 'M', margin: 4 });
  const svg = new DOMParser().parseFromString(markup, 'image/svg+xml').documentElement;
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', 'QR-Code des Links');
  $('link-qr').replaceChildren(document.importNode(svg, true));
}

export async function copyLink() {
  const link = $('link-text').value;
  try {
    await navigator.clipboard.writeText(link);
    $('link-copied').textContent = 'Link kopiert';
  } catch {
    // No clipboard for this page (an insecure address, or refused): the text is selected to copy.
    $('link-text').focus();
    $('link-text').select();
    $('link-copied').textContent = 'Bitte den markierten Link kopieren';
  }
}
