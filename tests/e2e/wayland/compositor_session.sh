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
