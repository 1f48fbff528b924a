#!/usr/bin/env bash
# Per job module, the cost of one evaluation in two builds: instructions (exact, under callgrind)
# and nanoseconds (BM_job), each with its ratio to 极诣剑影 of the same build. Sorted by the new
# build's instruction ratio.
# The machines' speed drifts by up to 2x within seconds, so no two times taken apart are
# compared. Each timed run holds one job and 极诣剑影, their repetitions interleaved at random
# (the ratio to 极诣剑影 is taken inside the run); the old build's run of a job is followed at
# once by the new one's (the new/old ratio is taken of that pair). A run's time of a benchmark is
# its fastest repetition; each figure is the median over the rounds.
#   scripts/job-costs.sh OLD_BENCH NEW_BENCH [ROUNDS] [CPU] [JOB_REGEX]
# OLD_BENCH / NEW_BENCH: the bench_evaluation binaries (build/runtime/bench_evaluation).
# ROUNDS (default 3) timed runs of each build and job, pinned to processor CPU (default 1); 0
# skips the timing. REPS (environment, default 6): repetitions of each benchmark in a run.
# JOB_REGEX (default every job) narrows the jobs, 极诣剑影 always included.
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
        taskset -c "$cpu" "$bin" --benchmark_filter="^BM_job/(极诣剑影|$job)\$" \
          --benchmark_min_time=0.1 --benchmark_repetitions="${REPS:-6}" \
          --benchmark_enable_random_interleaving=true \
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
# Per (side, job): each round's time of the job and its ratio to 极诣剑影 in that run.
ns, rel = {}, {}
for f in sorted(glob.glob(f"{work}/*.json")):
    side, i, job = f.split("/")[-1][:-len(".json")].split(".", 2)
    t = {}
    for b in json.load(open(f))["benchmarks"]:
        if b.get("run_type", "iteration") != "iteration":
            continue
        scale = {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]]
        t.setdefault(b["name"].split("/", 1)[1], []).append(b["real_time"] * scale)
    # Interference only ever slows a repetition down: a run's fastest is its least disturbed.
    mj, mr = min(t[job]), min(t["极诣剑影"])
    ns.setdefault((side, job), {})[i] = mj
    rel.setdefault((side, job), []).append(mj / mr)
med = {k: statistics.median(v.values()) for k, v in ns.items()}
ratio = {k: statistics.median(v) for k, v in rel.items()}
pair = {j: statistics.median(ns[("new", j)][i] / ns[("old", j)][i] for i in ns[("new", j)])
        for (side, j) in ns if side == "new" and ("old", j) in ns}
counted = bool(ins)
if counted:
    jobs = sorted({j for _, j in ins}, key=lambda j: -ins[("new", j)] / ins[("new", "极诣剑影")])
else:
    jobs = sorted(pair, key=lambda j: -ratio[("new", j)])
head = ["职业"]
if counted: head += ["旧指令", "新指令", "新/旧", "旧比", "新比"]
if rounds: head += ["旧ns", "新ns", "新/旧", "旧比", "新比"]
print("\t".join(head))
for j in jobs:
    row = [j]
    if counted:
        o, n = ins[("old", j)], ins[("new", j)]
        row += [f"{o}", f"{n}", f"{n / o:.3f}", f"{o / ins[('old', '极诣剑影')]:.2f}",
                f"{n / ins[('new', '极诣剑影')]:.2f}"]
    if rounds:
        row += [f"{med[('old', j)]:.0f}", f"{med[('new', j)]:.0f}", f"{pair[j]:.3f}",
                f"{ratio[('old', j)]:.2f}", f"{ratio[('new', j)]:.2f}"]
    print("\t".join(row))
PY
