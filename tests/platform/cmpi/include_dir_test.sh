#!/usr/bin/env bash
# include_dir_test.sh SOURCE_DIR
#
# With ZOT_CMPI_INCLUDE_DIR the wrapper compiles, and against the headers in that directory. A copy of our own
# declarations stands in for the standard's.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$1/platform/cmpi/declarations" "$scratch/standard"

cmake -S "$1" -B "$scratch/build" -G Ninja -DZOT_CMPI_INCLUDE_DIR="$scratch/standard"
cmake --build "$scratch/build" --target cmpicpp

ninja -C "$scratch/build" -t deps | grep -o '[^ ].*/cmpi[df]t\.h$' | sort -u |
    diff - <(printf '%s\n' "$scratch"/standard/cmpi{dt,ft}.h)
