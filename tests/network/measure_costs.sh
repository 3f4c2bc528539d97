#!/bin/bash
# Measures what docs/network.md's scale figures are made of: the time and the files of one
# baseline-day (merge, dovra, report) at 30 s and at 1 s, and the throughput of the local
# executor with -j 1, 2 and 4 on a batch of 30-s baseline-days. Use an optimised build.
#
#   tests/network/measure_costs.sh BUILD_DIR [SCRATCH_DIR] [JOBS]
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(cd "${1:?usage: measure_costs.sh BUILD_DIR [SCRATCH_DIR] [JOBS]}" && pwd)
scratch=${2:-$(mktemp -d /tmp/dovra-costs-XXXXXX)}
batch=${3:-24}
mkdir -p "$scratch"
cd "$scratch"

seconds() {  # seconds of a command, best of three, its output discarded
  local best=
  for _ in 1 2 3; do
    local begin end
    begin=$(date +%s.%N)
    "$@" > /dev/null 2>&1
    end=$(date +%s.%N)
    best=$(python3 -c "b = '$best'; t = $end - $begin; print(f'{min(t, float(b)) if b else t:.3f}')")
  done
  echo "$best"
}

for interval in 30 1; do
  day=day$interval
  rm -rf "$day"
  mkdir -p "$day/sim" "$day/job"
  "$bin/dovra-sim" --start 0 --span $((86400 - interval)) --interval "$interval" --rinex 2 --name1 BASE \
    --name2 ROV1 "$day/sim" > /dev/null
  base=$(ls "$scratch/$day"/sim/base*.24o)
  rover=$(ls "$scratch/$day"/sim/rov1*.24o)
  merge=$(cd "$day/job" && seconds "$bin/dovra-merge" --orbit ../sim/orbit.sp3 "$base" "$rover")
  dovra=$(cd "$day/job" && seconds "$bin/dovra")
  report=$(cd "$day/job" && seconds "$bin/dovra-report" --csv report.csv --svg report.svg)
  (cd "$day/job" && "$bin/dovra-report" --csv report.csv --svg report.svg > report.txt)
  echo "interval $interval s: $(wc -l < "$day/job/dovra.out") epochs solved;" \
    "merge $merge s, dovra $dovra s, report $report s"
  (cd "$day" && du -b sim/base*.24o sim/rov1*.24o sim/orbit.sp3 job/tarsel.out job/orbit.sp3 \
    job/dovra.out job/dovra.lst job/report.txt job/report.csv job/report.svg)
  gzip -9 -c "$rover" | wc -c | sed 's/^/  rover RINEX gzip -9 bytes: /'
done

# Throughput: a batch of 30-s baseline-days (the same day's files under different job names).
if command -v snakemake > /dev/null; then
  printf 'job\tbase\trover\torbit\n' > batch.tsv
  for i in $(seq "$batch"); do
    printf 'b%03d\t%s\t%s\t%s\n' "$i" "$(ls "$scratch"/day30/sim/base*.24o)" \
      "$(ls "$scratch"/day30/sim/rov1*.24o)" "$scratch/day30/sim/orbit.sp3" >> batch.tsv
  done
  for cores in 1 2 4; do
    rm -rf "batch$cores"
    mkdir "batch$cores"
    begin=$(date +%s.%N)
    snakemake -s "$source_dir/workflow/Snakefile" -d "batch$cores" --cores "$cores" \
      --config jobs="$scratch/batch.tsv" bindir="$bin" plot=false > "batch$cores.log" 2>&1
    end=$(date +%s.%N)
    python3 -c "t = $end - $begin; print(f'-j $cores: $batch baseline-days in {t:.1f} s,' \
      f' {t / $batch:.2f} s each, {3600 * $batch / t:.0f} per hour')"
  done
fi
