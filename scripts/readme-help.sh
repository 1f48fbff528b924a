#!/usr/bin/env bash
# Refreshes the `ostwyn-cli --help` block of README.md from the built tool (run after adding a
# command). BUILD_DIR selects the build (default: build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
[[ "$build" = /* ]] || build="$root/$build"
help="$("$build/runtime/ostwyn-cli" --help)"
HELP="$help" python3 - "$root/README.md" <<'PY'
import os, re, sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
block = "<!-- cli-help -->\n```\n" + os.environ["HELP"].rstrip("\n") + "\n```\n<!-- /cli-help -->"
new, n = re.subn(r"<!-- cli-help -->.*?<!-- /cli-help -->", lambda m: block, text, flags=re.S)
if n != 1:
    sys.exit("README.md has no cli-help block")
open(path, "w", encoding="utf-8").write(new)
PY
