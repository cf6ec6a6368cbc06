#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game: ./run.sh --help
# ./run.sh --dev plays the development build, with its debugger (F1, F2) and debug menu (four fingers held).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

preset=release
if [[ ${1:-} == --dev ]]; then
    preset=dev
    shift
fi

"$root/tools/install_packages" play
[ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset"
cmake --build "$root/build/$preset" --parallel "${JOBS:-$(nproc)}" --target quillary data
exec "$root/build/$preset/quillary" "$@"
