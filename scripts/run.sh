#!/usr/bin/env bash
# Installs what is missing for building and running, builds and starts the
# program. Run it as your own user: it uses sudo only for apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "quenvalle needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi
source scripts/build-folders.sh
require_writable_build_folders build

scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target quenvalle
exec build/app/quenvalle
