#!/usr/bin/env bash
# Installs those of the packages in packages.txt that are missing.
# A group headed "Only for PURPOSE" is left out unless the argument is that purpose: tests or fuzzing.
set -euo pipefail

mapfile -t wanted < <(
    awk -v purpose="${1:-}" '/^#/ { skip = /^# Only for / && $NF != purpose; next } NF && !skip' \
        "$(dirname "$0")/packages.txt"
)

if ! command -v apt-get >/dev/null; then
    echo "This system has no apt-get. Make sure it has what Debian 12 calls: ${wanted[*]}" >&2
    exit 0
fi

mapfile -t missing < <(
    comm -23 <(printf '%s\n' "${wanted[@]}" | sort) \
        <(dpkg-query --show --showformat '${Package} ${db:Status-Status}\n' | sed -n 's/ installed$//p' | sort)
)
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
