#!/usr/bin/env bash
# The trainer as a screen reader meets it: a real X server (Xvfb), a private D-Bus session
# with the AT-SPI bus of at-spi2-core, the trainer driven with xdotool, and every name and
# description read back through pyatspi after drawing an exercise and after a wrong check.
#
#   tests/a11y/atspi_test.sh [PATH/TO/tarvenkolm]     (default: build/src/app/tarvenkolm)
#
# Installs what it needs through apt-get when missing. Every wait is bounded; exits non-zero
# on any mismatch.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../../build/src/app/tarvenkolm}")
[ -x "$program" ] || { echo "atspi_test: no program at $program" >&2; exit 2; }

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}
# Pyatspi comes from Debian, so the system python is the one to ask, whatever is on PATH.
python=/usr/bin/python3
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null ||
  ! command -v dbus-run-session >/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
  ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "Installing: xvfb xdotool dbus at-spi2-core python3-pyatspi"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    xvfb xdotool dbus at-spi2-core python3-pyatspi >/dev/null
fi

# Xvfb picks a free display itself and tells us which, so tests started together never meet.
workdir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$workdir/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$workdir"' EXIT
for _ in $(seq 100); do
  [ -s "$workdir/display" ] && break
  sleep 0.1
done
display=:$(tr -dc 0-9 <"$workdir/display")
if [ "$display" = : ] || ! kill -0 "$xvfb" 2>/dev/null; then
  echo "atspi_test: Xvfb did not start" >&2
  exit 2
fi

# Qt 6.4 turns its AT-SPI bridge on only when asked for one; a desktop's screen reader asks
# through the bus, here the variables do.
export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export PYTHONDONTWRITEBYTECODE=1  # nothing written into the source tree
export XDG_DATA_HOME=$workdir/data  # the progress record, kept out of the user's data folder
unset QT_SCALE_FACTOR
timeout --kill-after=10 150 dbus-run-session -- "$python" "$here/atspi_check.py" "$program"
