#!/usr/bin/env bash
# The page played with a real screen reader, Orca, in Chromium or Firefox
# ESR, as a blind player plays it in browse mode: the puzzle set up with Return on its
# button, a colour chosen with Return on its palette box, the colour placed
# with Return on a cell, and another colour chosen and placed with Orca's
# click (keypad slash). Each outcome must be heard from the page's live
# region. What Orca says is read from its debug log.
#
# The session is the desktop screen-reader test's own kind
# (tests/e2e/own_session.sh, orca_session.sh): apart from the user who runs
# the test, with its own bus, speech server and window manager. The site is
# served inside it on 127.0.0.1.
#
# On a busy machine Orca and Chromium answer late, so each step waits for
# what it caused: a key for Orca's answer, an activation for the page's
# announcement, never for a fixed time.
#
# Usage: orca_page_test.sh chromium|firefox-esr SITE_DIR
# With ORCA_LOG_COPY=FILE, Orca's whole debug log is kept in FILE.
set -uo pipefail

BROWSER=${1:?usage: orca_page_test.sh chromium|firefox-esr SITE_DIR}
[[ $BROWSER == --in-session ]] && BROWSER=$(cat "$2/bin/browser")

if [[ ${1-} != --in-session ]]; then
  HERE=$(cd "$(dirname "$0")" && pwd)
  E2E=$HERE/../e2e
  # shellcheck source=../e2e/own_session.sh
  source "$E2E/own_session.sh"
  skip_unless_installed orca speech-dispatcher openbox dbus-daemon dbus-run-session gsettings \
    "$BROWSER" xdotool Xvfb
  site=$(realpath "${2:?usage: orca_page_test.sh chromium|firefox-esr SITE_DIR}")
  [[ -f $site/index.html ]] || { echo "FAIL: no site in $site" >&2; exit 1; }
  packed=$(mktemp -d)
  trap 'rm -rf "$packed"' EXIT
  tar -C "$site" -cf "$packed/site.tar" .
  echo "$BROWSER" >"$packed/browser"
  status=0
  # 840 s: under ctest's 900, so that the session is ended in order.
  run_in_session --own-processes --seconds 840 "$0" "$packed/site.tar" "$packed/browser" \
    "$E2E/x_session.sh" \
    "$E2E/control_places.sh" "$E2E/screen_reader/orca_session.sh" \
    "$E2E/screen_reader/orca-customizations.py" || status=$?
  if [[ -n ${ORCA_LOG_COPY:-} && -f "$WORK/home/orca.log" ]]; then
    cp "$WORK/home/orca.log" "$ORCA_LOG_COPY"
  fi
  # The session's own clean-up took the place of the trap above.
  rm -rf "$packed"
  exit "$status"
fi

# --- Inside the session: everything the test needs is in $BIN -------------
SESSION_WORK=$2
BIN=$SESSION_WORK/bin
# shellcheck disable=SC2034 # orca_session.sh reads it
SCREEN_READER_DIR=$BIN
# shellcheck source=../e2e/x_session.sh
source "$BIN/x_session.sh"
# shellcheck source=../e2e/screen_reader/orca_session.sh
source "$BIN/orca_session.sh"
trap finish_with_orca_log EXIT

# What the page announces after an action, as against what Orca reads of
# the page when asked: the answer to a key is never one of these.
ANNOUNCEMENT='選択色は|[0-9]行[0-9]列に|お手つき、[0-9]+回|をセットしました|解答を(表示|隠)しました|正解です|問題番号は'

# Orca and the browser may answer a key late on a busy machine.
KEY_ANSWER_SECONDS=20

# Sends a key that activates something, then waits up to 20 s for Orca to
# speak the announcement $2. The speech since the key is in SAID.
key_and_announce() {
  local key=$1 pattern=$2 from
  from=$(log_length)
  xdotool key "$key"
  wait_for_log 20 "SPEECH OUTPUT: '.*($pattern)" "$from"
  local status=$?
  SAID=$(speech_since "$from")
  return $status
}

# Moves Orca's browse-mode caret with its next-button key (b, or shift+b
# backwards) until it says a button whose name starts with $2. Orca tells
# a button with its role: "push button" (Orca 43) or "button" (Orca 48).
button_to() {
  local key=$1 name=$2
  for _ in $(seq 70); do
    key_and_hear "$key" 'button' || return 1
    grep -qE -- "^$name.* button" <<<"$SAID" && return 0
  done
  return 1
}

start_xvfb
start_screen_reader

mkdir -p "$WORK/site" && tar -C "$WORK/site" -xf "$BIN/site.tar" || fail "could not unpack the site"
python3 -u -m http.server --bind 127.0.0.1 --directory "$WORK/site" 0 >"$WORK/server.log" 2>&1 &
for _ in $(seq 100); do
  PORT=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$WORK/server.log" | head -n1)
  [[ -n $PORT ]] && break
  sleep 0.1
done
[[ -n $PORT ]] || fail "the site's server did not start: $(cat "$WORK/server.log")"

# A profile of its own, which offers no translation of the Japanese page
# and asks nothing; the accessibility tree on from the start.
URL="http://127.0.0.1:$PORT/"
if [[ $BROWSER == chromium ]]; then
  mkdir -p "$WORK/chromium/Default"
  echo '{"translate": {"enabled": false}}' >"$WORK/chromium/Default/Preferences"
  chromium --no-sandbox --disable-gpu --force-renderer-accessibility --no-first-run \
    --no-default-browser-check --disable-features=Translate,TranslateUI --password-store=basic \
    --user-data-dir="$WORK/chromium" --window-position=0,0 --window-size=1000,780 \
    "$URL" >"$WORK/browser.log" 2>&1 &
else
  mkdir -p "$WORK/firefox"
  cat >"$WORK/firefox/user.js" <<'PREFERENCES'
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.translations.automaticallyPopup", false);
user_pref("browser.translations.enable", false);
user_pref("datareporting.policy.dataSubmissionPolicyBypassNotification", true);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
PREFERENCES
  GNOME_ACCESSIBILITY=1 firefox-esr --no-remote --profile "$WORK/firefox" "$URL" \
    >"$WORK/browser.log" 2>&1 &
fi
# Orca tells when the page has loaded.
wait_for_log 120 "SPEECH OUTPUT: 'Finished loading" ||
  fail "Orca did not read the page: $(tail -n 20 "$WORK/browser.log")"
until_quiet() { # until Orca has said nothing for 2 s, up to 30 s
  local count last=-1
  for _ in $(seq 15); do
    count=$(log_length)
    ((count == last)) && return 0
    last=$count
    sleep 2
  done
}
until_quiet

# --- The puzzle set up: Return on the button 問題セット ------------------
check "browse mode reaches the button 問題セット" button_to b '問題セット'
# The page's module may still be loading on a busy machine, when Return
# finds the button without its handler: then Return again.
set_up_heard() {
  for _ in 1 2 3; do
    key_and_announce Return '第1問をセットしました' && return 0
  done
  return 1
}
check "Return on it sets up the puzzle and it is heard" set_up_heard

# --- A colour chosen and placed with Return --------------------------------
check "browse mode reaches the blue palette box" button_to shift+b '青'
check "Return on it chooses blue and it is heard" key_and_announce Return '選択色は青'
key_and_hear control+Home '.'
check "browse mode reaches the empty cell 1行1列" button_to b '1行1列のマス（空き）'
check "Return on it places blue and it is heard" key_and_announce Return '1行1列に青'
check "... and the cell is named with its colour" button_to b '1行2列'
check "... (back on 1行1列)" button_to shift+b '1行1列のマス（青）'

# --- A colour chosen and placed with Orca's click ---------------------------
check "browse mode reaches the red palette box" button_to b '赤'
check "Orca's click on it chooses red and it is heard" key_and_announce KP_Divide '選択色は赤'
check "browse mode reaches a cell" button_to shift+b '7行7列'
check "Orca's click on a cell places the colour or counts a wrong touch, heard" \
  key_and_announce KP_Divide '7行7列に赤|お手つき、1回'

[[ $failures -eq 0 ]] || fail "$failures checks failed"
echo "PASS"
