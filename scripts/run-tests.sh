#!/usr/bin/env bash
# Sets up, builds and runs every test (with AddressSanitizer and
# UndefinedBehaviorSanitizer), then runs each fuzz target for a fixed amount
# of work.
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

# The README's own builds are optimised, and GCC's optimiser warns where
# the Debug build does not: the run command's build (RelWithDebInfo, as
# scripts/run-client.sh makes it) is built too, with warnings as errors, in
# a folder of its own, at low priority beside the tests (a gigabyte and a
# processor a job, kept from the tests' share), and waited for after them.
warn_jobs=${CARD_WARN_JOBS:-$(bounded $((procs / 2)))}
# A process group of its own, so that a failing test run ends it whole.
WARN_JOBS=$warn_jobs setsid nice -n 19 bash -c 'cmake -S . -B build-warnings -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCARD_TESTS=OFF -DCARD_BENCH=ON -DCARD_WERROR=ON >/dev/null && cmake --build build-warnings -j "$WARN_JOBS"' \
  >build-test/warnings-build.log 2>&1 &
warn_pid=$!
trap 'kill -- "-$warn_pid" 2>/dev/null || true' EXIT
# Measured after the build, which has let go of its memory by now.
free=$(free_gb)
test_jobs=${CARD_TEST_JOBS:-$(bounded $((free - warn_jobs)))}
echo "run-tests: $procs processors, $free GB free: running $test_jobs tests at a time"
ctest --test-dir build-test --output-on-failure -j "$test_jobs" --timeout 300
if ! wait "$warn_pid"; then
  grep -E -B 4 -A 8 "warning|error" build-test/warnings-build.log | head -n 80 || tail -n 40 build-test/warnings-build.log
  echo "run-tests: the RelWithDebInfo build (build-warnings/) stopped at a warning or error; its log is build-test/warnings-build.log"
  exit 1
fi
trap - EXIT
echo "run-tests: the RelWithDebInfo build has no warnings"

# Fuzz targets: built with clang's libFuzzer (clang's warnings stop it too).
# Each replays every saved input of its corpus and then mutates for the
# fixed number of runs that fuzz/runs.txt gives it, from a fixed seed, so
# that one commit gets the same verdict on every run, machine and load; a
# single input may take up to two minutes before it counts as a hang, which
# no load reaches. Long fuzzing from random seeds is scripts/fuzz.sh.
if ls fuzz/*.cpp >/dev/null 2>&1; then
  source scripts/fuzz-lib.sh
  fuzz_build "$build_jobs"
  # A sanitized target needs well under a gigabyte, a processor each.
  free=$(free_gb)
  fuzz_jobs=${CARD_FUZZ_JOBS:-$(bounded "$free")}
  default_runs=2000
  # Address randomization off where the machine lets us: the comparisons a
  # target makes of addresses then guide the mutations the same way each
  # time.
  norandom=()
  if setarch "$(uname -m)" -R true 2>/dev/null; then norandom=(setarch "$(uname -m)" -R); fi
  echo "run-tests: fuzzing each target for its runs in fuzz/runs.txt from seed 1, $fuzz_jobs at a time"
  runs_of() {
    local runs
    runs=$(awk -v t="$1" '$1 == t {print $2}' fuzz/runs.txt 2>/dev/null)
    echo "${runs:-$default_runs}"
  }
  check_one() {
    local name=$1 work="build-fuzz/check/$1"
    # A fresh working corpus each time: what an earlier run found is not
    # replayed, so every run starts from the same inputs.
    rm -rf "$work"
    mkdir -p "$work"
    fuzz_flags "$name"
    "${norandom[@]}" "./build-fuzz/$name" -runs="$(runs_of "$name")" -seed=1 -reload=0 -timeout=120 -rss_limit_mb=2048 \
      -artifact_prefix="build-fuzz/$name-" "${FUZZ_FLAGS[@]}" "$work" "${FUZZ_SEEDS[@]}" >"build-fuzz/$name.log" 2>&1
  }
  failed=()
  check_report() {
    local name=$1 status=$2 log="build-fuzz/$1.log" runs saved=0 done
    runs=$(runs_of "$name")
    [ -d "fuzz/corpus/$name" ] && saved=$(find "fuzz/corpus/$name" -type f | wc -l)
    done=$(sed -nE 's/^Done ([0-9]+) runs.*/\1/p' "$log" | tail -n 1)
    if ((status == 0)) && [ "$done" = "$runs" ]; then
      echo "fuzz: $name: $runs runs from seed 1, its $saved saved inputs first"
    else
      tail -n 40 "$log"
      if ((status == 0)); then
        echo "fuzz: $name FAILED: it ended after ${done:-no} runs of its $runs"
      else
        echo "fuzz: $name FAILED (the input is kept as build-fuzz/$name-*)"
      fi
      failed+=("$name")
    fi
  }
  mapfile -t names < <(fuzz_targets)
  fuzz_side_by_side "$fuzz_jobs" check_one check_report "${names[@]}"
  if ((${#failed[@]})); then
    echo "run-tests: fuzz targets failed: ${failed[*]}"
    exit 1
  fi
fi
echo "run-tests: all tests passed"
