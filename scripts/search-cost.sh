#!/usr/bin/env bash
# Instructions per evaluated outfit of a real search (callgrind, one worker): what the worker
# spends (任务组::运行, the walk included) in `calc JOB` in MODE minus the same in mode 0 over the
# same settings, so that the task's set-up cancels out; the draining thread, whose share depends
# on timing, is left out. The walk, the kept records and the memo see the outfits in the order a
# user's search has them, which a benchmark repeating one outfit does not.
#   scripts/search-cost.sh RUNTIME_DIR JOB SETTINGS_DIR [MODE]
# RUNTIME_DIR holds ostwyn-cli (build/runtime); MODE is 1 (default) or 2.
set -euo pipefail
rt=$1 job=$2 settings=$(realpath "$3") mode=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {
  (cd "$rt" && valgrind --tool=callgrind --callgrind-out-file="$work/cg.$1" ./ostwyn-cli calc "$job" \
     --settings "$settings" --mode "$1" --processes 1 --json 2>/dev/null) |
    python3 -c 'import json,sys; print(json.load(sys.stdin)["evaluated"])'
}
# Reads the whole listing: leaving at the first match would end the listing with SIGPIPE, which
# pipefail makes the script's exit status when the listing is longer than a pipe holds.
total() {
  callgrind_annotate --inclusive=yes "$work/cg.$1" 2>/dev/null |
    awk '/ostwyn::任务组::运行\(int\)/ && !found {gsub(",","",$1); v=$1; found=1} END {print v}'
}
e0=$(run 0) e1=$(run "$mode")
i0=$(total 0) i1=$(total "$mode")
if [ "$e1" -le "$e0" ]; then echo "mode $mode evaluates no more outfits than mode 0 ($e1, $e0)" >&2; exit 1; fi
echo "$job mode $mode: $(( (i1 - i0) / (e1 - e0) )) instructions per outfit ($e1 outfits, mode 0: $e0)"
