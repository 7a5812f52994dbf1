#!/usr/bin/env bash
# Sets up, builds and runs every test (with AddressSanitizer and
# UndefinedBehaviorSanitizer), then runs each fuzz target for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# Parallelism from the processors and the memory free now (MemAvailable):
# a sanitized test process, with the client it may start, needs about a
# gigabyte, a sanitized compile or link about two; never more than the
# processors, at least one. CARD_BUILD_JOBS and CARD_TEST_JOBS override.
procs=$(nproc)
free_gb() { echo $(($(awk '/^MemAvailable:/ {print $2}' /proc/meminfo) / 1048576)); }
bounded() {
  local n=$1
  ((n > procs)) && n=$procs
  ((n < 1)) && n=1
  echo "$n"
}
free=$(free_gb)
build_jobs=${CARD_BUILD_JOBS:-$(bounded $((free / 2)))}
echo "run-tests: $procs processors, $free GB free: building with $build_jobs jobs"
# Line tables only (-g1): sanitizer reports keep file and line, the build
# takes a fraction of the disk that full debug information needs.
# A warning in the project's own sources stops the build (CARD_WERROR).
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCARD_SANITIZE=ON -DCARD_WERROR=ON \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 >/dev/null
cmake --build build-test -j "$build_jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Measured after the build, which has let go of its memory by now.
free=$(free_gb)
test_jobs=${CARD_TEST_JOBS:-$(bounded "$free")}
echo "run-tests: $procs processors, $free GB free: running $test_jobs tests at a time"
ctest --test-dir build-test --output-on-failure -j "$test_jobs" --timeout 300

# Fuzz targets: built with clang's libFuzzer (clang's warnings stop it too),
# each run for a bounded time.
if ls fuzz/*.cpp >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCARD_TESTS=OFF -DCARD_FUZZ=ON -DCARD_SANITIZE=ON -DCARD_WERROR=ON >/dev/null
  cmake --build build-fuzz -j "$build_jobs"
  seconds=${FUZZ_SECONDS:-10}
  # The targets run side by side, each for its own bounded time: a
  # sanitized target needs well under a gigabyte, a processor each.
  free=$(free_gb)
  fuzz_jobs=${CARD_FUZZ_JOBS:-$(bounded "$free")}
  echo "run-tests: fuzzing ${seconds}s per target, $fuzz_jobs at a time"
  fuzz_one() {
    local name=$1 corpus="fuzz/corpus/$1"
    mkdir -p "build-fuzz/corpus-$name"
    local dirs=("build-fuzz/corpus-$name")
    [ -d "$corpus" ] && dirs+=("$corpus")
    # A target's dictionary (fuzz/NAME.dict) and its own flags, one line
    # of libFuzzer options (fuzz/NAME.options), when it has them.
    local extra=() opts
    [ -f "fuzz/$name.dict" ] && extra+=("-dict=fuzz/$name.dict")
    if [ -f "fuzz/$name.options" ]; then
      read -r -a opts <"fuzz/$name.options"
      extra+=("${opts[@]}")
    fi
    "./build-fuzz/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -artifact_prefix="build-fuzz/$name-" "${extra[@]}" "${dirs[@]}" >"build-fuzz/$name.log" 2>&1
  }
  names=()
  for src in fuzz/*.cpp; do names+=("$(basename "$src" .cpp)"); done
  declare -A pid_of=()
  failed=()
  finish() {
    # Waits for the target and reports it, in the order they were started.
    local name=$1
    if wait "${pid_of[$name]}"; then
      echo "fuzz: $name: $(grep -E "^(#[0-9]+\s+DONE|Done [0-9]+ runs)" "build-fuzz/$name.log" | tail -n 1 || true)"
    else
      tail -n 40 "build-fuzz/$name.log"
      echo "fuzz: $name FAILED"
      failed+=("$name")
    fi
  }
  next=0
  for i in "${!names[@]}"; do
    if ((i - next >= fuzz_jobs)); then
      finish "${names[$next]}"
      next=$((next + 1))
    fi
    fuzz_one "${names[$i]}" &
    pid_of[${names[$i]}]=$!
  done
  for ((; next < ${#names[@]}; next++)); do finish "${names[$next]}"; done
  if ((${#failed[@]})); then
    echo "run-tests: fuzz targets failed: ${failed[*]}"
    exit 1
  fi
fi
echo "run-tests: all tests passed"
