#!/usr/bin/env bash
# One start-up row in a headless Wayland compositor: the start-up probe
# runs the game and the empty window, alternately, in one session of the
# compositor, each reporting its own first frame.
#
#   bench/compositor_row.sh COMPOSITOR ROUNDS GAME EMPTY_WINDOW BUILD_BENCH
#
# COMPOSITOR: sway (no Xwayland: the game stays native) or mutter (with
# Xwayland: the game looks at the compositor's globals and stays native
# where it offers the bell, as mutter 48 does, and starts on X11 where it
# does not, as mutter 43). The programs come from the paths given; the
# probe and its report library from BUILD_BENCH. Prints the probe's
# key=value figures, with the compositor's version and the platform each
# program took.
#
# Compositors refuse to run as root: the row runs in a session of its own
# (tests/e2e/own_session.sh), as nobody when started as root.
set -euo pipefail

if [[ "${1-}" != --in-session ]]; then
  compositor=$1 rounds=$2 game=$3 empty=$4 bench=$5
  here=$(cd "$(dirname "$0")" && pwd)
  # shellcheck source=../tests/e2e/own_session.sh
  source "$here/../tests/e2e/own_session.sh"
  config=$(mktemp -d)
  trap 'rm -rf "$config"' EXIT
  printf 'compositor=%q\nrounds=%q\n' "$compositor" "$rounds" >"$config/row.conf"
  # The game loads its Wayland module from its place in the build tree.
  module=$(find "$(dirname "$bench")" -name irotsumi-wayland.so | head -n1)
  [[ -n $module ]] || { echo "compositor_row: no Wayland module in $(dirname "$bench")" >&2; exit 1; }
  run_in_session --seconds 300 --module "$game" "$module" "$0" "$config/row.conf" "$game" \
    "$empty" "$bench/startup-probe" "$bench/first-frame-report.so" \
    "$here/../tests/e2e/wayland/compositor_session.sh"
  exit
fi

# The compositors' start, shared with the end-to-end tests.
# shellcheck source=../tests/e2e/wayland/compositor_session.sh
source "$(dirname "$0")/compositor_session.sh"
in_session "$2"
# shellcheck source=/dev/null
source "$BIN/row.conf"

case $compositor in
  sway)
    start_sway "xwayland disable
output * resolution 1280x1024 position 0 0 bg #000000 solid_color"
    version=$(sway --version)
    session=(WAYLAND_DISPLAY="$wayland_display" XDG_SESSION_TYPE=wayland)
    ;;
  mutter)
    start_mutter --x11
    version=$mutter_version
    session=(WAYLAND_DISPLAY="$wayland_display" XDG_SESSION_TYPE=wayland DISPLAY="$x_display"
      XAUTHORITY="$x_authority")
    ;;
  *) fail "no compositor $compositor (sway or mutter)" ;;
esac

# Which platform a program takes here: x11 once it maps the toolkit's XCB
# library, wayland once it maps its Wayland one.
platform_of() {
  env "${session[@]}" "$1" >/dev/null 2>&1 &
  local pid=$! platform=unknown
  PIDS+=("$pid")
  for _ in $(seq 100); do
    if grep -q 'libQt6XcbQpa' "/proc/$pid/maps" 2>/dev/null; then
      platform=x11
    elif grep -q 'libQt6WaylandClient' "/proc/$pid/maps" 2>/dev/null; then
      platform=wayland
    fi
    [[ $platform != unknown ]] && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$platform"
}

echo "compositor=$version"
echo "game_platform=$(platform_of "$BIN/irotsumi")"
echo "reference_platform=$(platform_of "$BIN/empty-window")"
env "${session[@]}" "$BIN/startup-probe" --rounds "$rounds" --key-values \
  --in-this-session "$BIN/first-frame-report.so" "$BIN/irotsumi" "$BIN/empty-window"
