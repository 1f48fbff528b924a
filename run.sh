#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program from build/runtime/.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
cd build/runtime
exec ./ostwyn
