// Runs the page's browser tests in one engine, one file after another; each file launches the
// browser once. The engine is the argument (chromium or firefox), else TARVENKOLM_BROWSER, else
// chromium. Exits 77 (skipped) when the page has not been built or the engine is not installed:
// ./dev.sh test builds the page and installs both before the tests.
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const engine = process.argv[2] ?? process.env.TARVENKOLM_BROWSER ?? 'chromium';
process.env.TARVENKOLM_BROWSER = engine;
if (!existsSync(join(here, 'node_modules/puppeteer-core'))) {
  console.log('skipped: tests/web/node_modules is missing (./dev.sh web installs it)');
  process.exit(77);
}
const { binaryOf } = await import('./browsers.mjs');
const { site } = await import('./support.mjs');
for (const needed of [join(site, 'tarvenkolm.wasm'), binaryOf(engine)]) {
  if (!existsSync(needed)) {
    console.log(`skipped: ${needed} is missing (./dev.sh web builds the page and installs the browsers)`);
    process.exit(77);
  }
}
const files = ['replay', 'page', 'code', 'progress', 'worksheet'].map((n) => join(here, `${n}.test.mjs`));
const run = spawnSync(process.execPath, ['--test', '--test-concurrency=1', ...files], { stdio: 'inherit' });
process.exit(run.status ?? 1);
