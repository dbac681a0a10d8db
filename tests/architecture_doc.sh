#!/usr/bin/env bash
# Every file and directory that docs/architecture.md names in backquotes
# (a path with a '/', no placeholder) exists in the source tree, so the map
# stays true when files move.
#   tests/architecture_doc.sh SOURCE_DIR
set -euo pipefail
cd "$1"
doc=docs/architecture.md
missing=0
while IFS= read -r path; do
  case "$path" in *'<'* | *'*'* | *' '*) continue ;; esac
  if [ ! -e "$path" ]; then
    echo "$doc names $path, which does not exist" >&2
    missing=$((missing + 1))
  fi
done < <(grep -o '`[^`]*`' "$doc" | tr -d '`' | grep '/' | grep -v '^<qel/' | sort -u)
[ "$missing" -eq 0 ] || exit 1
echo "every path $doc names exists"
