#!/usr/bin/env bash
# Runs one fuzz target for a bounded time from a copy of its committed
# seeds, so the fuzzer never writes into the source tree. Fails on any
# finding: a crash, a broken check, a hang, a leak or too much memory.
# Usage: run-fuzzer.sh FUZZER SEEDS WORK SECONDS [LIBFUZZER-FLAG...]
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
shift 4

rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
cp -R "$seeds/." "$work/corpus/"

# The progress lines go to a log; only the closing figures, or the end of
# the log after a finding, are printed.
log=$work/fuzz.log
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" >"$log" 2>&1 || status=$?

if [[ $status -ne 0 || -n $(ls -A "$work/artifacts") ]]; then
  tail -n 60 "$log"
  echo "libFuzzer reported a finding (exit status $status); the input is kept in $work/artifacts/"
  exit 1
fi
grep -aE '(DONE|^Done|^stat::)' "$log"
