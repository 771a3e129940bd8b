#!/usr/bin/env bash
# Fails on any tracked C or C++ file that clang-format would change, naming
# each one and showing how to fix it.
#
# Usage: sources_are_formatted_test.sh SOURCE_DIR GIT CLANG_FORMAT
set -uo pipefail
source_dir=$1 git=$2 clang_format=$3
cd "$source_dir" || exit 1

if ! "$git" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "FAIL: $source_dir is no git checkout; the files to check are the ones git tracks" >&2
  exit 1
fi
mapfile -d '' files < <("$git" ls-files -z -- '*.c' '*.cpp' '*.h')
if [[ ${#files[@]} -eq 0 ]]; then
  echo "FAIL: git lists no C or C++ file in $source_dir" >&2
  exit 1
fi

"$clang_format" --version
# One run over every file; each file that differs is named in its warnings.
report=$("$clang_format" --dry-run -Werror "${files[@]}" 2>&1)
status=$?
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [[ $status -ne 0 && ${#unformatted[@]} -eq 0 ]]; then
  echo "FAIL: $clang_format stopped with status $status:" >&2
  echo "$report" >&2
  exit 1
fi
if [[ ${#unformatted[@]} -gt 0 ]]; then
  echo "FAIL: these files differ from .clang-format:" >&2
  for file in "${unformatted[@]}"; do
    echo "  $file" >&2
    "$clang_format" "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - | head -n 20 >&2
  done
  echo "Format them with: $clang_format -i ${unformatted[*]}" >&2
  exit 1
fi
echo "Every tracked C and C++ file is as .clang-format lays it out"
