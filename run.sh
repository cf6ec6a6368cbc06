#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game: ./run.sh --help
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install_packages" play
[ -f "$root/build/release/build.ninja" ] || cmake -S "$root" --preset release
cmake --build "$root/build/release" --parallel "${JOBS:-$(nproc)}" --target quillary data
exec "$root/build/release/quillary" "$@"
