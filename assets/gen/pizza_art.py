#!/usr/bin/env python3
"""Writes assets/atlases/cook1.json, the pizza shop's cooking pictures: the dough and its
rolled sheet, sauce and cheese on the sheet, the 26 toppings and their cards, the chicken
in the pan, the baked pizzas, the slicing wheels and marks, the plate."""
import os
import re

from artkit import (Atlas, card, chunk, potato_stick, cutter_wheel, darker, dots, dough_disc, fit, guide_line,
                    highlight, lay, leaf, line, liquid, meat, move, mussel, pieces, plate, poly, shade, turned,
                    round_fruit, fruit_half, shaded, shrimp, sprinkle, alpha)

A = Atlas("cook1")

# The sheet is the sauce's painting area (260 x 228, top-left at (110,418) around (240,532))
# with a margin of crust.
SHEET = (300, 268)
A.clip("spreadDough", SHEET, [
    dough_disc([70, 64, 160, 140]) + [lay("ellipse", [95, 150, 110, 30], "#00000018")],
    dough_disc([4, 4, 292, 260], "doughRolled", rolled=True),
])
A.add("boardSauce0000", (260, 228), [lay("ellipse", [0, 0, 260, 228], "sauce", darker("sauce"), 2, fill2="#b02416"),
                                     highlight([40, 30, 70, 30], "sauce")]
      + dots([30, 30, 200, 170], "#e85040", 10, 12, 3))
A.add("boardCheese0000", (260, 228), [line((40 + (k * 37) % 180, 40 + (k * 53) % 150), (58 + (k * 37) % 180, 48 + (k * 53) % 150),
                                           "#f8d248", 7) for k in range(34)]
      + [line((44 + (k * 37) % 180, 41 + (k * 53) % 150), (54 + (k * 37) % 180, 45 + (k * 53) % 150), "#fff0a0", 3) for k in range(34)])


# The toppings dropped by the card pick: id -> drawing in a 70 x 60 box.
def ring(c, width=6, inner=(18, 16, 34, 28)):
    return [lay("ellipse", [4, 4, 62, 52], "none", darker(c), width + 4), lay("ellipse", [6, 6, 58, 48], "none", c, width),
            lay("ellipse", list(inner), "none", darker(c), 2)]


TOPPINGS = {
    0: shrimp([5, 5, 60, 50], "shrimpDone"),
    1: ring("#fff0e8", 10, (20, 18, 30, 24)),
    2: mussel([8, 10, 54, 40], True),
    3: ring("#f0dcf0", 3, (10, 9, 50, 42)),
    4: ring("greenPepper"),
    5: [lay("ellipse", [16, 12, 38, 36], "#2a2a30", "#101014", 3), lay("ellipse", [28, 24, 14, 12], "#60606a")],
    6: [lay("roundrect", [10, 22, 50, 16], "redPepper", darker("redPepper"), 2, radius=8)],
    7: leaf([10, 8, 50, 44], "leaf"),
    8: fruit_half([12, 10, 46, 40], "tomato", "#f86050", seeds="#fff0a0", ring=0.08),
    9: [lay("roundrect", [10, 24, 50, 14], "greenPepper", darker("greenPepper"), 2, radius=7)],
    10: shaded("ellipse", [14, 14, 42, 32], "mushroom") + [lay("rect", [30, 38, 10, 14], "#f0e0c8", "#a08060", 2)],
    # The chicken pizza's chicken is its largest piece, its ham and sausage small rounds, so the
    # later cards stacked over it leave the chicken in sight.
    11: chunk([4, 4, 62, 52], "chickenDone", 11),
    12: shaded("ellipse", [20, 17, 30, 24], "#f0a0a0") + [lay("ellipse", [28, 22, 14, 10], "#f8c8c8")],
    13: potato_stick((12, 44), (50, 12), 12) + potato_stick((22, 52), (60, 24), 12),  # the sticks the board cuts
    14: shaded("roundrect", [16, 14, 38, 32], "cheese", radius=6) + [lay("ellipse", [24, 22, 8, 6], "#e0b030")],
    15: [lay("ellipse", [20, 17, 30, 24], "sausage", darker("sausage"), 3), lay("ellipse", [25, 21, 20, 15], "#e07860")],
    16: meat([6, 8, 58, 44], "beefDone", "#c08060"),
    17: shaded("ellipse", [20, 16, 30, 28], "garlic") + [line((35, 18), (35, 42), "#e0d8c0", 2)],
    18: shaded("ellipse", [10, 10, 50, 28], "mushroom") + [lay("roundrect", [26, 30, 18, 20], "#f0e0c8", "#a08060", 2, radius=4)],
    19: shaded("roundrect", [12, 16, 46, 28], "#f4c0b0", radius=8),
    20: leaf([14, 12, 42, 36], "parsley"),
    21: [lay("roundrect", [6, 18, 58, 22], "bacon", darker("bacon"), 2, radius=8), line((12, 29), (58, 29), "fat", 4)],
    22: pieces([10, 10, 50, 40], "corn", 4, 16, 22, "ellipse"),
    23: [poly([(6, 50), (35, 8), (64, 50)], "pineapple", darker("pineapple"), 3, fill2="#e8b020"),
         line((20, 44), (35, 20), "#fff090", 3)],
    24: [lay("roundrect", [30, 30, 10, 24], "#8cc060", "#4a8030", 2, radius=4)] + dots([10, 6, 50, 34], "#3c9030", 6, 18, 24, "#2a6020"),
    25: shaded("ellipse", [8, 8, 54, 34], "#b08860") + [lay("roundrect", [28, 34, 14, 18], "#e8d8c0", "#a08060", 2, radius=4)],
}
for n in range(26):
    A.add("mat%d0000" % n, (70, 60), TOPPINGS[n])
# Cards of the six menus: the topping each card drops.
CARDS = [[0, 2, 3, 5, 6, 7], [11, 12, 3, 13, 14, 15], [16, 17, 18, 19, 15, 7],
         [21, 13, 22, 5, 18, 7], [23, 24, 3, 8, 5, 22], [18, 7, 24, 5, 22, 25]]
for m, row in enumerate(CARDS):
    for i, n in enumerate(row):
        A.add("sPic%04d" % (6 * m + i), (100, 100), card(TOPPINGS[n], [0, 0, 70, 60]))

# The baked pizza of each menu (oven and slicing), and the plated pizza in the eight slices of
# its four wheel cuts: the sheet, sauce and cheese of the toppings step with every piece its
# cards drop, at its place and scale, so the pizza the player topped is the one baked and served.
HERE = os.path.dirname(os.path.abspath(__file__))
CARD = re.compile(r"^\s*\{\d+, \d+, \{(.*)\}\},?$")
ROW = re.compile(r"\{(\d+), (\d+), (\d+), ([\d.]+)f, (-?\d+)\}")


def placed_pieces():
    """[menu] -> [(id, x, y, scale, deg)] in drop order, read from the placement table."""
    text = open(os.path.join(HERE, "..", "..", "game", "cook", "Recipe_B", "PizzaToppingsData.h")).read()
    out = []
    for ln in text[text.index("PIZZA_TOPPINGS"):].split("\n"):
        if ln.strip().startswith("{  //"):
            out.append([])
        elif CARD.match(ln) and out:
            out[-1] += [(int(a), int(b), int(c), float(d), int(e)) for a, b, c, d, e in ROW.findall(CARD.match(ln).group(1))]
    assert len(out) == 6 and all(out), "placement table not read"
    return out


SCENE = [90, 401, 300, 268]   # the rolled sheet of the toppings step, around (240,535)


def topped(menu):
    """The topped pizza in the toppings step's own coordinates, baked."""
    out = shaded("ellipse", SCENE, "baked")
    out.append(lay("ellipse", [110, 418, 260, 228], darker("sauce", 0.85), None))
    out.append(lay("ellipse", [122, 428, 236, 208], "melted", None, fill2=shade("melted")))
    for n, x, y, sc, deg in PLACED[menu]:
        out += move(turned(TOPPINGS[n], 70, 60, deg), x - 35 * sc, y - 30 * sc, sc)
    return out


PLACED = placed_pieces()
A.clip("pizza", (250, 220), [fit(topped(m), SCENE, [4, 4, 242, 212]) for m in range(6)])
A.clip("pPizza", (300, 230), [fit(fit(topped(m), SCENE, [4, 4, 242, 212])
                                  + [line((125, 8), (125, 212), "#a05020", 3), line((8, 110), (242, 110), "#a05020", 3),
                                     line((45, 30), (205, 190), "#a05020", 3), line((45, 190), (205, 30), "#a05020", 3)],
                                  [0, 0, 250, 220], [20, 10, 260, 210]) for m in range(6)])
A.add("dish0000", (400, 260), plate([0, 0, 400, 260]))

# Slicing: the guide line (turned by the step), the four cut marks and the four wheels, each
# wheel's rim at the point the step places it by.
A.add("line0000", (320, 10), guide_line([0, 0, 320, 10]))
CUT = "#8a3a10c0"
A.add("cutMark00000", (300, 8), [line((4, 4), (296, 4), CUT, 4)])
A.add("cutMark10000", (8, 264), [line((4, 4), (4, 260), CUT, 4)])
A.add("cutMark20000", (220, 200), [line((4, 196), (216, 4), CUT, 4)])
A.add("cutMark30000", (220, 200), [line((4, 4), (216, 196), CUT, 4)])
# Each wheel is placed by a point of its picture (its pivot) that stands off the cut line, so
# the blade is drawn where the line runs: its hub on the line, the handle from it to the pivot
# and on. Wheel 0 runs along y 515 from (240,450) by (56,173); wheel 1 along x 240 from
# (260,490) by (20,150); wheels 2 and 3 along the diagonals from (240,450), 52 px off them.


def wheel(size, hub, grip, r=26):
    """A pizza wheel seen from above: the blade round its hub, the red handle to the grip."""
    hx, hy = hub
    return ([line(hub, grip, darker("red"), 18), line(hub, grip, "red", 12)]
            + shaded("circle", [hx - r, hy - r, 2 * r, 2 * r], "steel")
            + [lay("circle", [hx - 7, hy - 7, 14, 14], darker("steel"), None)])


A.add("cutter00000", (112, 270), wheel((112, 270), (56, 238), (56, 40)), trim=True)
# The down cut's blade seen edge-on at the picture's left edge, which the pivot puts on x 240.
A.add("cutter10000", (120, 200), [line((6, 150), (110, 60), darker("red"), 18), line((6, 150), (110, 60), "red", 12),
                                  lay("ellipse", [0, 110, 12, 80], "steel", darker("steel"), 2, fill2="#98a0a8"),
                                  lay("circle", [1, 144, 10, 12], darker("steel"), None)], trim=True)
A.add("cutter20000", (200, 240), wheel((200, 240), (137, 182), (40, 40)), trim=True)
A.add("cutter30000", (130, 240), wheel((130, 240), (28, 207), (110, 40)), trim=True)

# ---- the chicken pan (its own block) -------------------------------------------------------
# The one chicken fillet is both the piece in the pan (a body of 140 x 80) and what the player
# drags in from (400, 350), so its frame reaches the drag hand 80 px below its centre; raw,
# then roasted. Its salt and pepper lie over the fillet.
CHICKEN = (150, 170)
A.clip("frypanChicken", CHICKEN, [chunk([5, 45, 140, 80], c, 1) + [line((40, 70), (110, 100), darker(c, 0.8), 3)]
                                  for c in ("chicken", "chickenDone")])
A.add("chickenSalt0000", CHICKEN, sprinkle([20, 55, 110, 60], "#ffffff", 12, 5, 21))
A.add("chickenPepper0000", CHICKEN, sprinkle([20, 55, 110, 60], "blackPepper", 12, 4, 22))
A.add("frypanOil0000", (260, 170), liquid([0, 0, 260, 170], "oil", 0.5))

A.write()
