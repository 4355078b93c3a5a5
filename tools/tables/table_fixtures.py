#!/usr/bin/env python3
"""Writes the test fixtures of the game's number tables from the design document.

Usage: table_fixtures.py DESIGN_DIR OUT_DIR

Reads the decoration catalogue, the default rooms, the toast plating pieces, the burger
layer cards and the cake plating's placements from the
Markdown text and writes one plain-text file each (one row a line, whole numbers separated
by spaces, '#' lines are comments). Tests compare the game's own tables with these files
row by row, so a number changed by hand in the code fails. Re-run after a change of the
document; the files are committed.
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import cake_plating  # noqa: E402
import deco_catalogue  # noqa: E402

CATE = {name: i for i, name in enumerate(deco_catalogue.CATEGORIES)}
CATE["CATE_LUMI"] = -1


def fail(msg):
    sys.stderr.write("table_fixtures: " + msg + "\n")
    sys.exit(1)


def read_all(design_dir):
    return "\n".join(p.read_text(encoding="utf-8") for p in sorted(Path(design_dir).glob("*.md")))


def table_after(lines, i):
    """The body rows (cell lists) of the first table at or after line i."""
    while i < len(lines) and not lines[i].startswith("|"):
        i += 1
    rows = []
    i += 2  # header and rule
    while i < len(lines) and lines[i].startswith("|"):
        rows.append([c.strip() for c in lines[i].strip().strip("|").split("|")])
        i += 1
    return rows


def table_introduced_by(text, lead, what):
    """The body rows of the table that follows the line starting with `lead`."""
    lines = text.split("\n")
    start = next((i for i, l in enumerate(lines) if l.startswith(lead)), None)
    if start is None:
        fail(what + " not found")
    return table_after(lines, start + 1)


def catalogue(text):
    counts, rows = deco_catalogue.parse(text)
    if len(rows) != 467:
        fail("expected 467 catalogue rows, read %d" % len(rows))
    out = ["# cate frame kind price level (kind 0 gold, 1 rubies)"]
    out += ["%d %d %d %d %d" % r for r in rows]
    return out


def default_rooms(text):
    lines = text.split("\n")
    head = re.compile(r"^\*\*Shop (\d+), `ShopMgr\.\w+`\*\* \(.*?; (\d+) records, idx (\d+) to (\d+)\): "
                      r"wall (\d+), floor (\d+), then:")
    out = ["# shop cate frame x y depth xscale, in creation order (idx 0 up)"]
    shops = 0
    for i, line in enumerate(lines):
        m = head.match(line)
        if not m:
            continue
        shop, count, first, last, wall, floor = (int(g) for g in m.groups())
        if shop != shops:
            fail("shop %d out of order" % shop)
        shops += 1
        rows = [(shop, CATE["CATE_WALL"], wall, 0, 0, 0, 1), (shop, CATE["CATE_FLOOR"], floor, 0, 0, 0, 1)]
        for cells in table_after(lines, i + 1):
            name = cells[0].strip("`")
            if name not in CATE:
                fail("unknown category %s in shop %d" % (name, shop))
            mirrored = {"yes": -1, "no": 1}[cells[5]]
            rows.append((shop, CATE[name], int(cells[1]), int(cells[2]), int(cells[3]), int(cells[4]), mirrored))
        if len(rows) != count or last - first + 1 != count:
            fail("shop %d: %d records read, %d stated" % (shop, len(rows), count))
        out += ["%d %d %d %d %d %d %d" % r for r in rows]
    if shops != 12 or len(out) - 1 != 145:
        fail("expected 145 default records of 12 shops, read %d of %d" % (len(out) - 1, shops))
    return out


def toast_plating(text):
    out = ["# menu topping x y, grouped by topping, each topping's pieces in drop order"]
    total = 0
    for cells in table_introduced_by(text, "Table 2: pieces per menu and topping", "toast plating pieces"):
        menu, topping = int(cells[0]), int(cells[1])
        pairs = re.findall(r"\((-?\d+), (-?\d+)\)", cells[2])
        if len(pairs) != int(cells[3]):
            fail("menu %d topping %d: %d pieces, %s stated" % (menu, topping, len(pairs), cells[3]))
        for x, y in pairs:
            out.append("%d %d %s %s" % (menu, topping, x, y))
            total += 1
    if total != 100:
        fail("expected 100 toast plating pieces, read %d" % total)
    return out


def burger_layers(text):
    piece = re.compile(r"^(\d+) \((-?\d+), (-?\d+)\)((?: x[\d.]+| r-?\d+)*), L(\d+)$")
    out = ["# menu card cardFrame id x y scale*10 degrees layer, each card's pieces in table order"]
    lead = "Layer table `_infoArr` (indexed by menu, then by layer card"
    for cells in table_introduced_by(text, lead, "burger layer table"):
        menu, card, frame = int(cells[0].split()[0]), int(cells[1]), int(cells[2])
        for p in cells[3].split("; "):
            m = piece.match(p.strip())
            if not m:
                fail("cannot read piece '%s' of menu %d card %d" % (p, menu, card))
            marks = m.group(4).split()
            scale = next((float(x[1:]) for x in marks if x.startswith("x")), 1.0)
            deg = next((int(x[1:]) for x in marks if x.startswith("r")), 0)
            out.append("%d %d %d %s %s %s %d %d %s" % (menu, card, frame, m.group(1), m.group(2), m.group(3),
                                                   round(scale * 10), deg, m.group(5)))
    if len(out) - 1 != 77:
        fail("expected 77 burger layer pieces, read %d" % (len(out) - 1))
    return out


def cake_placements(text):
    entries = cake_plating.lists(text)
    order = cake_plating.orders(text, entries)
    out = ["# menu index frame x y depth (0 drawn lowest of its list)"]
    for menu, letter in enumerate(cake_plating.LETTERS):
        for i, (frame, x, y) in enumerate(entries[letter]):
            out.append("%d %d %d %d %d %d" % (menu, i, frame, x, y, order[letter].index(i)))
    if len(out) - 1 != 67:
        fail("expected 67 cake placements, read %d" % (len(out) - 1))
    return out


def main():
    if len(sys.argv) != 3:
        fail("usage: table_fixtures.py DESIGN_DIR OUT_DIR")
    text = read_all(sys.argv[1])
    out = Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for name, rows in (("deco_catalogue.txt", catalogue(text)), ("default_rooms.txt", default_rooms(text)),
                       ("toast_plating.txt", toast_plating(text)), ("burger_layers.txt", burger_layers(text)),
                       ("cake_placements.txt", cake_placements(text))):
        (out / name).write_text("# Generated by tools/tables/table_fixtures.py; do not edit.\n" +
                                "\n".join(rows) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
