#!/usr/bin/env bash
# scripts/screenshot.sh runs the program (which saves settings and may calculate) on a scratch
# folder: the user's settings folder must come out byte-identical, and the shot must exist.
set -euo pipefail
root="$1" build="$2"
job=极诣剑影
set_dir="$build/runtime/ResourceFiles/$job/set"
state() {
  if [[ -d "$set_dir" ]]; then (cd "$set_dir" && find . -type f -print0 | sort -z | xargs -0 sha1sum); else echo absent; fi
}
before="$(state)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
out="$scratch/shot.png"
for view in --running --detail; do
  BUILD_DIR="$build" "$root/scripts/screenshot.sh" "$out" --job "$job" "$view" >/dev/null
  [[ -s "$out" ]] || { echo "no screenshot for $view" >&2; exit 1; }
  rm -f "$out"
done
after="$(state)"
if [[ "$before" != "$after" ]]; then
  echo "the settings folder changed:" >&2
  diff <(echo "$before") <(echo "$after") >&2 || true
  exit 1
fi
echo ok
