#!/usr/bin/env bash
# 单件模式 over a full wardrobe (every item of the job's shipped reset folder marked), per job
# module: the outfits evaluated, the wall time the CLI reports and the rate. A run longer than
# LIMIT seconds is stopped and reported as such (its count is then unknown).
#   scripts/single-piece-times.sh RUNTIME_DIR [WORKERS] [LIMIT] [JOBS...]
# WORKERS defaults to the processor count, LIMIT to 900. Output: one tab-separated line per job.
set -euo pipefail
rt=$(realpath "$1")
workers=${2:-$(nproc)}
limit=${3:-900}
shift $(( $# < 3 ? $# : 3 ))
jobs=("$@")
if [ ${#jobs[@]} -eq 0 ]; then
  for d in "$rt"/ResourceFiles/*/reset; do jobs+=("$(basename "$(dirname "$d")")"); done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'job\toutfits\tseconds\toutfits/s\n'
for job in "${jobs[@]}"; do
  dir="$work/$job"
  cp -r "$rt/ResourceFiles/$job/reset" "$dir"
  sed -i 's/^0$/1/' "$dir/equ.ini"
  if out=$( (cd "$rt" && timeout "$limit" ./ostwyn-cli calc "$job" --settings "$dir" --mode 2 \
               --processes "$workers" --json 2>/dev/null) ); then
    python3 -c 'import json,sys
d = json.loads(sys.argv[2])
n, s = d["evaluated"], d["seconds"]
print(f"{sys.argv[1]}\t{n}\t{s:.1f}\t{n / s if s > 0 else 0:.0f}")' "$job" "$out"
  else
    printf '%s\t-\t>%s\t-\n' "$job" "$limit"
  fi
  rm -rf "$dir"
done
