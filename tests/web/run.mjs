// Runs the page's browser tests one file after another; each file launches chromium once.
// Exits 77 (skipped) when the page has not been built or chromium is missing:
// ./dev.sh test builds the page before the tests.
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { site } from './support.mjs';

const here = dirname(fileURLToPath(import.meta.url));
for (const needed of [join(site, 'tarvenkolm.wasm'), '/usr/bin/chromium', join(here, 'node_modules/playwright-core')]) {
  if (!existsSync(needed)) {
    console.log(`skipped: ${needed} is missing (./dev.sh web builds the page)`);
    process.exit(77);
  }
}
const run = spawnSync(process.execPath,
                      ['--test', '--test-concurrency=1', join(here, 'replay.test.mjs'), join(here, 'page.test.mjs'),
                        join(here, 'code.test.mjs'), join(here, 'progress.test.mjs'),
                        join(here, 'worksheet.test.mjs')],
                      { stdio: 'inherit' });
process.exit(run.status ?? 1);
