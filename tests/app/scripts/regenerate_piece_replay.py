#!/usr/bin/env python3
"""Makes a seeded Merge Seven replay playable again after a change of
behaviour moved its random draws: every `place I J` keeps its cell when the
waiting piece still fits there, else takes the first cell (reading order)
where it fits; a `turn` with no pair waiting is dropped. Everything else of
the script stays as it is. Then record the output anew with
NUMBLOOM_REPLAY_UPDATE=1.

Usage: regenerate_piece_replay.py PROGRAM SCRIPT.nbs
"""
import os
import re
import subprocess
import sys
import tempfile


def run(program, options, lines):
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "script.nbs")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        done = subprocess.run([program, "--headless", "--data-dir", os.path.join(data, "d")]
                              + options + ["--script", script],
                              capture_output=True, text=True)
        return done.returncode, done.stdout


def main():
    program, path = sys.argv[1], sys.argv[2]
    lines = open(path).read().splitlines()
    options = []
    for line in lines:
        m = re.match(r"# run: (.*)", line)
        if m:
            options = m.group(1).split()
            break
    kept = []
    for line in lines:
        words = line.split()
        if words[:1] == ["turn"]:
            if run(program, options, kept + [line])[0] == 0:
                kept.append(line)
            continue
        if words[:1] == ["place"]:
            tries = [(int(words[1]), int(words[2]))]
            tries += [(i, j) for j in range(5) for i in range(5) if (i, j) != tries[0]]
            for i, j in tries:
                candidate = f"place {i} {j}"
                if run(program, options, kept + [candidate])[0] == 0:
                    kept.append(candidate)
                    break
            else:
                print(f"no cell fits at: {line}; the script ends here", file=sys.stderr)
                break
            continue
        kept.append(line)
    with open(path, "w") as f:
        f.write("\n".join(kept) + "\n")


if __name__ == "__main__":
    main()
