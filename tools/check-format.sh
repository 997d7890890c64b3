#!/usr/bin/env bash
# Checks that every C++ source of src/, tests/, tools/ and bench/ is laid out as .clang-format
# says; any file that clang-format would change fails the run and is named.
#   tools/check-format.sh          check
#   tools/check-format.sh --fix    reformat in place
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
mapfile -t files < <(git ls-files 'src/*' 'tests/*' 'tools/*' 'bench/*' | grep -E '\.(cpp|h)$')
if [ "${1:-}" = --fix ]; then
  "$format" -i "${files[@]}"
  exit 0
fi
"$format" --dry-run --Werror "${files[@]}"
echo "check-format: ${#files[@]} files laid out as .clang-format says"
