#!/usr/bin/env bash
# Plain-word searches with mizwar-cli and with ripgrep over the same text: the standard
# orthography without marks (rendering 6), exported one verse per line. For each word both must
# find the same number of verses; the script prints their times and the ratio.
#
# mizwar-cli builds the whole corpus in memory before it searches. Its start-up (corpus ready) and
# the search itself are timed inside the process (`search --timing`) and shown apart; rg's time is
# its whole process on the exported file. Each time is the best of several runs.
#
#   bench/compare.sh [path/to/mizwar-cli] [runs per query]
set -euo pipefail

cli=${1:-build/release/cli/mizwar-cli}
runs=${2:-5}
command -v rg >/dev/null || { echo "ripgrep (rg) is needed: apt-get install ripgrep" >&2; exit 2; }
[ -x "$cli" ] || { echo "no mizwar-cli at $cli (build it first, or give its path)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
text="$work/verses.txt"
"$cli" verse 1:1-114:6 --rendering 6 >"$text"
lines=$(wc -l <"$text")
[ "$lines" -eq 6236 ] || { echo "the export has $lines lines, not 6236" >&2; exit 1; }

# The smallest of a column of numbers.
smallest() { sort -g | head -n 1; }

# Milliseconds of the best of $runs whole-process runs of a command (its output thrown away).
process_ms() {
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        awk -v ns=$((end - start)) 'BEGIN { printf "%.3f\n", ns / 1e6 }'
    done | smallest
}

# "startup search" milliseconds, each the best of $runs runs of `mizwar-cli search --timing`.
mizwar_ms() {
    local word=$1 times
    times=$(for _ in $(seq "$runs"); do
        "$cli" search "$word" --rendering 6 --timing 2>&1 >/dev/null |
            awk -F'\t' '{ sub(/ ms/, "", $2); v[$1] = $2 } END { print v["corpus ready"], v["search"] }'
    done)
    echo "$(cut -d' ' -f1 <<<"$times" | smallest) $(cut -d' ' -f2 <<<"$times" | smallest)"
}

printf '%8s %12s %10s %10s %8s  %s\n' verses "start-up ms" "search ms" "rg ms" ratio query
status=0
for word in الله قال موسى الكتاب يوم الذين رب الأرض السماء نور; do
    ours=$("$cli" search "$word" --rendering 6 | grep -c '^[0-9]' || true)
    theirs=$(rg -c -- "$word" "$text" || echo 0)
    if [ "$ours" != "$theirs" ]; then
        echo "$word: mizwar-cli found $ours verses, rg $theirs" >&2
        status=1
    fi
    read -r startup search < <(mizwar_ms "$word")
    rgms=$(process_ms rg -c -- "$word" "$text")
    awk -v w="$word" -v n="$ours" -v u="$startup" -v s="$search" -v r="$rgms" 'BEGIN {
        printf "%8d %12.1f %10.3f %10.3f %8.2f  %s\n", n, u, s, r, (r > 0 ? s / r : 0), w
    }'
done
exit $status
