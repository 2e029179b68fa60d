#!/usr/bin/env python3
"""Check the form of resources/sayings.txt. Exits non-zero on any violation."""
import sys
from pathlib import Path

PATH = Path(sys.argv[1]) if len(sys.argv) > 1 else \
    Path(__file__).resolve().parent.parent / "resources" / "sayings.txt"

MARK = "\u00bb"
TOTAL_LINES = 534
SAYINGS = 132
MARKED = 56
MARKED_LINES = 216
SIZES = {1: 12, 2: 33, 3: 29, 4: 52, 5: 6}
MAX_LEN = 63
NO_TRAILING = 3
MIN_MID_BREAKS = 250
FIRST = MARK + " Sonsuzluk koyuyorum adını"
ALLOWED = set(chr(c) for c in range(0x20, 0x7F)) | set(MARK + "ıİşŞğĞçÇöÖüÜ")
SENTENCE_END = ".!?"

errors = []


def err(msg):
    errors.append(msg)


raw = PATH.read_bytes()
try:
    text = raw.decode("utf-8")
except UnicodeDecodeError as e:
    print(f"not valid UTF-8: {e}")
    sys.exit(1)

if text.startswith("\ufeff"):
    err("file starts with a byte order mark")
if "\r" in text:
    err("file contains CR characters")
if text.endswith("\n"):
    err("file ends with a newline")

lines = text.split("\n")
if len(lines) != TOTAL_LINES:
    err(f"expected {TOTAL_LINES} lines, found {len(lines)}")

for n, line in enumerate(lines, 1):
    bad = sorted({c for c in line if c not in ALLOWED})
    if bad:
        err(f"line {n}: disallowed characters {[f'U+{ord(c):04X}' for c in bad]}")
    if len(line) > MAX_LEN:
        err(f"line {n}: {len(line)} characters (max {MAX_LEN})")
    if line and not line.strip():
        err(f"line {n}: consists of spaces only")
    if line.endswith("  "):
        err(f"line {n}: more than one trailing space")

# Group into sayings: runs of non-empty lines separated by exactly one empty line.
sayings = []  # list of (start line number, [lines])
cur = None
for n, line in enumerate(lines, 1):
    if line == "":
        if cur is None:
            err(f"line {n}: empty line not between two sayings")
        else:
            sayings.append(cur)
            cur = None
    else:
        if cur is None:
            cur = (n, [])
        cur[1].append(line)
if cur is not None:
    sayings.append(cur)
if lines and lines[-1] == "":
    err("empty line after the last saying")

if len(sayings) != SAYINGS:
    err(f"expected {SAYINGS} sayings, found {len(sayings)}")

sizes = {}
for start, body in sayings:
    sizes[len(body)] = sizes.get(len(body), 0) + 1
for k in sorted(set(sizes) | set(SIZES)):
    if sizes.get(k, 0) != SIZES.get(k, 0):
        err(f"sayings of {k} line(s): expected {SIZES.get(k, 0)}, found {sizes.get(k, 0)}")

for i, (start, body) in enumerate(sayings, 1):
    marked = body[0].startswith(MARK + " ")
    if i <= MARKED and not marked:
        err(f"saying {i} (line {start}): missing marker")
    if i > MARKED and marked:
        err(f"saying {i} (line {start}): unexpected marker")
    for k, line in enumerate(body):
        count = line.count(MARK)
        if count > (1 if (k == 0 and i <= MARKED) else 0):
            err(f"line {start + k}: stray marker character")

if len(sayings) > MARKED:
    start = sayings[MARKED][0]
    if start != MARKED_LINES + MARKED + 1:
        err(f"saying {MARKED + 1} starts at line {start}, expected {MARKED_LINES + MARKED + 1}")
    held = sum(len(b) for _, b in sayings[:MARKED])
    if held != MARKED_LINES:
        err(f"first {MARKED} sayings hold {held} lines, expected {MARKED_LINES}")

if not lines[0].startswith(FIRST):
    err(f"first line does not begin with {FIRST!r}")

nonempty = [(n, l) for n, l in enumerate(lines, 1) if l]
bare = [n for n, l in nonempty if not l.endswith(" ")]
if len(bare) != NO_TRAILING:
    err(f"expected {NO_TRAILING} lines without trailing space, found {len(bare)}: {bare}")
if lines and lines[-1].endswith(" "):
    err("last line ends with a space")

breaks = mid = 0
for start, body in sayings:
    for line in body[:-1]:
        breaks += 1
        if not line.rstrip().endswith(tuple(SENTENCE_END)):
            mid += 1
if mid < MIN_MID_BREAKS:
    err(f"only {mid} of {breaks} line breaks inside sayings are mid-sentence (need {MIN_MID_BREAKS})")

seen = {}
for i, (start, body) in enumerate(sayings, 1):
    key = " ".join(l.strip() for l in body).lstrip(MARK + " ").lower()
    if key in seen:
        err(f"saying {i} repeats saying {seen[key]}")
    seen[key] = i

for e in errors:
    print(e)
print(f"{PATH.name}: {len(lines)} lines, {len(sayings)} sayings, {len(raw)} bytes, "
      f"{mid}/{breaks} mid-sentence breaks, {len(errors)} problem(s)")
sys.exit(1 if errors else 0)
