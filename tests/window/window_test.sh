#!/usr/bin/env bash
# Plays the showcase with a real mouse on a virtual display.
# Usage: window_test.sh SHOWCASE_WINDOW CLOSE_WINDOW
set -euo pipefail
showcase=$1
close_window=$2
source "$(dirname "$0")/display.sh"

start_game() {
    : >"$folder/events"
    "$showcase" >>"$folder/events" &
    game=$!
    await ready "$folder/events"
    window=$(xdotool search --sync --name '^Showcase$')
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

expect_events() {
    wait "$game"
    diff <(printf '%s\n' "$@") "$folder/events"
}

start_game
click 1130 656 # Play
click 1220 54  # Settings, which opens the popup
click 1200 656 # Play again, under the popup's dimmer
click 640 595  # Ok
await 'click Ok' "$folder/events"
"$close_window" "$window"
expect_events ready 'click Play' 'click Settings' 'click Ok' pause quit

start_game
kill -TERM "$game"
expect_events ready pause quit
