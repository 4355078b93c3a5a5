#!/usr/bin/env python3
"""Writes assets/atlases/cook3.json, the pasta shop's cooking pictures: the pan pieces and
their seasonings, what boils in the pot (noodles, mussels, clams), the sauce pan's layers,
the 21 sauce pieces and their cards, the six finished pastas and the plate."""
import math
import os
import re

from artkit import (Atlas, card, chunk, darker, dots, fit, fruit_half, lay, leaf, line, liquid, meat, move,
                    mussel, noodles, path, pieces, plate, poly, shaded, shrimp, sprinkle, turned, alpha, highlight)

A = Atlas("cook3")

# ---- the pan of D_5 (chicken) and D_11 (bacon and garlic) ----------------------------------
# The sauce pan's layers turn with the tongs, so they are round pools that stay in the pan.
A.add("frypanOil0000", (180, 180), liquid([2, 2, 176, 176], "oil", 0.5))


def bacon(box, c="bacon", fat="fat"):
    x, y, w, h = box
    return [lay("roundrect", box, c, darker(c), 3, radius=int(h * 0.4), fill2=darker(c, 0.85)),
            line((x + w * 0.12, y + h * 0.4), (x + w * 0.88, y + h * 0.45), fat, max(3, h * 0.18))]


def garlic_slice(box, c="garlic"):
    x, y, w, h = box
    return shaded("ellipse", box, c) + [lay("ellipse", [x + w * 0.3, y + h * 0.3, w * 0.4, h * 0.4], "none", "#e0d4b0", 2)]


# The pan pieces lie on their bodies: the chicken's are the bite-sized chunks the board cut
# (drawn in the middle of bodies of 100 x 20, so they keep apart as they slide), the
# bacon-and-garlic bits fill theirs of 50 x 40.
CHICKEN_BIT = [36, 0, 28, 24]
A.clip("frypanMat0", (100, 24), [chunk(CHICKEN_BIT, c, 3, 2) for c in ("chicken", "chickenDone")])
A.clip("frypanMat1", (52, 42), [bacon([2, 6, 34, 18], *cf) + garlic_slice([26, 18, 24, 22], g)
                                for cf, g in ((("bacon", "fat"), "garlic"), (("#b84830", "#f0c090"), "#f0c878"))])
A.add("frypanSalt0000", (70, 50), sprinkle([6, 6, 58, 38], "#ffffff", 8, 5, 31))
A.add("frypanPepper0000", (70, 50), sprinkle([6, 6, 58, 38], "blackPepper", 9, 4, 32))


# What the player carries in and out is drawn on a plate that reaches the drag hand, 60 px
# left of and 80 px below the item's centre.
CARRY = (190, 170)


def bowl_of(items):
    return plate([0, 60, 190, 106]) + items


A.clip("fryMat0", CARRY, [bowl_of(sum((chunk([32 + 32 * (k % 4) + 12 * (k // 4), 86 + 28 * (k // 4), 28, 24], c, 3, 2) for k in range(8)), []))
                          for c in ("chicken", "chickenDone")])
A.clip("fryMat1", CARRY, [bowl_of(sum((bacon([28 + 46 * (k % 3), 44 + 30 * (k // 3), 40, 20], *cf) for k in range(5)), [])
                                  + garlic_slice([110, 86, 30, 26], g) + garlic_slice([60, 100, 28, 24], g))
                          for cf, g in ((("bacon", "fat"), "garlic"), (("#b84830", "#f0c090"), "#f0c878"))])

# ---- the pot -------------------------------------------------------------------------------
A.add("potWater0000", (260, 96), liquid([0, 0, 260, 96], "water", 0.55))
A.add("potWaterF0000", (250, 50), [lay("ellipse", [0, 0, 250, 50], alpha("water", 0.55), alpha(darker("water"), 0.6), 2)])
A.add("potSalt0000", (120, 50), [lay("ellipse", [0, 20, 120, 30], alpha("#ffffff", 0.5))] + sprinkle([6, 6, 108, 40], "#ffffff", 14, 6, 33))
# The dry bundle leans from the lower left (where the hand takes it) to the upper right;
# frame 1, the boiled noodles, also lies in the pot.
A.clip("potMat0", CARRY, [
    [line((14 + 11 * k, 166), (96 + 11 * k, 6), darker("noodleRaw"), 8) for k in range(8)]
    + [line((14 + 11 * k, 166), (96 + 11 * k, 6), "noodleRaw", 4) for k in range(8)]
    + [poly([(62, 70), (132, 100), (124, 116), (54, 86)], "#4a78c8", "#2a4880", 2)],
    noodles([10, 30, 170, 120], "pasta", 7),
])
A.clip("potMat1", CARRY, [bowl_of(sum((mussel([24 + 48 * (k % 3), 44 + 34 * (k // 3), 50, 34], f) for k in range(6)), []))
                          for f in (False, True)])


def clam_outline(box, n=36):
    """A clam's shell: a rounded fan, broad and round at its lip (below), narrowing to the
    hinge's knob at the top."""
    x, y, w, h = box
    pts = []
    for k in range(n):
        t = 2 * math.pi * k / n
        # A circle squeezed toward the top: the upper half narrows to the hinge.
        cx, cy = math.sin(t), -math.cos(t)
        narrow = 1 - 0.45 * max(0.0, -cy) ** 1.5
        pts.append((x + w / 2 + cx * w / 2 * narrow, y + h * 0.54 + cy * h * (0.46 if cy < 0 else 0.46)))
    return pts


def clam_shell(box, c="#e0c8a4"):
    """A shut clam: cream with brown growth bands following its lip and faint ribs from the hinge."""
    x, y, w, h = box
    out = [poly(clam_outline(box), c, darker(c, 0.6), 2, fill2=darker(c, 0.85))]
    hx, hy = x + w / 2, y + h * 0.1
    for k, s in enumerate((0.78, 0.56)):
        band = clam_outline([hx - w * s / 2, hy, w * s, h * s * 1.05], 24)
        out += path(band[7:18], alpha("#9a7048", 0.7 - 0.15 * k), 2)
    out += [line((hx, hy + 2), (x + w * (0.2 + 0.15 * k), y + h * 0.92), alpha(darker(c, 0.8), 0.6), 1.5) for k in range(5)]
    out.append(highlight([x + w * 0.3, y + h * 0.3, w * 0.22, h * 0.14], c))
    return out


def clam_valve(box, hinge_right):
    """One shell of an open clam seen from inside, lying on its side, its hinge to one side."""
    x, y, w, h = box
    unit = clam_outline([0, 0, 1, 1])
    return [(x + w * ((1 - v) if hinge_right else v), y + h * u) for u, v in unit]


def clam(box, opened):
    """A clam, shut, or boiled open: its two shells spread from the hinge in the middle, the
    meat in one of them."""
    if not opened:
        return clam_shell(box)
    x, y, w, h = box
    out = []
    for k in range(2):
        b = [x + w * 0.5 * k, y + h * 0.18, w * 0.5, h * 0.64]
        out.append(poly(clam_valve(b, k == 0), "#f6eee2", "#a07850", 2, fill2="#e4d0b4"))
        inner = [b[0] + b[2] * 0.14, b[1] + b[3] * 0.16, b[2] * 0.72, b[3] * 0.68]
        out += path(clam_valve(inner, k == 0)[4:33], alpha("#c8a8c8", 0.6), 2)
    out.append(poly(clam_valve([x + w * 0.1, y + h * 0.3, w * 0.34, h * 0.4], True), "#f8c890", "#c08050", 2, fill2="#e8a868"))
    out.append(highlight([x + w * 0.16, y + h * 0.36, w * 0.12, h * 0.1], "#f8c890"))
    return out


# Carried in as a heap and lying in the pot as the same heap.
A.clip("potMat2", CARRY, [sum((clam([8 + 44 * (k % 4), 30 + 40 * (k // 4) + 6 * (k % 2), 48, 38], f) for k in range(12)), []) for f in (False, True)])
A.clip("potMussel", (60, 44), [mussel([2, 4, 56, 36], False), mussel([2, 4, 56, 36], True)])

# ---- the sauce pan -------------------------------------------------------------------------
P = (180, 180)
# The sauce and milk are as wide as the sauce they become, which keeps inside the pan's lip.
A.add("frypanKetchup0000", P, liquid([12, 12, 156, 156], "sauce", 0.95), trim=True)
A.add("frypanMilk0000", P, liquid([12, 12, 156, 156], "cream", 0.95), trim=True)
# Dropped in at 1.2 times its size, it still lies above the pan's lip.
A.add("frypanNoodle0000", P, noodles([26, 34, 128, 112], "pasta", 8), trim=True)
A.add("frypanSalt20000", P, sprinkle([28, 28, 124, 124], "#ffffff", 18, 6, 34), trim=True)
A.add("frypanPepper20000", P, sprinkle([28, 28, 124, 124], "blackPepper", 20, 5, 35), trim=True)
A.add("frypanCheese0000", P, sprinkle([28, 28, 124, 124], "#fff4c0", 24, 7, 36), trim=True)
A.add("noodle0000", CARRY, bowl_of(noodles([30, 30, 130, 100], "pasta", 7)))

# The sauce pieces (dropped by the cards) and the cards, a seasoning card showing its tool.
PIECE = {
    0: mussel([6, 10, 48, 34], True), 1: fruit_half([8, 8, 44, 40], "tomato", "#f86050", seeds="#fff0a0"),
    2: chunk([6, 8, 48, 40], "chickenDone", 2), 3: shaded("ellipse", [8, 8, 44, 30], "mushroom") + [lay("roundrect", [24, 32, 12, 18], "#f0e0c8", "#a08060", 2, radius=4)],
    4: [lay("ellipse", [6, 8, 48, 40], "none", "#c0a0c0", 6), lay("ellipse", [6, 8, 48, 40], "none", "#f4e8f4", 3)],
    5: shrimp([4, 6, 52, 44], "shrimpDone"), 6: bacon([4, 18, 52, 22]),
    7: leaf([8, 10, 44, 36], "parsley"), 8: clam([6, 10, 48, 38], True), 9: garlic_slice([14, 14, 32, 30]),
    10: [lay("ellipse", [10, 12, 40, 36], "none", darker("chili"), 9), lay("ellipse", [10, 12, 40, 36], "none", "chili", 5)],
    11: leaf([6, 10, 48, 38], "#4aa838"), 12: leaf([12, 14, 36, 30], "#7ab040"),
    13: [lay("ellipse", [14, 14, 32, 30], "#30302a", "#101010", 3), lay("ellipse", [24, 22, 12, 12], "#707060")],
    14: [lay("ellipse", [6, 8, 48, 40], "none", darker("greenPepper"), 9), lay("ellipse", [6, 8, 48, 40], "none", "greenPepper", 5)],
    15: [lay("roundrect", [25, 30, 10, 22], "#8cc060", "#4a8030", 2, radius=4)] + dots([8, 4, 44, 32], "#3c9030", 6, 16, 15, "#2a6020"),
    16: shaded("ellipse", [6, 14, 48, 30], "#70b048") + [lay("ellipse", [14, 20, 32, 18], "#d8f0b0")],
    17: [lay("ellipse", [6, 8, 48, 40], "none", "#e0c8c0", 11), lay("ellipse", [6, 8, 48, 40], "none", "#fff4ee", 7)],
    18: shaded("circle", [14, 14, 32, 32], "yolk"),
    19: shaded("roundrect", [12, 14, 36, 30], "#f4b8b0", radius=6),
    20: shaded("roundrect", [10, 16, 40, 26], "#f8f0d0", radius=8) + dots([14, 18, 32, 20], "#f0d890", 4, 6, 20),
}
# The fried chicken goes in as the chunks the pan browned; the vegetables and bacon beside it in
# the chicken sauce are smaller, so the chunks under them stay in sight.
PIECE[2] = chunk([4, 16, 28, 24], "chickenDone", 3, 2) + chunk([28, 22, 28, 24], "chickenDone", 3, 2)
for n in (1, 3, 6, 15, 16):
    PIECE[n] = move(PIECE[n], 30 * 0.3, 28 * 0.3, 0.7)
# The chilli goes in as the small pieces the board cut it into, not as rings.
PIECE[10] = move([poly([(6, 14), (32, 8), (38, 28), (12, 36)], "chili", darker("chili"), 2),
                  lay("ellipse", [16, 18, 8, 6], "#f8d040"), lay("ellipse", [24, 14, 6, 5], "#f8d040")], 8, 6)
for n in range(21):
    A.add("mat%d0000" % n, (60, 56), PIECE[n], trim=True)


# The finished sauce of each menu: the sauce with every piece its cards drop, at its place and
# scale in the pan (the contents' centre (240,500) is the frame's centre); the look before the
# noodles go in, then with the noodles under the pieces. The plated pasta is the second.
HERE = os.path.dirname(os.path.abspath(__file__))
SAUCE = ["sauce", "sauce", "cream", "#f8e8b0", "#f8f0d8", "#f8e070"]
PAN = (230, 230)   # as large as the pan lets it turn


def dropped():
    text = open(os.path.join(HERE, "..", "..", "game", "cook", "Recipe_D", "SauceData.h")).read()
    body = text[text.index("SAUCE_PIECES"):]
    body = body[:body.index("};")]
    out = [[] for _ in range(6)]
    for m, _, n, x, y, sc, deg in re.findall(r"\{(\d+), (\d+), (\d+), (\d+), (\d+), ([\d.]+)f?, (-?\d+)\}", body):
        out[int(m)].append((int(n), int(x), int(y), float(sc), int(deg)))
    assert all(out), "sauce pieces not read"
    return out


# The tongs turn the finished look round the contents' centre: a piece whose place lies farther
# out than this (less its own half size) is drawn nearer the middle, so at any turn it stays on
# the pan's floor, above the lip of its front (80 px below the middle).
TURN = 78  # RecipeD_12::TURN_REACH


def inward(x, y, sc):
    dx, dy = x - 240, y - 500
    r, most = math.hypot(dx, dy), TURN - 30 * sc
    k = most / r if r > most else 1.0
    return 240 + dx * k, 500 + dy * k


def sauce_pieces(m, keep=lambda k: True):
    out = []
    for k, (n, x, y, sc, deg) in enumerate(DROPPED[m]):
        if not keep(k):
            continue
        x, y = inward(x, y, sc)
        out += move(turned(PIECE[n], 60, 56, deg), x - 125 - 30 * sc, y - 385 - 28 * sc, sc)
    return out


DROPPED = dropped()


def tossed(m, sauce):
    """The sauce tossed with the noodles: every other piece goes under the strands, so both show."""
    return (sauce + sauce_pieces(m, lambda k: k % 2 == 0) + noodles([49, 57, 132, 116], "pasta", 6, m)
            + sauce_pieces(m, lambda k: k % 2 == 1))


for m, base in enumerate(SAUCE):
    sauce = liquid([37, 37, 156, 156], base)
    A.clip("pastarMat%d" % m, PAN, [sauce + sauce_pieces(m), tossed(m, sauce)], trim=True)

def bottle(c, cap="#303030"):
    return (shaded("roundrect", [20, 16, 30, 44], c, radius=8) + shaded("roundrect", [28, 4, 14, 14], cap, 2, light=False, radius=4))


SEASON = {16: bottle("#a0306a"), 20: bottle("#303030", "#c0c0c0") + dots([24, 30, 22, 20], "#a0a0a0", 4, 4, 1),
          21: bottle("#ffffff", "#4a78c8") + dots([24, 30, 22, 20], "#c0c8d0", 4, 4, 2),
          22: bottle("#f8d048", "#2a7a30") + dots([24, 30, 22, 20], "#fff4c0", 4, 4, 3)}
PIC = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, None, 18, 19, 20, None, None, None]
for f in range(23):
    art, src = (PIECE[PIC[f]], [0, 0, 60, 56]) if PIC[f] is not None else (SEASON[f], [0, 0, 70, 64])
    if f == 11:  # the herb card drops three herbs
        art = fit(PIECE[11], [0, 0, 60, 56], [0, 0, 40, 36]) + fit(PIECE[12], [0, 0, 60, 56], [22, 4, 40, 36]) + fit(PIECE[13], [0, 0, 60, 56], [10, 24, 40, 36])
    A.add("matPic%04d" % f, (100, 100), card(art, src))

# ---- plating -------------------------------------------------------------------------------
# Plated, the noodles are a wide nest with the pan's tossed sauce and pieces laid in its middle,
# nearly as wide as in the pan, so the dish reads as the pasta just made: a ring of noodles
# shows all round the sauce.
A.clip("pasta", (300, 220), [fit(noodles([17, 22, 196, 186], "pasta", 10, m)
                                 + fit(tossed(m, liquid([37, 37, 156, 156], base)), [30, 30, 170, 170], [31, 31, 168, 168]),
                                 [5, 5, 220, 220], [40, 0, 220, 220]) for m, base in enumerate(SAUCE)])
A.add("dish0000", (400, 260), plate([0, 0, 400, 260]))

A.write()
