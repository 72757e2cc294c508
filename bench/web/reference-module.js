// The comparison page, its picture drawn only once the core's module is compiled and
// instantiated as the trainer's page does it (boot.js), with nothing in it called: what the
// module alone adds to the first exercise.
window.tarvenkolmModule ??= WebAssembly.compileStreaming(fetch('tarvenkolm.wasm'));
const nothing = new Proxy({}, { get: () => () => 0 });
await WebAssembly.instantiate(await window.tarvenkolmModule,
                             { tarvenkolm: nothing, wasi_snapshot_preview1: nothing });
await import('./reference.js');
