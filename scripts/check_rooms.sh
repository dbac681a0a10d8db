#!/usr/bin/env bash
# Checks that the library's rooms include one another only as
# docs/architecture.md draws them: graphics (gfx/) at the bottom, utilities
# (util/) beside them, sprites (sprite/) above both, widgets (ui/) above
# those, dialogs (dialogs/) on top. A room reaches a lower room's private
# parts only through that room's door, "../ROOM/internal.h"; public headers
# are used downwards only. Outside the library, programs use public headers;
# the tests may also open a door (they check private parts), and the tool the
# sprite room's (it reads sprite files with the library's own reader).
#   scripts/check_rooms.sh [SOURCE_DIR]    prints each fault; exit 1 if any
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Level of each room; a room may use rooms of a lower level.
declare -A level=([gfx]=0 [util]=0 [sprite]=1 [ui]=2 [dialogs]=3)
# Level of each public header (include/qel/NAME).
public_level() {
  case "$1" in
    gfx.h) echo 0 ;;
    util.h | version.h) echo 0 ;;
    sprite.h) echo 1 ;;
    ui.h | ui_*.h) echo 2 ;;
    dialogs.h) echo 3 ;;
    qel.h) echo 4 ;;
    *) echo 99 ;;
  esac
}

faults=0
fault() {
  echo "$1: $2" >&2
  faults=$((faults + 1))
}

# The includes of a file, one "LINE:TEXT" a line, quoted and angled.
includes() {
  grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$1" |
    sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*(<[^>]*>|"[^"]*").*/\1:\2/'
}

# Library rooms.
for room in gfx util sprite ui dialogs; do
  mine=${level[$room]}
  while IFS= read -r -d '' file; do
    while IFS= read -r inc; do
      line=${inc%%:*}
      what=${inc#*:}
      where="$file:$line"
      case "$what" in
        '<qel/'*)
          name=${what#<qel/}
          name=${name%>}
          [ "$(public_level "$name")" -le "$mine" ] ||
            fault "$where" "$room/ includes the higher public header <qel/$name>"
          ;;
        '"../'*)
          path=${what#\"../}
          path=${path%\"}
          other=${path%%/*}
          rest=${path#*/}
          if [ -z "${level[$other]+x}" ]; then
            fault "$where" "$room/ includes \"../$path\" outside the library's rooms"
          elif [ "$rest" != internal.h ]; then
            fault "$where" "$room/ reaches past the door of $other/: \"../$path\" (use \"../$other/internal.h\")"
          elif [ "${level[$other]}" -ge "$mine" ]; then
            fault "$where" "$room/ opens the door of $other/, which is not below it"
          fi
          ;;
        '"'*/*)
          fault "$where" "$room/ includes $what by a path: only \"../ROOM/internal.h\" crosses rooms"
          ;;
      esac
    done < <(includes "$file")
  done < <(find "$room" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) -print0)
done

# Public headers: downwards only, and only public headers.
for file in include/qel/*.h; do
  mine=$(public_level "$(basename "$file")")
  while IFS= read -r inc; do
    line=${inc%%:*}
    what=${inc#*:}
    case "$what" in
      '<qel/'*)
        name=${what#<qel/}
        name=${name%>}
        [ "$(public_level "$name")" -le "$mine" ] ||
          fault "$file:$line" "includes the higher public header <qel/$name>"
        ;;
      '"'*) fault "$file:$line" "a public header includes the private $what" ;;
    esac
  done < <(includes "$file")
done

# Outside the library: public headers, and the doors named above.
for dir in tools examples bench fuzz tests; do
  [ -d "$dir" ] || continue
  while IFS= read -r -d '' file; do
    while IFS= read -r inc; do
      line=${inc%%:*}
      what=${inc#*:}
      for room in gfx util sprite ui dialogs; do
        case "$what" in
          *"$room/"*)
            if [ "$dir" = tests ] && [[ "$what" == \"../$room/internal.h\" ]]; then
              :
            elif [ "$dir" = tools ] && [ "$what" = '"../sprite/internal.h"' ]; then
              :
            else
              fault "$file:$line" "$dir/ includes the library's private $what"
            fi
            ;;
        esac
      done
    done < <(includes "$file")
  done < <(find "$dir" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0)
done

# No build file may put a room's directory on an include path (a private
# header would then be reached by name alone).
while IFS= read -r hit; do
  fault "${hit%%:*}" "a room's directory on an include path: ${hit#*:}"
done < <(grep -rn -E 'include_directories.*PROJECT_SOURCE_DIR\}/(gfx|util|sprite|ui|dialogs)' \
  --include=CMakeLists.txt --include='*.cmake' . 2>/dev/null | grep -v '^\./build' || true)

if [ "$faults" -gt 0 ]; then
  echo "check_rooms: $faults include(s) cross the rooms other than through their doors" >&2
  exit 1
fi
echo "check_rooms: every include keeps to the rooms and their doors"
