#!/usr/bin/env bash
# Installs what is missing, checks format and layers, builds everything and runs the tests, then the development
# build's tests and the fuzzers' corpora.
# Usage: ./test.sh [release|asan] [options for ctest]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:-} == release || ${1:-} == asan ]]; then
    preset=$1
    shift
fi
jobs=${JOBS:-$(nproc)}

tools/install_packages test
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 40 -P "$jobs" clang-format --dry-run --Werror
tools/check_layers
[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$jobs"
ctest --preset "$preset" --parallel "$jobs" "$@"

# The development build: the same objects but one, so only its own tests run there.
if [[ $preset == release ]]; then
    [ -f build/dev/build.ninja ] || cmake --preset dev
    cmake --build --preset dev --parallel "$jobs"
    ctest --preset dev --parallel "$jobs"
fi

# The fuzzers, built with clang, replay their corpora over the content baked above.
if [[ $preset == release ]]; then
    [ -f build/fuzz/build.ninja ] || cmake --preset fuzz
    cmake --build --preset fuzz --parallel "$jobs"
    ctest --preset fuzz --parallel "$jobs"
fi
