#!/bin/bash
# The network workflow through Slurm on this machine: brings up munged, slurmctld and slurmd on
# localhost with their configuration, state, key and socket in a scratch directory, runs the
# same network and checks as the local test through workflow/profiles/slurm, one job a task
# and then JOBS_PER_TASK jobs a task (--group-components; default 4), then the network's
# chunk tables (dovra-jobs --chunk-size 3) as a Slurm array, each chunk's results compared
# byte for byte with the first form's; a moving network's series grouped and chunked
# (series_test.py); and stops the three daemons by their process ids.
# Needs root (munged and slurmd as root), Debian's slurm-wlm, munge and snakemake.
#
#   tests/network/slurm_test.sh BUILD_DIR [SCRATCH_DIR [JOBS_PER_TASK]]
#
# Exit status 0 when every check passed, 1 when one failed, 77 when a package is missing.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(cd "${1:?usage: slurm_test.sh BUILD_DIR [SCRATCH_DIR]}" && pwd)
scratch=${2:-}
keep_scratch=yes
if [ -z "$scratch" ]; then
  scratch=$(mktemp -d /tmp/dovra-slurm-XXXXXX)
  keep_scratch=no
fi
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)

for program in munged slurmctld slurmd sbatch scontrol sinfo snakemake; do
  if ! command -v "$program" > /dev/null; then
    echo "$program not found (Debian: apt-get install slurm-wlm munge snakemake): skipped"
    exit 77
  fi
done
if [ "$(id -u)" != 0 ]; then
  echo "slurmd and munged are started as root here: run as root; skipped"
  exit 77
fi

begin=$(date +%s.%N)
munge_dir=$scratch/munge
slurm_dir=$scratch/slurm
mkdir -p "$munge_dir" "$slurm_dir/state" "$slurm_dir/spool" "$slurm_dir/log"
chmod 700 "$munge_dir"

# Two free ports on the loopback interface for the controller and the node.
read -r controller_port node_port < <(python3 - <<'EOF'
import socket
sockets = [socket.socket() for _ in range(2)]
for s in sockets:
    s.bind(("127.0.0.1", 0))
print(*(s.getsockname()[1] for s in sockets))
EOF
)

pids=()
stop_daemons() {
  # The daemons started here, by their process ids, newest first; then wait for them to go.
  for pid_file in "$slurm_dir/slurmd.pid" "$slurm_dir/slurmctld.pid" "$munge_dir/munged.pid"; do
    if [ -s "$pid_file" ]; then
      pid=$(cat "$pid_file")
      kill "$pid" 2> /dev/null || true
      for _ in $(seq 50); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
    fi
  done
}
trap stop_daemons EXIT

# munge: its own key, socket, pid, seed and log files.
dd if=/dev/urandom of="$munge_dir/munge.key" bs=1024 count=1 status=none
chmod 400 "$munge_dir/munge.key"
munged --force --key-file="$munge_dir/munge.key" --socket="$munge_dir/munge.socket" \
  --pid-file="$munge_dir/munged.pid" --log-file="$munge_dir/munged.log" \
  --seed-file="$munge_dir/munged.seed"

node=$(hostname -s)
cpus=$(nproc)
memory=$(awk '/MemTotal/ { print int($2 / 1024 / 2) }' /proc/meminfo)
export SLURM_CONF=$slurm_dir/slurm.conf
cat > "$SLURM_CONF" <<EOF
ClusterName=dovra-test
SlurmctldHost=$node(127.0.0.1)
SlurmctldPort=$controller_port
SlurmdPort=$node_port
AuthType=auth/munge
AuthInfo=socket=$munge_dir/munge.socket
CredType=cred/munge
SlurmUser=root
SlurmdUser=root
StateSaveLocation=$slurm_dir/state
SlurmdSpoolDir=$slurm_dir/spool
SlurmctldPidFile=$slurm_dir/slurmctld.pid
SlurmdPidFile=$slurm_dir/slurmd.pid
SlurmctldLogFile=$slurm_dir/log/slurmctld.log
SlurmdLogFile=$slurm_dir/log/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core_Memory
SchedulerType=sched/backfill
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
ReturnToService=2
MinJobAge=600
SlurmctldTimeout=30
SlurmdTimeout=30
NodeName=$node NodeAddr=127.0.0.1 CPUs=$cpus RealMemory=$memory State=UNKNOWN
PartitionName=test Nodes=$node Default=YES MaxTime=INFINITE State=UP
EOF

slurmctld -f "$SLURM_CONF"
slurmd -f "$SLURM_CONF"
for _ in $(seq 100); do
  state=$(sinfo -h -o %t 2> /dev/null || true)
  [ "$state" = idle ] && break
  sleep 0.2
done
if [ "$state" != idle ]; then
  echo "the Slurm node did not come up (state '$state'); logs in $slurm_dir/log"
  exit 1
fi
up=$(date +%s.%N)
echo "Slurm up on $node in $(python3 -c "print(f'{$up - $begin:.1f}')") s: controller port $controller_port, node port $node_port"

# One sbatch job by hand first: the batch system itself works.
job=$(sbatch --parsable --output="$scratch/hello.log" --wrap "echo hello from \$SLURM_JOB_ID")
for _ in $(seq 100); do [ -s "$scratch/hello.log" ] && break; sleep 0.1; done
grep -q "hello from $job" "$scratch/hello.log"

# The workflow's runs, each form bounded in time so that the daemons are always stopped here.
status=0
for form in single grouped; do
  echo "== $form"
  group=()
  [ $form = grouped ] && group=(--group "${3:-4}")
  form_begin=$(date +%s.%N)
  timeout 300 python3 "$source_dir/tests/network/network_test.py" --bindir "$build_dir" \
    --workflow "$source_dir/workflow" --profile "$source_dir/workflow/profiles/slurm" \
    --keep "$scratch/$form" "${group[@]}" || status=$?
  form_end=$(date +%s.%N)
  echo "$form: $(ls "$scratch/$form/slurm-logs"/*.log 2> /dev/null | wc -l) Slurm tasks," \
    "$(python3 -c "print(f'{$form_end - $form_begin:.1f}')") s"
  # Every task, a group of jobs too, asks for one core, one job's memory and a minute a job.
  python3 "$source_dir/tests/network/check_submissions.py" \
    "$scratch/$form/slurm-logs/submitted.txt" || status=$?
done

# Chunk tables of the same network (its broken file repaired by the runs above; one file
# missing), run as a Slurm array of one task a chunk.
echo "== chunked"
chunked=$scratch/chunked
rm -rf "$chunked"
form_begin=$(date +%s.%N)
python3 "$source_dir/workflow/dovra-jobs" --base BASE --rovers ROV1,ROV2,ROV3,ROV4 \
  --first 2024-03-10 --last 2024-03-11 --data "$scratch/single/data" --orbit 'sim{doy}.sp3' \
  --chunk-size 3 -o "$chunked" 2> /dev/null
XDG_CACHE_HOME=$chunked/cache timeout 300 sbatch --wait --quiet "$chunked/run-chunks.sbatch" \
  "bindir=$build_dir" || status=$?
python3 "$source_dir/tests/network/compare_chunks.py" "$scratch/single" "$chunked" || status=$?
form_end=$(date +%s.%N)
echo "chunked: $(python3 -c "print(f'{$form_end - $form_begin:.1f}')") s"
# The moving network of series_test.py (5 rovers, 25 days each) in groups of 25 jobs a task,
# its velocities checked there; then its chunk tables, one rover (25 jobs) a chunk, as a Slurm
# array: each chunk's series must be the grouped run's, byte for byte.
echo "== series, grouped"
form_begin=$(date +%s.%N)
timeout 600 python3 "$source_dir/tests/network/series_test.py" --bindir "$build_dir" \
  --workflow "$source_dir/workflow" --profile "$source_dir/workflow/profiles/slurm" \
  --keep "$scratch/series" --group 25 || status=$?
form_end=$(date +%s.%N)
echo "series, grouped: $(ls "$scratch/series/slurm-logs"/*.log 2> /dev/null | wc -l) Slurm" \
  "tasks, $(python3 -c "print(f'{$form_end - $form_begin:.1f}')") s"
echo "== series, chunked"
series_chunks=$scratch/series-chunks
rm -rf "$series_chunks"
form_begin=$(date +%s.%N)
python3 "$source_dir/workflow/dovra-jobs" --base BASE --rovers ROV1,ROV2,ROV3,ROV4,ROV5 \
  --first 2024-01-15 --last 2026-01-15 --data "$scratch/series/data" \
  --orbit 'sim{yyyy}{doy}.sp3' --missing skip --stations "$scratch/series/stations.txt" \
  --chunk-size 25 -o "$series_chunks" 2> /dev/null
XDG_CACHE_HOME=$series_chunks/cache timeout 600 sbatch --wait --quiet \
  "$series_chunks/run-chunks.sbatch" "bindir=$build_dir" plot=false || status=$?
for station in rov1 rov2 rov3 rov4 rov5; do
  for suffix in trend.txt series.csv; do
    cmp "$scratch/series/series/$station.$suffix" \
      "$series_chunks"/chunk-000*/series/"$station.$suffix" || status=1
  done
done
form_end=$(date +%s.%N)
echo "series, chunked: $(ls -d "$series_chunks"/chunk-* | wc -l) array tasks," \
  "$(python3 -c "print(f'{$form_end - $form_begin:.1f}')") s"

# With DOVRA_SLURM_MEASURE=N: the cost of N baseline-days (one simulated day's files under N
# job names, plot=false) in each form: one job a task, 30 jobs a group, chunks of 30.
if [ -n "${DOVRA_SLURM_MEASURE:-}" ] && [ $status = 0 ]; then
  measure=$scratch/measure
  rm -rf "$measure"
  mkdir -p "$measure"
  data=$scratch/single/data
  printf 'job\tbase\trover\torbit\n' > "$measure/jobs.tsv"
  for i in $(seq "$DOVRA_SLURM_MEASURE"); do
    printf 'm%04d\t%s\t%s\t%s\n' "$i" "$data/base0700.24o" "$data/rov10700.24o" \
      "$data/sim070.sp3" >> "$measure/jobs.tsv"
  done
  seconds() { python3 -c "import sys; print(f'{float(sys.argv[2]) - float(sys.argv[1]):.1f}')" "$@"; }
  for form in single grouped; do
    mkdir -p "$measure/$form"
    extra=()
    [ $form = grouped ] && extra=(--group-components baseline=30)
    form_begin=$(date +%s.%N)
    (cd "$measure/$form" && timeout 900 snakemake -s "$source_dir/workflow/Snakefile" \
      --profile "$source_dir/workflow/profiles/slurm" "${extra[@]}" \
      --config "jobs=$measure/jobs.tsv" "bindir=$build_dir" plot=false > run.log 2>&1) || status=$?
    echo "measured, $form: $DOVRA_SLURM_MEASURE jobs in $(seconds "$form_begin" "$(date +%s.%N)") s"
  done
  python3 - "$measure/jobs.tsv" "$measure/chunks" <<'PY'
import os, sys
lines = open(sys.argv[1]).read().splitlines()
for number, start in enumerate(range(1, len(lines), 30), start=1):
    os.makedirs(f"{sys.argv[2]}/chunk-{number:04d}")
    with open(f"{sys.argv[2]}/chunk-{number:04d}/jobs.tsv", "w") as table:
        table.write("\n".join([lines[0]] + lines[start:start + 30]) + "\n")
PY
  chunks=$(ls -d "$measure/chunks"/chunk-* | wc -l)
  form_begin=$(date +%s.%N)
  timeout 900 sbatch --wait --quiet --array=1-"$chunks" --cpus-per-task=1 --mem=500M \
    --output="$measure/chunks/%a.log" --wrap "c=\$(printf '$measure/chunks/chunk-%04d' \
    \$SLURM_ARRAY_TASK_ID); snakemake -s '$source_dir/workflow/Snakefile' -d \$c --cores 1 \
    --config jobs=\$c/jobs.tsv bindir='$build_dir' plot=false" || status=$?
  echo "measured, chunked: $DOVRA_SLURM_MEASURE jobs in $(seconds "$form_begin" "$(date +%s.%N)") s"
fi

end=$(date +%s.%N)
echo "total $(python3 -c "print(f'{$end - $begin:.1f}')") s"
if [ $status = 0 ] && [ $keep_scratch = no ]; then
  stop_daemons
  rm -rf "$scratch"
fi
exit $status
