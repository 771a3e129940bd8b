#!/usr/bin/env bash
# Usage: debian_agrees_test.sh DEBIAN_DIR PROJECT_VERSION QT_MINIMUM
# Fails where debian/changelog's newest entry has another upstream version
# than the project, or where debian/control's Qt build dependencies ask for
# another minimum than the build's find_package calls.
set -euo pipefail
debian=$1 project_version=$2 qt_minimum=$3
failed=0

# "irotsumi (1.00-1) unstable; ...": the upstream version is what stands
# between an epoch's colon and the last hyphen, the Debian revision.
entry=$(head -n1 "$debian/changelog")
version=$(sed -n 's/^[a-z0-9.+-]* (\([^)]*\)).*/\1/p' <<<"$entry")
[[ -n $version ]] || { echo "FAIL: no version in the changelog's first line: $entry" >&2; exit 1; }
upstream=${version#*:}
upstream=${upstream%-*}
if [[ $upstream == "$project_version" ]]; then
  echo "ok: debian/changelog's $version is the project's version $project_version"
else
  echo "FAIL: debian/changelog's upstream version is $upstream, the project's $project_version" >&2
  failed=1
fi

for package in qt6-base-dev qt6-base-private-dev; do
  wanted=$(sed -n "s/^ *$package (>= \([^)]*\)),\?$/\1/p" "$debian/control")
  if [[ $wanted == "$qt_minimum" ]]; then
    echo "ok: debian/control builds with $package >= $qt_minimum"
  else
    echo "FAIL: debian/control asks for $package >= '$wanted', the build for Qt $qt_minimum" >&2
    failed=1
  fi
done
exit "$failed"
