#!/bin/sh
# Runs every fuzz target of a SUITE_FUZZ build for FUZZ_SECONDS (default 60) each, then merges
# what it found into the committed corpus, minimised: inputs with names of their own (edge cases,
# past findings) always stay; the fuzzer's own (named by their SHA-1) are replaced by the fewest
# that reach the same code, so that the replay in the tests stays quick. Findings are saved in fuzz/findings/ and make the run fail; a fixed
# finding goes into the corpus under a name of its own.
# Usage: fuzz/run.sh BUILD_DIR/fuzz [target ...]
set -u
bin=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
seconds=${FUZZ_SECONDS:-60}
targets=${*:-$(cd "$here/corpus" && ls)}
mkdir -p "$here/findings"
# Leaks are findings too.
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
# The largest input of each target: what its files really hold. An archive of 5000 weeks is
# 250 KB; Tomvik's keys reach 30001 lines of 20 numbers (1.9 MB), the coverage windows' keys the
# same; the triplet store is 52 KB beside its archive.
max_len() {
  case "$1" in
    archive|druvan|drawfiles|textfile|listfile) echo 262144 ;;
    triplets) echo 327680 ;;
    tomvik|coverage) echo 2097152 ;;
    userfiles) echo 262144 ;;
    *) echo 4096 ;;
  esac
}
# The targets write their files into a scratch folder for every input: keep it in memory.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
failed=""
for t in $targets; do
  corpus="$here/corpus/$t"
  scratch=$(mktemp -d)
  echo "== fuzz_$t for ${seconds}s"
  len=$(max_len "$t")
  if ! "$bin/fuzz_$t" -max_total_time="$seconds" -max_len="$len" -timeout=20 -rss_limit_mb=2048 \
      -artifact_prefix="$here/findings/$t-" -print_final_stats=1 "$scratch" "$corpus" \
      >"$here/findings/$t.log" 2>&1; then
    failed="$failed $t"
    grep -E "runtime error|property failed|ERROR: " "$here/findings/$t.log" | head -n 5
  fi
  grep -E "^#[0-9]+.*DONE" "$here/findings/$t.log" | tail -n 1
  minimal=$(mktemp -d)
  # Edges alone decide what stays (no hit counts), which keeps the corpus to a few dozen inputs.
  if "$bin/fuzz_$t" -merge=1 -use_counters=0 -max_len="$len" -timeout=20 \
      -artifact_prefix="$here/findings/$t-" \
      "$minimal" "$corpus" "$scratch" >"$here/findings/$t-merge.log" 2>&1; then
    named=""
    for f in "$corpus"/*; do
      if basename "$f" | grep -Eqx '[0-9a-f]{40}'; then
        rm -f "$f"
      else
        named="$named $(sha1sum <"$f" | cut -c1-40)"
      fi
    done
    for f in "$minimal"/*; do
      [ -f "$f" ] || continue
      echo "$named" | grep -q "$(basename "$f")" || cp "$f" "$corpus/"
    done
  fi
  echo "   corpus: $(ls "$corpus" | wc -l) inputs"
  rm -rf "$scratch" "$minimal"
done
if [ -n "$failed" ]; then
  echo "fuzz findings in:$failed (see fuzz/findings/)"
  exit 1
fi
echo "no findings"
