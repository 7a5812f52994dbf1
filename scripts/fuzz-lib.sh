# Shared by scripts/run-tests.sh (the fixed fuzz stage) and scripts/fuzz.sh
# (long fuzzing from random seeds): the clang build of the targets, each
# target's own flags, and a runner that keeps several targets going side by
# side. Sourced from the project's root folder.

# Builds every target into build-fuzz/ with clang's libFuzzer; clang's
# warnings stop it, as GCC's stop the test build.
fuzz_build() {
  local jobs=$1
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCARD_TESTS=OFF -DCARD_FUZZ=ON -DCARD_SANITIZE=ON -DCARD_WERROR=ON >/dev/null
  cmake --build build-fuzz -j "$jobs"
}

# The names of the targets, one a line.
fuzz_targets() {
  local src
  for src in fuzz/*.cpp; do basename "$src" .cpp; done
}

# A target's dictionary (fuzz/NAME.dict) and its own flags, one line of
# libFuzzer options (fuzz/NAME.options), when it has them, into the array
# FUZZ_FLAGS; its seed corpus (fuzz/corpus/NAME), when it has one, into
# FUZZ_SEEDS.
fuzz_flags() {
  local name=$1 opts
  FUZZ_FLAGS=()
  FUZZ_SEEDS=()
  [ -f "fuzz/$name.dict" ] && FUZZ_FLAGS+=("-dict=fuzz/$name.dict")
  if [ -f "fuzz/$name.options" ]; then
    read -r -a opts <"fuzz/$name.options"
    FUZZ_FLAGS+=("${opts[@]}")
  fi
  [ -d "fuzz/corpus/$name" ] && FUZZ_SEEDS+=("fuzz/corpus/$name")
  return 0
}

# fuzz_side_by_side JOBS RUN REPORT NAME...: calls "RUN NAME" in the
# background for each name, at most JOBS at a time, and "REPORT NAME
# STATUS" for each (STATUS is RUN's exit status), in the order they were
# started.
fuzz_side_by_side() {
  local jobs=$1 run=$2 report=$3
  shift 3
  local names=("$@") pids=() next=0 i status
  for i in "${!names[@]}"; do
    if ((i - next >= jobs)); then
      status=0
      wait "${pids[$next]}" || status=$?
      "$report" "${names[$next]}" "$status"
      next=$((next + 1))
    fi
    "$run" "${names[$i]}" &
    pids[i]=$!
  done
  for (( ; next < ${#names[@]}; next++)); do
    status=0
    wait "${pids[$next]}" || status=$?
    "$report" "${names[$next]}" "$status"
  done
}
