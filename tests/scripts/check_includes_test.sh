#!/usr/bin/env bash
# Lays out small source trees and runs the include check on them: each case says whether it must pass, and what the
# refusal must name.
set -uo pipefail
check="$(dirname "$0")/../../scripts/check_includes.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
passed=0 failed=0

# case NAME WANT FILE TEXT: adds the file to a tree of a platform, a kit and two worlds, and checks it.
case_of() {
  local name=$1 want=$2 file=$3 text=$4 output
  rm -rf "$tree/src" && mkdir -p "$tree/src/platform" "$tree/src/playset" "$tree/src/worlds/kit" \
    "$tree/src/worlds/fair" "$tree/src/worlds/pond/boats"
  echo '#pragma once' | tee "$tree/src/platform/base.h" "$tree/src/playset/prop.h" "$tree/src/worlds/kit/drag.h" \
    "$tree/src/worlds/fair/ride.h" "$tree/src/worlds/pond/boats/boat.h" >/dev/null
  printf '%s\n' '#include "worlds/fair/ride.h"' '#include "worlds/pond/boats/boat.h"' >"$tree/src/worlds/types.cpp"
  mkdir -p "$(dirname "$tree/src/$file")" && printf '%s\n' "$text" >"$tree/src/$file"
  output=$(VANTEL_SOURCES="$tree/src" bash "$check" platform playset worlds 2>&1)
  local status=$?
  if { [[ $want == pass ]] && ((status == 0)); } || { [[ $want != pass ]] && ((status != 0)) && grep -q -- "$want" <<<"$output"; }; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $name (status $status)"$'\n'"$output"
  fi
}

case_of "a world reaches itself, the kit and the folders below" pass worlds/pond/pond.cpp \
  $'#include "worlds/pond/boats/boat.h"\n#include "worlds/kit/drag.h"\n#include "playset/prop.h"\n#include "platform/base.h"'
case_of "a world reaches no other world" \
  "src/worlds/pond/boats/boat.cpp:1:#include \"worlds/fair/ride.h\"  <- worlds/pond may include only itself" \
  worlds/pond/boats/boat.cpp '#include "worlds/fair/ride.h"'
case_of "the kit reaches no world" "worlds/kit may include only itself" worlds/kit/drag.cpp '#include <worlds/pond/boats/boat.h>'
case_of "a lower folder reaches no world" "playset may not include a higher folder" playset/prop.cpp \
  '#include "worlds/kit/drag.h"'

echo "$passed passed, $failed failed"
((failed == 0))
