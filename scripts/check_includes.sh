#!/usr/bin/env bash
# check_includes.sh FOLDER...: the folders of src/, lowest first. Fails when one includes a later one, or when a
# library's header is used outside the .cpp files of the lowest, or when a folder of worlds/ includes another world.
# VANTEL_SOURCES names another tree to check.
set -uo pipefail
cd "${VANTEL_SOURCES:-$(dirname "$0")/../src}"

status=0
refuse() {
  local reason=$1 found
  shift
  found=$(grep -rnE "$@") || return 0
  sed "s|^|src/|; s|\$|  <- $reason|" <<<"$found" >&2
  status=1
}

lowest=$1
libraries='SDL|alsa/|GLES|EGL|KHR|bt[A-Z]|Bullet|LinearMath|CLI/|ft2build|freetype|hb[-.]|linebreak|turbojpeg|spng|sndfile'
libraries+='|curl/|openssl/|pugixml|nlohmann|msgpack|zip\.h'
refuse "libraries stay inside the .cpp files of $lowest" "^#include <($libraries)" --include='*.h' "$lowest"
refuse "include by the path from src/" '^#include "\.\./' .

while (($#)); do
  folder=$1
  shift
  [[ -d $folder ]] || continue
  (($#)) && refuse "$folder may not include a higher folder" "^#include [\"<]($(IFS='|' && echo "$*"))/" "$folder"
  [[ $folder == "$lowest" ]] || refuse "reach libraries through $lowest" "^#include <($libraries)" "$folder"
done
# A world includes only itself, the kit and the folders below; the kit includes no world.
shopt -s nullglob
for world in worlds/*/; do
  world=$(basename "$world")
  others=$(find worlds -mindepth 1 -maxdepth 1 -type d ! -name "$world" ! -name kit -printf '%f|')
  [[ -n $others ]] || continue
  refuse "worlds/$world may include only itself, worlds/kit and the folders below" \
    "^#include [\"<]worlds/(${others%|})/" "worlds/$world"
done
exit $status
