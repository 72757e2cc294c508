#!/usr/bin/env bash
# Runs the benchmarks (ten repetitions, aggregates only) and the memory probe, one fresh
# process per memory figure, from a built bench directory; results also go to
# BUILD_DIR/bench_results/.
#
#   bench/run.sh BUILD_DIR [more Google Benchmark flags, e.g. --benchmark_filter=Formula]
set -euo pipefail
build=${1:?usage: bench/run.sh BUILD_DIR [benchmark flags]}
shift
export QT_QPA_PLATFORM=offscreen
out="$build/bench_results"
mkdir -p "$out"

echo "# $(date '+%Y-%m-%d %H:%M %Z'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/tarvenkolm_bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2 --benchmark_out="$out/timings.json" --benchmark_out_format=json "$@" |
  tee "$out/timings.txt"
LC_ALL=C awk '$1 == "Startup_FirstFrame/both_in_turn/manual_time_median" {
       for (i = 1; i <= NF; ++i) if ($i ~ /^trainer_over_bare=/) { split($i, kv, "="); ratio = kv[2] }
     }
     END { if (ratio > 0) printf "start-up: trainer / bare window, in turn = %.3f (goal <= 1.15)\n", ratio }' \
  "$out/timings.txt"

probe="$build/bench/tarvenkolm_memory"
{
  for run in 1 2 3 4 5; do
    "$probe" bare
    "$probe" trainer
  done
  "$probe" cycles 10000
} 2>/dev/null | tee "$out/memory.txt" | grep -E '^(mode|first_frame|after_10|rss_|hwm)' | paste -sd' ' |
  sed 's/ mode=/\nmode=/g'
median_of() {  # median of the values of one key in the output of one probe mode
  awk -F= -v mode="$1" -v key="$2" '$1 == "mode" { m = $2 } m == mode && $1 == key { print $2 }' \
    "$out/memory.txt" | LC_ALL=C sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
bare=$(median_of bare first_frame_hwm_kib)
trainer=$(median_of trainer first_frame_hwm_kib)
echo "peak resident at the first frame, median of 5: bare window ${bare} KiB, trainer ${trainer} KiB," \
  "ratio $(LC_ALL=C awk -v t="$trainer" -v b="$bare" 'BEGIN { printf "%.3f", t / b }') (goal <= 1.2)"
echo "cold start to first frame (from the probe's start), median of 5: bare window" \
  "$(median_of bare first_frame_us) us, trainer $(median_of trainer first_frame_us) us"
echo "resident growth from cycle 10 to cycle 10000: $(median_of cycles rss_growth_kib) KiB (goal < 1024)"
