#!/usr/bin/env bash
# check_includes.sh FOLDER...: the folders of src/, lowest first. Fails when one includes a later one, or when a
# library's header is used outside the .cpp files of the lowest.
set -uo pipefail
cd "$(dirname "$0")/../src"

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
exit $status
