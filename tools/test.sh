#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, then the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the record loader's fuzzer for a while.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)
# Tests that open a window use SDL's dummy drivers; the one real-window test picks X itself.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fuzz_seconds=${TRAVELUME_FUZZ_SECONDS:-30}

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizers (address, undefined)"
# The sanitizer build tests the same baked data: it does not bake it again.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRAVELUME_SANITIZE=ON -DTRAVELUME_BENCH=OFF \
  -DTRAVELUME_DATA_FROM="$PWD/build/data" >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzzing the saved-record loader for ${fuzz_seconds}s"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DTRAVELUME_FUZZ=ON -DTRAVELUME_TESTS=ON \
  -DTRAVELUME_FUZZ_SECONDS="$fuzz_seconds" -DTRAVELUME_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_record
echo "all tests passed"
