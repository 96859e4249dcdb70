#!/usr/bin/env bash
# Installs those of packages.txt that are missing, and with --tools those of tool-packages.txt too.
# Without apt it only names what is needed.
set -euo pipefail
cd "$(dirname "$0")"
lists=(packages.txt)
[[ ${1:-} != --tools ]] || lists+=(tool-packages.txt)
mapfile -t packages < <(cat "${lists[@]}")

if ! command -v apt-get >/dev/null; then
    echo "Parapet needs your system's equivalents of these Debian packages: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    if [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1) != installed ]]; then
        missing+=("$package")
    fi
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
