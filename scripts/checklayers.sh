#!/usr/bin/env bash
# The layers of CONTRIBUTING.md, as the includes follow them: a file under
# src/ includes only its own folder and the folders its folder's line below
# names, each a layer under it. Prints every include that reaches further
# and fails when there is one. Run by CTest as test_layers.
#   bash scripts/checklayers.sh [source root]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# folder: the folders its files may include, besides its own.
allowed() {
  case $1 in
    core) echo "" ;;
    io) echo "core" ;;
    cli) echo "core io" ;;
    ui/shell) echo "core io" ;;
    ui/widgets) echo "core io ui/shell" ;;
    ui/help) echo "core io ui/shell ui/widgets" ;;
    ui/print) echo "core io ui/shell ui/widgets ui/help" ;;
    ui/windows) echo "core io ui/shell ui/widgets ui/help ui/print" ;;
    ui/app) echo "core io ui/shell ui/widgets ui/help ui/print ui/windows" ;;
    *) return 1 ;;
  esac
}

status=0
# One pass over every quoted include: file:line:text.
while IFS= read -r hit; do
  file=${hit%%:*}
  text=${hit#*:*:}
  folder=${file#src/}
  folder=${folder%/*}
  target=${text#*\"}
  target=${target%%\"*}
  [[ $target == */* ]] || continue  # a header beside the file, by its bare name
  target=${target%/*}
  [ "$target" = "$folder" ] && continue
  if ! may=$(allowed "$folder"); then
    echo "$file: folder $folder is in no layer (add it to scripts/checklayers.sh and CONTRIBUTING.md)"
    status=1
  elif [[ " $may " != *" $target "* ]]; then
    echo "$file: includes $target, which is not below $folder: $text"
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src --include='*.cpp' --include='*.h' |
         grep -v '^src/main\.cpp:')
exit $status
