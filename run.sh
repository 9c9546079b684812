#!/usr/bin/env bash
# Builds Vantel and starts it. Options go to the app: see ./run.sh --help.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

build release vantel data
exec "$root/build/release/vantel" "$@"
