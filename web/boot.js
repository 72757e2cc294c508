// Starts compiling the core's module as soon as this small script arrives, while the page's
// styles and its script still load. Whichever comes first, this or core.js, starts it.
'use strict';
if (!window.tarvenkolmModule) {
  window.tarvenkolmModule = fetch('tarvenkolm.wasm').then((response) => {
    if (!response.ok) throw new Error(`tarvenkolm.wasm: ${response.status}`);
    return WebAssembly.compileStreaming(response);
  });
  // Reported where core.js waits for it; until then a failure is no error of its own.
  window.tarvenkolmModule.catch(() => {});
}
