#!/usr/bin/env bash
# Runs the fuzz targets built in the given build directory.
#
#   fuzz/run.sh BUILD            bounded, for CI: 200000 inputs per target from a fixed seed;
#                                new inputs go to a scratch directory and are dropped
#   fuzz/run.sh BUILD SECONDS    SECONDS per target; what it learns is kept in
#                                BUILD/fuzz-corpus, so the next long run starts from there
#
# Any crash, sanitizer report, leak, or input taking over a second fails the run; the input
# is saved in BUILD/fuzz-artifacts. Replay it with BUILD/fuzz/fuzz_<target> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: fuzz/run.sh BUILD [SECONDS]}
seconds=${2:-}
mkdir -p "$build/fuzz-artifacts"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
options=(-timeout=1 -detect_leaks=1 -max_len=4096 -rss_limit_mb=2048 -print_final_stats=1)

for target in formula answer; do
  binary=$build/fuzz/fuzz_$target
  common=("${options[@]}" -dict="fuzz/$target.dict" -artifact_prefix="$build/fuzz-artifacts/$target-")
  echo "== fuzz_$target"
  if [ -z "$seconds" ]; then
    mkdir "$scratch/$target"
    "$binary" "${common[@]}" -runs=200000 -seed=1 -verbosity=0 "$scratch/$target" \
      "fuzz/corpus/$target"
  else
    mkdir -p "$build/fuzz-corpus/$target"
    "$binary" "${common[@]}" -max_total_time="$seconds" "$build/fuzz-corpus/$target" \
      "fuzz/corpus/$target"
  fi
done
