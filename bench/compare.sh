#!/usr/bin/env bash
# Plain-word searches with mizwar-cli and with ripgrep over the same text: the standard
# orthography without marks (rendering 6), exported one verse per line. For each word both must
# find the same number of verses; the script prints their times and the ratio.
#
# mizwar-cli builds the whole corpus in memory before it searches, so its start-up (corpus ready)
# is measured on its own and taken off, leaving the search itself to compare.
#
#   bench/compare.sh [path/to/mizwar-cli] [runs per query]
set -euo pipefail

cli=${1:-build-rel/cli/mizwar-cli}
runs=${2:-5}
command -v rg >/dev/null || { echo "ripgrep (rg) is needed: apt-get install ripgrep" >&2; exit 2; }
[ -x "$cli" ] || { echo "no mizwar-cli at $cli (build it first, or give its path)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
text="$work/verses.txt"
"$cli" verse 1:1-114:6 --rendering 6 >"$text"
lines=$(wc -l <"$text")
[ "$lines" -eq 6236 ] || { echo "the export has $lines lines, not 6236" >&2; exit 1; }

# Milliseconds of the best of $runs runs of a command (its output thrown away).
best_ms() {
    local best=""
    for _ in $(seq "$runs"); do
        local start end ms
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    printf '%d.%03d' $((best / 1000)) $((best % 1000))
}

startup=$(best_ms "$cli" verse 1:1 --rendering 6)
echo "mizwar-cli start-up (corpus ready): $startup ms (best of $runs)"
printf '%-10s %8s %12s %12s %12s %8s\n' query verses "mizwar ms" "search ms" "rg ms" ratio

status=0
for word in الله قال موسى الكتاب يوم الذين رب الأرض السماء نور; do
    ours=$("$cli" search "$word" --rendering 6 | grep -c '^[0-9]' || true)
    theirs=$(rg -c -- "$word" "$text" || echo 0)
    if [ "$ours" != "$theirs" ]; then
        echo "$word: mizwar-cli found $ours verses, rg $theirs" >&2
        status=1
    fi
    total=$(best_ms "$cli" search "$word" --rendering 6)
    rgms=$(best_ms rg -c -- "$word" "$text")
    awk -v w="$word" -v n="$ours" -v t="$total" -v s="$startup" -v r="$rgms" 'BEGIN {
        search = t - s; if (search < 0) search = 0
        printf "%-10s %8d %12.3f %12.3f %12.3f %8.2f\n", w, n, t, search, r, (r > 0 ? search / r : 0)
    }'
done
exit $status
