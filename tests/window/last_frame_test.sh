#!/usr/bin/env bash
# Ends the game in the very frame in which it earns coins, and looks for them in the save.
# Usage: last_frame_test.sh EARNING_WINDOW CLOSE_WINDOW PLAYTEST
set -euo pipefail
earning=$1
close_window=$2
playtest=$3
source "$(dirname "$0")/display.sh"

terminate() { kill -TERM "$game"; }
close() { "$close_window" "$(xdotool search --sync --name '^Earning$')"; }

for ending in terminate close; do
    : >"$folder/events"
    mkfifo "$folder/$ending"
    exec 4<>"$folder/$ending"
    "$earning" "$folder/save" <&4 >>"$folder/events" &
    game=$!
    await 'coins [0-9]\+' "$folder/events"
    "$ending"
    echo >&4
    wait "$game"
    saved=$(echo player | "$playtest" --data "$folder/save" 2>/dev/null | sed -E 's/.*"coins":([0-9]+).*/\1/')
    diff <(printf 'coins %s\nframes since 0\n' "$saved") "$folder/events"
done
