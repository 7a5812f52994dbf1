#!/usr/bin/env bash
# Runs the test command (scripts/run-tests.sh) beside stress-ng loading half
# the processors (STRESS_CPUS names another count), RUNS times one after the
# other (default 1), and records
# for each run whether it passed, how long it took and the least memory the
# machine had free meanwhile (MemAvailable, sampled every second): the
# memory peak of the run. Each run's output goes to build-stress/run-N.log,
# the figures to build-stress/summary.txt.
#   [STRESS_CPUS=N] bash scripts/stress-tests.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1}
if ! command -v stress-ng >/dev/null; then
  echo "stress-tests: stress-ng is not installed (apt-get install stress-ng)" >&2
  exit 2
fi
cpus=${STRESS_CPUS:-$(($(nproc) / 2))}
if ! [[ "$cpus" =~ ^[0-9]+$ ]] || ((cpus < 1)); then
  echo "stress-tests: STRESS_CPUS must be a count of processors, not '$cpus'" >&2
  exit 2
fi
mkdir -p build-stress
summary=build-stress/summary.txt
meminfo() { awk -v k="$1:" '$1 == k {print $2}' /proc/meminfo; }
gb() { awk -v kb="$1" 'BEGIN {printf "%.1f", kb / 1048576}'; }
total=$(meminfo MemTotal)

stress=""
sampler=""
# Ends the two helpers this script started, by their ids.
stop() {
  local pid
  for pid in $stress $sampler; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  stress=""
  sampler=""
}
trap stop EXIT

echo "stress-tests: $runs run(s) beside stress-ng --cpu $cpus; $(gb "$total") GB in all" | tee "$summary"
passed=0
least=$total
for ((i = 1; i <= runs; i++)); do
  samples=build-stress/run-$i.mem
  : >"$samples"
  stress-ng --cpu "$cpus" --quiet &
  stress=$!
  while :; do
    meminfo MemAvailable >>"$samples"
    sleep 1
  done &
  sampler=$!
  start=$(date +%s)
  status=passed
  bash scripts/run-tests.sh >"build-stress/run-$i.log" 2>&1 || status=FAILED
  seconds=$(($(date +%s) - start))
  stop
  # The least sample, read whole: a pipe into head would end sort with
  # SIGPIPE once the samples outgrow its buffer, and pipefail would end
  # this script with it.
  low=$(awk 'NR == 1 || $1 < m {m = $1} END {print m}' "$samples")
  low=${low:-$total}
  ((low < least)) && least=$low
  [ "$status" = passed ] && passed=$((passed + 1))
  echo "run $i: $status in ${seconds}s; least free $(gb "$low") GB, peak in use $(gb $((total - low))) GB;" \
    "$(grep -m1 'tests at a time' "build-stress/run-$i.log" || echo 'no test jobs line')" | tee -a "$summary"
  [ "$status" = passed ] || grep -E "^[0-9]+% tests passed|\(Failed\)|\(Timeout\)|FAILED" "build-stress/run-$i.log" |
    tail -n 20 | tee -a "$summary" || true
done
echo "stress-tests: $passed of $runs runs passed; memory peak $(gb $((total - least))) GB in use" \
  "(least free $(gb "$least") GB of $(gb "$total") GB)" | tee -a "$summary"
[ "$passed" -eq "$runs" ]
