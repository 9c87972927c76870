#!/usr/bin/env bash
# Checks that every C++ file of the sources, tests, benchmarks and fuzz targets is formatted
# as .clang-format says; lists the files that are not. `clang-format -i FILE` fixes one.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort |
  xargs clang-format --dry-run --Werror
echo "format: clean"
