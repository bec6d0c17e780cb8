#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the terminal.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup
./scripts/build Release
exec ./"${TARNIS_BUILD_DIR:-build}"/tarnis "$@"
