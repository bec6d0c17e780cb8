#!/usr/bin/env bash
# Installs what is missing, builds, then runs every test under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup
./scripts/build Release
dossier=${TARNIS_BUILD_DIR:-build}
# Tests write their save trees, preferences and run-time sockets under a throw-away home.
export XDG_DATA_HOME=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d)
export QT_QPA_PLATFORM=xcb
cd "$dossier"
set +e
xvfb-run -a -s '-screen 0 1280x800x24' ctest --output-on-failure -j"$(nproc)" "$@"
code=$?
set -e
exit $code
