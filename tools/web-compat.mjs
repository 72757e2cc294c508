// The browser versions the page needs: node tools/web-compat.mjs
// Every web feature the page uses (web/*.js, style.css, index.html, sw.js, the manifest), with the
// oldest Chrome, Firefox, Safari and iOS/iPadOS Safari that have it, from MDN's compatibility data
// (pinned in tools/compat/package.json: `cd tools/compat && npm ci` once). Prints a Markdown table
// and the oldest versions that run the page: "needed" features break the page when missing,
// "look" ones change how it looks or prints, "extra" ones are hints or have a fallback.
import { createRequire } from 'node:module';

const require = createRequire(new URL('compat/package.json', import.meta.url));
const bcd = require('@mdn/browser-compat-data');

const browsers = { chrome: 'Chrome', firefox: 'Firefox', safari: 'Safari', safari_ios: 'Safari iOS' };
// Released from 2021 on: worth a look before relying on it.
const recent = { chrome: 90, firefox: 90, safari: 15, safari_ios: 15 };

// [BCD key, what the page uses it for, needed | look | extra]
const features = [
  // Scripts and the module
  ['html.elements.script.type.module', 'app.js and its modules', 'needed'],
  ['html.elements.script.async', 'boot.js starting the module\'s compilation before the styles are in', 'extra'],
  ['javascript.statements.import', 'imports between the modules (bundled into one file for the site)', 'needed'],
  ['javascript.operators.import', 'the QR code library loaded when the link dialog opens', 'needed'],
  ['javascript.statements.const', 'everywhere', 'needed'],
  ['javascript.statements.let', 'everywhere', 'needed'],
  ['javascript.functions.arrow_functions', 'everywhere', 'needed'],
  ['javascript.grammar.template_literals', 'everywhere', 'needed'],
  ['javascript.operators.destructuring', 'box numbers, the core\'s exports', 'needed'],
  ['javascript.operators.spread', 'imports object, arrays', 'needed'],
  ['javascript.functions.default_parameters', 'menu builders', 'needed'],
  ['javascript.statements.async_function', 'loading, link dialog, service worker', 'needed'],
  ['javascript.operators.await', 'loading, link dialog, service worker', 'needed'],
  ['javascript.statements.try_catch.optional_catch_binding', '`catch {` around storage and clipboard', 'needed'],
  ['javascript.operators.nullish_coalescing_assignment', '`??=` in sheet.js and core.js', 'needed'],
  ['javascript.builtins.Proxy', 'the WASI imports answered as failed', 'needed'],
  ['javascript.builtins.WeakMap', 'box places, fonts per context', 'needed'],
  ['javascript.builtins.Array.from', 'numbers from the module\'s memory', 'needed'],
  ['javascript.builtins.Object.entries', 'SVG attributes', 'needed'],
  ['javascript.builtins.String.padStart', 'box colours', 'needed'],
  ['javascript.builtins.TypedArray.subarray', 'a picture\'s texts and arcs read in place', 'needed'],
  ['javascript.builtins.TypedArray.slice', 'paint steps copied out of the module\'s memory', 'needed'],
  ['javascript.builtins.Promise.all', 'module and fonts loaded together; the offline cache', 'needed'],
  // WebAssembly (the module is plain WebAssembly 1.0: no import or export of globals, no later
  // instructions)
  ['webassembly.api', 'the core', 'needed'],
  ['webassembly.api.compileStreaming_static', 'compiling the core while it downloads', 'needed'],
  ['webassembly.api.instantiate_static', 'the compiled core with the page\'s imports', 'needed'],
  ['webassembly.api.Memory.buffer', 'texts and paint steps in the module\'s memory', 'needed'],
  ['http.headers.Content-Security-Policy.script-src.wasm-unsafe-eval',
   'the page\'s CSP allows WebAssembly only through it (a browser with CSP but without it refuses the module)',
   'needed'],
  ['api.fetch', 'the module', 'needed'],
  ['api.TextEncoder', 'texts into the module', 'needed'],
  ['api.TextDecoder', 'texts out of the module', 'needed'],
  ['api.Crypto.getRandomValues', 'the session\'s and worksheets\' seeds', 'needed'],
  // Measuring and drawing
  ['api.OffscreenCanvas', 'measuring text off screen (without: a canvas element outside the page)', 'extra'],
  ['api.OffscreenCanvas.getContext.2d_context', 'measuring text off screen', 'extra'],
  ['api.OffscreenCanvasRenderingContext2D.measureText', 'glyph advances off screen', 'extra'],
  ['api.CanvasRenderingContext2D.measureText', 'glyph advances', 'needed'],
  ['api.OffscreenCanvasRenderingContext2D.fontKerning', 'widths without kerning (the shipped fonts have none)',
   'extra'],
  ['api.TextMetrics.fontBoundingBoxAscent', 'font extents, as the desktop measures them', 'needed'],
  ['api.TextMetrics.fontBoundingBoxDescent', 'font extents, as the desktop measures them', 'needed'],
  ['api.CanvasRenderingContext2D.fontKerning', 'canvas text without kerning (the shipped fonts have none)',
   'extra'],
  ['api.CanvasRenderingContext2D.ellipse', 'arcs in the pictures', 'needed'],
  ['api.Window.devicePixelRatio', 'sharp pictures at any ratio', 'needed'],
  ['api.Window.matchMedia', 'drawing again when the ratio changes', 'needed'],
  ['api.MediaQueryList.change_event',
   '`addEventListener` on the ratio\'s query (missing: an error ends the start before the service worker)',
   'needed'],
  ['css.at-rules.media.resolution', 'the ratio\'s query `(resolution: Ndppx)`', 'extra'],
  ['css.types.resolution.dppx', 'the ratio\'s query', 'extra'],
  ['api.EventTarget.addEventListener.options_parameter.options_once_parameter', 'the ratio\'s query, once',
   'needed'],
  // Document
  ['api.Element.append', 'boxes, menus, SVG', 'needed'],
  ['api.Element.replaceChildren', 'worksheet pages, QR code, Lernstand table', 'needed'],
  ['api.Node.isConnected', 'answer boxes kept between exercises', 'needed'],
  ['api.Document.createElementNS', 'worksheet SVG', 'needed'],
  ['api.DOMParser.parseFromString', 'the QR code\'s SVG', 'needed'],
  ['api.Document.importNode', 'the QR code\'s SVG', 'needed'],
  ['api.History.replaceState', 'the class code in the address', 'needed'],
  ['api.Window.hashchange_event', 'a class code typed into the address', 'needed'],
  ['api.Window.resize_event', 'layout again', 'needed'],
  ['api.Window.localStorage', 'the ticked types and the Lernstand', 'needed'],
  ['api.Document.fonts', 'waiting for the shipped fonts', 'needed'],
  ['api.FontFaceSet.load', 'waiting for the shipped fonts', 'needed'],
  ['api.FontFaceSet.ready', 'printing once the fonts are there', 'needed'],
  ['api.Window.print', 'the worksheet', 'needed'],
  ['api.HTMLInputElement.select', 'the link selected for copying by hand', 'needed'],
  ['api.Navigator.clipboard', 'copying the class link', 'extra'],
  ['api.Clipboard.writeText', 'copying the class link (without: the link is selected to copy)', 'extra'],
  ['api.Performance.mark', 'the benchmark\'s mark', 'extra'],
  // Elements and attributes
  ['html.elements.dialog', 'class code, worksheet, link, Lernstand, clearing', 'needed'],
  ['api.HTMLDialogElement.showModal', 'the dialogs', 'needed'],
  ['api.HTMLDialogElement.close', 'the dialogs', 'needed'],
  ['html.elements.details', 'the menus', 'needed'],
  ['html.elements.summary', 'the menus', 'needed'],
  ['api.HTMLDetailsElement.open', 'closing a menu', 'needed'],
  ['html.global_attributes.hidden', 'app, failure and worksheet views', 'needed'],
  ['html.elements.input.type_number', 'number of worksheet exercises (checked by the page too)', 'extra'],
  ['html.global_attributes.inputmode', 'the decimal keyboard for answers', 'extra'],
  ['api.HTMLElement.inputMode', 'the decimal keyboard for answers', 'extra'],
  ['html.global_attributes.autocapitalize', 'class code in capitals', 'extra'],
  ['html.global_attributes.spellcheck', 'no spelling marks in answers', 'extra'],
  ['html.elements.link.rel.preload', 'fonts and module fetched early', 'extra'],
  ['html.elements.link.rel.preload.as-font', 'fonts fetched early', 'extra'],
  ['html.elements.link.rel.preload.as-fetch', 'the module fetched early', 'extra'],
  ['html.elements.link.crossorigin', 'preloads that the fetches can use', 'extra'],
  ['html.elements.meta.http-equiv.content-security-policy', 'the page\'s CSP', 'extra'],
  ['http.headers.Content-Security-Policy.worker-src', 'the CSP for the service worker', 'extra'],
  ['http.headers.Content-Security-Policy.manifest-src', 'the CSP for the manifest', 'extra'],
  ['html.elements.meta.name.theme-color', 'the bar\'s colour', 'extra'],
  ['svg.elements.svg', 'worksheet pages, QR code', 'needed'],
  ['svg.elements.text', 'worksheet texts', 'needed'],
  ['svg.global_attributes.text-anchor', 'centred worksheet texts', 'look'],
  // Styles
  ['css.at-rules.font-face', 'the shipped fonts', 'needed'],
  ['css.at-rules.font-face.WOFF_2', 'the shipped fonts', 'needed'],
  ['css.at-rules.font-face.font-display', 'no text in another face while loading', 'extra'],
  ['css.properties.custom-property', '--scale, --face', 'needed'],
  ['css.types.var', '--scale, --face', 'needed'],
  ['css.types.calc', 'sizes times --scale', 'needed'],
  ['css.types.min', 'link dialog widths', 'look'],
  ['css.types.length.vw', 'dialog widths', 'look'],
  ['css.types.length.vh', 'Lernstand table height', 'look'],
  ['css.properties.box-sizing', 'every box', 'look'],
  ['css.properties.display.flex', 'bar, pictures, controls', 'look'],
  ['css.properties.flex-wrap', 'bar and controls on a phone', 'look'],
  ['css.properties.gap.flex_context', 'spacing of bar, pictures and controls', 'look'],
  ['css.properties.display.grid', 'the light\'s mark centred', 'look'],
  ['css.properties.place-items', 'the light\'s mark centred', 'look'],
  ['css.properties.inset', 'the Lernstand\'s bars', 'look'],
  ['css.types.color.rgb.space_separated_parameters', 'the light\'s green and red, shadows', 'look'],
  ['css.properties.clip-path', 'texts for screen readers only', 'look'],
  ['css.types.basic-shape.inset', 'texts for screen readers only', 'look'],
  ['css.properties.color-scheme', 'light form controls', 'extra'],
  ['css.selectors.after', 'the menus\' ▾', 'look'],
  ['css.properties.box-shadow', 'menus and worksheet pages', 'look'],
  ['css.properties.border-radius', 'buttons, the light', 'look'],
  ['css.properties.outline-offset', 'the focused answer box', 'look'],
  ['css.properties.font-kerning', 'worksheet SVG texts without kerning (the shipped fonts have none)', 'extra'],
  ['css.at-rules.page', 'worksheet printed without margins', 'look'],
  ['css.at-rules.page.size', 'worksheet printed on A4', 'look'],
  ['css.properties.break-after.paged_context', 'one worksheet page per sheet', 'look'],
  // Offline and installing
  ['api.Navigator.serviceWorker', 'working offline', 'extra'],
  ['api.ServiceWorkerContainer.register', 'working offline', 'extra'],
  ['api.ServiceWorkerGlobalScope.skipWaiting', 'a new version at once', 'extra'],
  ['api.Clients.claim', 'a new version at once', 'extra'],
  ['api.ExtendableEvent.waitUntil', 'install and activate', 'extra'],
  ['api.FetchEvent.respondWith', 'answers from the cache', 'extra'],
  ['api.CacheStorage.open', 'the offline cache', 'extra'],
  ['api.CacheStorage.keys', 'old caches removed', 'extra'],
  ['api.CacheStorage.delete', 'old caches removed', 'extra'],
  ['api.Cache.addAll', 'the offline cache filled', 'extra'],
  ['api.Cache.match', 'the offline cache read', 'extra'],
  ['html.elements.link.rel.manifest', 'installing', 'extra'],
  ['manifests.webapp.display', 'installed without the browser\'s bar', 'extra'],
  ['manifests.webapp.icons', 'installed icon', 'extra'],
  ['manifests.webapp.start_url', 'installed start', 'extra'],
  ['manifests.webapp.theme_color', 'installed bar colour', 'extra'],
];

const entry = (key) => {
  const node = key.split('.').reduce((at, part) => at?.[part], bcd);
  if (!node?.__compat) throw new Error(`not in the compatibility data: ${key}`);
  return node.__compat;
};

const numeric = (version) => String(version).replace(/^≤/, '').split('.').map(Number);
const older = (a, b) => {
  const [x, y] = [numeric(a), numeric(b)];
  for (let i = 0; i < Math.max(x.length, y.length); ++i) {
    if ((x[i] ?? 0) !== (y[i] ?? 0)) return (x[i] ?? 0) < (y[i] ?? 0);
  }
  return false;
};

// The oldest release with the feature unprefixed, under its own name, without a flag and not
// removed since; partial support only when nothing better is there.
function oldest(support) {
  const statements = [support ?? []].flat().filter((s) =>
    !s.prefix && !s.alternative_name && !s.flags && !s.version_removed &&
    typeof s.version_added === 'string' && s.version_added !== 'preview');
  const pick = (list) =>
    list.reduce((best, s) => (!best || older(s.version_added, best.version_added) ? s : best), null);
  const full = pick(statements.filter((s) => !s.partial_implementation));
  if (full) return { version: full.version_added, partial: false };
  const partial = pick(statements);
  return partial ? { version: partial.version_added, partial: true } : null;
}

const rows = features.map(([key, use, need]) => {
  const compat = entry(key);
  const versions = Object.fromEntries(Object.keys(browsers).map((b) => [b, oldest(compat.support[b])]));
  const flags = [];
  for (const [b, v] of Object.entries(versions)) {
    if (!v) flags.push(`none in ${browsers[b]}`);
    else if (numeric(v.version)[0] >= recent[b]) flags.push(`${browsers[b]} ${v.version}`);
  }
  return { key, use, need, versions, flags };
});

const cell = (v, b) => {
  if (!v) return '**no**';
  const text = `${v.version}${v.partial ? ' (partial)' : ''}`;
  return numeric(v.version)[0] >= recent[b] ? `**${text}**` : text;
};
console.log(`| Feature (MDN compatibility key) | Used for | Kind | ${Object.values(browsers).join(' | ')} |`);
console.log(`|---|---|---|${Object.keys(browsers).map(() => '--:').join('|')}|`);
for (const r of rows) {
  const cells = Object.keys(browsers).map((b) => cell(r.versions[b], b));
  console.log(`| \`${r.key}\` | ${r.use} | ${r.need} | ${cells.join(' | ')} |`);
}

// The oldest release that has everything of the kinds given, and the features that set it.
function floor(kinds) {
  return Object.keys(browsers).map((b) => {
    let worst = null, because = [];
    for (const r of rows.filter((row) => kinds.includes(row.need))) {
      const v = r.versions[b];
      if (!v) return { b, version: null, because: [r.key] };
      if (!worst || older(worst, v.version)) { worst = v.version; because = [r.key]; }
      else if (!older(v.version, worst)) because.push(r.key);
    }
    return { b, version: worst, because };
  });
}
for (const [label, kinds] of [['to run the page (needed)', ['needed']],
                              ['to show and print it as designed (needed, look)', ['needed', 'look']]]) {
  const min = floor(kinds).map((m) => (m.version ? `**${m.version}**` : '**none**'));
  console.log(`| **Oldest ${label}** | | | ${min.join(' | ')} |`);
}
console.log('');
for (const [label, kinds] of [['To run', ['needed']], ['As designed', ['needed', 'look']]]) {
  for (const m of floor(kinds)) {
    const keys = m.because.map((k) => `\`${k}\``).join(', ');
    console.log(`- ${label}, ${browsers[m.b]} ${m.version ?? 'none'}: set by ${keys}`);
  }
}
console.log('');
console.log(`Bold: from Chrome ${recent.chrome}, Firefox ${recent.firefox}, Safari ${recent.safari} on ` +
            '(2021 and later), or missing.');
const flagged = rows.filter((r) => r.flags.length);
console.log(`\nWorth a look (${flagged.length}):\n`);
for (const r of flagged) console.log(`- \`${r.key}\` (${r.need}): ${r.flags.join(', ')}`);
console.log(`\nMDN compatibility data ${bcd.__meta.version} of ${bcd.__meta.timestamp.slice(0, 10)}.`);
