#!/usr/bin/env python3
"""Writes assets/atlases/cook6.json, the sushi shop's cooking pictures: the rice bowl's layers,
the rice pot, the pan's eel, beef and omelette, the beaten eggs, and the nigiri with its
toppings, laver, wasabi and the plate."""
from artkit import (Atlas, alpha, card, darker, dots, fish_slice, fit, grains, highlight, lay, leaf, line, liquid,
                    meat, mound, path, plate, poly, pot_back, pot_front, pot_lid, rice, shaded, shrimp, shrimp_half, slice_disc, sprinkle,
                    spoon)

A = Atlas("cook6")

# ---- G_1 and G_3: the rice bowl (contents around the bowl's middle) ------------------------
# The raw rice turns with the paddle as it is washed: a round heap, so it keeps inside the bowl
# at any turn (a wide oval turned stood over the back rim and below the foot).
A.add("bowlRice0000", (170, 170), [lay("circle", [0, 0, 170, 170], "rawRice", darker("rawRice", 0.8), 2)]
      + grains([32, 32, 106, 106], "rawRice", 3, 50))
A.add("bowlWater0000", (230, 80), liquid([0, 0, 230, 80], "water", 0.6))
# The rice turns with the paddle: a round heap keeps inside the bowl at any turn.
A.add("bowlBoiledRice0000", (180, 180), [lay("circle", [0, 0, 180, 180], "rice", darker("rice", 0.85), 2)] + rice([20, 20, 140, 140]))
# A pile in the top of its frame, so G_3's sugar, placed 20 px below the contents' middle, stays
# above the bowl front's top (y 527); grey-white crystals with white glints, so it shows on the rice.
A.add("bowlSalt0000", (80, 60), mound([3, 2, 74, 32], "#dfe3ea") + sprinkle([14, 10, 52, 20], "#ffffff", 6, 4, 4))

# ---- G_2: the rice pot (contents placed by their top-left corners) -------------------------
# The rim's opening (its dark inner pot) lies where the rice, the water and the shut lid are
# placed (y 390-482 on the stage), the frame's top left empty: with the opening at the frame's top, the lid sat 70 px
# below the rim and the rice lay on the pot's outer wall.
RICE_POT = "#e8e0d0"
A.add("ricePotB0000", (280, 200), shaded("roundrect", [0, 100, 280, 100], RICE_POT, 3, light=False, radius=30)
      + [lay("ellipse", [0, 60, 280, 92], RICE_POT, darker(RICE_POT), 3),
         lay("ellipse", [6, 66, 268, 82], "#4a4440", "#2a2622", 2)])
A.add("ricePotF0000", (281, 110), pot_front([0, 0, 281, 110], "#e8e0d0") + [lay("roundrect", [110, 30, 60, 40], "#404850", "#202428", 2, radius=8),
                                                                          lay("circle", [126, 38, 24, 24], "#f04030", None)])
A.add("ricePotC0000", (290, 120), pot_lid([0, 0, 290, 120], "#e8e0d0"))
# Raw, then cooked: each lies within the pot's opening, the cooked heap no larger than the raw.
A.clip("potRiceMat", (260, 90), [[lay("ellipse", [0, 10, 260, 80], "rawRice", darker("rawRice", 0.8), 2)] + grains([10, 16, 240, 66], "rawRice", 8, 60),
                                 rice([4, 12, 252, 76], seed=9, n=40)])
A.add("potRiceWater0000", (260, 80), liquid([0, 0, 260, 80], "water", 0.65))
# The steam valve on the lid, rocking while the rice boils.
A.clip("cock", (60, 60), [shaded("roundrect", [20 + dx, 14, 20, 40], "#505860", 2, radius=6) + [lay("circle", [22 + dx, 6, 16, 16], "#f04030", "#902010", 2)]
                          for dx in (0, -4, 0, 4)])

# ---- G_5: the pan (eel, beef) and the omelette; G_6: eggs ----------------------------------
A.clip("fryMat0", (150, 100), [plate([0, 40, 150, 60]) + fish_slice([16, 10, 118, 40], "#c8a080", "#e8d0b0"),
                               plate([0, 40, 150, 60]) + fish_slice([16, 10, 118, 40], "eel", "#c07840") + sprinkle([20, 14, 110, 30], "sesame", 8, 5, 1)])
A.clip("fryMat1", (150, 100), [plate([0, 40, 150, 60]) + meat([20, 4, 110, 56], "beef"), plate([0, 40, 150, 60]) + meat([20, 4, 110, 56], "beefDone", "#b07050")])
A.clip("roastMat0", (110, 36), [fish_slice([0, 0, 110, 36], "#c8a080", "#e8d0b0"), fish_slice([0, 0, 110, 36], "eel", "#c07840")])
A.clip("roastMat1", (100, 40), [fish_slice([0, 0, 100, 40], "beef", "fat"), fish_slice([0, 0, 100, 40], "beefDone", "#b07050")])
A.add("frypanOil0000", (260, 170), liquid([0, 0, 260, 170], "oil", 0.5))
A.add("frypanSauce0000", (260, 170), liquid([20, 20, 220, 130], "#5a2a10", 0.6))
A.add("frypanSesame0000", (260, 170), sprinkle([40, 40, 180, 90], "sesame", 24, 6, 5))
A.clip("frypanEggRoll", (240, 160), [liquid([0, 0, 240, 160], "egg")]
       # The batter not yet rolled stays round the roll, less of it at each roll.
       + [liquid([20 * k, 12 * k, 240 - 40 * k, 160 - 24 * k], "egg")
          + shaded("roundrect", [120 - 30 * k, 40, 60 * k, 80], "egg", radius=20) + [line((130 - 30 * k + 14 * j, 46), (130 - 30 * k + 14 * j, 114), darker("egg", 0.85), 2) for j in range(k)]
          for k in (1, 2, 3)])
for n, (dx, dy) in enumerate([(0, 0), (0, 0), (0, 0)]):
    A.add("bowlEgg%d0000" % n, (80, 66), [lay("ellipse", [0, 0, 80, 66], alpha("eggWhite", 0.9), "#d8d0b8", 2),
                                        lay("ellipse", [24, 17, 32, 30], "yolk", darker("yolk"), 2), highlight([28, 21, 10, 8], "yolk")])
A.add("bowlEggMix0000", (180, 180), liquid([0, 0, 180, 180], "egg") + [line((40, 70), (130, 60), "#fff0a0", 5), line((60, 120), (140, 110), "#fff0a0", 4)])

# ---- G_7 and G_8: the nigiri -------------------------------------------------------------
# The rice paddle, pivot (40, 135) at the rice it carries.
A.add("paddle0000", (80, 300), shaded("roundrect", [32, 150, 16, 150], "wood", 2, radius=6)
      + shaded("ellipse", [4, 60, 72, 110], "wood") + rice([10, 100, 60, 56], seed=15, n=18))
# A close-up on the board: the ball reaches up to where the press hand stands.
BALL = [240, 240]
# Put down loose, then pressed firmer and rounder with each tap.
A.clip("sushiRice", tuple(BALL), [rice([10 + 6 * k, 14 + 8 * k, 220 - 12 * k, 212 - 14 * k], "#fffef8", seed=s, n=70 - 8 * k)
                                 for k, s in enumerate((11, 12, 13, 14))])
A.clip("fallRice", (220, 60), [grains([0, 0, 220, 60], "rice", 21, 16), grains([0, 0, 220, 60], "rice", 22, 8)])
def shingled(n, w, h, piece, frame=(220, 100)):
    """`n` cut pieces of `w` x `h`, each overlapping the one before, across the frame."""
    step = (frame[0] - 4 - w) / (n - 1)
    out = []
    for k in range(n):
        out += piece([2 + step * k, (frame[1] - h) / 2 + (4 if k % 2 else -2), w, h])
    return out


def standing_slice(box, c, stripe):
    """One of the pan's slices (long and thin, its grain across it) laid along the ball."""
    x, y, w, h = box
    out = shaded("roundrect", box, c, radius=int(w * 0.45))
    for k in range(4):
        yy = y + h * (0.2 + 0.2 * k)
        out.append(line((x + w * 0.15, yy), (x + w * 0.85, yy + h * 0.08), alpha(stripe, 0.8), max(2, w * 0.08)))
    return out


def egg_cube(x, y):
    """One of the board's egg-roll cubes (32 px), its rolled sheets as straight bands."""
    return (shaded("roundrect", [x, y, 32, 32], "egg", 2, radius=6)
            + [line((x + 4, y + 9 + 7 * k), (x + 28, y + 9 + 7 * k), "#e8a820", 2) for k in range(3)])


def tuna_cube(x, y):
    """One of the board's tuna cubes (34 x 26), its grain in two light streaks."""
    return (shaded("roundrect", [x, y, 34, 26], "tuna", 2, radius=6)
            + [line((x + 10, y + 3), (x + 6, y + 23), alpha("#f8c0c8", 0.6), 2),
               line((x + 22, y + 3), (x + 18, y + 23), alpha("#f8c0c8", 0.6), 2)])


TOPPINGS = [
    # Every topping lies on the ball as the pieces its steps made. The board split two shrimps
    # along their length: each lies as it was left, its belly half with the tail over its back
    # half, the two side by side and overlapping, so the wasabi under them stays hidden.
    sum((shrimp_half([2 + 96 * k, 4, 120, 40], tail=True) + shrimp_half([2 + 96 * k, 27, 120, 56]) for k in (1, 0)), []),
    # The pan's five glazed eel pieces and five beef slices side by side, each as long and thin
    # as it was in the pan (110 x 36, 100 x 40), the eel with its sesame on it.
    shingled(5, 34, 92, lambda b: standing_slice(b, "eel", "#c07840")
             + sprinkle([b[0] + 6, b[1] + 10, b[2] - 12, b[3] - 20], "sesame", 3, 6, int(b[0]))),
    shingled(5, 37, 92, lambda b: standing_slice(b, "beefDone", "#b07050")),
    # The board's octopus discs, shingled left to right.
    shingled(5, 58, 58, lambda b: slice_disc(b, "octopus", "#fbf0ec", ring=0.16)
             + [lay("circle", [b[0] + b[2] * 0.55, b[1] + b[3] * 0.55, b[2] * 0.2, b[2] * 0.2], "#f8d8d8", darker("octopus", 0.8), 2)]),
    # The board's eight egg-roll cubes and four tuna cubes, at the size the board cut them,
    # heaped on the ball: the egg in two staggered rows, the tuna in one.
    sum((egg_cube(31 + 36 * k + 18 * r, 24 + 22 * r) for r in (0, 1) for k in range(4)), []),
    sum((tuna_cube(42 + 36 * k, 36 + (3 if k % 2 else -3)) for k in range(4)), []),
]
for m, art in enumerate(TOPPINGS):
    A.add("sushiMat%04d" % m, (220, 100), art)
A.add("laver0000", (170, 80), shaded("roundrect", [0, 0, 170, 80], "laver", radius=8))
A.add("sushiLaver0000", (56, 220), shaded("roundrect", [6, 0, 44, 220], "laver", radius=6))
A.add("wasabi0000", (70, 150), shaded("roundrect", [14, 30, 42, 116], "#60a038", radius=10) + shaded("roundrect", [24, 4, 22, 30], "#f8f8f8", 2, radius=4))
A.add("sushiWasabi0000", (60, 36), mound([2, 2, 56, 32], "wasabi"))
EXTRA = [leaf([0, 0, 50, 40], "#50a838"), sprinkle([0, 0, 50, 40], "sesame", 10, 6, 7),
         [lay("ellipse", [10, 8, 30, 24], "#f87820", "#a04010", 2)] + dots([12, 10, 26, 20], "#ffb060", 4, 5, 8),
         shaded("ellipse", [6, 12, 38, 20], "#f8f0d0"),
         [lay("ellipse", [6, 8, 38, 28], "#f8e060", "#b09020", 2)] + [line((12, 22), (38, 22), "#fff8c0", 3)],
         leaf([6, 6, 40, 32], "#a0d060")]
for t, art in enumerate(EXTRA):
    A.add("sushiTopping%04d" % t, (80, 64), fit(art, [0, 0, 50, 40], [0, 0, 80, 64]))
    A.add("tPic%04d" % t, (100, 100), card(art, [0, 0, 50, 40]))
A.add("dish0000", (400, 290), [lay("roundrect", [0, 20, 400, 250], "#303438", "#101214", 4, radius=24, fill2="#202428"),
                               lay("roundrect", [22, 40, 356, 210], "none", "#50565c", 2, radius=16)])

A.write()
