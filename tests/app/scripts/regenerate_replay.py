#!/usr/bin/env python3
"""Makes a seeded replay script playable again after a change of behaviour
moved its random draws. The script is run; where a command fails (a `place`
whose cell no longer fits, a `turn` with no pair waiting, a `click` on a
button that is not there), that command is mended and the run starts again:
a `place I J` takes the first cell in reading order where the waiting piece
fits, anything else is dropped. Then record the output anew with
NUMBLOOM_REPLAY_UPDATE=1 and review the difference.

Usage: regenerate_replay.py PROGRAM SCRIPT.nbs
"""
import os
import re
import subprocess
import sys
import tempfile


def run(program, options, lines):
    """Runs the lines; returns the 1-based number of the failing line or 0."""
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "script.nbs")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        done = subprocess.run([program, "--headless", "--data-dir", os.path.join(data, "d")]
                              + options + ["--script", script],
                              capture_output=True, text=True)
    if done.returncode == 0:
        return 0
    m = re.search(r"^line (\d+):", done.stderr, re.M)
    if not m:
        sys.exit(f"the program failed without naming a line:\n{done.stderr[-2000:]}")
    return int(m.group(1))


def main():
    program, path = sys.argv[1], sys.argv[2]
    lines = open(path).read().splitlines()
    options = next((m.group(1).split() for m in (re.match(r"# run: (.*)", l) for l in lines) if m), [])
    mended = 0
    while (bad := run(program, options, lines)) != 0:
        k = bad - 1
        words = lines[k].split()
        mended += 1
        if words[:1] == ["place"]:
            tried = {(int(words[1]), int(words[2]))}
            for j in range(5):
                for i in range(5):
                    if (i, j) in tried:
                        continue
                    lines[k] = f"place {i} {j}"
                    if run(program, options, lines[: k + 1]) == 0:
                        break
                else:
                    continue
                break
            else:
                print(f"line {bad}: no cell fits; dropped", file=sys.stderr)
                del lines[k]
        else:
            print(f"line {bad}: '{lines[k]}' dropped", file=sys.stderr)
            del lines[k]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{path}: {mended} commands mended", file=sys.stderr)


if __name__ == "__main__":
    main()
