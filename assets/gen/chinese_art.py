#!/usr/bin/env python3
"""Writes assets/atlases/cook10.json, the Chinese restaurant's cooking pictures: the noodle
dough and machine, the boiled noodles, the wok contents of the spicy seafood soup, the black
bean sauce and the fried rice, the battered pork and its sweet and sour sauce, the paste and
starch bowls, and the two-dish plating."""
import math
import random

from artkit import (Atlas, alpha, bowl_back, bowl_front, chunk, chunk_points, darker, dots, dough_disc, fish_slice,
                    fit, guide_line, highlight, lay, leaf, line, liquid, machine, mound, move, mussel, noodles,
                    pieces, plate, poly, rice, shaded, shrimp, slice_disc, sprinkle)

A = Atlas("cook10")
W = (260, 150)      # a layer in the wok, centred on the wok's contents


def layer(art_fn, *a):
    return art_fn([20, 15, 220, 120], *a)


# ---- K_1: the dough; K_2: the noodle machine; K_3: the boiled noodles ----------------------
A.clip("spreadDough", (300, 268), [dough_disc([70, 64, 160, 140], "#f4ead0") + [lay("ellipse", [95, 150, 110, 30], "#00000018")],
                                   dough_disc([4, 4, 292, 260], "#f8eed8", rolled=True)])
# The machine stands with its top at y 405: two posts hold the presser (drawn below it) between
# them, the body presses the strand out of its mouth at y 587, and the strand falls between the
# legs.
A.add("noodlesMaker0000", (300, 360),
      shaded("roundrect", [14, 0, 30, 120], "#c83030", 3, radius=6) + shaded("roundrect", [256, 0, 30, 120], "#c83030", 3, radius=6)
      + shaded("roundrect", [0, 90, 300, 96], "#c83030", 4, radius=22)
      + [lay("roundrect", [60, 110, 180, 40], darker("#c83030", 0.6), darker("#c83030", 0.4), 2, radius=8),
         lay("ellipse", [225, 120, 20, 20], "steel", darker("steel"), 2),
         lay("roundrect", [70, 172, 160, 16], "#303030", None, radius=6)]
      + shaded("roundrect", [16, 186, 36, 170], "steel", 3, radius=8) + shaded("roundrect", [248, 186, 36, 170], "steel", 3, radius=8))
A.add("noodlesMakerP0000", (220, 90), shaded("roundrect", [0, 30, 220, 60], "steel", radius=10) + shaded("roundrect", [90, 0, 40, 40], "#303030", 2, radius=8))
A.add("noodlesMakerNoodles0000", (140, 220), [line((10 + 12 * k, 0), (12 + 12 * k, 220), darker("noodleRaw"), 7) for k in range(11)]
      + [line((10 + 12 * k, 0), (12 + 12 * k, 220), "noodleRaw", 4) for k in range(11)])
A.add("noodlesMakerNoodles20000", (140, 40), [line((10 + 12 * k, 4), (12 + 12 * k, 36), "noodleRaw", 4) for k in range(11)])
A.add("cutLine0000", (320, 10), guide_line([0, 0, 320, 10]))
# The water lies over the noodles: clear enough to show them.
A.add("panWater0000", W, liquid([10, 10, 240, 130], "water", 0.4))
A.clip("panNoodle", W, [noodles([20, 20, 220, 110], "noodleRaw", 8, 1), noodles([20, 20, 220, 110], "noodle", 8, 2)])


def bowl_item(art, src=(0, 0, 260, 150)):
    return plate([0, 40, 150, 70]) + fit(art, list(src), [15, 5, 120, 70])


A.clip("panMat0", (150, 110), [bowl_item(noodles([20, 20, 220, 110], "noodleRaw", 8, 1)), bowl_item(noodles([20, 20, 220, 110], "noodle", 8, 2))])

# ---- the wok's items and layers: K_5 (soup), K_7 (black bean), K_10 (fried rice), K_14 ----
def heap_of(piece, box, n, size, seed):
    """Pieces the board cut, each drawn by piece(square box), heaped as pieces() heaps."""
    out = []
    for l in pieces(box, "carrot", n, size, seed, "ellipse"):
        if l.get("outline", "none") != "none":
            x, y, w, _ = l["box"]
            out += piece([x, y, w, w])
    return out


def carrot_round(b):
    """The board's carrot round (K_6, K_8): a disc in its darker rind."""
    return slice_disc(b, "carrot", "#f8a040", "#f8c070", ring=0.14)


def carrot_rounds(box, n, size, seed):
    return heap_of(carrot_round, box, n, size, seed)


def onion_ring(b, fill="#f4ecd8"):
    """The board's onion round (K_4): a pale disc with its inner rings."""
    x, y, w, h = b
    return [lay("ellipse", b, fill, darker(fill, 0.7), 2),
            lay("ellipse", [x + w * 0.26, y + h * 0.26, w * 0.48, h * 0.48], "none", darker(fill, 0.88), 2),
            lay("ellipse", [x + w * 0.37, y + h * 0.37, w * 0.26, h * 0.26], "none", darker(fill, 0.88), 2)]


def mushroom_piece(b):
    """The board's mushroom piece (K_4, K_6): a pale cap on its stem."""
    x, y, w, h = b
    k = w / 44
    pts = [(6, 22), (10, 10), (22, 5), (34, 10), (38, 22), (28, 24), (28, 38), (16, 38), (16, 24)]
    return [poly([(x + px * k, y + py * k) for px, py in pts], "#f0e0c8", darker("mushroom"), 2),
            lay("ellipse", [x + 8 * k, y + 8 * k, 28 * k, 10 * k], alpha("mushroom", 0.6), None)]


# The board chops the meat (K_4, K_6) to mince: a clump of it keeps the board's red with its
# darker and paler strands and flecks of fat; fried, the same clump browns.
MINCE = {False: ("#c4605a", "#b04c46", ("#9a3a34", "#dc8078", "#b84a44")),
         True: ("#9a6040", "#7a4a2a", ("#6a3a20", "#b87850", "#845030"))}


def mince_clump(box, seed, fried=False):
    x, y, w, h = box
    body, edge, strands = MINCE[fried]
    rnd = random.Random(seed)
    out = [poly(chunk_points(box, seed), body, edge, 1, fill2=edge)]
    for k in range(max(3, int(w * h / 90))):
        cx, cy, a = x + w * (0.2 + 0.6 * rnd.random()), y + h * (0.2 + 0.6 * rnd.random()), rnd.random() * 6.3
        r = min(w, h) * 0.12
        out.append(line((cx - r * math.cos(a), cy - r * math.sin(a)), (cx + r * math.cos(a + 0.8), cy + r * math.sin(a + 0.8)),
                        strands[k % 3], max(2, w / 12)))
    out.append(lay("ellipse", [x + w * 0.3, y + h * 0.35, w * 0.14, h * 0.1], "#f8d8d0" if not fried else "#e0b890", None))
    return out


def mince_heap(box, n, size, seed, fried=False):
    """The board's mince heaped in a box, each clump a little apart from the last."""
    rnd = random.Random(seed)
    x, y, w, h = box
    out = []
    for k in range(n):
        u, v = (k * 0.618 + rnd.random() * 0.2) % 1, rnd.random()
        out += mince_clump([x + u * (w - size), y + v * (h - size), size, size], seed * 31 + k, fried)
    return out


ITEM = {
    1: mince_heap([20, 15, 220, 120], 14, 60, 1), 2: carrot_rounds([20, 20, 220, 110], 10, 40, 2),
    # peeled by the board (K_6): its pale flesh, not the skin
    3: pieces([20, 20, 220, 110], "potatoFlesh", 10, 44, 3), 4: heap_of(mushroom_piece, [20, 20, 220, 110], 8, 46, 4),
    5: sum(([lay("ellipse", [30 + 60 * k, 40, 56, 44], "none", "#e0c8c0", 12), lay("ellipse", [30 + 60 * k, 40, 56, 44], "none", "#fff4ee", 8)] for k in range(3)), []),
    6: heap_of(onion_ring, [20, 20, 220, 110], 10, 40, 6), 7: heap_of(mushroom_piece, [20, 20, 220, 110], 8, 46, 7),
    8: sum((leaf([20 + 50 * k, 30 + 20 * (k % 2), 80, 70], "cabbage") for k in range(4)), []),
    9: sum((shrimp([20 + 70 * k, 30, 80, 70], "shrimp") for k in range(3)), []),
    10: sum((mussel([20 + 44 * k, 40 + 20 * (k % 2), 50, 36]) for k in range(5)), []),
    12: sum((shrimp([20 + 70 * k, 30, 80, 70], "shrimp") for k in range(3)), []),
    13: pieces([20, 20, 220, 110], "carrot", 8, 36, 13), 14: pieces([20, 20, 220, 110], "cucumber", 8, 36, 14),
    15: pieces([20, 20, 220, 110], "pineapple", 8, 36, 15), 16: pieces([20, 20, 220, 110], "onion", 8, 36, 16),
}


def wok_item(art, src=(0, 0, 260, 150)):
    """An item offered at (400,354): a dish in the lower part of a tall frame, so the drag hand
    at (340,430) lies on it."""
    return plate([0, 90, 150, 70]) + fit(art, list(src), [15, 55, 120, 70])


WOK_ITEM = (150, 170)
for n, art in ITEM.items():
    A.add(("panMat%d0000" if n < 10 else "panMatA%d0000") % n, WOK_ITEM, wok_item(art))
# The batter-fried pork (before and after frying) and the rice (raw, then in the pan).
# The fryer's eight pieces (K_13, its pieces' shape), in their batter going in and fried coming
# out.
PORK_RAW = sum((chunk([20 + 56 * (k % 4), 24 + 48 * (k // 4), 50, 38], "#f4e8c8", 41) for k in range(8)), [])
PORK_DONE = sum((chunk([20 + 56 * (k % 4), 24 + 48 * (k // 4), 50, 38], "cutletDone", 41) for k in range(8)), [])
A.clip("panMatA11", WOK_ITEM, [wok_item(PORK_RAW), wok_item(PORK_DONE)])
A.clip("panMatA17", WOK_ITEM, [wok_item(rice([30, 20, 200, 110])), wok_item(rice([30, 20, 200, 110], "#f8e8b0", 4))])

A.add("frypanOil0000", (260, 170), liquid([0, 0, 260, 170], "oil", 0.5))
# Round and within the fried rice, as the wok's contents turn with the ladle (a flat oval of
# oil turned reached the wok's walls round the rice); enlarged 1.4 times in the deep fryer, it
# still lies inside its 320 px pan.
A.add("panOil0000", (220, 100), [lay("circle", [60, 0, 100, 100], alpha("oil", 0.75), None)])
A.clip("panChiliOil", W, [liquid([30, 30, 200, 90], "#e04010", 0.8), liquid([20, 20, 220, 110], "#c02808", 0.9)])
A.clip("panFMat1", (60, 50), [[lay("ellipse", [4, 4, 52, 42], "none", "#e0c8c0", 10), lay("ellipse", [4, 4, 52, 42], "none", "#fff4ee", 6)],
                              [lay("ellipse", [4, 4, 52, 42], "none", "#a04020", 10), lay("ellipse", [4, 4, 52, 42], "none", "#e07040", 6)]])
A.clip("panFMat2", (60, 50), [onion_ring([9, 4, 42, 42]), onion_ring([9, 4, 42, 42], "#e0a060")])
# What the soup's wok takes, each a layer of its own: the mushrooms, the meat, the cabbage and the
# shrimps.
SOUP_MUSHROOMS = heap_of(mushroom_piece, [20, 15, 220, 120], 6, 40, 22)
SOUP_CABBAGE = sum((leaf([30 + 46 * k, 40 + 20 * (k % 2), 60, 50], "cabbage") for k in range(4)), [])
SOUP_SHRIMPS = sum((shrimp([30 + 64 * k, 40, 70, 60], "shrimpDone") for k in range(3)), [])
# The water poured over them is thin enough that they read through it. The boiled soup is drawn
# over what went into the wok; the cabbage, the shrimps and the mushrooms float in it as their
# own layers lay them (each layer's place on the stage less the soup's, 240,505), so none
# changes its count or place as the broth boils.
SOUP_PIECES = move(SOUP_CABBAGE, 0, 5) + move(SOUP_SHRIMPS, 0, -15) + move(SOUP_MUSHROOMS, 0, -5)
A.clip("panJjamppong", W, [liquid([10, 10, 240, 130], "#e87850", 0.45), liquid([10, 10, 240, 130], "redSoup") + SOUP_PIECES])
A.clip("panMussel", (60, 44), [mussel([2, 4, 56, 36], False), mussel([2, 4, 56, 36], True)])
A.add("panMushroom20000", W, SOUP_MUSHROOMS)
A.add("panMeat0000", W, mince_heap([30, 25, 200, 100], 12, 30, 23, fried=True))
A.add("panCabbage0000", W, SOUP_CABBAGE)
A.add("panShrimp0000", W, SOUP_SHRIMPS)
# The fried rice's sauce and salt keep within its round as it turns (the salt lies 20 px higher).
A.add("panOyster20000", W, liquid([85, 38, 90, 60], "#5a3018", 0.6))
A.add("panSalt0000", W, sprinkle([90, 60, 80, 60], "#ffffff", 16, 6, 24))
A.add("panPowder0000", W, sprinkle([40, 30, 180, 90], "#e8c070", 20, 7, 25))

# K_7: the twenty meat pieces of the physics wok (raw, then fried), the size of their bodies.
A.clip("panFMat0", (28, 26), [mince_clump([2, 2, 24, 22], 60), mince_clump([2, 2, 24, 22], 60, fried=True)], trim=1)
VEG = {"panCarrot0000": ("carrot", 10, 26, 28, "roundrect"), "panPotato0000": ("potatoFlesh", 10, 30, 29, "roundrect"),
       "panMushroom0000": ("mushroom", 8, 30, 30, "ellipse"), "panGarlic0000": ("garlic", 10, 20, 31, "ellipse")}


def veg(c, n, size, seed, shape):
    """One vegetable's heap in the wok; the carrot and the mushroom as K_6's board cut them."""
    if c in ("carrot", "mushroom"):
        return heap_of(carrot_round if c == "carrot" else mushroom_piece, [20, 15, 220, 120], n, size, seed)
    return layer(pieces, c, n, size, seed, shape)


# Where the fried meat lies (RecipeK_7::MEAT_PLACES), from the sauce's corner at (110,420).
MEAT_AT = [(234, 454), (169, 478), (195, 478), (221, 478), (247, 478), (273, 478), (299, 478), (182, 502), (208, 502),
           (234, 502), (260, 502), (286, 502), (312, 502), (169, 526), (195, 526), (221, 526), (247, 526), (273, 526),
           (299, 526), (234, 550)]


def in_sauce(base, film):
    """The sauce with what was fried in it still in sight: the meat and each vegetable where its
    own layer (10 px lower) lays it, under a thin film of the sauce."""
    x, y, w, h = 10, 10, 240, 130
    inside = sum((mince_clump([mx - 110 - 12, my - 420 - 11, 24, 22], 60 + k, fried=True) for k, (mx, my) in enumerate(MEAT_AT)), [])
    for v in VEG.values():
        inside += move(veg(*v), 0, 10)
    return (liquid([x, y, w, h], base) + inside
            + [lay("ellipse", [x + 6, y + 4, w - 12, h - 8], alpha("blackbean", film), None),
               lay("ellipse", [x + w * 0.2, y + h * 0.16, w * 0.3, h * 0.14], alpha("#ffffff", 0.25), None)])


A.clip("panJjajang", W, [in_sauce("#4a3020", 0.3), in_sauce("blackbean", 0.36), in_sauce("blackbean", 0.42)])
for name, v in VEG.items():
    A.add(name, W, veg(*v))
A.add("panChunjang0000", W, liquid([50, 40, 160, 80], "blackbean"))
A.add("panSugar0000", W, sprinkle([40, 30, 180, 90], "#ffffff", 20, 6, 32))
A.add("panOyster0000", W, liquid([40, 40, 180, 70], "#5a3018", 0.6))
A.add("panWater20000", W, liquid([10, 10, 240, 130], "water", 0.6))
# The paste bowl and the starch bowl poured from: back, contents, front.
for name, contents in (("chunjang", "blackbean"), ("starch", "#f8f4e8")):
    A.add(name + "BowlB0000", (160, 110), bowl_back([0, 0, 160, 60]))
    A.add(name + "0000", (140, 50), liquid([0, 0, 140, 50], contents))
    A.add(name + "BowlF0000", (160, 80), bowl_front([0, 0, 160, 80], band="#c83030"))

# ---- K_9, K_10: eggs and fried rice -------------------------------------------------------
# The eggs lie high in their frames: centred 20 px below the bowl front's top, the first one
# still shows.
for n in range(3):
    A.add("bowlEgg%d0000" % n, (80, 150), [lay("ellipse", [0, 0, 80, 60], alpha("eggWhite", 0.9), "#d8d0b8", 2),
                                         lay("ellipse", [24, 14, 32, 28], "yolk", darker("yolk"), 2), highlight([28, 18, 10, 8], "yolk")], trim=True)
# Round, so the beaten egg stays in the bowl however far the whisk turns it.
A.add("bowlEggMix0000", (150, 150), liquid([5, 5, 140, 140], "egg"))
# The fried rice turns with the ladle and the egg with the turner: each layer of them is round,
# so it keeps inside the wok at any turn.
R = [60, 5, 140, 140]
# The egg lies 5 px higher than the rest: its round is drawn 5 px lower in its frame and a little
# smaller, so it too keeps within the rice's round.
R_EGG = [66, 16, 128, 128]
A.clip("panEgg", W, [[lay("circle", R_EGG, alpha("egg", 1.0 - 0.1 * k), darker("egg", 0.8), 2)] + pieces([90, 40, 80, 80], "#f8d040", 3 * k, 30 - 2 * k, 40 + k) for k in range(6)])
# The rice goes in over the scrambled egg: some of the egg's pieces (where the egg's last frame
# lays them, the egg lying 5 px higher) show through the rice, so the egg does not vanish.
A.add("panRice0000", W, [lay("circle", R, "rice", darker("rice", 0.85), 2)] + rice([72, 17, 116, 116])
      + move(pieces([90, 40, 80, 80], "#f8d040", 7, 20, 45), 0, -5))
A.add("panCarrot30000", W, carrot_rounds([75, 20, 110, 110], 14, 16, 33))
# The shrimps lie well inside the rice's round (centred 5 px lower than it), whatever the turn.
A.add("panShrimp20000", W, sum((shrimp([x, y, 50, 40], "shrimpDone") for x, y in ((78, 22), (132, 40), (96, 70))), []))
A.add("panPepper0000", W, sprinkle([75, 20, 110, 110], "blackPepper", 20, 5, 34))
# Stirred together from what went in: the egg, the carrot and the shrimps show in the rice.
A.add("panFriedRice0000", W, [lay("circle", R, "#f8e0a0", darker("#f8e0a0", 0.8), 2)] + rice([72, 17, 116, 116], "#f8e0a0", 6) + carrot_rounds([80, 25, 100, 100], 10, 16, 35) + pieces([80, 25, 100, 100], "egg", 6, 16, 36)
      + sum((shrimp([x, y, 40, 32], "shrimpDone") for x, y in ((84, 34), (134, 52), (100, 86))), []))

# ---- K_12: the pork in its bowl; K_13: frying; K_14: the sauce ---------------------------
C = (240, 110)
# The meat the board cut (K_11): its five chunks, the board's shape and colour, carried on their
# plate and lying in the bowl.
MEAT_CUT = [(6, 6), (44, 16), (82, 6), (120, 16), (158, 6)]
A.add("bowlMat00000", (150, 110), bowl_item(sum((chunk([x, y, 34, 34], "beef", 6) for x, y in MEAT_CUT), []), (0, 0, 200, 56)))
# What goes into the bowl lies in the upper part of its frame: the front (its top 13 px above
# the contents' centre) hides the lower part; the batter it all turns into is round.
A.add("bowlMeat0000", (200, 150), sum((chunk([x, y, 34, 34], "beef", 6) for x, y in MEAT_CUT), []), trim=True)
# Round like the meat, as the paddle turns the bowl's contents; the five chunks in their batter.
A.add("bowlMeatMix0000", (190, 190), [lay("circle", [0, 0, 190, 190], "batter", darker("batter", 0.8), 2)]
      + sum((chunk([x, y, 34, 34], "#f0c890", 6) for x, y in ((40, 40), (78, 30), (116, 40), (58, 78), (98, 78))), []))
A.add("bowlPepper0000", (200, 140), mound([100, 10, 90, 36], "#504840") + sprinkle([110, 16, 70, 22], "blackPepper", 8, 4, 3), trim=True)
A.add("bowlSalt0000", (200, 140), mound([20, 4, 90, 40], "#ffffff") + sprinkle([30, 12, 70, 24], "#d8e0e8", 8, 5, 2), trim=True)
A.add("bowlStarch0000", (140, 200), mound([10, 8, 120, 44], "#f8f4e8"), trim=True)
A.clip("panFMeat", (70, 54), [chunk([4, 4, 62, 46], "#f4e8c8", 41), chunk([4, 4, 62, 46], "cutletDone", 41)])
A.clip("oilAni", (80, 60), [dots([0, 0, 80, 60], alpha("#fff8d0", 0.8), 5 + k, 10, 50 + k, "#e0c060") for k in range(3)])
A.clip("panTangsuWater", W, [liquid([10, 10, 240, 130], "water", 0.6), liquid([10, 10, 240, 130], "#c87040", 0.8), liquid([10, 10, 240, 130], "sweetSour")])


def sauce_slots():
    """Where K_14's dropped pieces lie on the stage: on the sauce above the pan's front (its top
    at y 524), in the hollow of the stirring arrow shown at (240,495) or clear outside its ring
    (56 to 74 px out), so the arrow of the stir that follows covers none of them."""
    out = []
    for y in range(448, 516, 17):
        for x in range(120, 361, 20):
            r = math.hypot(x - 240, y - 495)
            # the whole piece (24 x 19, a little off its slot) and some sauce beside it inside
            # the sauce's oval (240 x 130 round (240,505)), off the wok's walls
            if ((abs(x - 240) + 24) / 120) ** 2 + ((abs(y - 505) + 12) / 65) ** 2 <= 1 and (r <= 43 or r >= 88):
                out.append((x, y))
    return out


def sauce_pieces(colour, k, at, shape):
    """Every fourth slot, from the k-th, as pieces of `colour` in a layer centred at `at`, each a
    little off its slot."""
    rnd = random.Random(60 + k)
    out = []
    for n, (x, y) in enumerate(sauce_slots()[k::4]):
        fx = x - at[0] + W[0] / 2 + rnd.uniform(-2, 2)
        fy = y - at[1] + W[1] / 2 + rnd.uniform(-2, 2)
        out += sauce_piece(colour, shape, [fx - 12, fy - 9, 24, 19], 70 + 5 * k + n, n % 3 == 0)
    return out


def sauce_piece(colour, shape, box, seed, light):
    """One piece of the sweet and sour sauce, as it lies in the wok and on the plate."""
    return chunk(box, colour, seed, 2) if shape == "chunk" else shaded(shape, box, colour, 2, light=light)


A.add("panCarrot20000", W, sauce_pieces("carrot", 0, (240, 485), "circle"))
A.add("panCucumber0000", W, sauce_pieces("cucumber", 1, (238, 507), "ellipse"))
A.add("panPine0000", W, sauce_pieces("pineapple", 2, (239, 495), "chunk"))
A.add("panOnion0000", W, sauce_pieces("onion", 3, (245, 492), "chunk"))
A.add("panSesame0000", W, sprinkle([40, 30, 180, 90], "sesame", 24, 6, 46))
# The finished sauce holds every piece dropped in, where it lay, glazed.
SAUCE_ITEMS = [("carrot", "circle"), ("cucumber", "ellipse"), ("pineapple", "chunk"), ("onion", "chunk")]
A.add("panTangsu0000", W, liquid([10, 10, 240, 130], "sweetSour")
      + sum((sauce_pieces(c, k, (240, 503), shape) for k, (c, shape) in enumerate(SAUCE_ITEMS)), [])
      + [lay("ellipse", [10, 10, 240, 130], alpha("sweetSour", 0.2), None)])

# ---- K_15: the two dishes on one serving plate --------------------------------------------
# The tray both dishes stand on (the drop target). Each dish's bowl stands on it from the start,
# so nothing falls onto the bare tray: a food frame draws only what has been put in, then the
# bowl's front over it exactly where the tray's bowl front lies, so the bowl never pops in.
FB = [20, 10, 140, 118]     # a food frame's bowl (180 x 140, symmetric, so the right dish's
DISH_Y = [505, 495, 499, 498]  # mirrored frames match); the left food clips' centres, kind by kind
TRAY_TOP = (30, 415)        # the tray's corner: 420 x 230 centred at (240,530)
BOWLS_AT = [(168 - 90, 505 - 70), (315 - 90, 505 - 70)]  # the frames' corners on the stage


def serving_bowl_back():
    x, y, w, h = FB
    return [lay("ellipse", [x, y + 6, w, h * 0.8], "#f8fafc", "#a0a8b0", 3, fill2="#e8ecf0")]


def serving_bowl_front():
    x, y, w, h = FB
    return [poly([(x + 4, y + h * 0.5), (x + w - 4, y + h * 0.5), (x + w * 0.8, y + h), (x + w * 0.2, y + h)],
                  "#f8fafc", "#a0a8b0", 3, fill2="#e0e4ea"),
            line((x + w * 0.1, y + h * 0.62), (x + w * 0.9, y + h * 0.62), "#c83030", 5)]


A.add("dish0000", (420, 230), shaded("ellipse", [0, 20, 420, 210], "#f8f4ec", 3)
      + [lay("ellipse", [12, 30, 396, 190], "none", "#c83030", 5), lay("ellipse", [30, 42, 360, 166], "#fbf8f2", "#e0d8c8", 2)]
      + sum((move(serving_bowl_back() + serving_bowl_front(), bx - TRAY_TOP[0], by - TRAY_TOP[1]) for bx, by in BOWLS_AT), []))


def in_bowl(kind, contents):
    """What lies in the tray's bowl, for a food clip of `kind` (centred a few pixels higher than
    the bowl for some kinds): the contents and the bowl's front, moved onto the tray's bowl."""
    return move(contents + serving_bowl_front(), 0, 505 - DISH_Y[kind])


NOODLES_IN = noodles([30, 22, 120, 60], "noodle", 6, 3)
# The black bean sauce as its wok made it: the peeled potato and the carrot rounds in it (its
# wok took no onion).
BEAN = liquid([45, 20, 90, 44], "blackbean") + dots([55, 26, 70, 30], "potatoFlesh", 5, 8, 61) + dots([55, 26, 70, 30], "carrot", 4, 7, 62)
CUKE = [line((70 + 6 * k, 18), (82 + 6 * k, 34), "cucumber", 4) for k in range(4)]
EGG_HALF = [lay("ellipse", [92, 26, 34, 26], "eggWhite", "#d8d0b8", 2), lay("ellipse", [101, 32, 16, 14], "yolk", darker("yolk"), 2)]
PEAS = dots([50, 40, 50, 24], "pea", 5, 9, 63)
SOUP = liquid([28, 20, 124, 66], "redSoup") + noodles([40, 36, 90, 36], "noodle", 3, 4) \
    + mussel([38, 30, 34, 24], True) + shrimp([96, 28, 44, 34], "shrimpDone") + leaf([70, 50, 36, 28], "cabbage")
# The pork (the fryer's eight pieces) and the rice are heaped in their bowls, above its front.
PORK = sum((chunk([36 + 27 * (k % 4), 22 + 22 * (k // 4), 26, 20], "cutletDone", 41) for k in range(8)), [])
# The ladle pours the wok's finished sauce: each kind of piece it holds lies in the glaze, drawn
# as the wok draws it, two thirds its size, above the bowl's front.
GLAZE_PIECES = [(46, 26, 0), (64, 30, 2), (82, 25, 1), (100, 30, 3), (118, 26, 0),
                (54, 43, 1), (72, 46, 3), (90, 43, 2), (108, 46, 0), (126, 42, 1)]
GLAZE = [lay("ellipse", [38, 26, 104, 46], alpha("sweetSour", 0.75), None)] \
    + sum((sauce_piece(*SAUCE_ITEMS[k], [x, y, 16, 13], 90 + n, n % 3 == 0) for n, (x, y, k) in enumerate(GLAZE_PIECES)), [])
FRIED_RICE = [lay("ellipse", [36, 16, 108, 62], "#f8e0a0", "#c8a860", 3)] + carrot_rounds([46, 22, 88, 42], 8, 12, 66) \
    + dots([46, 22, 88, 42], "egg", 6, 10, 67) + shrimp([56, 26, 30, 24], "shrimpDone") + shrimp([96, 40, 30, 24], "shrimpDone")
FOOD = [
    # Jajangmyeon: the noodles, the sauce, then cucumber, egg and peas.
    [NOODLES_IN, NOODLES_IN + BEAN, NOODLES_IN + BEAN + CUKE, NOODLES_IN + BEAN + CUKE + EGG_HALF,
     NOODLES_IN + BEAN + CUKE + EGG_HALF + PEAS],
    # Jjamppong: the noodles, then the red seafood soup.
    [NOODLES_IN, SOUP],
    # Sweet and sour pork: the fried pieces, then the glaze.
    [PORK, PORK + GLAZE],
    # Fried rice: the rice, then a ladle of black bean sauce beside it.
    [FRIED_RICE, FRIED_RICE + liquid([100, 40, 50, 26], "blackbean")],
]
FOOD = [[in_bowl(k, f) for f in frames] for k, frames in enumerate(FOOD)]
for k, frames in enumerate(FOOD):
    A.clip("dishFood%d" % k, (180, 140), frames)
# The items dragged onto the dishes: noodles, cucumber, egg, peas, fried pork, fried rice (with
# the wok's carrot and shrimps).
SIDE = [noodles([8, 14, 84, 62], "noodle", 6, 5),
        [line((14 + 12 * k, 20), (40 + 12 * k, 72), darker("cucumber"), 9) for k in range(5)]
        + [line((14 + 12 * k, 20), (40 + 12 * k, 72), "cucumber", 5) for k in range(5)],
        [lay("ellipse", [14, 16, 72, 58], "eggWhite", "#d8d0b8", 3), lay("ellipse", [32, 30, 36, 30], "yolk", darker("yolk"), 2),
         highlight([36, 33, 12, 9], "yolk")],
        dots([12, 18, 76, 54], "pea", 9, 18, 69),
        sum((chunk([4 + 24 * (k % 4), 26 + 22 * (k // 4), 21, 16], "cutletDone", 41) for k in range(8)), []),
        [lay("ellipse", [8, 20, 84, 56], "#f8e0a0", "#c8a860", 3)] + carrot_rounds([16, 26, 68, 42], 7, 11, 70)
        + shrimp([18, 28, 28, 22], "shrimpDone") + shrimp([52, 42, 28, 22], "shrimpDone")]
for k, art in enumerate(SIDE):
    A.add("dishMat%d0000" % k, (100, 90), art)
# The ladle: black bean sauce, red soup, sweet and sour sauce, then emptied. Its pivot, the point
# it is dragged and tipped by, is its bowl (half its width, 80 % of its height); nothing of it rises
# more than 26 px above that point, held flat or tipped to 45 degrees, so neither at (80,380) nor
# pouring at (120,330) does any of it reach the progress bar.


def serving_ladle(contents=None):
    out = [line((88, 42), (134, 30), darker("steel"), 12), line((88, 42), (134, 30), "steel", 8),
           lay("circle", [128, 23, 12, 12], darker("steel"), None)]
    out += shaded("ellipse", [46, 34, 48, 24], "steel")
    if contents:
        out.append(lay("ellipse", [50, 35, 40, 11], contents, darker(contents), 2))
    return out


A.clip("ladle", (140, 60), [serving_ladle(c) for c in ("blackbean", "redSoup", "sweetSour")] + [serving_ladle()])

A.write()
