# A desktop session of our own with a real screen reader: Xvfb, a private
# session bus, a window manager for the focus, speech-dispatcher speaking
# through espeak-ng into a silent ALSA device, and Orca writing what it says
# to its debug log. Source it after x_session.sh; set GAME and
# SCREEN_READER_DIR (where orca-customizations.py is) first.
#
# Every process of the session carries SESSION_MARK in its environment (the
# bus's activated services and Orca's speech server inherit it), so the
# clean-up finds each one by its id, whoever started it.

SESSION_MARK="IROTSUMI_SCREEN_READER_SESSION=$WORK"
export IROTSUMI_SCREEN_READER_SESSION="$WORK"
ORCA_LOG="$WORK/orca.log"

session_pids() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [[ $pid == "$$" || $pid == "$BASHPID" ]] && continue
    if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "$SESSION_MARK"; then
      echo "$pid"
    fi
  done
}

stop_session() {
  local pids
  pids=$(session_pids)
  [[ -n "$pids" ]] && kill $pids 2>/dev/null
  for _ in $(seq 30); do
    pids=$(session_pids)
    [[ -z "$pids" ]] && return
    sleep 0.1
  done
  kill -KILL $pids 2>/dev/null
}

# The private home: speech into a null sink, Orca's log line by line.
prepare_home() {
  export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
  export XDG_CACHE_HOME="$HOME/.cache"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # With its default Pulse output the speech server waits for a sound
  # server that is not there, and Orca hangs after its first utterance.
  echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
  cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/speech-dispatcher"
  {
    echo 'AudioOutputMethod "alsa"'
    echo 'DefaultModule espeak-ng'
  } >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  cp "$SCREEN_READER_DIR/orca-customizations.py" "$XDG_DATA_HOME/orca/"
}

# A bus of the session's own, even inside one that dbus-run-session gave:
# started after the private home is made, what it starts (the
# accessibility bus, dconf) keeps its files there and carries SESSION_MARK.
start_session_bus() {
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$WORK/bus" \
    >"$WORK/dbus.log" 2>&1 &
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/bus"
  for _ in $(seq 100); do
    [[ -S "$WORK/bus" ]] && return
    sleep 0.1
  done
  fail "the session bus did not start: $(cat "$WORK/dbus.log")"
}

# Waits up to $1 seconds for a line of Orca's log that matches the
# extended regular expression $2, after line $3 (default 0).
wait_for_log() {
  local seconds=$1 pattern=$2 after=${3:-0}
  for _ in $(seq $((seconds * 10))); do
    tail -n +"$((after + 1))" "$ORCA_LOG" 2>/dev/null | grep -qE -- "$pattern" && return 0
    sleep 0.1
  done
  return 1
}

start_screen_reader() {
  prepare_home
  start_session_bus
  gsettings set org.gnome.desktop.interface toolkit-accessibility true
  gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true
  openbox >"$WORK/openbox.log" 2>&1 &
  # Two sessions that waited for the same other Orca may start theirs at
  # once: the one whose Orca found the other running waits again.
  local attempt orca_pid tenths
  for attempt in 1 2 3 4 5; do
    wait_for_other_orcas
    orca --debug --debug-file "$ORCA_LOG" >"$WORK/orca.out" 2>&1 &
    orca_pid=$!
    # Up to a minute for its first words, while it runs.
    for ((tenths = 0; tenths < 600; tenths++)); do
      grep -q 'SPEECH OUTPUT' "$ORCA_LOG" 2>/dev/null && return 0
      kill -0 "$orca_pid" 2>/dev/null || break
      sleep 0.1
    done
    grep -q 'SPEECH OUTPUT' "$ORCA_LOG" 2>/dev/null && return 0
    grep -q 'Another screen reader process is already running' "$WORK/orca.out" || break
    echo "note: another Orca started beside this one (attempt $attempt); waiting again"
    sleep $((attempt * 5))
  done
  fail "Orca did not start speaking: $(tail -n 20 "$ORCA_LOG" "$WORK/orca.out" 2>&1)"
}

# Orca will not start beside another Orca of the same user. Where the
# session has no process namespace of its own, another run's Orca (as
# `nobody` too) is in sight: wait, up to 10 minutes, until it has ended.
wait_for_other_orcas() {
  local waited=0
  # The same look Orca takes itself: a process of this user named orca.
  while pgrep -u "$(id -u)" -x orca >/dev/null; do
    ((waited == 0)) && echo "note: another Orca of this user runs; waiting until it ends"
    ((waited++ < 600)) || return 0
    sleep 1
  done
}

# The game, its accessibility bridge on.
start_game() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 "$GAME" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

# What Orca has said from line $1 of its log on, one utterance a line,
# without the voice that Orca logs after it.
speech_since() {
  tail -n +"$(($1 + 1))" "$ORCA_LOG" | grep -o "SPEECH OUTPUT: '.*" |
    sed -E "s/^SPEECH OUTPUT: '//; s/'( .*|[[{].*)?$//"
}

log_length() { wc -l <"$ORCA_LOG"; }

# --- What the screen-reader tests share inside their session -------------

# Ends the session, with what Orca said on the test's output and its whole
# debug log in the session's home, for the outside to keep.
finish_with_orca_log() {
  if [[ -s "$ORCA_LOG" ]]; then
    echo "--- what Orca said:"
    speech_since 0
    cp "$ORCA_LOG" "$SESSION_WORK/home/orca.log"
  fi
  stop_session
  cleanup
}

failures=0
check() { # description, then a command that must succeed
  local description=$1
  shift
  if "$@"; then
    echo "ok: $description"
  else
    echo "FAIL: $description" >&2
    failures=$((failures + 1))
  fi
}

# Sends a key, then waits up to KEY_ANSWER_SECONDS (10 unless the test sets
# it) until Orca has answered with speech that matches $2; an announcement
# (the test's ANNOUNCEMENT pattern), which an earlier step may have caused,
# is no answer. What Orca said since the key, announcements left out, is in
# SAID. Orca answers one key before it takes the next; a key that comes
# while it is still busy with the last one goes to the program as well.
key_and_hear() {
  local key=$1 pattern=$2 from
  from=$(log_length)
  xdotool key "$key"
  for _ in $(seq $((${KEY_ANSWER_SECONDS:-10} * 10))); do
    SAID=$(speech_since "$from" | grep -vE -- "$ANNOUNCEMENT")
    grep -qE -- "$pattern" <<<"$SAID" && return 0
    sleep 0.1
  done
  return 1
}
