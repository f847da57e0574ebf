#!/usr/bin/env bash
# Formats the C++ sources with the project's .clang-format, or with --check only lists the files
# whose layout differs from it and fails when there are any (for CI).
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -d '' files < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ "${1:-}" = "--check" ]; then
  # One clang-format run for all files; each file that differs is named in its warnings.
  report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1 >/dev/null || true)
  mapfile -t unformatted < <(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
  if [ -n "$report" ] && [ ${#unformatted[@]} -eq 0 ]; then
    printf '%s\n' "$report" >&2 # clang-format failed for another reason
    exit 1
  fi
  if [ ${#unformatted[@]} -gt 0 ]; then
    echo "format-check: these files differ from .clang-format (run 'make format'):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
  fi
  echo "format-check: ${#files[@]} files follow .clang-format"
else
  clang-format -i "${files[@]}"
fi
