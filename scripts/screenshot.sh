#!/usr/bin/env bash
# Renders a window of the program to a PNG under Xvfb.
#   scripts/screenshot.sh OUT.png                       the selection window
#   scripts/screenshot.sh OUT.png --job 职业名称 [--page N]   a job's calculator window (page N, 1-5)
#   scripts/screenshot.sh OUT.png --job 职业名称 --ranking|--detail|--running
#       after a 极速模式 calculation from the loaded settings: the ranking, the detail of its first
#       row, or the window while the calculation runs
# The program grabs its own window (QWidget::grab) once it is shown, writes OUT.png and quits.
# BUILD_DIR selects the build (default: build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
[[ "$build" = /* ]] || build="$root/$build"

usage() { sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
[[ $# -ge 1 ]] || usage
out="$1"; shift
[[ "$out" = /* ]] || out="$PWD/$out"

job="" page="" view=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --job) job="${2:?}"; shift 2 ;;
    --page)
      [[ "${2:-}" =~ ^[1-9][0-9]*$ ]] || usage
      page=$(( $2 - 1 )); shift 2 ;;
    --ranking) view=ranking; shift ;;
    --detail) view=detail; shift ;;
    --running) view=running; shift ;;
    *) usage ;;
  esac
done
if [[ -n "$page$view" && -z "$job" ]]; then echo "--page/--ranking/--detail/--running need --job" >&2; exit 2; fi

exe="$build/runtime/ostwyn"
[[ -x "$exe" ]] || { echo "no program at $exe: build first (./run.sh or cmake --build)" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
rm -f "$out"

# The program runs in a scratch folder: the job's settings are copied there, everything else is
# linked, so a calculation or a save during the shot never touches the user's files.
runtime="$build/runtime"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/ResourceFiles"
for entry in "$runtime/ResourceFiles"/*; do
  name="$(basename "$entry")"
  if [[ -n "$job" && "$name" == "$job" && -d "$entry" ]]; then
    mkdir -p "$scratch/ResourceFiles/$name"
    for part in "$entry"/*; do
      if [[ "$(basename "$part")" == set ]]; then
        cp -r "$part" "$scratch/ResourceFiles/$name/set"
      else
        ln -s "$part" "$scratch/ResourceFiles/$name/$(basename "$part")"
      fi
    done
  else
    ln -s "$entry" "$scratch/ResourceFiles/$name"
  fi
done
cd "$scratch"
export OSTWYN_SCREENSHOT="$out" OSTWYN_SCREENSHOT_JOB="$job" OSTWYN_SCREENSHOT_PAGE="$page" \
       OSTWYN_SCREENSHOT_VIEW="$view"
if command -v xvfb-run >/dev/null 2>&1; then
  timeout 120 xvfb-run -a -s "-screen 0 1280x1600x24" "$exe" >/dev/null
else
  QT_QPA_PLATFORM=offscreen timeout 120 "$exe" >/dev/null
fi
[[ -s "$out" ]] || { echo "no screenshot written" >&2; exit 1; }
echo "$out"
