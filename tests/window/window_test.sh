#!/usr/bin/env bash
# Plays the showcase with a real mouse on a virtual display.
# Usage: window_test.sh SHOWCASE_WINDOW CLOSE_WINDOW
set -euo pipefail
showcase=$1
close_window=$2
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -r "$folder"' EXIT

await() {
    for _ in $(seq 600); do
        grep -qx "$1" "$2" && return
        sleep 0.1
    done
    echo "never saw \"$1\" in:" && cat "$2"
    return 1
}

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

# The server picks a free display, and names it once it is ready.
Xvfb -displayfd 3 -screen 0 1400x900x24 -noreset -nolisten tcp 3>"$folder/display" 2>/dev/null &
await '[0-9]\+' "$folder/display"
DISPLAY=:$(<"$folder/display")
export DISPLAY SDL_VIDEODRIVER=x11
# The system's bus and display libraries keep a few bytes to the end, and are unloaded before they could be named.
export ASAN_OPTIONS=detect_leaks=0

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
