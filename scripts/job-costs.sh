#!/usr/bin/env bash
# Per job module, the cost of one evaluation in two builds: instructions (exact, under callgrind)
# and nanoseconds (BM_job; each round runs every job in the old build and at once in the new one,
# so the two times of a pair are seconds apart; medians of the rounds, and the median of the
# pairs' ratios, which holds when the machine's speed drifts between pairs), each with its ratio
# to 极诣剑影 of the same build. Sorted by the new build's instruction ratio.
#   scripts/job-costs.sh OLD_BENCH NEW_BENCH [ROUNDS] [CPU] [JOB_REGEX]
# OLD_BENCH / NEW_BENCH: the bench_evaluation binaries (build/runtime/bench_evaluation).
# ROUNDS (default 3) timed runs of each build, pinned to processor CPU (default 1); 0 skips the
# timing. JOB_REGEX (default every job) narrows the jobs, 极诣剑影 always included.
# INSTR=0 skips the instruction counts (for a build older than OSTWYN_BENCH_ITERATIONS, whose
# counts would take in the harness's trials); the table is then sorted by the new time ratio.
set -euo pipefail
old=$1 new=$2 rounds=${3:-3} cpu=${4:-1} pick=${5:-.*} count=${INSTR:-1}
[ "$count" != 0 ] || [ "$rounds" -gt 0 ] || { echo "INSTR=0 needs ROUNDS > 0" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=$("$new" --benchmark_list_tests 2>/dev/null | sed -n 's|^BM_job/||p' | grep -E "^(极诣剑影|${pick})$" || true)
[ -n "$jobs" ] || { echo "no job matches $pick" >&2; exit 2; }

# Instructions of n evaluations minus those of m, over n − m: the set-up cancels out.
instr() {
  local bin=$1 job=$2 n
  for n in 2000 12000; do
    OSTWYN_BENCH_ITERATIONS=$n valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin" \
      --benchmark_filter="^BM_job/$job(/|\$)" 2>&1 | awk '/refs:/ {gsub(",","",$4); print $4}'
  done | paste -sd' ' | awk '{print int(($2 - $1) / 10000)}'
}
export -f instr
if [ "$count" != 0 ]; then
  for job in $jobs; do
    for side in old new; do echo "$side $job"; done
  done | xargs -P "$(nproc)" -L1 bash -c 'bin=$([ "$0" = old ] && echo "'"$old"'" || echo "'"$new"'"); echo "$0 $1 $(instr "$bin" "$1")"' >"$work/instr"
else
  : >"$work/instr"
fi

if [ "$rounds" -gt 0 ]; then
  for i in $(seq 1 "$rounds"); do
    for job in $jobs; do
      for side in old new; do
        bin=$([ $side = old ] && echo "$old" || echo "$new")
        taskset -c "$cpu" "$bin" --benchmark_filter="^BM_job/$job\$" --benchmark_min_time=0.2 \
          --benchmark_format=json >"$work/$side.$i.$job.json" 2>/dev/null
      done
    done
  done
fi

python3 - "$work" "$rounds" <<'PY'
import glob, json, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
ins = {}
for line in open(f"{work}/instr"):
    side, job, n = line.split()
    ins[(side, job)] = int(n)
ns = {}
for side in ("old", "new"):
    for i in range(1, rounds + 1):
        for f in sorted(glob.glob(f"{work}/{side}.{i}.*.json")):
            for b in json.load(open(f))["benchmarks"]:
                scale = {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]]
                ns.setdefault((side, b["name"].split("/", 1)[1]), []).append(b["real_time"] * scale)
med = {k: statistics.median(v) for k, v in ns.items()}
# Rounds are run in the same order in both builds, so the i-th times of a job make a pair.
pair = {j: statistics.median(n / o for o, n in zip(ns[("old", j)], ns[("new", j)]))
        for (side, j) in ns if side == "new" and ("old", j) in ns}
counted = bool(ins)
if counted:
    jobs = sorted({j for _, j in ins}, key=lambda j: -ins[("new", j)] / ins[("new", "极诣剑影")])
else:
    jobs = sorted({j for _, j in med if (("old", j) in med and ("new", j) in med)},
                  key=lambda j: -med[("new", j)] / med[("new", "极诣剑影")])
head = ["职业"]
if counted: head += ["旧指令", "新指令", "新/旧", "旧比", "新比"]
if rounds: head += ["旧ns", "新ns", "新/旧", "成对新/旧", "旧比", "新比"]
print("\t".join(head))
for j in jobs:
    row = [j]
    if counted:
        o, n = ins[("old", j)], ins[("new", j)]
        row += [f"{o}", f"{n}", f"{n / o:.3f}", f"{o / ins[('old', '极诣剑影')]:.2f}",
                f"{n / ins[('new', '极诣剑影')]:.2f}"]
    if rounds:
        to, tn = med[("old", j)], med[("new", j)]
        row += [f"{to:.0f}", f"{tn:.0f}", f"{tn / to:.3f}", f"{pair[j]:.3f}",
                f"{to / med[('old', '极诣剑影')]:.2f}", f"{tn / med[('new', '极诣剑影')]:.2f}"]
    print("\t".join(row))
PY
