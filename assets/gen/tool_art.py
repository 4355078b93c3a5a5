#!/usr/bin/env python3
"""Adds the shared kitchen tools that the shops' steps name but the tool atlases lacked to
assets/atlases/toolr.json (a second bowl, the lids of the pot, pan and steamer, the sweet potatoes' steamer and a
puff of steam, the sink,
its faucet and front, the wash bowl) and tools.json (ladle, paddle, whisk and turner standing on their tips, tongs, sauce brush, the grater's
cheese, the seasoning shakers, the water bottle and the syrup bottle drawn without labels). The frames
already there are kept as they are; this script's frames are one line each at the end of
the list, replaced on every run."""
import json
import math
import os

from artkit import (ATLASES, alpha, col, bowl_back, bowl_front, brush, darker, dots, dough_disc, highlight, ladle, lay, lighter, line,
                    liquid, poly, pot_lid, shade, shaded, steamer, turned, whisk)


def frame(name, size, layers, **kw):
    return {"name": name, "size": list(size), "layers": layers, **kw}


def tongs(w, h, c="steel", tip=None, top=0):
    """Tongs hanging from their hinge at the top; with `tip` the two arms bow apart and close on
    that point, where they grip, the hinge `top` px down the frame."""
    if tip is None:
        return [line((w * 0.4, 4), (w * 0.2, h - 6), darker(c), 12), line((w * 0.4, 4), (w * 0.2, h - 6), c, 8),
                line((w * 0.6, 4), (w * 0.8, h - 6), darker(c), 12), line((w * 0.6, 4), (w * 0.8, h - 6), c, 8),
                lay("roundrect", [w * 0.3, 0, w * 0.4, h * 0.14], "#303030", None, radius=6)]
    tx, ty = tip
    out = []
    for side in (-1, 1):
        hinge, bow = (tx + side * 6, top + 4), (tx + side * w * 0.3, top + (ty - top) * 0.55)
        end = (tx + side * 3, ty - 3)
        for width, colour in ((12, darker(c)), (8, c)):
            out += [line(hinge, bow, colour, width), line(bow, end, colour, width)]
    return out + [lay("roundrect", [w * 0.3, top, w * 0.4, 18], "#303030", None, radius=6)]


# The stock pot's rim on the stage: the oval of its outer edge and of the opening inside it.
RIM_AT = (240, 449)
RIM_OUT = (146, 62)
RIM_IN = (136, 54)
# Each picture's centre on the stage and its frame's size.
POT_B = ((240, 425), (300, 200))
POT_F = ((238, 515), (340, 90))
POT_C = ((237, 433), (310, 160))
POT_FLOOR = 556  # the bottom of the outer wall, standing on the range


def _local(pic, pts):
    (cx, cy), (w, h) = pic
    return [(x - (cx - w / 2), y - (cy - h / 2)) for x, y in pts]


def _box_on(pic, cx, cy, rx, ry):
    (px, py), (w, h) = pic
    return [cx - rx - (px - w / 2), cy - ry - (py - h / 2), 2 * rx, 2 * ry]


def _arc(rx, ry, lower, x0, x1, n=40):
    """Stage points along the rim's oval of semi-axes rx, ry from x0 to x1 (lower or upper half)."""
    cx, cy = RIM_AT
    out = []
    for k in range(n + 1):
        x = x0 + (x1 - x0) * k / n
        u = max(0.0, 1 - ((x - cx) / rx) ** 2) ** 0.5
        out.append((x, cy + (ry * u if lower else -ry * u)))
    return out


def stock_pot_back():
    cx, cy = RIM_AT
    ox, oy = RIM_OUT
    ix, iy = RIM_IN
    body = _box_on(POT_B, cx, cy, ox, oy)
    (_, py), (_, h) = POT_B
    bottom = py + h / 2
    return (shaded("roundrect", [body[0], body[1] + oy, body[2], bottom - cy], "steel", 3, light=False, radius=30)
            + [lay("ellipse", _box_on(POT_B, cx, cy, ox, oy), lighter("steel", 0.3), darker("steel", 0.5), 3),
               # The inside, dark below the lit far wall, where the contents lie.
               lay("ellipse", _box_on(POT_B, cx, cy, ix, iy), "#50555e", darker("steel", 0.45), 2, fill2="#2a2e34"),
               lay("ellipse", _box_on(POT_B, cx, cy - iy * 0.55, ix * 0.7, iy * 0.25), "#5a5f6860")])


def stock_pot_front():
    """The outer wall below the opening and the near half of the rim, over the contents."""
    cx, cy = RIM_AT
    ox, oy = RIM_OUT
    ix, iy = RIM_IN
    top = POT_F[0][1] - POT_F[1][1] / 2
    # Where the opening's near edge comes down into the frame.
    reach = ix * (1 - ((top - cy) / iy) ** 2) ** 0.5
    reach_out = ox * (1 - ((top - cy) / oy) ** 2) ** 0.5
    left, right = cx - ox, cx + ox
    foot = POT_FLOOR - 28
    floor = [(x, foot + 28 * max(0.0, 1 - ((x - cx) / ox) ** 2) ** 0.5) for x in [right - 6 * k for k in range(0, 49)] + [left]]
    wall = [(left, top), (cx - reach, top)] + _arc(ix, iy, True, cx - reach, cx + reach) + [(cx + reach, top), (right, top), (right, foot)] + floor
    band = [(cx - reach_out, top)] + _arc(ox, oy, True, cx - reach_out, cx + reach_out) + [(cx + reach_out, top), (cx + reach, top)] \
        + _arc(ix, iy, True, cx + reach, cx - reach) + [(cx - reach, top)]
    hy = top + 22
    return ([poly(_local(POT_F, wall), "steel", darker("steel", 0.5), 3, fill2=darker("steel", 0.7)),
             poly(_local(POT_F, band), lighter("steel", 0.3), darker("steel", 0.5), 2),
             lay("ellipse", list(_local(POT_F, [(cx - ox * 0.55, hy + 4)])[0]) + [ox * 0.5, 10], alpha(lighter("steel", 0.7), 0.7))]
            + [lay("roundrect", list(_local(POT_F, [(x, hy)])[0]) + [24, 16], "#303030", "#181818", 2, radius=6)
               for x in (left - 18, right - 6)])


def stock_pot_lid():
    cx, cy = RIM_AT
    ox, oy = RIM_OUT
    dome = _box_on(POT_C, cx, cy, ox + 4, oy + 2)
    knob = _box_on(POT_C, cx, cy - oy - 6, 26, 22)
    return shaded("ellipse", dome, "steel") + shaded("roundrect", knob, darker("steel", 0.6), 2, light=False, radius=6)


TOOL_R = [
    # A wooden salad bowl beside the porcelain one.
    frame("bowlB0001", (320, 180), bowl_back([0, 0, 320, 150], "wood")),
    frame("bowlF0001", (320, 110), bowl_front([0, 0, 320, 110], "wood")),
    # The stock pot on the range, seen from above: its back at (240,425), its front at
    # (238,515), both drawn about the rim's oval centred at (240,449) on the stage, so the water
    # at (240,450) fills the opening and what goes in lies inside it, never on the outer wall.
    frame("potB0000", POT_B[1], stock_pot_back(), trim=True),
    frame("potF0000", POT_F[1], stock_pot_front(), trim=True),
    # The lid covers the whole rim at (237,433), its knob standing up from the middle.
    frame("potC0000", POT_C[1], stock_pot_lid()),
    # The bowl over the water pan: its front wall stands from y 30 of its frame (515 on the
    # stage), so what melts in the bowl shows in its opening.
    frame("panBowlF0000", (300, 100), bowl_front([0, 30, 300, 70], "steel"), trim=True),
    # The rolling pin lying across, its handles at the ends: unturned it rolls up and down.
    frame("woodBat0000", (300, 60), [lay("roundrect", [0, 20, 44, 20], "#b08048", "#805828", radius=8),
                                     lay("roundrect", [256, 20, 44, 20], "#b08048", "#805828", radius=8),
                                     lay("roundrect", [40, 10, 220, 40], "#e8c890", "#805828", radius=12)]),
    frame("panC0000", (300, 110), pot_lid([0, 0, 300, 110], "#5a5e66")),
    # The sweet potatoes' steamer: a bamboo basket seen from a little above, open at the top,
    # under its lid "steamC0000".
    frame("steam0000", (290, 160), [lay("ellipse", [0, 90, 290, 70], darker("bamboo", 0.7), darker("bamboo", 0.45), 3)]
          + steamer([0, 40, 290, 90]) + [lay("ellipse", [8, 12, 274, 60], darker("bamboo", 0.5), darker("bamboo", 0.4), 3),
                                         lay("ellipse", [22, 22, 246, 44], "#e8e0c8", darker("bamboo", 0.6), 2)]),
    # A puff of steam where the cooking set has no steam of its own.
    frame("steamPuff0000", (160, 120), [lay("ellipse", [10, 40, 80, 70], "#ffffff80", "none"), lay("ellipse", [60, 10, 90, 80], "#ffffff70", "none")]),
    frame("steamC0000", (290, 110), steamer([0, 30, 290, 80]) + shaded("roundrect", [120, 4, 50, 34], darker("bamboo", 0.8), 2, radius=10)),
    frame("sink0000", (460, 300), [lay("roundrect", [0, 0, 460, 300], "#c8d0d8", "#707880", 4, radius=30),
                                   lay("roundrect", [30, 30, 400, 240], "#98a4b0", "#606870", 3, radius=24, fill2="#b8c4d0"),
                                   lay("circle", [215, 230, 30, 30], "#505860", "#303840", 2)]),
    frame("faucet0000", (160, 120), shaded("roundrect", [60, 0, 40, 110], "steel", radius=14)
          + shaded("roundrect", [20, 0, 120, 30], "steel", radius=12) + [lay("ellipse", [64, 100, 32, 16], "#404850", None)]),
    frame("sinkC0000", (480, 180), shaded("roundrect", [0, 0, 480, 180], "#e8e0d0", radius=18)
          + [lay("roundrect", [40, 30, 180, 120], "none", "#c0b8a8", 3, radius=10), lay("roundrect", [260, 30, 180, 120], "none", "#c0b8a8", 3, radius=10)]),
    frame("washBowlB0000", (300, 200), bowl_back([0, 0, 300, 200], "#f0f4f8")),
    frame("washBowlF0000", (300, 60), [lay("roundrect", [0, 0, 300, 60], alpha("#f0f4f8", 0.9), "#909aa4", 3, radius=28), highlight([30, 10, 80, 14], "#f0f4f8")]),
    # The timer panel centred at (350,350): its background 90 high and the keys drawn from 20 px
    # down their 130 px frames, so nothing shows above y 305, under the progress bar (250 to
    # 302); a key's frame still reaches the tap hand's fingertip at (440,300). The keys carry
    # their sign as a shape; stored trimmed, so where they are painted is known without drawing.
    frame("ovenTimerBg0000", (240, 90), [lay("roundrect", [0, 0, 240, 90], "#303038", "#101010", 3, radius=14),
                                         lay("roundrect", [66, 14, 108, 62], "#1c2a24", "#0c1410", 2, radius=8)]),
    # The keys stand 80 px either side of the readout: painted 52 px wide, they end where its
    # window begins, so the digits never run onto them.
    frame("ovenTimerMinus0000", (80, 130), shaded("roundrect", [14, 22, 52, 106], "#5070c0", radius=14)
          + [lay("roundrect", [24, 69, 32, 12], "#ffffff", "#203060", 2, radius=5)], trim=True),
    frame("ovenTimerPlus0000", (80, 130), shaded("roundrect", [14, 22, 52, 106], "#d05040", radius=14)
          + [lay("roundrect", [24, 69, 32, 12], "#ffffff", "#602018", 2, radius=5),
             lay("roundrect", [34, 59, 12, 32], "#ffffff", "#602018", 2, radius=5),
             lay("rect", [26, 71, 28, 8], "#ffffff", None)], trim=True),
]


def shaker(contents, cap, grain, seed):
    """A glass shaker standing on its base (y 58), its pierced cap on top (y 2): the seasoning
    shows through the glass as flat colour and its own grains."""
    out = shaded("roundrect", [10, 2, 40, 16], cap, 2, radius=7)
    out += [lay("circle", [17 + 10 * k, 6, 5, 5], darker(cap, 0.4), None) for k in range(3)]
    out.append(lay("roundrect", [7, 14, 46, 7], darker(cap, 0.8), darker(cap, 0.5), 2, radius=3))
    out.append(lay("roundrect", [4, 19, 52, 39], "#c4d6e6", "#405060", 2, radius=11))
    out.append(lay("roundrect", [8, 28, 44, 27], contents, darker(contents, 0.7), 1, radius=8))
    out += dots([10, 30, 40, 22], grain, 9, 5, seed, oval=False)
    out.append(lay("ellipse", [9, 23, 8, 26], "#ffffffa0"))
    return out


# contents, cap, grains and their seed, by the shakers' picture names
SHAKERS = {
    "salt": ("#f4f8ff", "steel", "#b8c8d8", 31),
    "sugar": ("#ffffff", "#e0607a", "#e4ecf8", 35),
    "baking": ("#f4f2e4", "#60a0e0", "#d8d4c0", 36),
    "pepper": ("#4a4036", "#303030", "#181410", 32),
    "parsley": ("#4c9a3c", "#a0d070", "#2e6a24", 37),
    "cheeseF": ("#f8e070", "#2a8a4a", "#d8b040", 38),
    "sesame": ("#f0e0b0", "#8a6a40", "#c8a870", 39),
    "hotPepperP": ("#d8402a", "#902018", "#8a1c10", 40),
    "cinnamon": ("#a4602e", "#6a3a1a", "#70401c", 41),
    "bSugar": ("#c8843c", "#e09040", "#94602a", 42),
}

TOOL_S = [
    # The tools that work inside a vessel stand on their tip: the bottom of the bowl, loops or
    # blade is at the pivot the steps give them ((40, 160); the turner's (40, 210)), and the
    # rest of the tool rises above it. The steps rest them as high as y 375 and the turner at
    # y 420 with its pivot at (40, 210); the progress bar ends at y 302, so each is drawn short
    # enough to stay below it there: the paddle and whisk within 66 px of the pivot (stirring the
    # pot they go as high as y 369), the tongs 80, the turner 116 and the ladle 140.
    frame("ladle0000", (80, 162), ladle([4, 22, 72, 140]), trim=1),
    frame("paddle0000", (80, 162), shaded("roundrect", [35, 94, 10, 40], "wood", 2, radius=5)
          + shaded("ellipse", [21, 120, 38, 40], "#e0b070", 3)),
    frame("whisk0000", (80, 162), whisk([10, 94, 60, 66])),
    frame("turner0000", (90, 212), shaded("roundrect", [37, 94, 16, 66], "#303030", 2, radius=6)
          + shaded("roundrect", [6, 150, 78, 60], "steel", 3, radius=8)
          + [line((22, 168), (68, 168), "#808490", 3), line((22, 190), (68, 190), "#808490", 3)], trim=1),
    frame("tongs0000", (80, 140), tongs(80, 140, tip=(40, 120), top=40)),  # the tips at the pivot (40, 120)
    # The box grater, its middle where the steps glide it (the pizza's (240,350)); its handle
    # starts 70 px down its 230 px frame, so it stays below the progress bar (y 302) there, and
    # the block still rubs between 100 and 200 down it.
    frame("grater0000", (110, 230), [lay("roundrect", [30, 70, 50, 22], "#303030", "#101010", radius=10),
                                     poly([(10, 88), (100, 88), (108, 226), (2, 226)], "#c8d0d8", "#606870")]
          + [lay("ellipse", [22 + 26 * c, 102 + 24 * r, 14, 6], "#505860", "none") for r in range(4) for c in range(3)]
          + [line((14, 206), (96, 206), "#8890a0", 3)]),
    # The sauce brush, its bristles at the pivot (40, 30) where it paints and a short handle
    # (to 88 px from the pivot), so turned handle up it stays under the progress bar.
    frame("pizza0000", (80, 200), turned(brush([0, 82, 80, 118], "sauce"), 80, 200, 180)),
    # The block of cheese on the grater: a wedge of yellow with its holes, no label.
    frame("gCheese0000", (70, 56), shaded("roundrect", [2, 2, 66, 52], "cheese", radius=8)
          + [lay("ellipse", b, "#e0b030", darker("cheese"), 1) for b in ([12, 12, 12, 10], [40, 26, 14, 12], [20, 34, 9, 8])]),
    # The shakers, one a kind, told apart by what shows through the glass and by the cap. The
    # body turns upside down about its pivot (30, 60) and the finger shakes it 60 px up and
    # down; drawn from 58 px above the pivot to 2 px above it, it reaches 58 px above its place
    # both upright at rest and upturned at the top of a shake: under the progress bar (y 302)
    # wherever it is placed at y 360 or lower.
] + [frame(name + "0000", (60, 86), shaker(*look)) for name, look in SHAKERS.items()]

# Food in the shared tools, drawn without words: the oil in the pan, the dough on the wooden
# board as a ball and rolled flat.
FOOD_R = [
    frame("panOil0000", (270, 120), liquid([0, 0, 270, 120], "oil", 0.75)),
    frame("woodDough0000", (200, 170), dough_disc([20, 20, 160, 132]) + [lay("ellipse", [50, 130, 100, 24], "#00000018")]),
    frame("woodDough0001", (300, 240), dough_disc([4, 4, 292, 232], "doughRolled", rolled=True)),
]


# ---- The pourers ---------------------------------------------------------------------------
# Each pourer is turned about its pivot from its start angle to its pour angle where its step
# holds it, the highest 20 px under the progress bar's lower edge (y 302). Each is drawn upright
# in its own space, its mouth at (0, 0), then leant and moved so that, tipped anywhere in that
# range, no point of it rises more than ROOM px above the pivot, and its mouth comes as near
# the stream's start as that allows. The rise is computed here from the layers' points, so a
# redrawn pourer that reaches into the bar fails the generator.
def _turn(p, deg):
    a = math.radians(deg)
    return (p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a))


def _rounded(x, y, w, h, r, n=4):
    """A rounded rectangle as a polygon, so that it can be turned."""
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        pts += [(cx + r * math.cos(math.radians(a0 + 90 * k / n)), cy + r * math.sin(math.radians(a0 + 90 * k / n)))
                for k in range(n + 1)]
    return pts


def _oval(x, y, w, h, n=20):
    return [(x + w / 2 + w / 2 * math.cos(2 * math.pi * k / n), y + h / 2 + h / 2 * math.sin(2 * math.pi * k / n)) for k in range(n)]


def _placed(parts, lean, at):
    """Parts drawn upright (point lists with fill, outline), leant by `lean` degrees and moved to
    `at` in the frame: polygon layers."""
    out = []
    for pts, fill, outline, w in parts:
        moved = [(x + at[0], y + at[1]) for x, y in (_turn(p, lean) for p in pts)]
        out.append({"shape": "polygon", "points": [[round(x, 1), round(y, 1)] for x, y in moved],
                    "fill": col(fill), "outline": col(outline) if outline else "none", **({"outlineWidth": w} if outline else {})})
    return out


def tipped_rise(layers, pivot, start, end, steps=24):
    """How far above its pivot the picture reaches, turned anywhere from `start` to `end` degrees."""
    pts = [(x - pivot[0], y - pivot[1]) for l in layers for x, y in l["points"]]
    return max(-_turn(p, start + (end - start) * k / steps)[1] for k in range(steps + 1) for p in pts)


ROOM = 20   # the least room under the bar among the pourers' places, less the outline


def bottle(glass, liquid, cap, neck=(14, 22), body=(40, 60), spout=14, mark=None):
    """A bottle standing on its base, its mouth at (0, 0): the tip of a narrow spout, or the neck's top."""
    nw, nl = neck
    bw, bl = body
    top = nl + 14
    parts = [(_rounded(-nw / 2 - 2, 0, nw + 4, 7, 2, 2), cap, darker(cap), 2),
             ([(-nw / 2, 6), (nw / 2, 6), (nw / 2, nl), (bw / 2, top), (-bw / 2, top), (-nw / 2, nl)], glass, darker(liquid, 0.6), 2),
             (_rounded(-bw / 2, top - 4, bw, bl + 4, 12), glass, darker(liquid, 0.6), 3),
             (_rounded(-bw / 2 + 4, top + bl * 0.3, bw - 8, bl * 0.7 - 4, 9), liquid, None, 0),
             (_rounded(-bw / 2 + 6, top + 4, 7, bl * 0.6, 3, 2), "#ffffffa0", None, 0)]
    if mark:
        parts.append(([(0, top + bl * 0.38), (7, top + bl * 0.58), (0, top + bl * 0.7), (-7, top + bl * 0.58)], mark, darker(mark), 2))
    if spout:
        parts = [(_rounded(-3, -spout, 6, spout + 2, 2, 2), cap, darker(cap), 2)] + parts
        parts = [([(x, y + spout) for x, y in pts], f, o, w) for pts, f, o, w in parts]
    return parts


def carton(c, w=50, h=76):
    """A milk carton with its gable top, its spout corner at (0, 0)."""
    return [([(0, 0), (w / 2, -4), (w, 12), (w, 16), (0, 16)], lighter(c, 0.2), "#808080", 2),
            ([(0, 16), (w, 16), (w, h), (0, h)], c, "#808080", 2),
            ([(6, 30), (w - 6, 30), (w - 6, 44), (6, 44)], "#5090e0", None, 0),
            (_oval(w / 2 - 8, h - 26, 16, 16, 12), "#ffffff", "#8090a0", 2)]


def sack(c, w=64, h=72, dots=None):
    """A paper bag of powder, open at its top with the powder showing, its mouth's left corner at (0, 0)."""
    return [([(0, 0), (w, 0), (w + 4, h), (-4, h)], c, darker(c, 0.6), 3),
            (_oval(2, -5, w - 4, 12, 14), dots or lighter(c, 0.4), darker(c, 0.6), 2),
            ([(-1, 14), (w + 1, 14), (w + 2, 22), (-2, 22)], darker(c, 0.85), None, 0)] + \
        [(_oval(w * fx - 4, h * fy - 4, 8, 8, 8), darker(c, 0.8), None, 0) for fx, fy in ((0.3, 0.5), (0.6, 0.45), (0.45, 0.72))]


def bowl(c, contents, w=100, depth=52):
    """A bowl seen from the side, its rim's left end at (0, 0), what it holds showing in its opening."""
    return [(_oval(0, -9, w, 18, 20), contents, darker(c, 0.6), 2),
            ([(0, 0), (w, 0), (w * 0.82, depth), (w * 0.18, depth)], c, darker(c, 0.6), 3),
            (_oval(4, -6, w - 8, 12, 20), contents, None, 0),
            ([(w * 0.2, depth * 0.3), (w * 0.3, depth * 0.3), (w * 0.26, depth * 0.8), (w * 0.22, depth * 0.8)], "#ffffff90", None, 0)]


def pourer(name, size, pivot, angles, parts, lean, at, room=ROOM):
    layers = _placed(parts, lean, at)
    r = tipped_rise(layers, pivot, *angles)
    assert r <= room, "%s rises %.1f px above its pivot tipped, more than %d" % (name, r, room)
    for l in layers:
        for x, y in l["points"]:
            assert -0.5 <= x <= size[0] + 0.5 and -0.5 <= y <= size[1] + 0.5, "%s leaves its frame at (%.1f, %.1f)" % (name, x, y)
    return frame(name, size, layers)


# Each pourer's place is the highest its steps hold it: the oil bottle at y 330, the water
# bottle at 350, the milk carton at 360, the flour and frying-mix bags at 360 and 370, the
# chicken stock bag at 320, the curry bag at 310, the sauce bowl at 350, the rice bowl at 335.
def _room(y):
    return y - 302 - 2


POURERS = [
    # Oil: pivot (38, 100), from -51 to -105 degrees, its stream from (-90, 30).
    pourer("oil0000", (76, 190), (38, 100), (-51, -105),
           bottle("#f8e070c0", "#f0c020", "#30a040", mark="#f0c020"), -16, (10, 28), _room(330)),
    # Water: pivot at 0.35, 0.5 of the frame, from -45 to -81, its stream from (-80, 25).
    pourer("water0000", (190, 160), (66, 80), (-45, -81),
           bottle("#d8ecf8c0", "#4aa0e0", "#2070d0", neck=(18, 22), body=(50, 70), spout=0), 0, (28, 4), _room(350)),
    pourer("yWater0000", (190, 160), (66, 80), (-45, -81),
           bottle("#f8f0b0c0", "#f0d020", "#d0a000", neck=(18, 22), body=(50, 70), spout=0), 0, (28, 4), _room(350)),
    pourer("milk0000", (156, 160), (54, 80), (-45, -81), carton("#ffffff"), 10, (16, 4), _room(360)),
    # Powder: pivot at the middle, from -45 to -85, its stream from (-100, 55).
    pourer("wheat0000", (190, 194), (95, 97), (-45, -85), sack("#f8f0e0"), 20, (31, 3), _room(360)),
    pourer("fryingPowder0000", (190, 194), (95, 97), (-45, -85), sack("#f8e0a0"), 20, (31, 3), _room(370)),
    pourer("chickenPowder0000", (238, 174), (119, 87), (-45, -85), sack("#f8d080", 56, 60), 40, (45, 3), _room(320)),
    pourer("curryPowder0000", (248, 162), (124, 81), (-45, -85), sack("#f0b020", 50, 56), 40, (42, 3), _room(310)),
    # Bowls: pivot at the middle, from 0 to -45, the stream from (-95, 30) (the rice's from (-120, 35)).
    pourer("bowlS0000", (184, 100), (92, 50), (0, -45), bowl("#f8f8f8", "#f0e0b0"), 0, (4, 14), _room(350)),
    pourer("bowlM0000", (228, 70), (114, 35), (0, -45), bowl("#f0f0f0", "#f8f4e0"), 0, (4, 13), _room(335)),
]


# ---- The squeeze tubes ----------------------------------------------------------------------
# A squeeze tube stands on its base at rest and turns upside down about its pivot, half its
# width and three quarters down its 160 px, when the finger takes it (0.2 s), then follows the
# finger shaken 60 px up and down. Its steps rest it at y 400 (the ketchup's, the teriyaki's and
# the syrup's), 98 px under the progress bar's lower edge (y 302), and the first shake lifts it
# to y 340 two thirds through its turn. So it is drawn within rest - 306 px above the pivot
# upright, within rest - 366 px below it (which rise above it upturned), and narrower toward its
# base so that its corners stay under the bar half turned. Its nozzle stands as high as that
# allows; its drops leave from the nozzle's end.
TUBE_REST = 400
TUBE_PIVOT = (32, 120)


def squeeze_tube(c, cap, rest=TUBE_REST):
    """A squeeze bottle of sauce `c` standing on its base, its cap `cap` and nozzle on top:
    polygon parts (points, fill, outline) in the 64 x 160 frame, for a tube resting at y `rest`."""
    px, py = TUBE_PIVOT
    top, base = py - (rest - 302 - 4), py + (rest - 60 - 302 - 4)
    nozzle = [(px - 4, top), (px + 4, top), (px + 8, top + 18), (px - 8, top + 18)]
    cap_box = _rounded(px - 17, top + 16, 34, 16, 5, 3)
    shoulder = top + 30
    body = ([(px - 13, shoulder), (px + 13, shoulder), (px + 25, shoulder + 14)]
            + [(px + 25 - 7 * (1 - math.cos(math.radians(a))), base - 9 + 9 * math.sin(math.radians(a)))
               for a in range(0, 91, 15)][1:]
            + [(px - 25 + 7 * (1 - math.cos(math.radians(a))), base - 9 + 9 * math.sin(math.radians(a)))
               for a in range(90, -1, -15)][:-1]
            + [(px - 25, shoulder + 14)])
    sauce = [(x, y) for x, y in body if y > shoulder + 40]
    sauce = [(px - 21, shoulder + 40), (px + 21, shoulder + 40)] + [(x * 0.84 + px * 0.16, y - 3) for x, y in sauce[::-1]][::-1]
    return [(nozzle, cap, darker(cap, 0.5), 2),
            (cap_box, cap, darker(cap, 0.5), 2),
            (body, lighter(c, 0.15), darker(c, 0.5), 3),
            (sauce, c, None, 0),
            ([(px - 19, shoulder + 18), (px - 13, shoulder + 16), (px - 13, shoulder + 64), (px - 19, shoulder + 62)], "#ffffff90", None, 0)]


def _shaken_rise(layers, rest=TUBE_REST, steps=12):
    """How far above the bar's lower edge (0 = on it) the tube reaches through its turn while
    the first shake goes 60 px down and back up, a move a frame, as it rests at `rest`."""
    pts = [(x - TUBE_PIVOT[0], y - TUBE_PIVOT[1]) for l in layers for x, y in l["points"]]
    path = [15 * k for k in range(5)] + [60 - 30 * k for k in range(1, 5)] + [-60 + 30 * k for k in range(1, 5)]
    worst = -1e9
    for k, dy in enumerate(path + [-30, 0, -30, -60]):
        deg = -180 * min(k, steps) / steps
        worst = max(worst, max(-_turn(p, deg)[1] for p in pts) - (rest + dy - 302))
    return worst


def tube(name, c, cap, rest=TUBE_REST, drawn=None):
    parts = squeeze_tube(c, cap, drawn or rest)
    layers = _placed(parts, 0, (0, 0))
    for l, (_, _, outline, _) in zip(layers, parts):
        if l["fill"].startswith("#") and len(l["fill"]) == 7 and outline:
            l["fill2"] = darker(l["fill"], 0.84)
    rise = _shaken_rise(layers, rest)
    assert rise <= -2, "%s reaches %.1f px over the bar shaken" % (name, rise)
    # Trimmed to its paint: the trim's top is the nozzle's end, where the drops leave it.
    return frame(name, (64, 160), layers, trim=True)


TUBES = [
    tube("ketchup0000", "#d82010", "#f4f4f4"),
    tube("teriyaki0000", "#5a2a10", "#303030"),
    tube("syrupR0000", "#f06a8c", "#f4f4f4"),
    # The mayonnaise rests 10 px higher (y 390) in the tuna and corn salads: drawn shorter, as
    # for a tube resting at y 380, its half turned corners clear the bar from there.
    tube("mayo0000", "#fff2c0", "#e04030", 390, 380),
]


# ---- The chocolate pot ---------------------------------------------------------------------
# A small saucepan of melted chocolate, its lip at the left and its handle at the right, turned
# about the middle of its frame from -40 degrees at rest to -70 where it pours, at (366, 375):
# tipped anywhere in that range no point of it rises more than POT_ROOM px above the pivot
# (under the progress bar's lower edge, y 302), and tipped fully its lip stands over the top
# of the falling chocolate (its drops start 126 px left of the pivot and from 51 px below it).
POT_AT_Y = 375
POT_ROOM = POT_AT_Y - 302 - 6
POT_LIP = (-128, 42)   # where the lip comes, from the pivot, tipped fully
POT_LEAN = 24          # the pot leans back in its frame: -16 degrees at rest, -46 pouring
POT_SIZE = (220, 220)


def saucepan(chocolate):
    """The pan drawn upright, its lip at (0, 0): polygon parts (points, fill, outline, width)."""
    w, h, grip = 110, 64, 38
    x0 = 10
    body = [(x0, 4), (x0 + w, 4)] + [(x0 + w - 14 + 14 * math.cos(math.radians(a)), h - 14 + 14 * math.sin(math.radians(a)))
                                     for a in range(0, 91, 15)] \
        + [(x0 + 14 + 14 * math.cos(math.radians(a)), h - 14 + 14 * math.sin(math.radians(a))) for a in range(90, 181, 15)]
    handle = _rounded(x0 + w - 4, 12, grip + 4, 10, 4, 2)
    handle = [(x, y + (x - x0 - w) * 0.18) for x, y in handle]
    rim = _oval(x0 - 2, -6, w + 4, 20, 24)
    inside = _oval(x0 + 3, -2, w - 6, 14, 24)
    lip = [(0, 0), (x0 + 4, -3), (x0 + 6, 6)]
    band = [(x0 + 2, h - 20), (x0 + w - 2, h - 20), (x0 + w - 4, h - 13), (x0 + 4, h - 13)]
    shine = [(x0 + 12, 14), (x0 + 20, 14), (x0 + 20, h - 26), (x0 + 12, h - 26)]
    return [(handle, "#303030", "#101010", 2),
            (body, "steel", darker("steel", 0.5), 3),
            (band, darker("steel", 0.85), None, 0),
            (shine, "#ffffffa0", None, 0),
            (lip, "steel", darker("steel", 0.5), 2),
            (rim, lighter("steel", 0.3), darker("steel", 0.5), 2),
            (inside, chocolate, darker(chocolate, 0.6), 1)]


def chocolate_pot(name, chocolate):
    parts = saucepan(chocolate)
    lip = _turn(POT_LIP, 70)
    cx, cy = POT_SIZE[0] / 2, POT_SIZE[1] / 2
    layers = _placed(parts, POT_LEAN, (cx + lip[0], cy + lip[1]))
    for l, (_, fill, outline, _) in zip(layers, parts):
        if outline and fill == "steel":
            l["fill2"] = shade("steel")
    r = tipped_rise(layers, (cx, cy), -40, -70)
    assert r <= POT_ROOM, "%s rises %.1f px above its pivot tipped, more than %d" % (name, r, POT_ROOM)
    for l in layers:
        for x, y in l["points"]:
            assert 0 <= x <= POT_SIZE[0] and 0 <= y <= POT_SIZE[1], "%s leaves its frame at (%.1f, %.1f)" % (name, x, y)
    return frame(name, POT_SIZE, layers, trim=True)


POTS = [chocolate_pot("chocoT0000", "#5a2a10"), chocolate_pot("chocoT0001", "#f4e8d0")]


def update(path, frames, indent):
    names = {f["name"] for f in frames}
    with open(path, encoding="utf-8") as fh:
        lines = fh.read().rstrip("\n").split("\n")
    ours = lambda l: any(l.strip().startswith('{"name": "%s"' % n) for n in names)
    lines = [l for l in lines if not ours(l)]
    # An older frame of the same name spread over several lines gives way to ours.
    kept, i = [], 0
    while i < len(lines):
        if lines[i] == indent + "{" and i + 1 < len(lines) and ours(lines[i + 1].replace('"name": ', '{"name": ', 1)):
            while lines[i] not in (indent + "},", indent + "}"):
                i += 1
            i += 1
            continue
        kept.append(lines[i])
        i += 1
    lines = kept
    # Every picture is stored trimmed to its paint with one clear texel round it, so it draws
    # exactly as whole (those trimmed tight on purpose keep that): the tool atlases stay
    # resident through every step of every dish.
    pad = next(i for i, l in enumerate(lines) if l.strip().startswith('"padding"'))
    lines = [l for l in lines if not l.strip().startswith('"defaults"')]
    lines.insert(pad + 1, lines[pad][:len(lines[pad]) - len(lines[pad].lstrip())] + '"defaults": {"trim": 1},')
    lines = [l.replace('"trim": false', '"trim": 1') for l in lines]
    close = max(i for i, l in enumerate(lines) if l.strip() == "]")
    last = close - 1
    while not lines[last].strip():
        last -= 1
    lines[last] = lines[last].rstrip(",") + ","
    added = [indent + json.dumps(f, ensure_ascii=False) + "," for f in frames]
    added[-1] = added[-1].rstrip(",")
    text = "\n".join(lines[:last + 1] + added + lines[close:]) + "\n"
    json.loads(text)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


update(os.path.join(ATLASES, "toolr.json"), TOOL_R + FOOD_R, "  ")
update(os.path.join(ATLASES, "tools.json"), TOOL_S + POURERS + TUBES + POTS, "    ")
print("toolr:", len(TOOL_R), "tools:", len(TOOL_S))
