#!/usr/bin/env bash
# Checks the Debian package as an admin meets it: builds it (./dev.sh package), checks the
# installed tree and the package with Debian's own tools, installs it with apt-get, runs the
# sheet tool and the trainer from /usr/bin, removes it and checks that none of its files stay.
# Needs root (or sudo) and removes nothing but the package tarvenkolm.
set -euo pipefail
cd "$(dirname "$0")/.."

app_id=org.tarvenkolm.Tarvenkolm
tools=(desktop-file-utils appstream lintian dpkg-dev file xvfb xdotool x11-apps netpbm)
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}
apt_get() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@"
}
step() { printf '\n== %s\n' "$*"; }
fail() {
  echo "package-check: $*" >&2
  exit 1
}

missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  step "Installing ${missing[*]}"
  as_root apt-get update -qq
  apt_get install --no-install-recommends "${missing[@]}" >/dev/null
fi

step "Building the package"
./dev.sh package
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build-package/CPackConfig.cmake)
deb=tarvenkolm_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "$deb was not made"
dpkg-deb --field "$deb"

step "The installed tree"
tree=$work/tree
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$tree/usr/share/metainfo/$app_id.metainfo.xml"
for size in 16 32 48 64 128 256; do
  icon=$tree/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "no $size px icon: $icon"
done
file -b "$tree/usr/share/icons/hicolor/scalable/apps/$app_id.svg" | grep -q "SVG" ||
  fail "no scalable icon"
# The same files land under any prefix.
cmake --install build-package --prefix "$work/opt" >/dev/null
diff <(cd "$tree/usr" && find . | sort) <(cd "$work/opt" && find . | sort) ||
  fail "cmake --install and the package install different files"
echo "desktop entry, metainfo, icons 16 to 256 px and SVG: fine"

step "lintian"
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" || fail "lintian found errors"

step "apt-get install ./$deb"
dpkg-query -W tarvenkolm >/dev/null 2>&1 && apt_get purge tarvenkolm >/dev/null
apt_get install "./$deb" >/dev/null
dpkg-query -W -f='${Package} ${Version} ${Status}\n' tarvenkolm
dpkg -L tarvenkolm >"$work/files"
while read -r path; do if [ -d "$path" ]; then echo "$path"; fi; done <"$work/files" >"$work/dirs"

# Both programs from /usr/bin, far from the build tree, in a bare environment.
bare=(env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work/run")
mkdir -m 700 "$work/run"

step "/usr/bin/tarvenkolm-sheet --count 3"
(cd / && "${bare[@]}" /usr/bin/tarvenkolm-sheet --count 3) >"$work/sheet" 2>"$work/sheet.err"
cat "$work/sheet.err"
[ "$(wc -l <"$work/sheet")" = 3 ] || fail "the sheet has not 3 lines"
if grep -vq '^{"kind":[0-9]*,"generator":"Create' "$work/sheet"; then fail "a sheet line is no exercise"; fi
cut -c1-100 "$work/sheet"
if command -v man >/dev/null; then man -w tarvenkolm tarvenkolm-sheet; fi

step "/usr/bin/tarvenkolm, first frame"
# A private X server with no screen: the window is really mapped and painted, and its
# pixels can be read back.
for n in $(seq 90 140); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
(cd / && exec "${bare[@]}" DISPLAY=":$n" QT_QPA_PLATFORM=xcb /usr/bin/tarvenkolm) \
  2>"$work/trainer.err" &
trainer=$!
pids+=("$trainer")
window=$(DISPLAY=":$n" timeout 20 xdotool search --sync --onlyvisible --name '^Tarvenkolm$' |
  head -n1) || fail "no window titled Tarvenkolm came up within 20 s"
# Its first frame: the window's light face colour fills it, the two exercise images included
# until the first exercise, so a painted window shows at least their area (313 x 369 +
# 449 x 369 pixels) of one light colour, and its captions bring many shades. An unpainted
# window is one dark colour.
painted() {
  DISPLAY=":$n" xwd -silent -id "$window" | xwdtopnm 2>/dev/null >"$work/frame.ppm"
  ppmhist -noheader "$work/frame.ppm" >"$work/colours"
  read -r face_lum face <<<"$(sort -k5,5nr "$work/colours" | awk 'NR == 1 { print $4, $5 }')"
  [ "${face:-0}" -ge 281178 ] && [ "${face_lum:-0}" -ge 200 ] &&
    [ "$(wc -l <"$work/colours")" -ge 16 ]
}
for _ in $(seq 40); do painted && break || sleep 0.25; done
pnmtopng "$work/frame.ppm" >build-package/first-frame.png
painted || fail "the window shows no painted frame (build-package/first-frame.png)"
kill -0 "$trainer" 2>/dev/null || fail "the trainer ended early"
echo "window $window: $(pnmfile "$work/frame.ppm" | cut -d, -f2-), $face pixels of its face," \
  "$(wc -l <"$work/colours") colours;" \
  "saved as build-package/first-frame.png"
if [ -s "$work/trainer.err" ]; then
  cat "$work/trainer.err"
  fail "the trainer wrote to standard error"
fi

step "apt-get purge tarvenkolm"
apt_get purge tarvenkolm >/dev/null
dpkg-query -W -f='${Status}' tarvenkolm 2>/dev/null | grep -q "ok installed" &&
  fail "tarvenkolm is still installed"
left=0
while read -r path; do
  if grep -qxF "$path" "$work/dirs"; then
    # A folder may stay only while something else lives in it.
    if [ -d "$path" ] && [ -z "$(ls -A "$path")" ] && ! dpkg -S "$path" >/dev/null 2>&1; then
      echo "left behind: $path/"
      left=1
    fi
  elif [ -e "$path" ] || [ -L "$path" ]; then
    echo "left behind: $path"
    left=1
  fi
done <"$work/files"
[ "$left" = 0 ] || fail "files of the package are left behind"
echo "all $(wc -l <"$work/files") paths of the package are gone or still used by others"
echo
echo "package-check: $deb builds, validates, installs, runs and removes cleanly"
