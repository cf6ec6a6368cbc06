#!/usr/bin/env bash
# Installs the game, moves the prefix, and starts it from there as its desktop entry would.
# Usage: install_test.sh BUILD_FOLDER
set -euo pipefail
source "$(dirname "$0")/display.sh"

cmake --install "$1" --prefix "$folder/installed" >/dev/null
prefix=$folder/moved
mv "$folder/installed" "$prefix"
entry() { sed -n "s/^$1=//p" "$prefix/share/applications/quillary.desktop"; }
test -s "$prefix/share/icons/hicolor/scalable/apps/$(entry Icon).svg"

cd "$folder"
XDG_DATA_HOME=$folder/home "$prefix/bin/$(entry Exec)" >log 2>&1 &
game=$!
await '.*Looking for bundles: splash' log
xdotool search --sync --class "^$(entry StartupWMClass)$" >/dev/null
kill -TERM "$game"
wait "$game"
test -s home/quillary/savefile
! grep '^error' log
