#!/usr/bin/env python3
"""Writes the test fixtures of the game's number tables from the Markdown tables they copy.

Usage: table_fixtures.py TEXT_DIR OUT_DIR

Reads the number tables listed in TABLES (the decoration catalogue, the default rooms, the
plating and placement tables of the shops, the street's grid and places, the straight slicers)
from the Markdown files of TEXT_DIR and writes one plain-text file each (one row a line, whole
numbers separated by spaces, '#' lines are comments). Tests compare the game's own tables with
these files row by row, so a number changed by hand in the code fails. Every reader here is this
script's own: none is shared with the generators that write the game's tables (cake_plating.py,
pizza_toppings.py, sauce_pan.py, plating_tables.py, gen_tables.py), so a misreading of one is not
repeated by the other. Re-run after a change of the tables; the files are committed.
"""
import re
import sys
from pathlib import Path

CATE = {}  # category constant -> id, read from the category table by categories()


def fail(msg):
    sys.stderr.write("table_fixtures: " + msg + "\n")
    sys.exit(1)


def read_all(text_dir):
    return "\n".join(p.read_text(encoding="utf-8") for p in sorted(Path(text_dir).glob("*.md")))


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


def categories(text):
    """Fills CATE from the category table (id, constant, meaning, frames) and returns the frame
    count of each category id 0 up; the counts line of the generator is not read here."""
    lines = text.split("\n")
    start = next((i for i, l in enumerate(lines) if re.match(r"^\| 0 \| `CATE_CHAR` \|", l)), None)
    if start is None:
        fail("category table not found")
    counts = {}
    i = start
    while i < len(lines) and lines[i].startswith("|"):
        cells = [c.strip() for c in lines[i].strip().strip("|").split("|")]
        cid, name = int(cells[0]), cells[1].strip("`")
        CATE[name] = cid
        if cid >= 0:
            counts[cid] = int(cells[3])
        i += 1
    if sorted(counts) != list(range(len(counts))):
        fail("category ids are not 0 up")
    return [counts[c] for c in range(len(counts))]


RUN = re.compile(r"(rubies: )?(\d+)(?:-(\d+))?: (\d+)(?:, (\d+))?(?=;|\.|\s*\(|$)")


def catalogue(text):
    """Every catalogue row from the per-category price lines, each run token by token: frames,
    price and level (room items have none), gold until a run says "rubies:"."""
    counts = categories(text)
    rows = []
    for name, cid in sorted(CATE.items(), key=lambda kv: kv[1]):
        if cid < 0:
            continue
        line = next((l for l in text.split("\n") if l.startswith("- `%s`: " % name)), None)
        if line is None:
            fail("no price line for " + name)
        body = line[len("- `%s`: " % name):]
        kind, frames = 0, {}
        for m in RUN.finditer(body):
            if m.group(1):
                kind = 1
            lo = int(m.group(2))
            hi = int(m.group(3) or lo)
            for f in range(lo, hi + 1):
                if f in frames:
                    fail("%s frame %d twice" % (name, f))
                frames[f] = (kind, int(m.group(4)), int(m.group(5) or 0))
        if sorted(frames) != list(range(counts[cid])):
            fail("%s: frames %s, %d counted" % (name, sorted(frames), counts[cid]))
        rows += [(cid, f) + frames[f] for f in range(counts[cid])]
    if len(rows) != 467:
        fail("expected 467 catalogue rows, read %d" % len(rows))
    out = ["# cate frame kind price level (kind 0 gold, 1 rubies)"]
    out += ["%d %d %d %d %d" % r for r in rows]
    return out


def default_rooms(text):
    categories(text)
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


def cupcake_plating(text):
    piece = re.compile(r"\((-?\d+), (-?\d+), (-?\d+), (-?[\d.]+), (-?[\d.]+), (-?\d+)\)")
    out = ["# menu card picture x y scaleX*10 scaleY*10 degrees, each card's pieces in table order"]
    lead = "The arrangement table (`_infoArr` of `RecipeC_11`)"
    for cells in table_introduced_by(text, lead, "cupcake arrangement table"):
        menu, card = int(cells[0]), int(cells[1])
        for p in cells[2].split("; "):
            m = piece.fullmatch(p.strip())
            if not m:
                fail("cannot read piece '%s' of menu %d card %d" % (p, menu, card))
            n, x, y, sx, sy, deg = m.groups()
            out.append("%d %d %s %s %s %d %d %s" % (menu, card, n, x, y, round(float(sx) * 10),
                                                    round(float(sy) * 10), deg))
    if len(out) - 1 != 65:
        fail("expected 65 cupcake plating pieces, read %d" % (len(out) - 1))
    return out


def cells_of(spec):
    """The columns of a list such as "0-1, 4-9, 14"."""
    out = []
    for part in spec.split(","):
        a, _, b = part.strip().partition("-")
        out += range(int(a), int(b or a) + 1)
    return out


def walking_grid(text):
    rows = table_introduced_by(text, "- `MAP_ARR`: the walking grid", "the walking grid")
    if len(rows) != 22:
        fail("expected 22 grid rows, read %d" % len(rows))
    out = ["# row, then its walkable columns"]
    total = 0
    for cells in rows:
        cols = cells_of(cells[1])
        if len(cols) != int(cells[2]):
            fail("grid row %s: %d columns, counted %s" % (cells[0], len(cols), cells[2]))
        total += len(cols)
        out.append(" ".join(str(v) for v in [int(cells[0])] + cols))
    if total != 166:
        fail("expected 166 walkable cells, read %d" % total)
    return out


def pair(cell):
    m = re.fullmatch(r"\((-?\d+),(-?\d+)\)", cell.replace(" ", ""))
    if not m:
        fail("not a point: " + cell)
    return int(m.group(1)), int(m.group(2))


def shop_positions(text):
    rows = table_introduced_by(text, "`SHOP_ARR`, the anchor point", "the house anchors")
    if len(rows) != 12:
        fail("expected 12 houses, read %d" % len(rows))
    return ["# shop x y"] + ["%d %d %d" % ((int(c[0]),) + pair(c[2])) for c in rows]


def street_props(text):
    rows = table_introduced_by(text, "`DECO_ARR`, the 34 props", "the street props")
    if len(rows) != 34:
        fail("expected 34 props, read %d" % len(rows))
    out = ["# prop picture-number pivot-x pivot-y x y (picture \"decoN\")"]
    for c in rows:
        m = re.fullmatch(r'"deco(\d+)"', c[1])
        if not m:
            fail("not a prop picture: " + c[1])
        out.append("%d %d %d %d %d %d" % ((int(c[0]), int(m.group(1))) + pair(c[2]) + pair(c[3])))
    return out


SOUNDS = {"SND_VEGETABLE": 0, "SND_FRUITS": 1, "SND_MEAT": 2}


def linear(expr, n):
    """A place such as "325 − 30n" (or a plain number) at slice n."""
    m = re.fullmatch(r"(\d+)(?:\s*[−-]\s*(\d+)n)?", expr.strip())
    if not m:
        fail("not a slice formula: " + expr)
    return int(m.group(1)) - int(m.group(2) or 0) * n


def slicer_pieces(cell, slices):
    """(n, tex, radius, x, y) of every piece of every slice, in throwing order."""
    out = []
    one = re.fullmatch(r"one: (\d+), (\d+), \((.+), (\d+)\)", cell)
    leek = re.fullmatch(r"one: texture (\d+) for slices 1 to (\d+), texture (\d+) for slices \d+ to \d+; "
                        r"(\d+), \((.+), (\d+)\)", cell)
    three = re.fullmatch(r"three, in this order: (\d+), (\d+), (\d+), each radius (\d+) at \((.+), (\d+)\)", cell)
    cabbage = re.fullmatch(r"three, in this order, all at x (.+) and at y (\d+), (\d+) and (\d+): (.*)", cell)
    for n in range(1, slices + 1):
        if one:
            out.append((n, int(one[1]), int(one[2]), linear(one[3], n), int(one[4])))
        elif leek:
            tex = int(leek[1]) if n <= int(leek[2]) else int(leek[3])
            out.append((n, tex, int(leek[4]), linear(leek[5], n), int(leek[6])))
        elif three:
            for k in range(3):
                out.append((n, int(three[k + 1]), int(three[4]), linear(three[5], n), int(three[6])))
        elif cabbage:
            per = re.findall(r"slice (\d+) textures (\d+), (\d+), (\d+) with radius (\d+)", cabbage[5])
            row = next((r for r in per if int(r[0]) == n), None)
            if row is None:
                fail("no pieces for slice %d: %s" % (n, cell))
            for k in range(3):
                out.append((n, int(row[k + 1]), int(row[4]), linear(cabbage[1], n), int(cabbage[k + 2])))
        else:
            fail("unknown pieces: " + cell)
    return out


def straight_slicers(text):
    rows = table_introduced_by(text, "Member table. x is the ingredient's x; n runs from 1", "the straight slicers")
    members = ["# type slices fixed-line line-x default-arrow arrow-dx arrow-y step sound clip "
               "(sound 0 vegetable, 1 fruits, 2 meat; clip 0 to the line, 1 left by the step)"]
    pieces = ["# type slice texture radius x y, in throwing order"]
    for c in rows:
        types = [int(t) for t in re.findall(r"`\w+` (\d+)", c[1])]
        slices = int(c[2])
        line = re.fullmatch(r"(x \+ )?(\d+)", c[3])
        arrow = None if c[4] == "default" else re.fullmatch(r"\(x \+ (\d+), (\d+)\)", c[4])
        if not types or not line or (c[4] != "default" and not arrow):
            fail("unreadable slicer row: " + " | ".join(c))
        clip = 0 if c[8] == "to the line" else 1 if re.fullmatch(r"body-sized, left \d+ per slice", c[8]) else None
        if clip is None:
            fail("unknown clip: " + c[8])
        for t in types:
            members.append("%d %d %d %d %d %d %d %d %d %d" % (
                t, slices, 0 if line[1] else 1, int(line[2]), 0 if arrow else 1, int(arrow[1]) if arrow else 0,
                int(arrow[2]) if arrow else 0, int(c[5]), SOUNDS[c[6].strip("`")], clip))
            pieces += ["%d %d %d %d %d %d" % ((t,) + p) for p in slicer_pieces(c[7], slices)]
    if len(rows) != 21:
        fail("expected 21 slicer classes, read %d" % len(rows))
    return members, pieces


def pizza_toppings(text):
    out = ["# menu card cardFrame id x y scale*10 degrees, each card's pieces in drop order"]
    for menu in range(6):
        m = re.search(r"^Menu %d \([^)]*\), (\d+) pieces:$" % menu, text, re.M)
        if not m:
            fail("pizza menu %d not found" % menu)
        rows = table_introduced_by(text, m.group(0), "pizza menu %d" % menu)
        n = 0
        for cells in rows:
            card, frame = (int(v) for v in re.findall(r"\d+", cells[0]))
            for pid, x, y, scale, deg in re.findall(r"(\d+) \((\d+),(\d+)\)( x[\d.]+)?( -?\d+°)?", cells[1]):
                sc = float(scale[2:]) if scale else 1.0
                dg = int(deg.strip().rstrip("°")) if deg else 0
                out.append("%d %d %d %s %s %s %d %d" % (menu, card, frame, pid, x, y, round(sc * 10), dg))
                n += 1
        if n != int(m.group(1)):
            fail("pizza menu %d: %d pieces, %s stated" % (menu, n, m.group(1)))
    if len(out) - 1 != 288:
        fail("expected 288 pizza topping pieces, read %d" % (len(out) - 1))
    return out


def sauce_pan(text):
    out = ["# menu card frame id x y scale*10 degrees, each card's pieces in drop order; id -1: a seasoning card"]
    for menu in range(6):
        lead = next((l for l in text.split("\n") if re.match(r"^Menu %d, .*:$" % menu, l)), None)
        if lead is None:
            fail("sauce pan menu %d not found" % menu)
        for cells in table_introduced_by(text, lead, "sauce pan menu %d" % menu):
            card, frame, pick = int(cells[0]), int(cells[1]), cells[2]
            if pick.startswith("seasoning"):
                out.append("%d %d %d -1 0 0 10 0" % (menu, card, frame))
                continue
            head, rows = pick.split(": ", 1)
            read = 0
            for part in re.split(r",\s*(?=id |\()", rows):
                m = re.match(r"(?:id (\d+): )?\((-?\d+),(-?\d+)\)\s*(?:x([\d.]+))?\s*(?:(-?\d+) deg)?$", part.strip())
                if not m:
                    fail("cannot read sauce piece '%s' of menu %d card %d" % (part, menu, card))
                if m.group(1):
                    pid = int(m.group(1))
                scale = float(m.group(4) or 1)
                out.append("%d %d %d %d %s %s %d %d" % (menu, card, frame, pid, m.group(2), m.group(3),
                                                         round(scale * 10), int(m.group(5) or 0)))
                read += 1
            if read != int(head.split()[0]):
                fail("menu %d card %d: %d sauce pieces, %s stated" % (menu, card, read, head))
    if sum(1 for r in out[1:] if " -1 " not in r) != 175:
        fail("expected 175 sauce pan pieces")
    return out


def cutlet_plating(text):
    """The cutlet plating's placed pieces and, per menu, the items dragged and the ladle's frame."""
    rows = table_introduced_by(text, "Placed pieces of H_13:", "the cutlet plating pieces")
    pieces = ["# menu piece x y shown-by (an item index, -1 the sauce's pour), in drawing order"]
    for c in rows:
        m = re.fullmatch(r"`mat(\d)_(\d)`", c[0])
        pic = re.fullmatch(r'"dishMat(\d)_(\d)0000"|a `ChangeObj` of the frames "dishMat(\d)_(\d)"', c[1])
        shown = re.match(r"menu (\d), (?:item (\d) dropped|sauce poured)", c[3])
        if not m or not pic or not shown:
            fail("unreadable plating row: " + " | ".join(c))
        if [g for g in pic.groups() if g] != [m[1], m[2]] or int(shown[1]) != int(m[1]) - 1:
            fail("plating row names disagree: " + " | ".join(c))
        x, y = pair(c[2])
        pieces.append("%d %s %d %d %d" % (int(shown[1]), m[2], x, y, int(shown[2]) if shown[2] else -1))
    if len(rows) != 21:
        fail("expected 21 plating pieces, read %d" % len(rows))
    menus = ["# menu first-item second-item third-item ladle-frame"]
    for c in table_introduced_by(text, "The same per menu:", "the cutlet plating menus"):
        items = [re.match(r"item (\d)", c[k]) for k in (1, 2, 3)]
        if not all(items):
            fail("unreadable plating menu: " + " | ".join(c))
        menus.append("%d %s %s %s %d" % (int(c[0]), items[0][1], items[1][1], items[2][1], int(c[4])))
    if len(menus) != 5:
        fail("expected 4 plating menus, read %d" % (len(menus) - 1))
    return pieces, menus


def cutlet_salad(text):
    rows = table_introduced_by(text, "The drag items of H_8.", "the cutlet salad items")
    out = ["# item menu x y (its place in the bowl's contents)"]
    for c in rows:
        x, y = pair(c[3])
        out.append("%d %d %d %d" % (int(c[0]), int(c[1]), x, y))
    if len(rows) != 7:
        fail("expected 7 salad items, read %d" % len(rows))
    return out


def table_at_nth(text, lead, n, what):
    """The body rows of the n-th table (0 first) after the line starting with `lead`."""
    lines = text.split("\n")
    i = next((k for k, l in enumerate(lines) if l.startswith(lead)), None)
    if i is None:
        fail(what + " not found")
    i += 1
    for _ in range(n):
        while i < len(lines) and not lines[i].startswith("|"):
            i += 1
        while i < len(lines) and lines[i].startswith("|"):
            i += 1
    return table_after(lines, i)


def smoothie_tables(text):
    """The wash bowl's fruit pieces, the blender's and the cup's pictures, and the items each
    menu drags into the blender and onto the cup."""
    wash = ["# group menu x y degrees, each group's pieces in table order"]
    for c in table_introduced_by(text, "Fruit pieces: three piece groups", "the wash pieces"):
        group, menu = int(c[0]), int(c[1].split()[0])
        for x, y, deg in re.findall(r"\((-?\d+),(-?\d+),(-?\d+)\)", c[2].replace(" ", "")):
            wash.append("%d %d %s %s %s" % (group, menu, x, y, deg))
    if len(wash) - 1 != 22:
        fail("expected 22 wash pieces, read %d" % (len(wash) - 1))

    def pictures(lead, count, what):
        rows = table_at_nth(text, lead, 0, what)
        if len(rows) != count:
            fail("expected %d %s, read %d" % (count, what, len(rows)))
        return ["# item x y"] + ["%d %d %d" % ((int(c[0]),) + pair(c[3])) for c in rows]

    def menu_items(lead, n, what):
        rows = table_at_nth(text, lead, n, what)
        if len(rows) != 4:
            fail("expected 4 menus of %s, read %d" % (what, len(rows)))
        return ["# menu, then its items in drag order"] + [
            " ".join([c[0]] + [v.strip() for v in c[1].split(",")]) for c in rows]

    blender = pictures('- six draggable items, the clips named "mixerMat"', 6, "blender pictures")
    cup = pictures('- nine draggable items, the clips named "cupMat"', 9, "cup pictures")
    blender_menus = menu_items("Items and actions by menu (`_matArr`", 0, "the blender")
    cup_menus = menu_items('- nine draggable items, the clips named "cupMat"', 1, "the cup")
    return wash, blender, cup, blender_menus, cup_menus


def main():
    if len(sys.argv) != 3:
        fail("usage: table_fixtures.py TEXT_DIR OUT_DIR")
    text = read_all(sys.argv[1])
    out = Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for name, make in TABLES:
        (out / name).write_text("# Generated by tools/tables/table_fixtures.py; do not edit.\n" +
                                "\n".join(make(text)) + "\n", encoding="utf-8")


def cake_placements(text):
    """The cake plating's lists A to F (menus 0 to 5): menu, entry index, frame, x, y and the
    entry's depth in its list's drawing (0 lowest)."""
    lines = text.split("\n")
    head = re.compile(r"^List ([A-F]) \(menu (\d), (\d+) entries\):$")
    lists = {}
    for i, line in enumerate(lines):
        m = head.match(line)
        if not m:
            continue
        menu, count = int(m.group(2)), int(m.group(3))
        if "ABCDEF".index(m.group(1)) != menu or menu in lists:
            fail("cake list %s names menu %d" % (m.group(1), menu))
        j = i + 1
        while not lines[j].startswith("|"):
            j += 1
        by = {}
        while j < len(lines) and lines[j].startswith("|"):
            cells = [c.strip() for c in lines[j].strip().strip("|").split("|")]
            if cells[0] in ("index", "frame", "x", "y"):
                by[cells[0]] = [int(c) for c in cells[1:]]
            j += 1
        if sorted(by) != ["frame", "index", "x", "y"] or by["index"] != list(range(count)):
            fail("cake list of menu %d: rows %s" % (menu, sorted(by)))
        if any(len(v) != count for v in by.values()):
            fail("cake list of menu %d: a row of another length than %d" % (menu, count))
        lists[menu] = [(by["frame"][k], by["x"][k], by["y"][k]) for k in range(count)]
    if sorted(lists) != list(range(6)):
        fail("expected the cake lists of menus 0 to 5, read %s" % sorted(lists))
    drawn = {menu: list(range(len(e))) for menu, e in lists.items()}
    a = re.search(r"List A's entries are drawn bottom to top in the order ((?:\d+, )+\d+)\.", text)
    f = re.search(r"List F's entry (\d+) is drawn lowest of the list, under all other entries; "
                  r"the others follow in index order\.", text)
    if not a or not f:
        fail("the drawing orders of the cake lists A and F not found")
    drawn[0] = [int(v) for v in a.group(1).split(", ")]
    drawn[5] = [int(f.group(1))] + [k for k in drawn[5] if k != int(f.group(1))]
    out = ["# menu index frame x y depth (0 drawn lowest of its list)"]
    for menu in range(6):
        if sorted(drawn[menu]) != list(range(len(lists[menu]))):
            fail("the drawing order of menu %d is no order of its entries" % menu)
        for k, (frame, x, y) in enumerate(lists[menu]):
            out.append("%d %d %d %d %d %d" % (menu, k, frame, x, y, drawn[menu].index(k)))
    if len(out) - 1 != 67:
        fail("expected 67 cake placements, read %d" % (len(out) - 1))
    return out


def pie_tables(text):
    """The pie crust's holes, the top crust's strip pieces, face parts and slit rows, the lattice
    strips and the plating's toppings."""
    holes = {}
    for c in table_introduced_by(text, "*The crust hole table.*", "the crust holes"):
        for k in range(0, len(c), 2):
            holes[int(c[k])] = pair(c[k + 1])
    if sorted(holes) != list(range(1, 21)):
        fail("expected holes 1 to 20, read %s" % sorted(holes))
    hole_rows = ["# hole x y"] + ["%d %d %d" % ((n,) + holes[n]) for n in range(1, 21)]

    def points(lead, n, count, what):
        rows = table_at_nth(text, lead, n, what)
        if len(rows) != count:
            fail("expected %d %s, read %d" % (count, what, len(rows)))
        return [(int(c[0].split()[0]), int(c[1]), int(c[2])) for c in rows]

    top = ["# kind index x y degrees (kind 0 strip piece, 1 face part, 2 linePos, 3 linePos2, 4 lattice strip)"]
    top += ["0 %d %d %d 0" % r for r in points("Tables of `RecipeL_7`", 0, 9, "strip pieces")]
    top += ["1 %d %d %d 0" % r for r in points("Tables of `RecipeL_7`", 1, 4, "face parts")]
    slits = table_at_nth(text, "Tables of `RecipeL_7`", 2, "slit rows")
    if len(slits) != 6:
        fail("expected 6 slit rows, read %d" % len(slits))
    for kind, col in ((2, 1), (3, 2)):
        top += ["%d %s %s" % (kind, c[0], " ".join(v.strip() for v in c[col].split(","))) for c in slits]
    top += ["4 %d %d %d 0" % r for r in points("Tables of `RecipeL_8`", 0, 11, "lattice strips")]

    plating = ["# menu item x y (item -1: none)"]
    rows = table_at_nth(text, "The step keeps: the action list `_actArr` and the current action `_nowAct`; the drag items still to come `_matArr`, the index `_matIdx` and the item being dragged `_curMat`.", 0, "the pie toppings")
    if len(rows) != 6:
        fail("expected 6 pie plating menus, read %d" % len(rows))
    for c in rows:
        menu = int(c[0].split()[0])
        if c[2] == "none":
            plating.append("%d -1 0 0" % menu)
        else:
            plating.append("%d %d %d %d" % ((menu, int(c[2].split()[1])) + pair(c[3])))
    return hole_rows, top, plating


TABLES = [
    ("deco_catalogue.txt", catalogue),
    ("default_rooms.txt", default_rooms),
    ("toast_plating.txt", toast_plating),
    ("burger_layers.txt", burger_layers),
    ("walking_grid.txt", walking_grid),
    ("shop_positions.txt", shop_positions),
    ("street_props.txt", street_props),
    ("straight_slicers.txt", lambda text: straight_slicers(text)[0]),
    ("straight_slicer_pieces.txt", lambda text: straight_slicers(text)[1]),
    ("pizza_toppings.txt", pizza_toppings),
    ("cupcake_plating.txt", cupcake_plating),
    ("sauce_pan.txt", sauce_pan),
    ("cutlet_plating.txt", lambda text: cutlet_plating(text)[0]),
    ("cutlet_plating_menus.txt", lambda text: cutlet_plating(text)[1]),
    ("cutlet_salad.txt", cutlet_salad),
    ("smoothie_wash.txt", lambda text: smoothie_tables(text)[0]),
    ("smoothie_blender.txt", lambda text: smoothie_tables(text)[1]),
    ("smoothie_cup.txt", lambda text: smoothie_tables(text)[2]),
    ("smoothie_blender_menus.txt", lambda text: smoothie_tables(text)[3]),
    ("smoothie_cup_menus.txt", lambda text: smoothie_tables(text)[4]),
    ("cake_placements.txt", cake_placements),
    ("pie_holes.txt", lambda text: pie_tables(text)[0]),
    ("pie_top_crust.txt", lambda text: pie_tables(text)[1]),
    ("pie_plating.txt", lambda text: pie_tables(text)[2]),
]


if __name__ == "__main__":
    main()
