#!/usr/bin/env python3
"""Where a build's time goes, and what a run costs.

  tools/build-cost.py [BUILD_DIR] [--top N]
      Reads BUILD_DIR/.ninja_log (default ./build) and prints the costliest steps and the sums
      by kind (test objects, product objects, links, precompiled headers, third-party, ...).
      Step durations are wall times under the build's parallelism: on a loaded machine they
      include waiting, so compare sums of builds run with the same -j.

  tools/build-cost.py run -- COMMAND [ARGS...]
      Runs COMMAND and prints its wall time and the CPU seconds (user + system) of it and all
      its children, e.g. `tools/build-cost.py run -- taskset -c 0,1 .ci/run`.
"""
import os
import resource
import subprocess
import sys
import time

THIRD_PARTY = ("googletest/", "third_party/", "platform/sqlite/", "StyleAttrParser", "antlr")


def kind_of(output):
    if any(mark in output for mark in THIRD_PARTY):
        return "third-party"
    if output.endswith(".gch"):
        return "precompiled headers"
    if output.endswith((".dll", ".exe")):
        return "links"
    if output.endswith(".obj"):
        return "test objects" if output.startswith("tests/") else "product objects"
    if output.endswith(".res"):
        return "resources"
    return "other"


def read_log(path):
    """The last entry of every output: ninja appends a line per step and run."""
    steps = {}
    with open(path) as log:
        for line in log:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 4:
                continue
            start, end, output = int(fields[0]), int(fields[1]), fields[3]
            steps[output] = (end - start) / 1000.0
    return steps


def report(build_dir, top):
    steps = read_log(os.path.join(build_dir, ".ninja_log"))
    if not steps:
        sys.exit("no steps in %s/.ninja_log" % build_dir)
    print("Costliest %d of %d steps (seconds):" % (min(top, len(steps)), len(steps)))
    for output, seconds in sorted(steps.items(), key=lambda item: -item[1])[:top]:
        print("%8.1f  %s" % (seconds, output))
    sums = {}
    for output, seconds in steps.items():
        count, total = sums.get(kind_of(output), (0, 0.0))
        sums[kind_of(output)] = (count + 1, total + seconds)
    print("\n%-20s %6s %9s %9s" % ("kind", "steps", "seconds", "per step"))
    for kind, (count, total) in sorted(sums.items(), key=lambda item: -item[1][1]):
        print("%-20s %6d %9.0f %9.1f" % (kind, count, total, total / count))
    print("%-20s %6d %9.0f" % ("all", len(steps), sum(steps.values())))


def run(command):
    began = time.monotonic()
    rc = subprocess.call(command)
    wall = time.monotonic() - began
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    print("\nwall %d:%02d  user %.0f s  system %.0f s  CPU %.0f s  exit %d" % (
        wall // 60, wall % 60, usage.ru_utime, usage.ru_stime, usage.ru_utime + usage.ru_stime, rc),
        file=sys.stderr)
    return rc


def main(args):
    if args and args[0] == "run":
        command = args[2:] if len(args) > 1 and args[1] == "--" else args[1:]
        if not command:
            sys.exit(__doc__)
        return run(command)
    top = 25
    if "--top" in args:
        at = args.index("--top")
        top = int(args[at + 1])
        del args[at:at + 2]
    report(args[0] if args else "build", top)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
