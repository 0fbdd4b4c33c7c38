#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes random well-formed delimited files into a folder, with the records
Python's csv module reads from each, as the reference for the reader test."""
import csv
import json
import os
import random
import sys

DELIMITERS = [",", ";", "\t", "|"]
PLAIN = "abcxyz019 .-_éß"


def field(rng, delim, detect):
    kind = rng.random()
    if kind < 0.15:
        return ""  # empty, bare
    # Text that needs quoting; a file for detection holds no candidate
    # delimiter but its own, or the other candidates would split it too.
    specials = ['"', "\n", "\r\n", "\r"] + ([delim] if detect else DELIMITERS)
    if kind < 0.55:
        return "".join(rng.choice(PLAIN) for _ in range(rng.randint(1, 8)))
    return "".join(rng.choice(PLAIN) if rng.random() < 0.6 else rng.choice(specials)
                   for _ in range(rng.randint(0, 10)))


def quoted(text, delim, rng):
    needs = any(c in text for c in (delim, '"', "\n", "\r")) or not text and rng.random() < 0.3
    if needs or rng.random() < 0.2:
        return '"' + text.replace('"', '""') + '"'
    return text


def make(rng, index):
    delim = DELIMITERS[index % 4]
    detect = index % 2 == 0
    eol = rng.choice(["\r\n", "\n"])
    columns = rng.randint(2, 6)
    lines = []
    lone = 0
    for _ in range(rng.randint(1, 12)):
        r = rng.random()
        # Detection goes by the field count most records share, so records
        # of one field stay a minority there.
        if r < 0.05 and (not detect or 2 * (lone + 1) < len(lines) - lone):
            lone += 1
            lines.append('""')  # one empty quoted field
            continue
        if r < 0.08 and not detect:
            lines.append("")  # a blank line
            continue
        n = columns if detect else rng.randint(1, 6)
        cells = [quoted(field(rng, delim, detect), delim, rng) for _ in range(n)]
        if n == 1 and cells[0] == "":
            cells[0] = '""'  # a lone bare empty cell would be a blank line
        lines.append(delim.join(cells))
    text = eol.join(lines)
    if rng.random() < 0.6:
        text += eol
    return delim, detect, text


def main():
    out = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    rng = random.Random(20261222)
    manifest = []
    for i in range(count):
        delim, detect, text = make(rng, i)
        name = "f%03d.txt" % i
        path = os.path.join(out, name)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        with open(path, encoding="utf-8", newline="") as f:
            records = list(csv.reader(f, delimiter=delim, quotechar='"', doublequote=True, strict=True))
        manifest.append({"file": name, "delimiter": delim, "detect": detect, "records": records})
    with open(os.path.join(out, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f)


if __name__ == "__main__":
    main()
