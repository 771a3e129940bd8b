# Shared by the tests under real Wayland compositors. Source it from a test
# script that is run twice: first as itself (outside), which starts the
# script again inside a session of its own (../own_session.sh: as an
# unprivileged user, on a private session bus, with a home and runtime
# folder of its own); then with --in-session as the first argument, inside
# that session. Inside, the helpers below start compositors and games, and
# every process started is ended by the EXIT trap.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Both steps, from the top of a test script run with the game, x_tool and
# the game's Wayland module: enter_session "$0" "$@". Outside, it starts the
# script again in a session and ends with its status; inside, it sets the
# session up and returns.
enter_session() {
  local script=$1 here
  here=$(dirname "${BASH_SOURCE[0]}")
  if [[ "${2-}" != --in-session ]]; then
    # shellcheck source=../own_session.sh
    source "$here/../own_session.sh"
    run_in_session --module "$2" "$4" "$script" "$2" "$3" "${BASH_SOURCE[0]}" \
      "$here/../control_places.sh" "$here/accessible_game.py" "$here/mutter_input.py"
    exit
  fi
  in_session "$3"
}

# --- Inside ------------------------------------------------------------------

PIDS=()
end_session() {
  local pid
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}

in_session() {
  WORK=$1
  BIN=$WORK/bin
  LOGS=$WORK/home
  trap end_session EXIT
}

# Waits up to 60 s for the file $1 to hold a line matching $2.
wait_for_line() {
  for _ in $(seq 600); do
    grep -qE "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "no line matching '$2' in $1:
$(tail -n 20 "$1" 2>/dev/null)"
}

# Starts sway, headless, with software rendering and no input devices,
# configured by the text $1. Sets wayland_display and SWAYSOCK (exported).
start_sway() {
  printf '%s\n' "$1" >"$LOGS/sway.conf"
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$LOGS/sway.conf" >"$LOGS/sway.log" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 600); do
    SWAYSOCK=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'sway-ipc.*.sock' | head -n1)
    wayland_display=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n1)
    [[ -n $SWAYSOCK && -n $wayland_display ]] && break
    sleep 0.1
  done
  [[ -n $SWAYSOCK && -n $wayland_display ]] || fail "sway did not start: $(tail -n 20 "$LOGS/sway.log")"
  export SWAYSOCK
}

# Starts mutter, headless, on a 1280 x 1024 virtual monitor; with --x11, it
# waits for its Xwayland too. Sets wayland_display and mutter_version, and
# with --x11 x_display and x_authority.
start_mutter() {
  mutter --headless --virtual-monitor 1280x1024 --wayland >"$LOGS/mutter.log" 2>&1 &
  PIDS+=($!)
  wait_for_line "$LOGS/mutter.log" "Using Wayland display name"
  mutter_version=$(mutter --version | head -n1)
  wayland_display=$(sed -nE "s/.*Using Wayland display name '([^']+)'.*/\1/p" "$LOGS/mutter.log" | head -n1)
  [[ ${1-} == --x11 ]] || return 0
  wait_for_line "$LOGS/mutter.log" "Using public X11 display"
  x_display=$(sed -nE 's/.*Using public X11 display (:[0-9]+).*/\1/p' "$LOGS/mutter.log" | head -n1)
  x_authority=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n1)
}

# Starts the game with the environment given as arguments (NAME=VALUE...);
# its output, with WAYLAND_DEBUG's, goes to $LOGS/$GAME_LOG. Sets GAME_PID.
start_game() {
  env "$@" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=1 "$BIN/irotsumi" \
    >"$LOGS/$GAME_LOG" 2>&1 &
  GAME_PID=$!
  PIDS+=("$GAME_PID")
}

# Ends the game started last, which must still be running.
stop_game() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended by itself:
$(grep -v '^\[' "$LOGS/$GAME_LOG" | tail -n 30)"
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
}

# The game started last has loaded its Wayland module (from beside it).
module_loaded() {
  grep -qE '/irotsumi-wayland\.so$' "/proc/$GAME_PID/maps"
}

# The game's accessible window, driven through AT-SPI.
play() {
  python3 "$BIN/accessible_game.py" --pid "$GAME_PID" "$@"
}

# The game runs natively on Wayland: its toolkit made a Wayland toplevel.
is_native() {
  grep -qE 'xdg_wm_base[@#][0-9]+\.get_xdg_surface|xdg_surface[@#][0-9]+\.get_toplevel' "$LOGS/$GAME_LOG"
}

# The `ring` requests that the game sent to the compositor. libwayland
# writes "interface@id" up to 1.22, "interface#id" from 1.23.
RING_REQUEST='xdg_system_bell_v1[@#][0-9]+\.ring\('
ring_lines() {
  grep -E "$RING_REQUEST" "$LOGS/$GAME_LOG" || true
}

# Whether the compositor lists the bell among its globals, as seen in the
# game's own log of a native run.
compositor_has_bell() {
  grep -qE 'wl_registry[@#][0-9]+\.global\([0-9]+, "xdg_system_bell_v1"' "$LOGS/$GAME_LOG"
}

# Fails unless every `ring` names the surface of the game's window (the
# surface that became its xdg_surface).
check_rings_name_the_window() {
  local windows rung
  windows=$(sed -nE 's/.*get_xdg_surface\(new id xdg_surface[@#][0-9]+, wl_surface[@#]([0-9]+)\).*/\1/p' \
    "$LOGS/$GAME_LOG" | sort -u)
  rung=$(ring_lines | sed -nE 's/.*\.ring\(wl_surface[@#]([0-9]+)\).*/\1/p' | sort -u)
  [[ -n $rung && $rung == "$windows" ]] ||
    fail "the rings name surface(s) '$rung', the window is surface '$windows'"
}
