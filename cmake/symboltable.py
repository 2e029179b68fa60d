#!/usr/bin/env python3
"""Writes the symbol finder's table as C++ from Unicode's own data.

Runs on the build machine (the Windows build is cross-compiled, so a helper built for the
target could not run here). Reads CLDR's Turkish annotations (Debian: unicode-cldr-core) and
UnicodeData.txt with the emoji test file (Debian: unicode-data), and writes one .cpp file that
needs no data at run time. Nothing in it depends on the build machine's fonts: the finder asks
the fonts of the machine it runs on what they draw.

The table holds every emoji CLDR names in Turkish, in CLDR's order (the emoji test file's),
then the symbols of the browsable ranges in Unicode's order, then the other non-ASCII symbols
and punctuation CLDR names in Turkish. An emoji's skin-tone variants are rows of their own,
each pointing to the emoji without tones; the sets list only the latter.
"""

import argparse
import os
import re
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

# The five skin tones (Fitzpatrick types 1–2 to 6), in the order the finder offers them.
TONES = [chr(cp) for cp in range(0x1F3FB, 0x1F400)]
MIXED_TONES = 6  # a sequence of people with different tones
ZWJ = "\u200D"
GENDER_SIGNS = ("\u2640", "\u2642")
PEOPLE = ("\U0001F9D1", "\U0001F468", "\U0001F469")  # person, man, woman
FAMILY = set(PEOPLE) | {"\U0001F466", "\U0001F467", "\U0001F476", "\U0001F9D2"}  # and children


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


def strip_tones(text):
    return "".join(c for c in text if c not in TONES)


def tone_of(text):
    """0 without a skin tone, 1 to 5 for one tone throughout, MIXED_TONES for several."""
    tones = {TONES.index(c) + 1 for c in text if c in TONES}
    return 0 if not tones else tones.pop() if len(tones) == 1 else MIXED_TONES


def gender_family(text):
    """What the person, man and woman forms of one emoji share (🙋, 🙋‍♂️ and 🙋‍♀️; 🧑‍⚕️, 👨‍⚕️
    and 👩‍⚕️; 🧑, 👨 and 👩): the same for all of them, and different for any other emoji."""
    parts = text.replace("\uFE0F", "").split(ZWJ)
    # A person alone or with one thing beside them (a job, a hair colour), not a family.
    if parts[0] in PEOPLE and len(parts) <= 2 and not (set(parts[1:]) & FAMILY):
        return ZWJ.join([PEOPLE[0]] + parts[1:])
    if len(parts) == 2 and parts[1] in GENDER_SIGNS:
        return parts[0]
    return text.replace("\uFE0F", "")


class Table:
    def __init__(self):
        # [text, name, keywords, english, sets, base row, tone]
        self.rows = []
        self.by_text = {}

    def add(self, text, name, keywords, english, sets, base=None, tone=0):
        self.by_text[text] = len(self.rows)
        base = len(self.rows) if base is None else base
        self.rows.append([text, name, [k for k in keywords if k != name], english, set(sets),
                          base, tone])

    def is_base(self, row):
        return self.rows[row][5] == row


def base_of(table, text, english, bases_by_english):
    """The row of the emoji a skin-tone variant belongs to: the same sequence without its tones
    (☝🏽 of ☝️), or, where that is no emoji of its own (🫱🏻‍🫲🏼 of 🤝), the one whose English name
    the variant's begins with ("handshake: light skin tone, …")."""
    key = strip_tones(text).replace("\uFE0F", "")
    for row, candidate in enumerate(table.rows):
        if candidate[0].replace("\uFE0F", "") == key and table.is_base(row):
            return row
    return bases_by_english.get(english.split(":")[0])


def build(args):
    unicode_dir, cldr_dir = args.unicode_dir, args.cldr_dir
    unicode_data = need_file(os.path.join(unicode_dir, "UnicodeData.txt"), "unicode-data")
    emoji_test = need_file(os.path.join(unicode_dir, "emoji", "emoji-test.txt"), "unicode-data")
    annotations = [need_file(os.path.join(cldr_dir, folder, "tr.xml"), "unicode-cldr-core")
                   for folder in ("annotations", "annotationsDerived")]

    tr_names, tr_keywords = read_annotations(annotations)
    unicode_names = read_unicode_names(unicode_data)
    table = Table()
    counts = dict(emoji=0, emoji_tone_variants=0, emoji_unnamed=0, symbols=0)

    bases_by_english = {}
    for text, english in read_emoji_order(emoji_test):
        key = text.replace("\uFE0F", "")
        if key not in tr_names:
            counts["emoji_unnamed"] += 1
            continue
        counts["emoji"] += 1
        tone, base = tone_of(text), None
        if tone:
            base = base_of(table, text, english, bases_by_english)
            if base is None:
                fail(f"no emoji without skin tones for {english}")
            counts["emoji_tone_variants"] += 1
        else:
            bases_by_english[english] = len(table.rows)
        table.add(text, tr_names[key], tr_keywords.get(key, []), english, [] if tone else [0],
                  base, tone)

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
        table.add(text, tr_names.get(text, ""), tr_keywords.get(text, []), unicode_names[cp],
                  symbols[cp])

    # Found by searching only: ∞ "sonsuzluk işareti", ♪, €, «.
    for key in sorted(tr_names, key=lambda k: [ord(c) for c in k]):
        if len(key) != 1 or ord(key) < 0x80 or key in table.by_text or ord(key) in symbols:
            continue
        if unicodedata.category(key)[0] not in "SP" or ord(key) not in unicode_names:
            continue
        counts["symbols"] += 1
        table.add(key, tr_names[key], tr_keywords.get(key, []), unicode_names[ord(key)], [])
    return table, counts


def tone_sets(table):
    """Per emoji with skin tones: its variant in each of the five tones, in the tones' order."""
    sets = {}
    for row, (_, _, _, _, _, base, tone) in enumerate(table.rows):
        if 1 <= tone <= 5:
            variants = sets.setdefault(base, [None] * 5)
            if variants[tone - 1] is None:  # a couple's one tone for both comes first
                variants[tone - 1] = row
    for base, variants in sets.items():
        if None in variants:
            fail(f"{table.rows[base][3]} lacks a skin tone")
    return sets


def gender_sets(table):
    """The person, man and woman forms of one emoji, in CLDR's order; only where there are two
    or more."""
    families = {}
    for row in range(len(table.rows)):
        if table.is_base(row) and table.rows[row][4] & {0}:
            families.setdefault(gender_family(table.rows[row][0]), []).append(row)
    return [rows for rows in families.values() if len(rows) > 1]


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

    tones = tone_sets(table)
    tone_index = {base: i for i, base in enumerate(sorted(tones))}
    genders = gender_sets(table)
    gender_index = {row: i for i, rows in enumerate(genders) for row in rows}

    rows = []
    for row, (text, name, keywords, english, sets, base, tone) in enumerate(table.rows):
        fields = [text, name, " | ".join(keywords), english, folded_entry(name, keywords, english)]
        rows.append(([offset(f) for f in fields], sets, base, tone,
                     tone_index.get(base if tone else row, -1), gender_index.get(base, -1)))
    if (size >= 2**32 or len(rows) >= 2**15
            or any(length >= 2**16 for fields, *_ in rows for _, length in fields)):
        fail("the table has outgrown its offsets")

    members = []
    for index in range(len(SETS)):
        chosen = [i for i, (_, sets, *_) in enumerate(rows) if index in sets]
        if index != 0:
            chosen.sort(key=lambda i: [ord(c) for c in table.rows[i][0]])
        members.append(chosen)

    def starts_of(lists):
        starts, start = [], 0
        for items in lists:
            starts.append(start)
            start += len(items)
        return starts + [start]

    with open(path + ".tmp", "w", encoding="utf-8") as out:
        out.write("// Written by cmake/symboltable.py from Unicode's data; do not edit.\n")
        out.write("// Unicode data: Copyright © 1991-2022 Unicode, Inc. (Unicode licence).\n")
        out.write('#include "text/symboltable.h"\n\nnamespace {\n\n')
        out.write("// Every string once, one after another, without separators.\n")
        out.write("constexpr char kStrings[] =\n")
        for text in strings:
            out.write("    " + cpp_string(text) + "\n")
        out.write("    ;\n\n")
        out.write("// text, name, keywords, English name, folded: offset and length of each; the\n")
        out.write("// row without skin tones, the tone, the tone set and the gender set\n")
        out.write("constexpr SymbolTableRow kRows[] = {\n")
        for fields, _, base, tone, tone_set, gender_set in rows:
            out.write("    {{" + ", ".join(str(o) for o, _ in fields) + "}, {"
                      + ", ".join(str(n) for _, n in fields)
                      + f"}}, {base}, {tone}, {tone_set}, {gender_set}}},\n")
        out.write("};\n\n")
        out.write("constexpr quint16 kMembers[] = {\n")
        for chosen in members:
            out.write("    " + ", ".join(str(i) for i in chosen) + ",\n")
        out.write("};\n\n")
        out.write("constexpr int kSetStarts[] = {" + ", ".join(map(str, starts_of(members)))
                  + "};\n")
        out.write("static_assert(std::size(kSetStarts) == kSymbolSetCount + 1);\n\n")
        out.write("constexpr quint16 kToneSets[][kSkinToneCount] = {\n")
        for base in sorted(tones):
            out.write("    {" + ", ".join(map(str, tones[base])) + "},\n")
        out.write("};\n\n")
        out.write("constexpr quint16 kGenderMembers[] = {\n")
        for family in genders:
            out.write("    " + ", ".join(map(str, family)) + ",\n")
        out.write("};\n\n")
        out.write("constexpr int kGenderStarts[] = {" + ", ".join(map(str, starts_of(genders)))
                  + "};\n\n")
        out.write("} // namespace\n\n")
        out.write("SymbolTableData compiledSymbolTable()\n{\n")
        out.write("    return { kStrings, kRows, kMembers, kSetStarts, kToneSets, kGenderMembers,\n")
        out.write("        kGenderStarts, {{ {emoji}, {emoji_tone_variants}, {emoji_unnamed}, "
                  "{symbols} }} }};\n}}\n".format(**counts))
    os.replace(path + ".tmp", path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--unicode-dir", default="/usr/share/unicode")
    parser.add_argument("--cldr-dir", default="/usr/share/unicode/cldr/common")
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    table, counts = build(args)
    write(table, counts, args.output)
    cells = sum(1 for row in range(len(table.rows)) if table.is_base(row))
    print("Symbol table: {} entries, {} cells; emoji named in Turkish {emoji}, of which skin-tone "
          "variants {emoji_tone_variants}; without a Turkish name {emoji_unnamed}; symbols "
          "{symbols}".format(len(table.rows), cells, **counts))


if __name__ == "__main__":
    main()
