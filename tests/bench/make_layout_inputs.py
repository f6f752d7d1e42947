#!/usr/bin/env python3
"""Writes the three inputs of layout_vs_links2.sh into OUT_DIR:
prose.html (about 10 MB, the bodies of Python's HTML documentation joined into one body),
tables.html (about 2 MB of tables nested three deep) and scripts.html (about 5 MB of long
paragraphs in several scripts). The same DOCS_DIR gives the same files every time.

    make_layout_inputs.py DOCS_DIR OUT_DIR
"""
import os
import random
import re
import sys

MB = 1000 * 1000
BODY = re.compile(rb"<body[^>]*>(.*?)</body>", re.S | re.I)


def prose(docs, size):
    parts, total = [], 0
    for folder, dirs, files in sorted(os.walk(docs)):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(".html"):
                continue
            with open(os.path.join(folder, name), "rb") as f:
                found = BODY.search(f.read())
            if not found:
                continue
            parts.append(found.group(1))
            total += len(found.group(1))
            if total >= size:
                return parts
    return parts


def write_prose(docs, path):
    parts = prose(docs, 10 * MB)
    if not parts:
        sys.exit("no HTML pages in " + docs)
    with open(path, "wb") as f:
        f.write(b"<html><head><title>Python documentation</title></head><body>\n")
        for part in parts:
            f.write(part)
            f.write(b"\n<hr>\n")
        f.write(b"</body></html>\n")


WORDS = ("layout table cell width column row text paragraph measure font link image "
         "border padding spacing nested document section").split()


def cell_text(rng, words):
    out = []
    for i in range(words):
        w = rng.choice(WORDS)
        if i % 11 == 3:
            w = '<a href="t%d.html">%s</a>' % (rng.randrange(100), w)
        elif i % 13 == 7:
            w = "<b>%s</b>" % w
        out.append(w)
    return " ".join(out)


def table(rng, depth):
    rows = []
    for r in range(3 if depth else 4):
        cells = []
        for c in range(3):
            attrs = ' colspan="2"' if (r + c) % 5 == 4 else ""
            inner = table(rng, depth - 1) if depth and c == 1 and r % 2 == 0 else cell_text(rng, 6 + 3 * c)
            cells.append("<td%s>%s</td>" % (attrs, inner))
        rows.append("<tr>" + "".join(cells) + "</tr>")
    return '<table border="1" cellpadding="2">' + "".join(rows) + "</table>\n"


def write_tables(path):
    rng = random.Random(19)
    with open(path, "w", encoding="utf-8") as f:
        f.write("<html><head><title>Nested tables</title></head><body>\n")
        written = 0
        while written < 2 * MB:
            t = "<p>Table %d</p>\n" % written + table(rng, 2)
            f.write(t)
            written += len(t)
        f.write("</body></html>\n")


SCRIPTS = [
    "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor".split(),
    "αλφα βήτα γάμμα δέλτα έψιλον ζήτα ήτα θήτα λόγος κόσμος θάλασσα".split(),
    "быстрый текст строка ширина страница слово абзац документ таблица".split(),
    "שלום עולם מילה שורה עמוד מסמך טבלה פסקה".split(),
    "文字 排版 宽度 段落 文档 表格 字体 测量 页面 链接".split(),
]


def write_scripts(path):
    rng = random.Random(20)
    with open(path, "w", encoding="utf-8") as f:
        f.write('<html><head><meta charset="utf-8"><title>Scripts</title></head><body>\n')
        written = 0
        while written < 5 * MB:
            words = rng.choice(SCRIPTS)
            para = "<p>" + " ".join(rng.choice(words) for _ in range(2500)) + "</p>\n"
            f.write(para)
            written += len(para.encode("utf-8"))
        f.write("</body></html>\n")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_layout_inputs.py DOCS_DIR OUT_DIR")
    docs, out = sys.argv[1], sys.argv[2]
    write_prose(docs, os.path.join(out, "prose.html"))
    write_tables(os.path.join(out, "tables.html"))
    write_scripts(os.path.join(out, "scripts.html"))


if __name__ == "__main__":
    main()
