#!/usr/bin/env python3
"""Writes assets/atlases/cook2.json, the cupcake shop's cooking pictures: the batter bowl's
layers and ingredient cards, the tin and paper case, the cupcake raw and baked, the six
creams with their piping bags and cards, and the plating's fruits, toppings, decoration
pieces and cards."""
from artkit import (Atlas, alpha, card, cream_swirl, darker, dots, fit, fruit_half, highlight, lay, leaf,
                    lighter, line, liquid, mound, piping_bag, plate, poly, round_fruit, shaded, sprinkle, stirred, strawberry_half)

A = Atlas("cook2")

# ---- the batter bowl (contents centred at (240,545), 18 px under the front rim's top, which
# hides each frame's lower half: every layer lies in the upper part of a frame tall enough that
# it shows above the rim, inside the bowl's opening from y 430) ------------------------------
C = (240, 140)
A.add("bowlPowder0000", C, mound([40, 0, 160, 66], "flour"), trim=True)
# No layer reaches more than about 90 px from the contents' middle: the stir turns them about it.
A.add("bowlMilk0000", C, liquid([44, 4, 152, 56], "milk"), trim=True)
A.add("bowlSugar0000", (120, 140), mound([10, 0, 100, 40], "sugar") + sprinkle([20, 8, 80, 24], "#e8eef8", 8, 5, 2), trim=True)
A.add("bowlBaking0000", (120, 100), mound([10, 2, 100, 38], "#f4f4ea") + sprinkle([20, 10, 80, 22], "#d8d8c8", 8, 4, 3), trim=True)
A.add("bowlButter0000", (90, 130), shaded("roundrect", [8, 8, 74, 40], "butter", radius=8) + [lay("roundrect", [8, 4, 74, 14], "#fff4b0", darker("butter"), 2, radius=6)], trim=True)
A.add("bowlEgg0000", (100, 140), [lay("ellipse", [0, 0, 100, 62], alpha("eggWhite", 0.9), "#d8d0b8", 2),
                                  lay("ellipse", [30, 14, 40, 32], "yolk", darker("yolk"), 2), highlight([36, 18, 14, 10], "yolk")], trim=True)
# The whisked batter turns with the contents: a round pool keeps inside the bowl at any turn.
A.add("bowlMixture0000", (184, 184), stirred(184, "batter", "#fff0c0", 2))

def bag(c, top="#f8f8f8"):
    return shaded("roundrect", [16, 20, 48, 52], c, radius=10) + [lay("roundrect", [22, 8, 36, 18], top, darker(c), 2, radius=6)]


def shaker(c, cap):
    return shaded("roundrect", [22, 24, 36, 48], c, radius=10) + shaded("roundrect", [24, 8, 32, 20], cap, 2, radius=8)


INGR = [bag("#f4f0e4") + [lay("ellipse", [28, 34, 24, 20], "#e0c890")],               # flour bag
        shaded("roundrect", [24, 20, 32, 54], "milk", radius=6) + [poly([(24, 22), (40, 6), (56, 22)], "#4a78c8", "#2a4880", 2)],
        shaker("#ffffff", "#e0607a"), shaker("#fff8e0", "#60a0e0"),
        shaded("roundrect", [10, 30, 60, 34], "butter", radius=8) + [lay("roundrect", [10, 26, 60, 12], "#fff4b0", darker("butter"), 2, radius=6)],
        shaded("ellipse", [20, 12, 40, 54], "#fff4e0")]
for i, art in enumerate(INGR):
    A.add("mtPic%04d" % i, (100, 100), card(art, [0, 0, 80, 80]))

# ---- the tin, the paper case and the cupcake -----------------------------------------------
# Narrower than the shut oven door (286 px), which hides it.
A.add("moldB0000", (260, 150), [lay("roundrect", [0, 30, 260, 120], "tin", darker("tin"), 4, radius=24, fill2="#a8acb4"),
                                lay("ellipse", [40, 10, 180, 70], darker("tin", 0.7), darker("tin", 0.5), 3)])
A.add("moldF0000", (260, 70), shaded("roundrect", [0, 0, 260, 70], "tin", 4, radius=20))
A.add("paperCoverB0000", (190, 110), [lay("ellipse", [0, 0, 190, 60], "#e88aa8", "#a04060", 3),
                                      poly([(10, 30), (180, 30), (160, 110), (30, 110)], "#f4a8c0", "#a04060", 3)])
# The case's front is no deeper than the tin's front (70 px, 4 px lower), so in the tin the
# case's pleated foot stays inside the tin, not under it.
A.add("paperCoverF0000", (190, 70), [poly([(0, 0), (190, 0), (172, 70), (18, 70)], "#f8b8cc", "#a04060", 3, fill2="#e890ac")]
      + [line((30 + 26 * k, 5), (37 + 23 * k, 65), "#d07090", 3) for k in range(6)])
# The raw batter in the case (high in its frame: poured, it rises 60 px from under the case's
# front to fill the case's opening), then the risen, baked cupcake.
A.clip("bread", (190, 130), [liquid([10, 25, 170, 50], "batter"),
                             [poly([(12, 100), (24, 40), (70, 10), (120, 10), (166, 40), (178, 100)], "#e8a850", darker("#e8a850"), 3, fill2="#c07830"),
                              highlight([50, 24, 50, 18], "#e8a850")]], trim=True)

# ---- the six creams, their piping bags and cards -------------------------------------------
CREAMS = ["cream", "#f8a8c0", "choco", "#c8e8a0", "#b8a8e8", "#fff0a0"]
for c, tint in enumerate(CREAMS):
    A.add("cream%04d" % c, (160, 130), cream_swirl([4, 4, 152, 122], tint))
    # The nozzle at the pivot (6, 190); the bag lies along the bottom of its frame, rising 36 px
    # above the nozzle, so it stays under the progress bar (y 302) wherever it pipes the cream.
    A.add("creamTong%04d" % c, (120, 200), piping_bag([0, 154, 120, 40], tint))
    A.add("creamPic%04d" % c, (100, 100), card(cream_swirl([0, 0, 80, 70], tint), [0, 0, 80, 70]))

# ---- plating -------------------------------------------------------------------------------
A.add("dish0000", (360, 200), plate([0, 0, 360, 200]))
# Each menu's fruit as its board left it: the cherry without the stem it was tapped off, the
# strawberry as the two halves the board cut, its calyx gone.
FRUITS = [round_fruit([0, 6, 50, 50], "cherry") + [lay("ellipse", [19, 9, 12, 6], darker("cherry", 0.5))],
          fruit_half([0, 0, 56, 56], "#8a6a30", "kiwi", core="#f8f8e0", seeds="#202010"),
          fruit_half([0, 0, 56, 56], "lemon", "#fff4a0", core="#fffad0"),
          fruit_half([0, 8, 60, 40], "banana", "#fff8d0", core="#f8f0b0"),
          round_fruit([8, 10, 40, 40], "blueberry") + round_fruit([0, 24, 34, 34], "blueberry") + round_fruit([24, 26, 34, 34], "blueberry"),
          strawberry_half([2, 10, 26, 39]) + strawberry_half([32, 10, 26, 39])]
for m, art in enumerate(FRUITS):
    A.add("fruits%04d" % m, (70, 70), fit(art, [0, 0, 60, 60], [4, 4, 62, 62]))
TOPS = [sprinkle([0, 0, 70, 40], "#f05080", 10, 7, 1) + sprinkle([0, 0, 70, 40], "#50a0f0", 10, 7, 2),
        [poly([(35, 0), (45, 25), (70, 25), (50, 40), (58, 66), (35, 50), (12, 66), (20, 40), (0, 25), (25, 25)], "#f8d030", "#b08010", 3)],
        shaded("roundrect", [10, 10, 50, 30], "choco", radius=6) + [line((20, 25), (50, 25), "#8a5a30", 3)],
        [lay("ellipse", [8, 8, 54, 54], "#ffffff", "#c0c0c0", 2)] + [line((35, 10), (35, 60), "#e03040", 6), line((10, 35), (60, 35), "#e03040", 6)],
        [poly([(35, 62), (4, 28), (16, 8), (35, 18), (54, 8), (66, 28)], "#f04070", "#a01840", 3, fill2="#d02050")],
        leaf([10, 14, 50, 36], "#60b848")]
for t, art in enumerate(TOPS):
    A.add("topping%04d" % t, (70, 70), art)
    A.add("tPic%04d" % t, (100, 100), card(art, [0, 0, 70, 70]))
# The 33 decoration pieces of the arrangements: sprinkles, candies, hearts, stars, chips, pearls.
COLOURS = ["#f05080", "#50a0f0", "#f8d030", "#60c060", "#a070e0", "#ffffff", "#6e3c1e", "#f89030", "#e03040", "#80e0e0", "#f0a0c0"]
PIECES = []
for n in range(33):
    c = COLOURS[n % 11]
    kind = n // 11
    if kind == 0:
        # A wrapped sweet, its twisted ends either side: no round that reads as a second cherry.
        PIECES.append([poly([(12, 20), (2, 10), (2, 30)], lighter(c, 0.35), darker(c), 2),
                       poly([(28, 20), (38, 10), (38, 30)], lighter(c, 0.35), darker(c), 2)]
                      + shaded("ellipse", [9, 11, 22, 18], c, 2))
    elif kind == 1:
        PIECES.append([poly([(20, 36), (2, 16), (9, 4), (20, 10), (31, 4), (38, 16)], c, darker(c), 2, fill2=darker(c, 0.85))])
    else:
        PIECES.append([poly([(20, 0), (25, 14), (40, 14), (28, 23), (33, 38), (20, 29), (7, 38), (12, 23), (0, 14), (15, 14)], c, darker(c), 2)])
for n, art in enumerate(PIECES):
    A.add("mat%d0000" % n, (40, 40), art)
for m in range(6):
    for a in range(6):
        n = (6 * m + a) % 33
        art = fit(PIECES[n], [0, 0, 40, 40], [0, 0, 40, 40]) + fit(PIECES[(n + 11) % 33], [0, 0, 40, 40], [36, 20, 30, 30])
        A.add("sPic%04d" % (6 * m + a), (100, 100), card(art, [0, 0, 70, 56]))

A.write()
