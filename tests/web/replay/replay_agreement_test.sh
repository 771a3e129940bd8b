#!/usr/bin/env bash
# The rules in WebAssembly give the native rules' answers: both builds of
# the replay play the fuzzers' seeds, and what they print must be the same
# byte for byte.
#   replay_agreement_test.sh NATIVE-REPLAY WASM-REPLAY.js NUMBER-SEEDS GAME-SEEDS
set -euo pipefail
native=$1 wasm=$2 number_seeds=$3 game_seeds=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Debian's node (18 on Debian 12) fetches the .wasm with fetch() unless told
# not to; the replay carries its module inline, and reads the seeds itself.
node=/usr/bin/node
status=0
for run in "numbers $number_seeds" "games $game_seeds"; do
  read -r kind seeds <<<"$run"
  "$native" "$kind" "$seeds"/* >"$out/native-$kind"
  timeout 300 "$node" --no-experimental-fetch "$wasm" "$kind" "$seeds"/* >"$out/wasm-$kind"
  if cmp -s "$out/native-$kind" "$out/wasm-$kind"; then
    echo "$kind: the same $(wc -l <"$out/native-$kind") lines"
  else
    echo "$kind: the WebAssembly build answers otherwise:"
    diff "$out/native-$kind" "$out/wasm-$kind" | head -40
    status=1
  fi
done
exit $status
