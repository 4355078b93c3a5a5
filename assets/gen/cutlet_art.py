#!/usr/bin/env python3
"""Writes assets/atlases/cook7.json, the cutlet shop's cooking pictures: the four cutlets
(pork, chicken, fish, cheese roll) from seasoned to crumbed to fried, the egg dip, the salad
bowls, the cheese roll on its bamboo mat, the curry pot and its pan, and the plating."""
import math
import random

from artkit import (Atlas, alpha, chunk, cutlet, darker, dots, fish_slice, fit, highlight, ladle, lay, leaf, line,
                    lighter, liquid, meat, mound, path, pieces, plate, poly, potato_stick, rice, round_fruit, fruit_half, col, shade, shaded, sprinkle, stirred, tray)

A = Atlas("cook7")

MEAT = [("pork", "fat"), ("chicken", None), ("#f8e8e0", None), ("pork", "fat")]   # by menu


def rolled_end(box):
    """A rolled end seen face on: the pork wound round the cheese, the paprika between."""
    x, y, w, h = box
    out = [lay("ellipse", box, "pork", darker("pork"), 3, fill2="#e89088")]
    out += [lay("ellipse", [x + w * k, y + h * k, w * (1 - 2 * k), h * (1 - 2 * k)], "none", darker("pork", 0.8), 2) for k in (0.14, 0.26)]
    out += [lay("ellipse", [x + w * 0.34, y + h * 0.34, w * 0.32, h * 0.32], "cheese", darker("cheese", 0.8), 2),
            lay("ellipse", [x + w * 0.2, y + h * 0.3, w * 0.16, h * 0.14], "greenPepper", darker("greenPepper"), 1),
            lay("ellipse", [x + w * 0.62, y + h * 0.58, w * 0.16, h * 0.14], "redPepper", darker("redPepper"), 1),
            lay("ellipse", [x + w * 0.6, y + h * 0.22, w * 0.14, h * 0.12], "greenPepper", darker("greenPepper"), 1),
            lay("ellipse", [x + w * 0.24, y + h * 0.62, w * 0.14, h * 0.12], "redPepper", darker("redPepper"), 1)]
    return out


def raw_piece(m, box):
    c, fat = MEAT[m]
    if m == 2:
        return fish_slice(box, "#f8e8e0", "#ffffff")
    if m == 3:
        # The log the mat rolled: the pork wound round its fillings, which show at its two ends.
        x, y, w, h = box
        e = min(w * 0.3, h * 0.6)
        return (shaded("roundrect", box, "pork", radius=int(h * 0.45))
                + [line((x + w * 0.2, y + h * 0.72), (x + w * 0.8, y + h * 0.66), darker("pork", 0.8), 3)]
                + rolled_end([x + 2, y + h * 0.06, e, h * 0.88]) + rolled_end([x + w - 2 - e, y + h * 0.06, e, h * 0.88]))
    return meat(box, c, fat)


def egged(m, box):
    """The piece floured and dipped: its own outline under a pale coat of flour and egg, glossy
    streaks of egg over it, only a blush of the meat through it."""
    first = raw_piece(m, box)[0]
    coat = dict(first, fill="#f4e4c0", fill2="#ecd6a8", outline=darker("egg", 0.7), outlineWidth=3)
    blush = dict(first, fill=alpha(first["fill"], 0.12), outline="none")
    blush.pop("fill2", None)
    x, y, w, h = box
    gloss = [line((x + w * (0.22 + 0.18 * k), y + h * (0.3 + 0.12 * (k % 2))), (x + w * (0.34 + 0.18 * k), y + h * (0.42 + 0.12 * (k % 2))),
                  alpha("egg", 0.8), max(3, h * 0.05)) for k in range(3)]
    return [coat, blush] + gloss + [highlight([x + w * 0.2, y + h * 0.14, w * 0.3, h * 0.14], "#f4e4c0")]


def coated(m, box, c, crumb, seed):
    """The piece in its crumb coat: the raw piece's own outline, crumbs all over it."""
    first = raw_piece(m, box)[0]
    coat = dict(first, fill=col(c), fill2=col(shade(c)), outline=col(darker(c)), outlineWidth=3)
    x, y, w, h = box
    return ([coat, highlight([x + w * 0.2, y + h * 0.14, w * 0.3, h * 0.16], c)]
            + dots(_inset_box(box, 0.14), crumb, int(w * h / 500) + 6, max(4, w * 0.05), seed, darker(crumb, 0.8)))


def _inset_box(box, k):
    x, y, w, h = box
    return [x + w * k, y + h * k, w * (1 - 2 * k), h * (1 - 2 * k)]


def crumbed(m, box, c="crumb"):
    return coated(m, box, c, "#fff0c0", 10 + m)


def fried(m, box):
    return coated(m, box, "cutletDone", "#e8a850", 20 + m)


# ---- H_2, H_4: the tray; H_3: the egg bowl -------------------------------------------------
A.add("tray0000", (360, 260), tray([0, 0, 360, 260]))
# Tall enough that the tap hand above the tray (240,450) lies on the cutlet, and large enough
# that its seasoning shows.
P = [10, 35, 200, 130]
# The cheese roll keeps the long log the mat rolled, about the same middle.
P_ROLL = [2, 58, 216, 84]
for m in range(4):
    b = P_ROLL if m == 3 else P
    A.clip("trayMat%d" % m, (220, 200), [raw_piece(m, b), egged(m, b), crumbed(m, b)])
# Salt and pepper seen all over the piece, none on the tray beside it.
A.add("traySalt0000", (220, 200), sprinkle([30, 52, 160, 96], "#ffffff", 75, 8, 1))
A.add("trayPepper0000", (220, 200), sprinkle([30, 52, 160, 96], "blackPepper", 85, 7, 2))
A.add("trayPowder0000", (300, 200), [lay("roundrect", [0, 0, 300, 200], "crumb", darker("crumb"), 2, radius=30)] + dots([10, 10, 280, 180], "#fff0c0", 40, 10, 3, oval=False))
# The whisk turns the eggs with the contents: small enough to stay in the bowl at any turn.
for n in range(3):
    A.add("bowlEgg%d0000" % n, (80, 66), [lay("ellipse", [6, 5, 68, 56], alpha("eggWhite", 0.9), "#d8d0b8", 2),
                                        lay("ellipse", [26, 19, 28, 26], "yolk", darker("yolk"), 2), highlight([29, 22, 9, 7], "yolk")])
# Whisked, the egg turns with the contents: round, it keeps inside the bowl at any turn (its
# bottom no lower than the bowl front's, 92 px below the contents' middle).
A.add("bowlEggMix0000", (184, 184), stirred(184, "egg", lighter("egg", 0.5), 2))
for m in range(4):
    # Tall enough that the drag hand beside it (60 left, 50 down) lies on it.
    A.clip("bowlMat%d" % m, (160, 130), [raw_piece(m, [10, 25, 140, 80]), egged(m, [10, 25, 140, 80])])
    A.clip("bowlFryMat%d" % m, (160, 60), [raw_piece(m, [10, 4, 140, 52]), egged(m, [10, 4, 140, 52])])

# ---- H_5: frying (the piece in and out of the oil) -----------------------------------------
# The fryer's oil: thin, so the piece frying under its surface reads as itself.
A.add("panOil0000", (270, 120), liquid([0, 0, 270, 120], "oil", 0.4))
for m in range(4):
    A.clip("panFMat%d" % m, (170, 170), [crumbed(m, [13, 43, 144, 84]), fried(m, [13, 43, 144, 84])], trim=1)

# ---- H_8 and H_12: salad bowls -------------------------------------------------------------
C = (240, 110)
TURN_R = 90  # the salad turns with the paddle about the contents' middle: nothing of it may
             # lie farther from it than this, or a turn carries it below the bowl's front


def turning_pieces(at, c, n, size, seed, shape="roundrect", box=(20, 10, 200, 90)):
    """Cut pieces heaped in `box` of a C-sized picture placed `at` from the contents' middle,
    each wholly within TURN_R of that middle, so they stay in the bowl at any turn."""
    rnd = random.Random(seed)
    x, y, w, h = box
    out, k = [], 0
    for _ in range(4000):
        if k == n:
            break
        s = size * (0.8 + 0.4 * rnd.random())
        px, py = x + rnd.random() * (w - s), y + rnd.random() * (h - s * 0.8)
        corners = [(px + dx - C[0] / 2 + at[0], py + dy - C[1] / 2 + at[1]) for dx in (-2, s + 2) for dy in (-2, s * 0.8 + 2)]
        if max(math.hypot(u, v) for u, v in corners) > TURN_R:
            continue
        out += shaded(shape, [px, py, s, s * 0.8], c, 2, light=(k % 3 == 0))
        k += 1
    return out


# The pictures the items leave in the bowl, at their places in the contents (the step's table).
A.add("bowlCorn0000", C, turning_pieces((0, 5), "corn", 24, 16, 4, "ellipse"))
A.add("bowlCucumberChop0000", C, turning_pieces((0, 0), "cucumber", 16, 20, 5))
A.add("bowlEggG0000", C, turning_pieces((0, 0), "#fff8f0", 10, 26, 6) + turning_pieces((0, 0), "yolk", 6, 16, 7, box=(40, 20, 160, 70)))
# Squeezed over the salad in a wavy line, above the bowl front's top (42 px below the frame's
# top edge), and short enough to stay in the bowl as the salad turns.
MAYO = [[(x, 22 + 8 * math.sin((x - 55) / 8.0)) for x in range(55, 186, 5)],
        [(x, 38 + 6 * math.sin((x - 70) / 7.0 + 1.5)) for x in range(70, 171, 5)]]
A.add("bowlMayo0000", C, sum((path(w, darker("#fffff0", 0.8), 9) for w in MAYO), [])
      + sum((path(w, "#fffff0", 6) for w in MAYO), []) + sum((path(w[2:8], "#ffffff", 2) for w in MAYO), []), trim=True)
A.add("bowlOnion0000", C, turning_pieces((15, -50), "onion", 18, 20, 8))
A.add("bowlOnionB0000", C, liquid([32, 17, 176, 76], "#f8f0e0", 0.6))
# The salads turn with the paddle: round, they keep inside the bowl at any turn.
# Each mix holds what went into its bowl, all over, so it shows above the front at any turn.
MIX_AT = [28, 22, 124, 136]
A.add("bowlOnionMix0000", (180, 180), [lay("circle", [0, 0, 180, 180], "#f8f4e4", darker("#f8f4e4", 0.8), 2)]
      + pieces(MIX_AT, "onion", 16, 16, 9) + pieces(MIX_AT, "cucumber", 12, 16, 10)
      + pieces(MIX_AT, "#fff8f0", 8, 20, 27) + pieces(MIX_AT, "yolk", 9, 14, 28))
A.add("bowlPaprika00000", C, turning_pieces((-35, -30), "greenPepper", 14, 20, 11))
A.add("bowlPaprika10000", C, turning_pieces((30, 30), "redPepper", 14, 20, 12))
A.add("bowlCornMix0000", (180, 180), [lay("circle", [0, 0, 180, 180], "#fff8e0", darker("#fff8e0", 0.8), 2)]
      + pieces(MIX_AT, "corn", 30, 14, 13, "ellipse") + pieces(MIX_AT, "onion", 10, 14, 14)
      + pieces(MIX_AT, "greenPepper", 9, 13, 29) + pieces(MIX_AT, "redPepper", 9, 13, 30))
# The drag items show the whole heap, as it was cut.
HEAPS = {"bowlCorn0000": pieces([20, 10, 200, 90], "corn", 24, 16, 4, "ellipse"),
         "bowlCucumberChop0000": pieces([20, 10, 200, 90], "cucumber", 16, 20, 5),
         "bowlEggG0000": pieces([20, 10, 200, 90], "#fff8f0", 10, 26, 6) + pieces([40, 20, 160, 70], "yolk", 6, 16, 7),
         "bowlOnion0000": pieces([20, 10, 200, 90], "onion", 18, 20, 8),
         "bowlOnionB0000": liquid([20, 20, 200, 80], "#f8f0e0", 0.6),
         "bowlPaprika00000": pieces([20, 10, 200, 90], "greenPepper", 14, 20, 11),
         "bowlPaprika10000": pieces([20, 10, 200, 90], "redPepper", 14, 20, 12)}
# The green salad's layers lie in the upper part of their tall frames (centred at (240,540), so
# from y 440 on the stage): in the bowl's opening, above its front (top at 527).
S = (240, 200)
A.add("bowlLettuce0000", S, sum((leaf([10 + 42 * k, 4 + 16 * (k % 2), 72, 58], "lettuce") for k in range(5)), []), trim=True)
A.add("bowlCucumber0000", S, sum((fruit_half([36 + 40 * k, 22 + 14 * (k % 2), 40, 40], "cucumber", "#e0f0c0", core="#c8e0a0") for k in range(4)), []), trim=True)
# The tomato goes in as the two halves the board cut it into.
A.add("bowlTomato0000", S, sum((fruit_half([62 + 64 * k, 26 + 8 * k, 50, 52], "tomato", "#f86050", seeds="#fff0a0", ring=0.1) for k in range(2)), []), trim=True)


def bowl_item(art):
    return plate([0, 40, 150, 70]) + fit(art, [0, 0, 240, 110], [15, 5, 120, 70])


ITEMS = ["bowlCorn0000", "bowlCucumberChop0000", "bowlEggG0000", "bowlOnion0000", "bowlPaprika00000", "bowlPaprika10000"]
LAYERS = {f["name"]: f["layers"] for f in A.frames}
for i, name in enumerate(ITEMS):
    A.clip("bowlMat%d" % (i + 4), (150, 110), [bowl_item(HEAPS[name])])
A.clip("bowlMatA10", (150, 110), [bowl_item(HEAPS["bowlOnionB0000"])])
for i, name in enumerate(["bowlLettuce0000", "bowlCucumber0000", "bowlTomato0000"]):
    A.clip("bowlMatA%d" % (11 + i), (150, 110), [bowl_item(LAYERS[name])])

# ---- H_9: the cheese roll on the bamboo mat -------------------------------------------------
A.add("bamboo0000", (400, 260), [lay("roundrect", [0, 0, 400, 260], "bamboo", darker("bamboo"), 3, radius=8)]
      + [line((4, 12 + 20 * k), (396, 12 + 20 * k), darker("bamboo", 0.85), 3) for k in range(13)])
# As wide as the mat, so the rolled part covers all of it.
A.add("bambooRoll0000", (410, 120), shaded("roundrect", [0, 0, 410, 120], "bamboo", radius=56) + [line((20 + 21 * k, 8), (20 + 21 * k, 112), darker("bamboo", 0.85), 3) for k in range(18)])
# The slice grows about its centre to 1.3 times as it is flattened: drawn well inside its frame,
# even then it stays on the mat, under the flattened picture that fades in over it.
A.add("boardPork0000", (300, 200), meat([44, 30, 212, 140], "pork", "fat"))
A.add("boardPorkW0000", (320, 220), shaded("ellipse", [0, 0, 320, 220], "pork") + [line((60, 80), (260, 90), "fat", 6)])
# Seasoning seen all over the flattened meat.
A.add("boardSalt0000", (300, 200), sprinkle([20, 20, 260, 160], "#ffffff", 80, 8, 15))
A.add("boardPepper0000", (300, 200), sprinkle([20, 20, 260, 160], "blackPepper", 90, 7, 16))
A.add("boardCheese0000", (220, 50), shaded("roundrect", [0, 0, 220, 50], "cheese", radius=8))
A.add("boardPaprikaG0000", (220, 40), pieces([0, 0, 220, 40], "greenPepper", 8, 20, 17))
A.add("boardPaprikaR0000", (220, 40), pieces([0, 0, 220, 40], "redPepper", 8, 20, 18))


# The pork rolled up round its fillings: the sheet's edge runs along the log, the cheese and
# paprika laid on it peek out at both ends, and the ends show them wound in the pork.
A.add("boardCutlet0000", (300, 110), shaded("roundrect", [20, 6, 260, 98], "pork", radius=40)
      + [line((60, 78), (240, 70), darker("pork", 0.8), 3), line((70, 30), (230, 26), "fat", 5)]
      + [lay("roundrect", [4, 44, 30, 22], "cheese", darker("cheese", 0.8), 2, radius=6),
         lay("roundrect", [266, 44, 30, 22], "cheese", darker("cheese", 0.8), 2, radius=6)]
      + rolled_end([14, 8, 56, 94]) + rolled_end([230, 8, 56, 94]))
# The fillings in the order they are laid on: green paprika, red paprika, cheese.
for i, name in enumerate(["boardPaprikaG0000", "boardPaprikaR0000", "boardCheese0000"]):
    A.clip("boardMat%d" % i, (150, 110), [plate([0, 40, 150, 70]) + fit(LAYERS[name] if name in LAYERS else [f for f in A.frames if f["name"] == name][0]["layers"],
                                                                      [0, 0, 220, 50], [15, 10, 120, 60])])

# ---- H_6: the pan; H_7: the curry pot ------------------------------------------------------
A.add("frypanOil0000", (260, 170), liquid([0, 0, 260, 170], "oil", 0.5))
# Pork cutlet: the potato cut in sticks on the board fries in the pan beside the cutlet.
STICKS = [((22 + 18 * k, 62 + 6 * (k % 2)), (40 + 18 * k, 150 - 4 * (k % 3)), 14) for k in range(6)]
A.clip("frypanMat0", (150, 170), [plate([0, 70, 150, 70]) + sum((potato_stick(a, b, w, c) for a, b, w in STICKS), [])
                                  for c in ("potatoFlesh", "potatoFried")])
# Each of the three pieces (half-axes 24 and 50) is a bundle of the sticks, small enough that the
# three lie side by side on the pan's floor: two sticks each, the six the board cut.
A.clip("roastMat0", (48, 100), [sum((potato_stick((12 + 20 * k, 6 + 3 * k), (14 + 18 * k, 94 - 2 * k), 14, c)
                                     for k in range(2)), []) for c in ("potatoFlesh", "potatoFried")], trim=1)
POT = (260, 96)
A.add("potWater0000", POT, liquid([0, 0, 260, 96], "water", 0.8))
A.add("potButter0000", (90, 60), shaded("roundrect", [6, 10, 78, 44], "butter", radius=8))
def onion_rings(box, n, size, seed):
    """The board's round onion slices heaped: each a pale round with its rings."""
    rnd = random.Random(seed)
    x, y, w, h = box
    out = []
    for _ in range(n):
        s = size * (0.85 + 0.3 * rnd.random())
        b = [x + rnd.random() * (w - s), y + rnd.random() * (h - s * 0.8), s, s * 0.8]
        out += [lay("ellipse", b, "onion", darker("onion", 0.8), 2),
                lay("ellipse", [b[0] + s * 0.22, b[1] + s * 0.18, s * 0.56, s * 0.44], "none", darker("onion", 0.85), 2)]
    return out


# The board cuts the onion and the carrot in round slices: the pot cooks rounds, not cubes.
A.add("potOnion0000", POT, onion_rings([20, 10, 220, 76], 10, 30, 19))
A.add("potCarrot0000", POT, pieces([20, 10, 220, 76], "carrot", 10, 22, 20, "ellipse"))
A.add("potPotato0000", POT, pieces([20, 10, 220, 76], "potatoFlesh", 10, 26, 21))  # the peeled cubes the board cut
# The powder heaps on the vegetables, high in its frame: the pot's front (top at y 469) hides
# what lies lower than 11 px above the contents' middle (240,480).
A.add("potCurry0000", (100, 100), mound([6, 2, 88, 40], "curry", specks="#b8701c"))
A.add("potCurryMix0000", POT, liquid([0, 0, 260, 96], "curry") + pieces([30, 14, 200, 70], "carrot", 5, 18, 22, "ellipse") + pieces([30, 14, 200, 70], "potatoFlesh", 5, 20, 23))
for i, name in enumerate(["potOnion0000", "potCarrot0000", "potPotato0000"]):
    A.clip("potMat%d" % i, (150, 170), [plate([0, 70, 150, 70]) + fit(LAYERS.get(name) or [f for f in A.frames if f["name"] == name][0]["layers"], [0, 0, 260, 96], [15, 40, 120, 60])])

# ---- H_13: plating -------------------------------------------------------------------------
A.add("dish0000", (400, 280), plate([0, 0, 400, 280]))
SAUCE = ["#7a3a18", "curry", "#f8f0d8", "#c84020"]
# The ladle turns about (50, 210), in its bowl; its handle rises 110 px above that, so carried
# from (380, 410) and tipped over the dish it stays under the progress bar (y 302).
LADLE = [0, 100, 100, 140]
A.clip("ladle", (100, 240), [ladle(LADLE, "steel", s) for s in SAUCE[:3]] + [ladle(LADLE, "steel")])
# The knife's cuts stay inside the piece's own outline (a cut of meat has cut-off corners).
CUT = lambda m, box: fried(m, box) + [line((box[0] + box[2] * k / 4, box[1] + box[3] * 0.14), (box[0] + box[2] * k / 4 - 6, box[1] + box[3] * 0.76), "#8a4a10", 3) for k in (1, 2, 3)]
# The green salad its bowl made, served: the lettuce, the cucumber rounds and the tomato halves
# the board cut, with the squeezed mayonnaise over them.
SALAD_MAYO = [(x, 40 + 7 * math.sin((x - 40) / 7.0)) for x in range(40, 141, 5)]
SALAD = (sum((leaf([4 + 52 * k, 4 + 10 * (k % 2), 76, 60], "lettuce") for k in range(3)), [])
         + sum((fruit_half([22 + 46 * k, 46 + 6 * (k % 2), 32, 32], "cucumber", "#e0f0c0", core="#c8e0a0") for k in range(3)), [])
         + sum((fruit_half([56 + 58 * k, 14 + 8 * k, 40, 42], "tomato", "#f86050", seeds="#fff0a0", ring=0.1) for k in range(2)), [])
         + path(SALAD_MAYO, darker("#fffff0", 0.8), 7) + path(SALAD_MAYO, "#fffff0", 4))
# The pork cutlet's potato sticks, fried golden in the pan.
FRIED_STICKS = sum((potato_stick((12 + 27 * k, 14 + 8 * (k % 2)), (36 + 27 * k, 80 - 6 * (k % 3)), 17, "potatoFried") for k in range(6)), [])
# Served in two heaps of three, the six sticks between them.
FRIED_HALF = sum((potato_stick((20 + 56 * k, 14 + 8 * (k % 2)), (50 + 54 * k, 80 - 6 * k), 18, "potatoFried") for k in range(3)), [])


def roll_slices(box):
    """The cheese roll cutlet cut in thick slices: crumb, the rolled pork, the cheese and
    paprika it was filled with."""
    x, y, w, h = box
    out = []
    for k in range(4):
        sx, sw = x + w * (0.02 + 0.24 * k), w * 0.26
        b = [sx, y + h * 0.06, sw, h * 0.88]
        out += shaded("ellipse", b, "cutletDone", light=False)
        out.append(lay("ellipse", [sx + sw * 0.16, y + h * 0.2, sw * 0.68, h * 0.6], "porkDone", darker("porkDone", 0.8), 2))
        out.append(lay("ellipse", [sx + sw * 0.34, y + h * 0.36, sw * 0.32, h * 0.28], "cheese", darker("cheese", 0.8), 2))
        out += [lay("ellipse", [sx + sw * 0.3, y + h * 0.3, sw * 0.12, h * 0.08], "greenPepper"),
                lay("ellipse", [sx + sw * 0.56, y + h * 0.6, sw * 0.12, h * 0.08], "redPepper")]
    return out


# The curry the pot made: its sauce with the carrot and potato the board cut.
CURRY = liquid([0, 10, 180, 70], "curry") + pieces([20, 20, 140, 50], "carrot", 5, 16, 22, "ellipse") + pieces([20, 20, 140, 50], "potatoFlesh", 5, 18, 23)
# The fish cutlet's sauce is the salad its bowl mixed: corn, onion and paprika in the white sauce.
TARTAR = [lay("ellipse", [0, 10, 180, 70], SAUCE[2], darker(SAUCE[2], 0.8), 2)] + pieces([25, 22, 130, 46], "onion", 6, 14, 24) \
    + pieces([25, 22, 130, 46], "corn", 6, 12, 31, "ellipse") \
    + pieces([25, 22, 130, 46], "greenPepper", 4, 12, 25) + pieces([25, 22, 130, 46], "redPepper", 4, 12, 26)
TOMATOES = sum((round_fruit([10 + 50 * k, 10, 44, 44], "tomato", calyx="leaf") for k in range(3)), [])


def egg_half(box):
    """Half a boiled egg as the board cut it: peeled white, rounded all round, the yolk in its face."""
    x, y, w, h = box
    return [lay("ellipse", box, "eggWhite", "#b8a888", 2, fill2="#eee6d6"),
            lay("ellipse", [x + w * 0.12, y + h * 0.12, w * 0.76, h * 0.76], "#fff8ec", "#e8dcc4", 2),
            lay("circle", [x + w * 0.26, y + h * 0.3, w * 0.48, w * 0.48], "yolk", darker("yolk"), 2)]


# The cheese roll's side is the onion mix its bowl stirred (onion, cucumber and the boiled egg in
# mayonnaise), with the two egg halves the board cut laid on it, as they lay on the board.
ONION_MIX = ([lay("ellipse", [8, 26, 164, 58], "#f8f4e4", darker("#f8f4e4", 0.8), 2)]
             + pieces([24, 32, 132, 44], "onion", 10, 14, 9) + pieces([24, 32, 132, 44], "cucumber", 8, 14, 10)
             + pieces([24, 32, 132, 44], "yolk", 6, 11, 28)
             + egg_half([52, 4, 34, 46]) + egg_half([92, 8, 34, 46]))
ITEM = [CUT(0, [0, 0, 180, 90]), SALAD, FRIED_STICKS, CUT(1, [0, 0, 180, 90]), rice([0, 0, 160, 90], "#fff8e0", 3),
        CUT(2, [0, 0, 180, 90]), TOMATOES, roll_slices([0, 0, 180, 90]), ONION_MIX]
for i, art in enumerate(ITEM):
    A.add("dishMat%d0000" % i, (150, 120), fit(art, [0, 0, 180, 90], [5, 15, 140, 90]))


def drizzle(box, c):
    """Sauce poured from the ladle in a zigzag over the food."""
    x, y, w, h = box
    n = 9
    pts = [(x + w * k / n, y + (h if k % 2 else 0)) for k in range(n + 1)]
    return path(pts, darker(c, 0.7), 11) + path(pts, c, 7) + [line((x + w * 0.1, y + h * 0.15), (x + w * 0.35, y + h * 0.2), lighter(c, 0.5), 2)]


# The plates (dish 400 x 280 at (240,530)): each piece is drawn at its own place in a frame
# centred where the step puts it, so the cutlet lies whole on the plate, as large as it was
# breaded, with the menu's side dish and salad beside it and the sauce poured over or by it.
# Per menu, piece by piece: frame size, picture, and where in the frame it is drawn.
PLATES = {
    1: [((300, 240), ITEM[0], [15, 122, 240, 110]), ((150, 150), SALAD, [25, 60, 118, 80]),
        ((260, 300), drizzle([35, 15, 200, 45], SAUCE[0]), None), ((150, 220), FRIED_HALF, [5, 140, 140, 65]),
        ((260, 200), drizzle([55, 55, 190, 45], SAUCE[0]), None), ((150, 120), FRIED_HALF, [10, 45, 135, 65])],
    2: [((300, 240), ITEM[3], [40, 95, 230, 115]), ((150, 150), SALAD, [70, 48, 75, 55]),
        ((300, 220), CURRY, [15, 60, 190, 100]), ((300, 150), ITEM[4], [170, 25, 120, 75]),
        ((300, 260), drizzle([55, 45, 170, 40], SAUCE[1]), None), ((300, 150), ITEM[4], [130, 50, 140, 70])],
    3: [((300, 240), ITEM[5], [35, 110, 240, 115]), ((150, 150), SALAD, [50, 60, 95, 60]),
        ((150, 150), TOMATOES, [10, 70, 120, 50]), ((200, 150), TARTAR, [85, 60, 100, 55]),
        ((150, 150), TOMATOES, [75, 60, 70, 50])],
    4: [((300, 240), ITEM[7], [50, 92, 240, 120]), ((200, 150), SALAD, [90, 65, 95, 60]),
        ((300, 320), drizzle([35, 55, 190, 40], SAUCE[3]), None)],
}
for m, row in PLATES.items():
    for k, (size, art, dst) in enumerate(row):
        # Stored trimmed: the frame keeps its size and place, only its drawn part takes the page.
        A.add("dishMat%d_%d0000" % (m, k + 1), size, art if dst is None else fit(art, [0, 0, 180, 90], dst), trim=True)
# The cheese roll's onion mix, then the sauce dripped on it.
SIDE_AT = [70, 40, 130, 65]
MIX_ON = fit(ONION_MIX, [0, 0, 180, 90], SIDE_AT)
A.clip("dishMat4_4", (200, 160), [MIX_ON, MIX_ON + liquid([96, 78, 26, 12], SAUCE[3], 0.9) + liquid([146, 86, 24, 11], SAUCE[3], 0.9)],
       trim=True)

A.write()
