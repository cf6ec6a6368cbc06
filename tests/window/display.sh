# Sourced by the tests that open a real window: starts a virtual display, and makes the scratch $folder.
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

# The server picks a free display, and names it once it is ready.
Xvfb -displayfd 3 -screen 0 1400x900x24 -noreset -nolisten tcp 3>"$folder/display" 2>/dev/null &
await '[0-9]\+' "$folder/display"
DISPLAY=:$(<"$folder/display")
export DISPLAY SDL_VIDEODRIVER=x11
# The system's bus and display libraries keep a few bytes to the end, and are unloaded before they could be named.
export ASAN_OPTIONS=detect_leaks=0
