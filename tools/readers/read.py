#!/usr/bin/python3
"""Reads copy forms as Python's readers do: web pages with html5lib (the HTML5 parsing
algorithm browsers follow), styled Unicode letters by their Unicode names.

Input on stdin: {"html": [text, ...], "plain": [text, ...]}. Output: the same keys, each text
read into characters [{"text", "bold", "italic", "underline", "strike", "color"}], or
{"error": why} where the text would not show as plain text with styles."""

import json
import re
import sys
import unicodedata

import html5lib

STYLE_ELEMENTS = {"b": "bold", "strong": "bold", "i": "italic", "em": "italic",
                  "u": "underline", "s": "strike", "strike": "strike", "del": "strike"}


class NotText(Exception):
    pass


def read_html(text):
    fragment = html5lib.parseFragment(text, treebuilder="etree", namespaceHTMLElements=False)
    out = []
    look = {"bold": False, "italic": False, "underline": False, "strike": False, "color": None}

    def add(s, current):
        for point in s or "":
            out.append(dict(current, text=point))

    def walk(element, current):
        add(element.text, current)
        for child in element:
            if not isinstance(child.tag, str):
                raise NotText("a comment or processing instruction")
            inner = dict(current)
            if child.tag in STYLE_ELEMENTS:
                if child.attrib:
                    raise NotText(f"<{child.tag}> with attributes")
                inner[STYLE_ELEMENTS[child.tag]] = True
            elif child.tag == "span":
                m = re.fullmatch(r"color:#([0-9A-Fa-f]{6})", child.attrib.get("style", ""))
                if not m or len(child.attrib) != 1:
                    raise NotText(f"<span {child.attrib}>")
                inner["color"] = int(m.group(1), 16)
            else:
                raise NotText(f"<{child.tag}>")
            walk(child, inner)
            add(child.tail, current)

    try:
        walk(fragment, look)
    except NotText as e:
        return {"error": str(e)}
    return out


# Mathematical alphanumerics read back to their letters: "MATHEMATICAL BOLD ITALIC SMALL A".
MATH = re.compile(r"MATHEMATICAL (BOLD )?(ITALIC )?(CAPITAL|SMALL|DIGIT) ?(.*)")


def read_plain(text):
    out = []
    for point in text:
        if point in "\u0332\u0336" and out:
            out[-1]["underline" if point == "\u0332" else "strike"] = True
            continue
        look = {"bold": False, "italic": False, "underline": False, "strike": False,
                "color": None, "text": point}
        name = unicodedata.name(point, "")
        m = MATH.fullmatch(name)
        if m:
            look["bold"] = bool(m.group(1))
            look["italic"] = bool(m.group(2))
            look["text"] = unicodedata.normalize("NFKC", point)
        elif name == "PLANCK CONSTANT":
            look["italic"] = True
            look["text"] = "h"
        if out and unicodedata.combining(point) and out[-1]["text"]:
            # A mark joins the letter before it, as the styled letter carries it.
            out[-1]["text"] += point
            continue
        out.append(look)
    for character in out:
        character["text"] = unicodedata.normalize("NFC", character["text"])
    return out


def main():
    request = json.load(sys.stdin)
    json.dump({"html": [read_html(t) for t in request.get("html", [])],
               "plain": [read_plain(t) for t in request.get("plain", [])]}, sys.stdout)


if __name__ == "__main__":
    main()
