#!/usr/bin/env bash
# Long fuzzing from random seeds, to run before a change lands: every fuzz
# target for SECONDS (default 600), as many side by side as there are
# processors and gigabytes free (CARD_FUZZ_JOBS sets it), each going on past
# a crash, a hang or running out of memory so that one run finds all it can.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
# What each target found is kept in build-fuzz/long/TARGET/findings/
# (crash-*, timeout-*, oom-*, leak-*), what it grew in
# build-fuzz/long/TARGET/corpus/ (a later run goes on from there), its log
# in build-fuzz/long/TARGET/log; build-fuzz/long/summary.txt has a line a
# target: its runs, the inputs it added and what it found. The exit status
# is 1 when a target found anything new.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds < 1)); then
  echo "fuzz: SECONDS must be a whole number of seconds, not '$seconds'" >&2
  exit 2
fi
shift || true
bash scripts/setup.sh
source scripts/fuzz-lib.sh

procs=$(nproc)
free_gb=$(($(awk '/^MemAvailable:/ {print $2}' /proc/meminfo) / 1048576))
bounded() {
  local n=$1
  ((n > procs)) && n=$procs
  ((n < 1)) && n=1
  echo "$n"
}
# A sanitized compile needs about two gigabytes, a sanitized target one.
fuzz_build "$(bounded $((free_gb / 2)))"

if (($#)); then
  names=("$@")
  for name in "${names[@]}"; do
    [ -x "build-fuzz/$name" ] || {
      echo "fuzz: no target $name (the targets are fuzz/*.cpp)" >&2
      exit 2
    }
  done
else
  mapfile -t names < <(fuzz_targets)
fi
jobs=${CARD_FUZZ_JOBS:-$(bounded $(($(awk '/^MemAvailable:/ {print $2}' /proc/meminfo) / 1048576)))}
out=build-fuzz/long
mkdir -p "$out"
summary=$out/summary.txt
echo "fuzz: ${#names[@]} targets for ${seconds}s each from random seeds, $jobs at a time"
echo "# $(date -u +%FT%TZ) ${seconds}s per target, $jobs at a time" >"$summary"

# What a target found already: only what this run adds counts as new.
findings_of() { find "$out/$1/findings" -type f 2>/dev/null | sort; }

long_one() {
  local name=$1 dir="$out/$1"
  mkdir -p "$dir/corpus" "$dir/findings"
  findings_of "$name" >"$dir/findings.before"
  find "$dir/corpus" -type f | wc -l >"$dir/corpus.before"
  fuzz_flags "$name"
  # Fork mode with one job: the target runs in a child that is started
  # again after each crash, hang or out-of-memory, so the run goes on.
  "./build-fuzz/$name" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -artifact_prefix="$dir/findings/" \
    "${FUZZ_FLAGS[@]}" "$dir/corpus" "${FUZZ_SEEDS[@]}" >"$dir/log" 2>&1
}

found=()
long_report() {
  local name=$1 status=$2 dir="$out/$1" runs new added line
  # The fork mode's status lines: "#RUNS: cov: ... oom/timeout/crash: O/T/C time: ...".
  runs=$(sed -nE 's/^#([0-9]+): cov:.*/\1/p' "$dir/log" | tail -n 1)
  new=$(comm -13 "$dir/findings.before" <(findings_of "$name") | wc -l)
  added=$(($(find "$dir/corpus" -type f | wc -l) - $(cat "$dir/corpus.before")))
  line="$name: ${runs:-0} runs, $added inputs added to its corpus, $new new findings"
  ((status == 0)) || line="$line (it ended with status $status; see $dir/log)"
  if ((new)); then
    line="$line: $(comm -13 "$dir/findings.before" <(findings_of "$name") | xargs -n1 basename | tr '\n' ' ')"
    found+=("$name")
  fi
  echo "fuzz: $line"
  echo "$line" >>"$summary"
  rm -f "$dir/findings.before" "$dir/corpus.before"
}

fuzz_side_by_side "$jobs" long_one long_report "${names[@]}"
echo "fuzz: the summary is in $summary"
if ((${#found[@]})); then
  echo "fuzz: new findings in: ${found[*]} (build-fuzz/long/TARGET/findings/; see docs/development.md, Fuzzing)"
  exit 1
fi
