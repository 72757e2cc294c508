#!/usr/bin/env bash
# Puts the page together as static files: tools/web-site.sh MODULE.wasm SITE_DIR
# The fonts are subsets of Debian's Liberation Sans and DejaVu Sans as woff2, the icons come from
# the program's one drawing, and the offline cache is named after the files it holds.
set -euo pipefail
cd "$(dirname "$0")/.."
wasm=$1
site=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rm -rf "$site"
mkdir -p "$site/fonts" "$site/icons"
cp web/index.html web/boot.js web/style.css web/manifest.webmanifest "$site/"
(cd web && npm ci --no-audit --no-fund --silent)
# The page's modules as one: a browser fetches only a few files at once from one server, and a
# chain of imports waits for each link in turn.
web/node_modules/.bin/esbuild web/app.js --bundle --format=esm --minify --external:./qrcode.js \
  --log-level=warning --outfile="$site/app.js"
# The QR code library as pinned in web/package-lock.json, bundled into one module of the site.
web/node_modules/.bin/esbuild web/node_modules/qrcode/lib/browser.js --bundle --format=esm \
  --minify --legal-comments=none --log-level=warning --outfile="$site/qrcode.js"
cp web/node_modules/qrcode/license "$site/qrcode-license.txt"
cp "$wasm" "$site/tarvenkolm.wasm"

subset() {  # FONT OUT RANGES
  /usr/bin/python3 -m fontTools.subset "$1" --unicodes="$3" --layout-features='' --no-hinting \
    --output-file="$work/$2.ttf" 2>/dev/null
  woff2_compress "$work/$2.ttf" >/dev/null 2>&1
  mv "$work/$2.woff2" "$site/fonts/$2.woff2"
}
# Latin with the German letters, Greek, punctuation, arrows and the mathematical signs.
subset /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf sans \
  "U+0020-007E,U+00A0-017F,U+0370-03FF,U+2000-206F,U+2070-209F,U+20AC,U+2190-21FF,U+2200-22FF,U+2300-23FF,U+25A0-25FF,U+2713,U+2717"
# The bold of the worksheet's headings.
subset /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf sans-bold \
  "U+0020-007E,U+00A0-017F,U+2000-206F"
# The symbol font's Greek letters, the halves of the integral sign and the signs of the page's
# controls (✓ ✗ ▾).
subset /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf symbol \
  "U+0020-007E,U+00B0-00BF,U+00D7,U+00F7,U+0370-03FF,U+2020-206F,U+2190-21FF,U+2200-22FF,U+2320-2321,U+25BE,U+2713,U+2717"

for size in 192 512; do
  rsvg-convert -w $size -h $size src/qt/icons/tarvenkolm.svg -o "$site/icons/icon-$size.png"
done

files=$(cd "$site" && find . -type f | sort | sed 's|^\./||')
version=$(cd "$site" && cat $files | sha256sum | cut -c1-16)
list=$(printf '%s\n' ./ $files | sed 's/.*/"&"/' | paste -sd, -)
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|[$list]|" web/sw.js >"$site/sw.js"
echo "$site ($version)"
