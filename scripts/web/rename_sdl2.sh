#!/usr/bin/env bash
# Prints a header that renames every function of SDL2's API from SDL_* to
# SDL2_*, from SDL2's own list of them (src/dynapi/SDL_dynapi_procs.h):
# force-included into SDL2's build, so that one program can hold SDL2 and
# sdl12-compat's SDL 1.2 functions of the same names (scripts/web.sh). The one
# file that takes a name back with #undef is patched to rename it again
# (sdl2-thread-rename.patch).
#   scripts/web/rename_sdl2.sh SDL2_SOURCE_DIR > sdl2_rename.h
set -euo pipefail
echo "/* SDL2's API as SDL2_*: made by scripts/web/rename_sdl2.sh */"
echo "#define SDL2_API_RENAMED 1"
sed -n 's/^SDL_DYNAPI_PROC([^,]*,SDL_\([A-Za-z0-9_]*\),.*/#define SDL_\1 SDL2_\1/p' \
  "$1/src/dynapi/SDL_dynapi_procs.h" | sort -u
