#!/usr/bin/env python3
"""Writes the symbol finder's table as C++ from Unicode's own data.

Runs on the build machine (the Windows build is cross-compiled, so a helper built for the
target could not run here). Reads CLDR's Turkish annotations (Debian: unicode-cldr-core) and
UnicodeData.txt with the emoji test file (Debian: unicode-data), asks fontconfig which
characters an installed font draws, and writes one .cpp file that needs no data at run time.

The table holds every emoji CLDR names in Turkish, in CLDR's order (the emoji test file's),
then the symbols of the browsable ranges in Unicode's order, then the other non-ASCII symbols
and punctuation CLDR names in Turkish. What no installed font draws is left out and counted.
"""

import argparse
import os
import re
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

# The browsable sets, in the order of SymbolSet in src/text/symboltable.h.
SETS = [
    ("Emoji", []),
    ("Semboller", [(0x2600, 0x26FF)]),
    ("Süslemeler", [(0x2700, 0x27BF)]),
    ("Yıldız ve şekiller", [(0x25A0, 0x25FF), (0x2720, 0x274B)]),
    ("Oklar", [(0x2190, 0x21FF), (0x27F0, 0x27FF), (0x2900, 0x297F)]),
    # Brackets that frame a nickname: CJK and full-width ones, the ornamental and
    # mathematical ones, double parentheses, and the Javanese pada pair.
    ("Çerçeveler", [(0x3008, 0x3011), (0x3014, 0x301B), (0xFF5F, 0xFF60), (0x2768, 0x2775),
                    (0x27E6, 0x27EF), (0x2983, 0x2998), (0x2E28, 0x2E29), (0xA9C1, 0xA9C2)]),
    # The Georgian letter ghan is written as a heart in nicknames.
    ("Harf benzeri", [(0x2100, 0x214F), (0x10E6, 0x10E6)]),
]

# Ignored when asking whether a font has every character of an emoji: they draw nothing.
INVISIBLE = {0xFE0E, 0xFE0F, 0x200D}


def fail(message):
    sys.stderr.write("symboltable.py: error: " + message + "\n")
    sys.exit(1)


def need_file(path, package):
    if not os.path.isfile(path):
        fail(f"{path} is missing. It comes with the Debian package {package} "
             f"(scripts/bootstrap installs it), or point the build at another copy with "
             f"-DQUORVEL_UNICODE_DIR / -DQUORVEL_CLDR_DIR.")
    return path


# Searching compares these forms: Turkish dotted and dotless i alike, case ignored, marks
# dropped (ç→c, ğ→g, ö→o, ş→s, ü→u), words split at anything but letters and digits.
# foldForSearch in src/text/symbolsearch.cpp does the same; a test holds them together.
def fold_words(text):
    text = text.replace("I", "i").replace("\u0130", "i").replace("\u0131", "i")
    text = unicodedata.normalize("NFD", text)
    text = "".join(c for c in text if unicodedata.category(c) != "Mn").lower()
    return [w for w in re.split(r"[^\w]|_", text) if w]


def folded_entry(name, keywords, english):
    return "\t".join(" ".join(fold_words(part)) for part in (name, " ".join(keywords), english))


def read_annotations(paths):
    names, keywords = {}, {}
    for path in paths:
        root = ElementTree.parse(path).getroot()
        for node in root.iter("annotation"):
            cp = node.get("cp")
            text = (node.text or "").strip()
            if not cp or not text:
                continue
            if node.get("type") == "tts":
                names[cp] = text
            else:
                keywords[cp] = [k.strip() for k in text.split("|") if k.strip()]
    return names, keywords


def read_unicode_names(path):
    names = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            fields = line.split(";")
            if len(fields) > 2 and not fields[1].startswith("<"):
                names[int(fields[0], 16)] = fields[1]
    return names


def read_emoji_order(path):
    """Fully-qualified emoji in CLDR's order, with their English names."""
    pattern = re.compile(r"^([0-9A-F ]+?)\s*;\s*fully-qualified\s*#\s*\S+\s+E\d+\.\d+\s+(.*)$")
    order = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            match = pattern.match(line.strip())
            if match:
                text = "".join(chr(int(cp, 16)) for cp in match.group(1).split())
                order.append((text, match.group(2)))
    return order


def read_font_coverage(fc_list):
    """Per installed font: whether it is a colour font, and the set of code points it has."""
    try:
        output = subprocess.run([fc_list, "--format", "%{color}\t%{charset}\n"], check=True,
                                capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        fail(f"cannot ask fontconfig which characters the installed fonts draw ({error}); "
             f"install the Debian package fontconfig.")
    fonts = []
    for line in output.splitlines():
        colour, _, charset = line.partition("\t")
        ranges = []
        for part in charset.split():
            first, _, last = part.partition("-")
            ranges.append((int(first, 16), int(last or first, 16)))
        fonts.append((colour == "True", ranges))
    return fonts


def covers(ranges, cp):
    return any(first <= cp <= last for first, last in ranges)


class FontCoverage:
    def __init__(self, fonts):
        self.fonts = fonts
        self.any_font = set()
        self.colour_fonts = [ranges for colour, ranges in fonts if colour]
        for _, ranges in fonts:
            for first, last in ranges:
                self.any_font.update(range(first, last + 1))

    def draws(self, text):
        cps = [ord(c) for c in text if ord(c) not in INVISIBLE]
        if len(cps) == 1:
            return cps[0] in self.any_font
        # A sequence (flag, skin tone, keycap, joined emoji) is one picture only in a colour
        # emoji font; other fonts would draw its parts side by side.
        return any(all(covers(ranges, cp) for cp in cps) for ranges in self.colour_fonts)


def cpp_string(text):
    out = []
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif ord(c) < 0x20:
            out.append("\\%03o" % ord(c))
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


class Table:
    def __init__(self):
        self.rows = []  # [text, name, keywords, english, sets]
        self.by_text = {}

    def add(self, text, name, keywords, english, sets):
        self.by_text[text] = len(self.rows)
        self.rows.append([text, name, [k for k in keywords if k != name], english, set(sets)])


def build(args):
    unicode_dir, cldr_dir = args.unicode_dir, args.cldr_dir
    unicode_data = need_file(os.path.join(unicode_dir, "UnicodeData.txt"), "unicode-data")
    emoji_test = need_file(os.path.join(unicode_dir, "emoji", "emoji-test.txt"), "unicode-data")
    annotations = [need_file(os.path.join(cldr_dir, folder, "tr.xml"), "unicode-cldr-core")
                   for folder in ("annotations", "annotationsDerived")]

    tr_names, tr_keywords = read_annotations(annotations)
    unicode_names = read_unicode_names(unicode_data)
    fonts = FontCoverage(read_font_coverage(args.fc_list))
    table = Table()
    counts = dict(emoji=0, emoji_no_font=0, emoji_unnamed=0, symbols=0, symbols_no_font=0)

    for text, english in read_emoji_order(emoji_test):
        key = text.replace("\uFE0F", "")
        if key not in tr_names:
            counts["emoji_unnamed"] += 1
            continue
        counts["emoji"] += 1
        if not fonts.draws(text):
            counts["emoji_no_font"] += 1
            continue
        table.add(text, tr_names[key], tr_keywords.get(key, []), english, [0])

    # Each character of a range once, in Unicode's order; an emoji that is the same single
    # character stays one entry, found in both sets.
    symbols = {}
    for index, (_, ranges) in enumerate(SETS):
        for first, last in ranges:
            for cp in range(first, last + 1):
                if cp in unicode_names:
                    symbols.setdefault(cp, set()).add(index)
    for cp in sorted(symbols):
        text = chr(cp)
        if text in table.by_text:
            table.rows[table.by_text[text]][4] |= symbols[cp]
            continue
        counts["symbols"] += 1
        if not fonts.draws(text):
            counts["symbols_no_font"] += 1
            continue
        table.add(text, tr_names.get(text, ""), tr_keywords.get(text, []), unicode_names[cp],
                  symbols[cp])

    # Found by searching only: ∞ "sonsuzluk işareti", ♪, €, «.
    for key in sorted(tr_names, key=lambda k: [ord(c) for c in k]):
        if len(key) != 1 or ord(key) < 0x80 or key in table.by_text or ord(key) in symbols:
            continue
        if unicodedata.category(key)[0] not in "SP" or ord(key) not in unicode_names:
            continue
        counts["symbols"] += 1
        if not fonts.draws(key):
            counts["symbols_no_font"] += 1
            continue
        table.add(key, tr_names[key], tr_keywords.get(key, []), unicode_names[ord(key)], [])
    return table, counts


def write(table, counts, path):
    strings, offsets = [], {}
    size = 0

    def offset(text):
        nonlocal size
        data = text.encode("utf-8")
        if text not in offsets:
            offsets[text] = size
            strings.append(text)
            size += len(data)
        return offsets[text], len(data)

    rows = []
    for text, name, keywords, english, sets in table.rows:
        fields = [text, name, " | ".join(keywords), english, folded_entry(name, keywords, english)]
        rows.append(([offset(f) for f in fields], sets))
    if size >= 2**32 or any(length >= 2**16 for fields, _ in rows for _, length in fields):
        fail("the table has outgrown its offsets")

    members = []
    for index in range(len(SETS)):
        chosen = [i for i, (_, sets) in enumerate(rows) if index in sets]
        if index != 0:
            chosen.sort(key=lambda i: [ord(c) for c in table.rows[i][0]])
        members.append(chosen)

    with open(path + ".tmp", "w", encoding="utf-8") as out:
        out.write("// Written by cmake/symboltable.py from Unicode's data; do not edit.\n")
        out.write("// Unicode data: Copyright © 1991-2022 Unicode, Inc. (Unicode licence).\n")
        out.write('#include "text/symboltable.h"\n\nnamespace {\n\n')
        out.write("// Every string once, one after another, without separators.\n")
        out.write("constexpr char kStrings[] =\n")
        for text in strings:
            out.write("    " + cpp_string(text) + "\n")
        out.write("    ;\n\n")
        out.write("// text, name, keywords, English name, folded: offset and length of each\n")
        out.write("constexpr SymbolTableRow kRows[] = {\n")
        for fields, _ in rows:
            out.write("    {{" + ", ".join(str(o) for o, _ in fields) + "}, {"
                      + ", ".join(str(n) for _, n in fields) + "}},\n")
        out.write("};\n\n")
        out.write("constexpr quint16 kMembers[] = {\n")
        for chosen in members:
            out.write("    " + ", ".join(str(i) for i in chosen) + ",\n")
        out.write("};\n\n")
        starts, start = [], 0
        for chosen in members:
            starts.append(start)
            start += len(chosen)
        starts.append(start)
        out.write("constexpr int kSetStarts[] = {" + ", ".join(map(str, starts)) + "};\n")
        out.write("static_assert(std::size(kSetStarts) == kSymbolSetCount + 1);\n\n")
        out.write("} // namespace\n\n")
        out.write("SymbolTableData compiledSymbolTable()\n{\n")
        out.write("    return { kStrings, kRows, kMembers, kSetStarts,\n")
        out.write("        {{ {emoji}, {emoji_no_font}, {emoji_unnamed}, {symbols}, "
                  "{symbols_no_font} }} }};\n}}\n".format(**counts))
    os.replace(path + ".tmp", path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--unicode-dir", default="/usr/share/unicode")
    parser.add_argument("--cldr-dir", default="/usr/share/unicode/cldr/common")
    parser.add_argument("--fc-list", default="fc-list")
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    table, counts = build(args)
    write(table, counts, args.output)
    print("Symbol table: {} entries; emoji named in Turkish {emoji}, no font for "
          "{emoji_no_font}, without a Turkish name {emoji_unnamed}; symbols {symbols}, "
          "no font for {symbols_no_font}".format(len(table.rows), **counts))


if __name__ == "__main__":
    main()
