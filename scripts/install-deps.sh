#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; only what is missing, so a second
# run costs one dpkg query.
set -euo pipefail

packages=(
  build-essential cmake ninja-build
  qtbase5-dev qtbase5-dev-tools
  libspdlog-dev libfmt-dev nlohmann-json3-dev libgif-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth fonts-wqy-microhei qttranslations5-l10n
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "安装缺少的软件包: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
  sudo_cmd=(sudo)
else
  echo "需要 root 权限或 sudo 来安装: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
