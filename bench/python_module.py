"""How fast the Python module is, beside the engine: building mizwar.Quran() once, and
q.search("الله") against the engine's own time for the same search (the "search" line of
mizwar-cli search --timing). The best of several runs of each, in milliseconds; measured, not
asserted.

Usage: MIZWAR_BUILD=build/release scripts/python bench/python_module.py [RUNS]
"""

import os
import subprocess
import sys
import time

import mizwar

QUERY = "الله"
RENDERING = 6


def best(runs, work):
    times = []
    for _ in range(runs):
        started = time.perf_counter()
        work()
        times.append((time.perf_counter() - started) * 1000)
    return min(times)


def engine_search_ms(cli, runs):
    times = []
    for _ in range(runs):
        done = subprocess.run([cli, "search", QUERY, "--rendering", str(RENDERING), "--timing"],
                              capture_output=True, text=True, check=True)
        for line in done.stderr.splitlines():
            if line.startswith("search\t"):
                times.append(float(line.split("\t")[1].split()[0]))
    return min(times)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    build = os.environ.get("MIZWAR_BUILD", "build/asan")
    cli = os.path.join(build, "cli", "mizwar-cli")

    build_ms = best(runs, lambda: mizwar.Quran(rendering=RENDERING))
    q = mizwar.Quran(rendering=RENDERING)
    python_ms = best(runs, lambda: q.search(QUERY))
    engine_ms = engine_search_ms(cli, runs)
    print(f"Quran(rendering={RENDERING})\t{build_ms:.1f} ms")
    print(f"q.search({QUERY!r})\t{python_ms:.1f} ms")
    print(f"engine search\t{engine_ms:.1f} ms")
    print(f"ratio\t{python_ms / engine_ms:.2f}")


if __name__ == "__main__":
    main()
