#!/usr/bin/env bash
# Builds everything and runs every test. Options go to ctest: ./test.sh -R Painting
# PRESET=sanitize ./test.sh does the same under the address and undefined-behaviour sanitizers.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

preset=${PRESET:-release}
build "$preset"
cd "$root"
exec ctest --preset "$preset" --parallel "$(nproc)" "$@"
