#!/usr/bin/env bash
# Runs `ostwyn-cli calc --json` of two builds for every job and mode and compares the rankings
# (rows, values, evaluated counts; the timing field is dropped). Settings: each job's shipped
# reset folder, a full wardrobe (every item marked) made from it, and a third (every third item
# marked as well as the reset's own), whose 单件模式 takes seconds.
#   scripts/compare-rankings.sh OLD_RUNTIME_DIR NEW_RUNTIME_DIR [MODES] [WARDROBES] [JOBS...]
# MODES defaults to "0 1 2", WARDROBES to "reset full" (add "third" for it); full 单件模式
# (mode 2) is run only for the jobs named explicitly, since one takes minutes.
set -euo pipefail
old=$(realpath "$1") new=$(realpath "$2")
modes=${3:-"0 1 2"}
wardrobes=${4:-"reset full"}
shift $(( $# < 4 ? $# : 4 ))
explicit=("$@")
jobs=("$@")
if [ ${#jobs[@]} -eq 0 ]; then
  for d in "$new"/ResourceFiles/*/reset; do jobs+=("$(basename "$(dirname "$d")")"); done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
strip() { python3 -c 'import json,sys; d=json.load(sys.stdin); d.pop("seconds",None); print(json.dumps(d,ensure_ascii=False,sort_keys=True))'; }
fail=0 runs=0
for job in "${jobs[@]}"; do
  for w in $wardrobes; do
    dir="$new/ResourceFiles/$job/reset"
    if [ "$w" = full ]; then
      dir="$work/$job-full"
      rm -rf "$dir" && cp -r "$new/ResourceFiles/$job/reset" "$dir"
      sed -i 's/^0$/1/' "$dir/equ.ini"
    elif [ "$w" = third ]; then
      dir="$work/$job-third"
      rm -rf "$dir" && cp -r "$new/ResourceFiles/$job/reset" "$dir"
      awk 'NR % 3 == 0 { print 1; next } { print }' "$new/ResourceFiles/$job/reset/equ.ini" > "$dir/equ.ini"
    fi
    for m in $modes; do
      if [ "$w" = full ] && [ "$m" = 2 ] && [ ${#explicit[@]} -eq 0 ]; then continue; fi
      a=$( (cd "$old" && ./ostwyn-cli calc "$job" --settings "$dir" --mode "$m" --json 2>/dev/null) | strip)
      b=$( (cd "$new" && ./ostwyn-cli calc "$job" --settings "$dir" --mode "$m" --json 2>/dev/null) | strip)
      runs=$((runs + 1))
      if [ "$a" != "$b" ]; then
        echo "DIFFERENT: $job $w mode $m"
        fail=1
      fi
    done
  done
done
echo "$runs comparisons, $([ $fail = 0 ] && echo all identical || echo some differ)"
exit $fail
