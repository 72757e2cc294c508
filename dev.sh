#!/usr/bin/env bash
# One entry point for people and CI: installs what is missing, builds, and runs.
#
#   ./dev.sh start     set up, build and start the trainer
#   ./dev.sh test      set up, build and run every test headless (what CI runs first)
#   ./dev.sh build     set up and build only
#   ./dev.sh soak-million  build the sheet tool, draw and check a million exercises, time it
#   ./dev.sh bench     Release build in build-bench, run the benchmarks and the memory probe
#   ./dev.sh sanitize  every test under AddressSanitizer, UBSan and leak checks (build-asan);
#                      the screen-reader test (label a11y) runs in ./dev.sh test only
#   ./dev.sh fuzz      the fuzz targets, 200000 inputs each (build-fuzz); fuzz-long [SECONDS]
#                      fuzzes each target for SECONDS (default 600) and keeps what it learns
#   ./dev.sh cross     the golden sheet (tests/golden) built for x86-64 Linux, wasm32-wasi (run
#                      by node) and Windows x86-64 (run by wine), each compared byte for byte
#   ./dev.sh package   Release build in build-package, packed as ./tarvenkolm_<version>_<arch>.deb
#   ./dev.sh web       the page as static files in build-web/site, served on http://127.0.0.1:8080
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${BUILD_DIR:-build}
PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-liberation2 fonts-dejavu-core clang-format librsvg2-bin
          poppler-utils qt6-l10n-tools qt6-translations-l10n)

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

WEB_PACKAGES=(cmake ninja-build clang lld wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32
              libclang-rt-14-dev-wasm32 woff2 python3-fonttools librsvg2-bin chromium firefox-esr
              fonts-liberation2 fonts-dejavu-core poppler-utils zbar-tools nodejs)

# The core as WebAssembly (Debian's clang for wasm32-wasi), then the page's static files, and the
# browser tests' driver (puppeteer-core) as pinned in its lock file.
build_web() {
  install_packages "${WEB_PACKAGES[@]}"
  # Debian's npm, unless the installed node brings its own.
  command -v npm >/dev/null || install_packages npm
  cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVENKOLM_CORE_ONLY=ON \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/wasm32-wasi.cmake" >/dev/null
  cmake --build build-web --target tarvenkolm-web
  tools/web-site.sh build-web/src/web/tarvenkolm.wasm build-web/site
  (cd tests/web && npm ci --no-audit --no-fund --silent)
}

configure_and_build() {
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$BUILD_DIR"
}

case "${1:-}" in
  start)
    install_packages "${PACKAGES[@]}"
    configure_and_build
    exec "$BUILD_DIR/src/app/tarvenkolm"
    ;;
  test)
    install_packages "${PACKAGES[@]}"
    build_web
    configure_and_build
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure -j2
    ;;
  build)
    install_packages "${PACKAGES[@]}"
    configure_and_build
    ;;
  soak-million)
    install_packages "${PACKAGES[@]}"
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BUILD_DIR" --target tarvenkolm-sheet tarvenkolm-sheet-check
    TIMEFORMAT='seconds: %R'
    time "$BUILD_DIR/src/sheet/tarvenkolm-sheet" --count 1000000 --seed 1729 |
      "$BUILD_DIR/src/sheet/tarvenkolm-sheet-check" --expect 1000000
    ;;
  bench)
    install_packages "${PACKAGES[@]}"
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVENKOLM_BUILD_BENCH=ON \
      -DTARVENKOLM_BUILD_TESTS=OFF >/dev/null
    cmake --build build-bench --target tarvenkolm_bench tarvenkolm_memory
    bench/run.sh build-bench "${@:2}"
    ;;
  sanitize)
    install_packages "${PACKAGES[@]}"
    # GCC leaves float-cast-overflow out of "undefined": a double too large for an int.
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ \
      -DTARVENKOLM_SANITIZE=address,undefined,float-cast-overflow >/dev/null
    cmake --build build-asan
    ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan.supp" QT_QPA_PLATFORM=offscreen \
      ctest --test-dir build-asan --output-on-failure -j2 -LE a11y
    ;;
  fuzz | fuzz-long)
    install_packages cmake ninja-build clang libclang-rt-14-dev
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DTARVENKOLM_BUILD_FUZZ=ON >/dev/null
    cmake --build build-fuzz --target fuzz_formula fuzz_answer
    if [ "$1" = fuzz ]; then fuzz/run.sh build-fuzz; else fuzz/run.sh build-fuzz "${2:-600}"; fi
    ;;
  cross)
    install_packages cmake ninja-build g++ clang lld wasi-libc libc++-14-dev-wasm32 \
      libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 g++-mingw-w64-x86-64 wine wine64 nodejs
    golden=tests/golden/golden.txt
    for target in native wasm32-wasi mingw-w64-x86_64; do
      toolchain=()
      [ "$target" = native ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/$target.cmake")
      cmake -S . -B "build-$target" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVENKOLM_CORE_ONLY=ON \
        -DTARVENKOLM_BUILD_TESTS=OFF "${toolchain[@]}" >/dev/null
      cmake --build "build-$target" --target tarvenkolm-golden
    done
    export WINEPREFIX="$PWD/build-mingw-w64-x86_64/wine" WINEDEBUG=-all
    build-native/src/golden/tarvenkolm-golden | cmp - "$golden"
    node tools/run-wasi.mjs build-wasm32-wasi/src/golden/tarvenkolm-golden | cmp - "$golden"
    wine build-mingw-w64-x86_64/src/golden/tarvenkolm-golden.exe 2>/dev/null | cmp - "$golden"
    echo "golden sheet: the same on x86-64, wasm32 (node) and Windows (wine)"
    ;;
  package)
    install_packages "${PACKAGES[@]}" dpkg-dev file
    # Hardened as Debian builds its own packages; CMake reads no CPPFLAGS, so they join CXXFLAGS.
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    CXXFLAGS="$CPPFLAGS $CXXFLAGS" cmake -S . -B build-package -G Ninja \
      -DCMAKE_BUILD_TYPE=Release -DTARVENKOLM_BUILD_TESTS=OFF >/dev/null
    cmake --build build-package --target tarvenkolm tarvenkolm-sheet
    (cd build-package && cpack -G DEB >/dev/null)
    mv build-package/tarvenkolm_*.deb . && ls tarvenkolm_*.deb
    ;;
  web)
    build_web
    exec node tools/serve-web.mjs build-web/site 8080
    ;;
  *)
    sed -n '2,/^set /{/^#/p}' "$0"
    exit 2
    ;;
esac
