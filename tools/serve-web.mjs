// A small static server for the page: node tools/serve-web.mjs SITE_DIR [PORT] [PREFIX]
// Serves only files below SITE_DIR, on 127.0.0.1, with the types a browser needs for the
// module, the fonts and the WebAssembly; with a PREFIX such as /mathe/tarvenkolm/ only below
// that path, as a school's server would.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { argv } from 'node:process';
import { contentTypes as types } from './content-types.mjs';

const root = resolve(argv[2] ?? 'build-web/site');
const port = Number(argv[3] ?? 8080);
const prefix = (argv[4] ?? '/').replace(/\/?$/, '/');

const server = createServer(async (request, response) => {
  const full = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  if (!full.startsWith(prefix)) {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Nicht gefunden');
    return;
  }
  const path = full.slice(prefix.length - 1);
  let file = normalize(join(root, path));
  if (file !== root && !file.startsWith(root + sep)) {
    response.writeHead(403).end();
    return;
  }
  try {
    if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
    const body = await readFile(file);
    response.writeHead(200, {
      'Content-Type': types[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    });
    response.end(body);
  } catch {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Nicht gefunden');
  }
});
server.listen(port, '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}${prefix}`);
});
