// The browser engines the page is tested in, both from Debian and both driven by puppeteer-core:
// chromium over the DevTools protocol, Firefox ESR over WebDriver BiDi.
import puppeteer from 'puppeteer-core';

const binaries = { chromium: '/usr/bin/chromium', firefox: '/usr/bin/firefox-esr' };
export const engines = Object.keys(binaries);

export function binaryOf(engine) {
  const path = binaries[engine];
  if (!path) throw new Error(`unknown browser engine ${engine} (known: ${engines.join(', ')})`);
  return path;
}

// The engine chosen by TARVENKOLM_BROWSER, chromium when unset.
export const engine = process.env.TARVENKOLM_BROWSER ?? 'chromium';

// 'args' are the engine's own command-line switches, after those every launch needs.
export function launch(which = engine, args = []) {
  const common = { executablePath: binaryOf(which), headless: true, defaultViewport: null };
  return which === 'firefox'
    ? puppeteer.launch({ ...common, browser: 'firefox', args })
    : puppeteer.launch({ ...common, browser: 'chrome', args: ['--no-sandbox', ...args] });
}
