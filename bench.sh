#!/usr/bin/env bash
# Measures the real app, each figure as a ratio to its floor. Run it on a machine that is otherwise idle.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

build release vantel-bench
exec "$root/build/release/vantel-bench" "$@"
