#!/usr/bin/env python3
"""Writes assets/atlases/cut.json, the cutting board's pictures: the board, the blade, the cut
lines and arrows, the handheld tools, and every ingredient in each of its states (whole,
peeled, cut, each piece). The ingredient classes place and clip these frames by their sizes
and by the cut marks drawn into them, so the sizes and the marks' places are fixed."""
import math

from artkit import (Atlas, alpha, bacon_strip, bell_pepper, board, bread_slice, chunk, chunk_points, darker, dots,
                    ellipse_points, fit, fruit_half, garlic_bulb, highlight, lay, leaf, lemon, lighter, line,
                    long_food, meat, meat_points, mushroom, mussel_dirty, mussel_shell, shrimp_half, onion_bulb, path, poly,
                    potato_stick, raspberry, round_fruit, shade, shaded, shadow, shrimp, fish_slice, slice_disc, span_at, strawberry, strawberry_half,
                    walnut, walnut_kernel)

A = Atlas("cut")


def hexa(n):
    """The box of a piece frame n x n, inset so the piece shows whole."""
    return [n * 0.1, n * 0.1, n * 0.8, n * 0.8]


def cut_marks(xs, y0, y1, c, width=3, inside=None, at=(0, 0), margin=5):
    """Knife marks already made: a dark groove with a light lip, at each x. With `inside` (the
    food's outline in its own picture, which the marks' frame lies `at` in) each mark keeps
    within the food, so none hangs past its edge."""
    out = []
    for x in xs:
        a, b = y0, y1
        if inside is not None:
            span = span_at(inside, x + at[0])
            if span is None:
                continue
            a, b = max(y0, span[0] - at[1] + margin), min(y1, span[1] - at[1] - margin)
            if b - a < 6:
                continue
        out.append(line((x, a), (x, b), alpha(darker(c, 0.5), 0.85), width))
        out.append(line((x + width * 0.7, a + 2), (x + width * 0.7, b - 2), alpha(lighter(c, 0.6), 0.7), 1))
    return out


# ---- board, blade, guides and tools ----------------------------------------------------------
A.add("cuttingBoard0000", (460, 330), board([4, 4, 452, 322], "#dcae72")
      + [lay("roundrect", [14, 14, 432, 302], "none", alpha("#7a4a20", 0.35), 2, radius=22),
         lay("circle", [418, 18, 26, 26], "#7a4a20", "#4a2a10", 2)])
for i, tipy in enumerate((170, 180, 190, 200)):
    A.add("cutAni%04d" % i, (50, 200), [
        poly([(18, 0), (40, 0), (40, 200), (10, tipy)], "#e4eaf2", "#606a78", 2, fill2="#b8c2d0"),
        line((38, 4), (38, 196), alpha("#ffffff", 0.8), 3),
        line((12, tipy - 4), (18, 6), alpha("#8890a0", 0.6), 2)])
A.add("line0000", (12, 200), [lay("rect", [4, 0, 4, 200], "#ff3030c0")])
A.add("lineB0000", (200, 12), [lay("rect", [0, 4, 200, 4], "#ff3030c0")])
A.add("dirArrow0000", (44, 80), [poly([(14, 0), (30, 0), (30, 50), (44, 50), (22, 80), (0, 50), (14, 50)],
                                      "#ffd84a", "#a05000", 3, fill2="#ffb020")])
A.add("shakeArrow0000", (130, 44), [poly([(0, 22), (30, 0), (30, 14), (100, 14), (100, 0), (130, 22), (100, 44), (100, 30),
                                          (30, 30), (30, 44)], "#ffd84a", "#a05000", 3, fill2="#ffb020")])
A.add("peeler0000", (50, 110), shaded("roundrect", [15, 40, 20, 70], "#3a7ad0", 2, radius=8)
      + shaded("roundrect", [0, 0, 50, 44], "#d0d8e0", 3, radius=10)
      + [lay("roundrect", [8, 10, 34, 24], "#00000000", "#808890", 2, radius=6), line((10, 22), (40, 22), "#606870", 3)])
A.add("knife0000", (40, 220), shaded("roundrect", [8, 0, 24, 72], "#6a3a1a", 2, radius=8)
      + [lay("circle", [16, 14, 8, 8], "#d8d8d8"), lay("circle", [16, 46, 8, 8], "#d8d8d8"),
         poly([(0, 70), (40, 70), (40, 220), (0, 200)], "#e4eaf2", "#606a78", 2, fill2="#b8c2d0"),
         line((36, 76), (36, 214), alpha("#ffffff", 0.8), 3)])
A.add("sponge0000", (70, 50), shaded("roundrect", [0, 0, 70, 34], "#f8e040", 2, radius=8)
      + [lay("roundrect", [0, 28, 70, 22], "#40a040", "#205020", 2, radius=6)]
      + dots([6, 4, 58, 22], "#e0c020", 7, 5, 3))

# ---- straight slicers: the whole food and its slice ------------------------------------------
A.add("lettuce0000", (155, 100), shaded("ellipse", [4, 6, 147, 90], "lettuce")
      + leaf([14, 10, 70, 60], "#80c050") + leaf([70, 20, 72, 62], "#a8dc70") + leaf([36, 40, 70, 50], "#8ccc5c")
      + [line((20, 60), (130, 40), "#e8f8d0", 3)])
A.add("cLettuce0000", (40, 40), leaf([4, 6, 32, 28], "lettuce"))
A.add("sausage0000", (240, 70), long_food([4, 8, 232, 54], "sausage", 1.0)
      + [line((8, 35), (0, 30), darker("sausage"), 4), line((232, 35), (240, 40), darker("sausage"), 4)])
A.add("pSausage0000", (60, 60), slice_disc(hexa(60), "sausage", "#f0a090", ring=0.1)
      + dots([18, 18, 24, 24], "#fde0d8", 4, 4, 2))
A.add("cheese0000", (160, 110), [poly([(4, 30), (120, 4), (156, 30), (156, 104), (4, 104)], "cheese", darker("cheese"), 3,
                                      fill2=shade("cheese")),
                                 poly([(4, 30), (120, 4), (156, 30)], lighter("cheese", 0.3), darker("cheese"), 2)]
      + [lay("ellipse", b, darker("cheese", 0.85), darker("cheese", 0.7), 2)
         for b in ([24, 50, 22, 18], [70, 70, 30, 22], [120, 46, 18, 16], [44, 84, 14, 12], [126, 82, 16, 14])])
A.add("pCheese0000", (60, 60), shaded("roundrect", hexa(60), "cheese", 2, radius=6)
      + [lay("ellipse", [18, 24, 10, 8], darker("cheese", 0.85)), lay("ellipse", [34, 34, 8, 7], darker("cheese", 0.85))])
MEAT = [4, 6, 127, 100]
A.add("meat0000", (135, 110), meat(MEAT, "beef"))
A.add("pMeat0000", (44, 44), chunk(hexa(44), "beef", 6))
# The sushi's beef sliced off the block: each slice the block's red with its fat, as long for
# its width as the slices the pan then fries.
A.add("pMeat20000", (44, 44), fish_slice([2, 13, 40, 17], "beef", "fat"))
A.add("garlic0000", (75, 80), garlic_bulb([6, 4, 63, 72]))
A.add("pGarlic0000", (44, 44), [lay("ellipse", [8, 10, 28, 24], "garlic", "#b8a888", 2),
                                lay("ellipse", [16, 16, 12, 10], "#f0e8c8")])
A.add("mushroom0000", (90, 90), mushroom([6, 6, 78, 80]))
A.add("pMushroom0000", (44, 44), [poly([(6, 22), (10, 10), (22, 5), (34, 10), (38, 22), (28, 24), (28, 38), (16, 38), (16, 24)],
                                       "#f0e0c8", darker("mushroom"), 2),
                                  lay("ellipse", [8, 8, 28, 10], alpha("mushroom", 0.6))])
# The pepper lies with its stem to the left and is sliced from its tip.
A.add("hotPepper0000", (185, 70), long_food([26, 14, 156, 44], "chili", 0.35)
      + [lay("roundrect", [4, 28, 28, 12], "leaf", darker("leaf"), 2, radius=5),
         poly([(20, 18), (36, 14), (40, 34), (36, 56), (20, 50)], "leaf", darker("leaf"), 2)])
A.add("pHotPepper0000", (44, 44), [lay("ellipse", [6, 8, 32, 28], "chili", darker("chili"), 3),
                                   lay("ellipse", [13, 14, 18, 16], "#f8e0b0")] + dots([14, 14, 16, 14], "#f8d040", 3, 4, 5))
A.add("cHotPepper0000", (44, 44), [poly([(6, 14), (32, 8), (38, 28), (12, 36)], "chili", darker("chili"), 2),
                                   lay("ellipse", [16, 18, 8, 6], "#f8d040"), lay("ellipse", [24, 14, 6, 5], "#f8d040")])
A.add("lemon0000", (150, 100), lemon([4, 8, 142, 84]))
A.add("pLemon0000", (60, 60), slice_disc(hexa(60), "lemon", "#fff6a0", "#fffbe0", ring=0.1)
      + [line((30, 10), (30, 50), "#fffbe0", 2), line((10, 30), (50, 30), "#fffbe0", 2),
         line((16, 16), (44, 44), "#fffbe0", 2), line((44, 16), (16, 44), "#fffbe0", 2)])
A.add("chicken0000", (240, 100), [poly([(8, 50), (30, 16), (90, 6), (170, 12), (226, 36), (232, 64), (190, 90), (100, 94), (30, 84)],
                                       "chicken", darker("chicken"), 3, fill2=shade("chicken"))]
      + path([(40, 50), (100, 40), (170, 46), (210, 56)], alpha("#ffffff", 0.5), 3)
      + [highlight([50, 20, 70, 16], "chicken")])
A.add("pChicken0000", (30, 30), chunk(hexa(30), "chicken", 3, 2))
for c, name in (("redPepper", "rPaprika"), ("greenPepper", "gPaprika")):
    A.add(name + "0000", (170, 110), bell_pepper([4, 6, 162, 98], c))
    A.add("p" + name[0].upper() + name[1:] + "0000", (70, 70), [
        lay("ellipse", hexa(70), c, darker(c), 5), lay("ellipse", [20, 20, 30, 30], "#f8f4e0", alpha(lighter(c, 0.4), 0.9), 3)]
        + dots([24, 24, 22, 22], "#f8f0c8", 3, 5, 4))
A.add("tteok0000", (300, 60), long_food([4, 10, 292, 40], "tteok", 1.0)
      + [line((30, 22), (270, 22), alpha("#ffffff", 0.9), 4)])
for i, ang in enumerate((0, 1, 2)):
    A.add("pTteok%d0000" % i, (40, 40), [lay("ellipse", [4 + ang * 2, 8, 32 - ang * 4, 24], "tteok", "#c8c0b0", 2, fill2="#ece6da"),
                                        lay("ellipse", [12, 14, 12, 6], "#ffffff")])
A.add("fishCake0000", (265, 70), shaded("roundrect", [4, 8, 257, 54], "fishCake", radius=20)
      + dots([20, 16, 225, 38], alpha(darker("fishCake", 0.8), 0.7), 14, 6, 7, oval=False)
      + [line((14, 52), (250, 52), alpha(darker("fishCake", 0.7), 0.6), 3)])
A.add("pFishCake0000", (50, 50), shaded("roundrect", [8, 12, 34, 26], "fishCake", 2, radius=8)
      + dots([12, 16, 26, 18], darker("fishCake", 0.85), 3, 4, 9, oval=False))
# The leek: white root end to the left, green leaves to the right.
A.add("leek0000", (300, 60), long_food([30, 12, 268, 36], "leek", 1.0)
      + long_food([14, 10, 140, 40], "#f4f8e8", 1.0)
      + [poly([(260, 16), (298, 4), (284, 30), (298, 54), (260, 46)], "#4e9a30", darker("#4e9a30"), 2)]
      + [line((16, 22), (4, 18), "#b0a080", 2), line((16, 30), (2, 30), "#b0a080", 2), line((16, 38), (4, 42), "#b0a080", 2)])
A.add("pLeek00000", (40, 40), slice_disc(hexa(40), "#e8f4d0", "#f8fcf0", ring=0.14)
      + [lay("ellipse", [14, 14, 12, 12], "none", "#c8e0a0", 2)])
A.add("pLeek10000", (40, 40), slice_disc(hexa(40), "leek", "#c8ec9c", ring=0.16)
      + [lay("ellipse", [14, 14, 12, 12], "none", "leek", 2)])
A.add("sundae0000", (300, 70), long_food([4, 10, 292, 50], "#4a2430", 1.0, light=False)
      + dots([24, 16, 252, 38], "#8a5060", 22, 5, 13, oval=False)
      + [lay("roundrect", [40, 18, 200, 8], alpha("#b08090", 0.7), radius=4)])
A.add("pSundae0000", (50, 50), slice_disc(hexa(50), "#3a1a24", "#5a2e3a", ring=0.1) + dots([12, 12, 26, 26], "#b07888", 7, 4, 15))
A.add("octopus0000", (200, 120), [poly([(4, 30), (60, 10), (140, 12), (190, 40), (196, 70), (170, 66), (130, 44), (70, 46), (20, 60)],
                                       "octopus", darker("octopus"), 3, fill2=shade("octopus")),
                                  poly([(10, 70), (70, 60), (130, 66), (180, 96), (170, 114), (120, 90), (60, 86), (14, 96)],
                                       "octopus", darker("octopus"), 3, fill2=shade("octopus"))]
      + [lay("circle", [x, y, 10, 10], "#f8d8d8", darker("octopus", 0.8), 2)
         for x, y in ((40, 44), (80, 40), (120, 38), (160, 52), (40, 84), (84, 80), (128, 86), (158, 98))])
A.add("pOctopus0000", (50, 50), slice_disc(hexa(50), "octopus", "#fbf0ec", ring=0.16)
      + [lay("circle", [30, 30, 10, 10], "#f8d8d8", darker("octopus", 0.8), 2)])
A.add("tuna0000", (210, 90), shaded("roundrect", [4, 8, 202, 76], "tuna", radius=14)
      + [line((30 + 34 * k, 14), (14 + 34 * k, 78), alpha("#f8c0c8", 0.55), 3) for k in range(6)])
A.add("pTuna0000", (50, 50), shaded("roundrect", [8, 12, 34, 26], "tuna", 2, radius=6)
      + [line((18, 15), (14, 35), alpha("#f8c0c8", 0.6), 2), line((30, 15), (26, 35), alpha("#f8c0c8", 0.6), 2)])
A.add("eggRoll0000", (260, 80), shaded("roundrect", [4, 8, 252, 66], "egg", radius=16)
      + [line((20, 22 + 12 * k), (240, 22 + 12 * k), alpha("#f0b830", 0.7), 2) for k in range(4)]
      + [lay("roundrect", [4, 8, 30, 66], "#fce890", darker("egg"), 2, radius=10)]
      # The end shows the rolled sheets as straight bands, one over the other.
      + [line((8, 20 + 11 * k), (30, 20 + 11 * k), "#e8a820", 2) for k in range(5)])
A.add("pEggRoll0000", (40, 40), shaded("roundrect", hexa(40), "egg", 2, radius=6)
      + [line((8, 13 + 7 * k), (32, 13 + 7 * k), "#e8a820", 2) for k in range(3)])
A.add("cucumber0000", (300, 60), long_food([4, 6, 292, 48], "cucumber", 0.9)
      + dots([20, 12, 260, 36], lighter("cucumber", 0.5), 16, 4, 17, oval=False)
      + [lay("ellipse", [282, 22, 12, 16], "#c8a040", "#806020", 2)])
A.add("pCucumber0000", (60, 60), slice_disc(hexa(60), "cucumber", "#d8f0b0", "#eefadc", "#f8f8e0", 0.08))
A.add("grapefruit0000", (125, 130), round_fruit([4, 4, 117, 120], "grapefruit")
      + dots([16, 24, 92, 90], alpha(darker("grapefruit", 0.85), 0.6), 12, 4, 19)
      + [lay("ellipse", [56, 14, 12, 8], "#a0a040", "#606020", 2)])
A.add("pGrapefruit0000", (60, 60), slice_disc(hexa(60), "grapefruit", "#f86878", "#fce0e0", ring=0.1)
      + [line((30, 12), (30, 48), "#fce0e0", 2), line((12, 30), (48, 30), "#fce0e0", 2),
         line((17, 17), (43, 43), "#fce0e0", 2), line((43, 17), (17, 43), "#fce0e0", 2)])
A.add("sPotato0000", (185, 80), long_food([4, 10, 177, 62], "sweetPotato", 0.45)
      + [line((40 + 30 * k, 20), (44 + 30 * k, 62), alpha(darker("sweetPotato", 0.8), 0.6), 2) for k in range(4)]
      + [line((178, 40), (185, 42), darker("sweetPotato"), 3)])
A.add("pSPotato0000", (60, 60), slice_disc(hexa(60), "sweetPotato", "#f8e088", ring=0.1))
A.add("baguette0000", (240, 80), long_food([4, 12, 232, 58], "crust", 1.0)
      + [line((40 + 40 * k, 20), (64 + 40 * k, 56), "#f8e0a8", 6) for k in range(5)]
      + [line((40 + 40 * k, 20), (64 + 40 * k, 56), darker("crust", 0.8), 2) for k in range(5)])
A.add("pBaguette0000", (60, 60), slice_disc(hexa(60), "crust", "#fbe8c0", ring=0.1)
      + dots([18, 18, 24, 24], "#ecd4a0", 5, 4, 21))
# The cheese roll cutlet, fried: the crumbed log, its end showing the rolled pork round the
# cheese; each slice shows the same round.
A.add("roll0000", (210, 70), long_food([4, 8, 202, 56], "cutletDone", 1.0, light=False)
      + dots([14, 14, 150, 44], "#e8a850", 18, 6, 52, darker("#e8a850", 0.8), oval=False)
      + [lay("ellipse", [168, 10, 38, 52], "porkDone", darker("porkDone", 0.8), 2), lay("ellipse", [178, 24, 18, 24], "cheese", None),
         lay("ellipse", [182, 16, 6, 6], "greenPepper"), lay("ellipse", [192, 44, 6, 6], "redPepper")])
A.add("pRoll0000", (70, 70), slice_disc(hexa(70), "cutletDone", "porkDone", core="cheese", ring=0.16)
      + [lay("ellipse", [24, 24, 8, 6], "greenPepper"), lay("ellipse", [38, 42, 8, 6], "redPepper")])
A.add("banana0000", (180, 60), [poly([(6, 28), (30, 14), (90, 10), (150, 18), (172, 10), (178, 16), (160, 36), (100, 48), (40, 48),
                                      (10, 40)], "banana", darker("banana"), 3, fill2=shade("banana")),
                                line((30, 32), (160, 24), alpha(darker("banana", 0.8), 0.6), 2),
                                lay("ellipse", [2, 26, 10, 14], "#5a4020"), lay("roundrect", [168, 6, 12, 12], "#7a6020", radius=3)])
A.add("pBanana0000", (40, 40), slice_disc(hexa(40), "banana", "#fff4c8", ring=0.08)
      + dots([15, 15, 10, 10], "#c8b070", 3, 2, 23))
A.add("carrot0000", (260, 90), long_food([30, 20, 226, 50], "carrot", 0.15, stripes=darker("carrot", 0.8), n_stripes=7, seed=3)
      + [poly([(34, 40), (4, 10), (16, 34), (0, 44), (16, 52), (4, 76), (34, 52)], "leaf", darker("leaf"), 2)])
# The split along the carrot, laid at (43,46) of it: it ends before the tip, which is 235 in.
A.add("carrotLine0000", (210, 8), [poly([(0, 2), (150, 2.5), (186, 3.5), (186, 4.5), (150, 5.5), (0, 6)],
                                        alpha(darker("carrot", 0.5), 0.8))])
A.add("pCarrot0000", (30, 30), slice_disc(hexa(30), "carrot", "#f8a040", "#f8c070", ring=0.14))
A.add("pumpkin0000", (260, 110), shaded("ellipse", [4, 8, 252, 96], "pumpkin")
      + [lay("ellipse", [50, 10, 160, 92], "none", darker("pumpkin", 0.8), 2),
         lay("ellipse", [96, 10, 68, 92], "none", darker("pumpkin", 0.8), 2),
         lay("roundrect", [124, 0, 12, 16], "#6a8a30", "#3a5010", 2, radius=4)])
A.add("pumpkinLine0000", (260, 10), [lay("rect", [0, 3, 260, 4], alpha(darker("pumpkin", 0.5), 0.8))])
A.add("pPumpkin0000", (30, 30), shaded("roundrect", hexa(30), "#f8b048", 2, radius=4)
      + [lay("rect", [3, 3, 24, 4], "#3a7a30")])

# ---- multi-part foods ------------------------------------------------------------------------
# The winter cabbage lies with its pale base to the left; its pieces get smaller as it is cut.
A.add("wCabbage0000", (190, 140), [poly([(4, 50), (40, 14), (120, 6), (180, 30), (186, 70), (178, 112), (120, 134), (40, 126), (4, 90)],
                                        "#eef6d8", "#9ab070", 3, fill2="#d8e8b8")]
      + leaf([70, 4, 116, 70], "#8cc860") + leaf([70, 64, 116, 72], "#a0d470") + leaf([56, 30, 110, 70], "#b8e088")
      + [line((8, 70), (150, 70), "#ffffff", 4)])
for i, s in enumerate((70, 70, 70, 60, 60, 60, 40, 40, 40)):
    A.add("pWCabbage%d0000" % i, (s, s), leaf(hexa(s), ("#a8d878", "#c0e494", "#d4ecb0")[i % 3])
          + [line((s * 0.2, s * 0.6), (s * 0.8, s * 0.35), "#f4faec", max(2, s // 14))])
# The loaf cut into four: two crusty ends and two inner slices.
for i, (w, end) in enumerate(((75, True), (50, False), (52, False), (80, True))):
    A.add("bread%d0000" % i, (w, 160), bread_slice([1, 2, w - 2, 156], end=False) if not end else
          (shaded("roundrect", [1, 2, w - 2, 156], "crust", radius=18)
           + [lay("roundrect", [6 if i == 3 else 10, 12, w - 16, 136], "#fbe8c0", None, radius=12)]
           + dots([14, 20, w - 28, 120], alpha("#e0c090", 0.7), 6, 5, w, oval=False)))
for i, w in enumerate((60, 60, 63, 60)):
    A.add("bacon%d0000" % i, (w, 100), bacon_strip([0, 0, w, 100]))
A.add("shrimpHB0000", (150, 60), shrimp_half([0, 0, 150, 60]))
A.add("shrimpHT0000", (150, 50), shrimp_half([0, 0, 150, 50], tail=True))
A.add("broccoli0000", (200, 130), [lay("roundrect", [84, 70, 32, 56], "#a8d070", "#5a8030", 3, radius=10)]
      + [lay("circle", b, "#3a9a3a", "#1e5a1e", 3, fill2="#2e802e")
         for b in ([20, 30, 70, 70], [110, 30, 70, 70], [56, 6, 88, 80], [40, 40, 60, 50], [100, 40, 60, 50])]
      + dots([40, 14, 120, 70], "#5ab84a", 10, 10, 31))
A.add("broccoli0001", (200, 130), [lay("roundrect", [72, 70, 26, 56], "#a8d070", "#5a8030", 3, radius=10),
                                   lay("roundrect", [104, 70, 26, 56], "#a8d070", "#5a8030", 3, radius=10)]
      + [lay("circle", b, "#3a9a3a", "#1e5a1e", 3, fill2="#2e802e")
         for b in ([8, 30, 70, 70], [122, 30, 70, 70], [40, 6, 56, 80], [104, 6, 56, 80])]
      + dots([20, 14, 160, 70], "#5ab84a", 10, 10, 31))
A.add("strawberry0000", (100, 100), strawberry([12, 6, 76, 88]))
A.add("strawberryC0000", (64, 36), [poly([(0, 14), (22, 16), (32, 0), (42, 16), (64, 14), (46, 26), (32, 36), (18, 26)], "leaf",
                                         darker("leaf"), 2), lay("roundrect", [29, 0, 6, 12], "#3a7020", radius=2)])
A.add("strawberryH0000", (140, 100), strawberry_half([2, 2, 64, 96]) + strawberry_half([74, 2, 64, 96]))
A.add("tomatoS0000", (170, 90), round_fruit([44, 4, 82, 84], "tomato"))
A.add("tomatoS0001", (170, 90), fruit_half([0, 2, 80, 86], "tomato", "#f86050", seeds="#fff0a0", ring=0.1)
      + fruit_half([90, 2, 80, 86], "tomato", "#f86050", seeds="#fff0a0", ring=0.1))
A.add("tomatoSC0000", (60, 30), [poly([(0, 12), (20, 14), (30, 0), (40, 14), (60, 12), (42, 22), (30, 30), (18, 22)], "leaf",
                                      darker("leaf"), 2), lay("roundrect", [27, 0, 6, 10], "#3a7020", radius=2)])
# The cherry with its stem, then without: the tap takes the stem away, leaving its socket.
CHERRY_STEM = [(80, 46), (86, 28), (98, 12), (108, 6)]
A.add("cherry0000", (160, 120), round_fruit([34, 40, 84, 78], "cherry")
      + path(CHERRY_STEM, "#5a7a28", 5) + leaf([104, 0, 44, 24], "leaf"))
A.add("cherry0001", (160, 120), round_fruit([34, 40, 84, 78], "cherry")
      + [lay("ellipse", [70, 44, 16, 8], darker("cherry", 0.5)), lay("ellipse", [74, 45, 8, 4], "#f0c8a0")])
# The blueberry sprig: each swipe takes a berry off onto the board beside it. Its stem ends above
# the row of picked berries, and once the last berry is off it is thrown away: only the berries
# are left on the board.
BB = [(48, 34), (84, 28), (64, 60), (100, 62)]
for n in range(5):
    ls = [line((20, 20), (140, 70), "#6a5030", 5)] + leaf([2, 8, 30, 18], "leaf") if n < 4 else []
    for k, (bx, by) in enumerate(BB):
        if k >= n:
            ls += round_fruit([bx, by, 36, 34], "blueberry") + [lay("ellipse", [bx + 14, by + 6, 8, 6], darker("blueberry", 0.6))]
        else:
            ls += round_fruit([8 + 26 * k, 82, 28, 26], "blueberry")
    A.add("blueberry%04d" % n, (160, 120), ls)
# The raspberries in a punnet: each swipe takes one out.
# The punnet stands in the upper half of its frame (down to y 70, stage y 490): the berries taken
# out land and pile up on the board below its front, where it never covers them.
RP = [(24 + 56 * (k % 4) + 28 * (k // 4), 18 * (k // 4)) for k in range(8)]
# Seen from above and in front: the dark inside behind the berries (the empty punnet shows its
# opening), then a front wall narrowing to its foot with a row of air holes, so it reads as a
# basket, not a bar.
for n in range(9):
    ls = [lay("roundrect", [4, 18, 252, 34], "#8a6ac8", "#5a3a98", 2, radius=12),
          lay("roundrect", [12, 22, 236, 24], "#4a2a78", None, radius=10)]
    for k, (bx, by) in enumerate(RP):
        if k >= n:
            ls += raspberry([bx, by, 46, 44])
    ls += [poly([(2, 38), (258, 38), (246, 70), (14, 70)], alpha("#9a7ad8", 0.95), "#5a3a98", 2, fill2="#7a5ab8")]
    ls += [lay("roundrect", [26 + 28 * k, 48, 14, 12], "#4a2a78", None, radius=5) for k in range(8)]
    ls += [line((8, 40), (252, 40), alpha("#ffffff", 0.45), 3)]
    A.add("raspberry%04d" % n, (260, 140), ls)
A.add("pRaspberry0000", (40, 40), raspberry(hexa(40)))
# The cheese block: whole, sliced once, cut into four; drawn low in its frame, whose pivot
# stands a tenth of its height down at the board's top edge.
CB = [24, 36, 152, 156]


def cheese_block(b):
    x, y, w, h = b
    return ([poly([(x, y + h * 0.2), (x + w * 0.25, y), (x + w, y), (x + w, y + h * 0.8), (x + w * 0.75, y + h), (x, y + h)],
                  darker("cheese", 0.85), darker("cheese"), 3),
             lay("rect", [x, y + h * 0.2, w * 0.75, h * 0.8], "cheese", darker("cheese"), 3, fill2=shade("cheese")),
             poly([(x, y + h * 0.2), (x + w * 0.25, y), (x + w, y), (x + w * 0.75, y + h * 0.2)], lighter("cheese", 0.3),
                  darker("cheese"), 2)]
            + [lay("ellipse", [x + w * fx, y + h * fy, w * 0.1, h * 0.08], darker("cheese", 0.85)) for fx, fy in
               ((0.1, 0.4), (0.4, 0.6), (0.55, 0.3), (0.2, 0.75))])


A.add("cheeseS0000", (200, 200), cheese_block(CB))
A.add("cheeseS0001", (200, 200), cheese_block([8, 36, 84, 156]) + cheese_block([108, 36, 84, 156]))
A.add("cheeseS0002", (200, 200), cheese_block([8, 36, 84, 76]) + cheese_block([108, 36, 84, 76])
      + cheese_block([8, 118, 84, 76]) + cheese_block([108, 118, 84, 76]))
# The pie pumpkin: its flesh, the whole green one, the cap, and the score marks.
A.add("pumpkinBF0000", (260, 200), shaded("ellipse", [4, 10, 252, 186], "#f8a838")
      + [lay("ellipse", [30, 30, 200, 146], "none", "#f8c060", 3), lay("ellipse", [80, 60, 100, 80], "none", "#f8c060", 3)])
A.add("pumpkinB0000", (260, 200), shaded("ellipse", [4, 10, 252, 186], "#2a7a3a")
      + [lay("ellipse", [60, 12, 140, 182], "none", "#1e5a2a", 3), lay("ellipse", [110, 12, 40, 182], "none", "#1e5a2a", 3)]
      + dots([30, 40, 200, 130], "#a8c870", 10, 8, 33))
A.add("pumpkinBC0000", (80, 60), shaded("ellipse", [4, 16, 72, 42], "#2a7a3a") + [lay("roundrect", [34, 0, 12, 22], "#6a4a20", "#3a2a10", 2, radius=4)])
A.add("pumpkinLineH0000", (10, 200), [lay("rect", [3, 0, 4, 200], "#6a3010")])
A.add("pumpkinLineW0000", (260, 40), [lay("rect", [0, 18, 260, 4], "#6a3010")])
A.add("ppumpkinLine0000", (266, 40), [lay("rect", [0, 17, 266, 6], "#ff303080")])
# The egg: whole, three stages of cracks, then broken into the halves with the yolk.
CRACKS = [[(20, 40), (40, 50), (55, 44), (70, 56), (90, 60)], [(20, 60), (38, 66), (54, 60), (72, 74), (90, 80)],
          [(20, 80), (36, 90), (56, 84), (70, 96), (90, 100)]]
for n in range(4):
    ls = shaded("ellipse", [6, 6, 98, 128], "#fff4e0")
    for k in range(n):
        ls += path(CRACKS[k], "#806040", 3)
    A.add("egg%04d" % n, (110, 140), ls)
# The boiled egg cut in two: each half peeled white, rounded all round, its yolk in the cut face.
A.add("pEgg0000", (150, 120), sum(([lay("ellipse", [4 + 76 * k, 12, 66, 96], "eggWhite", "#b8a888", 3, fill2="#eee6d6"),
                                    lay("ellipse", [12 + 76 * k, 24, 50, 72], "#fff8ec", "#e8dcc4", 2),
                                    lay("circle", [21 + 76 * k, 44, 32, 32], "yolk", darker("yolk"), 2),
                                    highlight([27 + 76 * k, 50, 10, 7], "yolk")] for k in range(2)), []))
# The pea pod: closed, opened with six peas, one fewer with each tap.
A.add("pea0000", (200, 80), [poly([(4, 40), (30, 14), (170, 10), (196, 30), (170, 64), (30, 68)], "pea", darker("pea"), 3, fill2=shade("pea")),
                             line((20, 40), (180, 34), alpha(lighter("pea", 0.5), 0.8), 3), line((196, 30), (200, 18), "#5a8a30", 3)])
for n in range(1, 8):
    ls = [poly([(4, 40), (30, 10), (170, 6), (196, 30), (170, 70), (30, 72)], "pea", darker("pea"), 3, fill2=shade("pea")),
          lay("ellipse", [22, 20, 160, 40], "#c8e8a0", "#5a9a30", 2)]
    for k in range(7 - n):
        ls += shaded("circle", [30 + 25 * k, 28, 24, 24], "#4aa030", 2)
    A.add("pea%04d" % n, (200, 80), ls)
A.add("pPea0000", (24, 24), shaded("circle", [3, 3, 18, 18], "#4aa030", 2))
# The walnut: whole, cracked, opened, the kernel alone.
A.add("walnut0000", (120, 110), walnut([10, 6, 100, 98]))
A.add("walnut0001", (120, 110), walnut([10, 6, 100, 98]) + path([(60, 6), (52, 30), (66, 50), (54, 74), (62, 104)], "#2a1a08", 4))
A.add("walnut0002", (120, 110), walnut_kernel([30, 30, 60, 52])
      + [poly(ellipse_points([0, 6, 50, 98])[7:22], "walnut", darker("walnut"), 3),
         poly(ellipse_points([70, 6, 50, 98])[-7:] + ellipse_points([70, 6, 50, 98])[:8], "walnut", darker("walnut"), 3)])
A.add("walnut0003", (120, 110), walnut_kernel([20, 24, 80, 64]))
for i, gap in enumerate((14, 2)):
    A.add("pliers%04d" % i, (200, 80), shaded("roundrect", [0, 12, 80, 20], "red", 2, radius=8)
          + shaded("roundrect", [0, 48, 80, 20], "red", 2, radius=8)
          + [poly([(76, 14), (200, 40 - gap), (196, 40 - gap + 10), (76, 34)], "steel", darker("steel"), 2),
             poly([(76, 46), (196, 40 + gap - 10), (200, 40 + gap), (76, 66)], "steel", darker("steel"), 2),
             lay("circle", [82, 32, 16, 16], darker("steel", 0.8), darker("steel"), 2)])
# The squid: six rings cut off its body, the body and fins.
for i in range(6):
    A.add("squid%d0000" % i, (24, 50), [lay("ellipse", [2, 2, 20, 46], "squid", "#c8a8a0", 4), lay("ellipse", [8, 10, 8, 30], alpha("#e8d0c8", 0.8))])
A.add("squid60000", (110, 150), [poly([(55, 0), (104, 40), (80, 50), (80, 110), (30, 110), (30, 50), (6, 40)], "squid", "#c8a8a0", 3,
                                      fill2="#efe0d8")]
      + [line((36 + 8 * k, 106), (30 + 12 * k, 148), "#e8c8c0", 5) for k in range(6)]
      + dots([40, 50, 30, 50], "#e8b0b0", 5, 4, 35))
# The pineapple halves: top (with its crown) and bottom.
A.add("pineappleH0000", (130, 65), [poly([(10, 64), (30, 30), (50, 0), (65, 24), (80, 0), (100, 30), (120, 64)], "leaf", darker("leaf"), 3)]
      + shaded("roundrect", [14, 40, 102, 25], "pineapple", radius=6))
A.add("pineappleH20000", (130, 65), shaded("roundrect", [14, 0, 102, 60], "pineapple", radius=10)
      + [line((20 + 20 * k, 4), (40 + 20 * k, 56), alpha(darker("pineapple", 0.7), 0.7), 2) for k in range(5)]
      + [line((40 + 20 * k, 4), (20 + 20 * k, 56), alpha(darker("pineapple", 0.7), 0.7), 2) for k in range(5)])
A.add("cPineapple0000", (44, 44), [poly([(6, 36), (22, 6), (38, 36)], "pineapple", darker("pineapple"), 2, fill2="#e8b020"),
                                   line((16, 32), (22, 14), "#fff090", 2)])
# The pineapple stands with its crown at the board's top edge: drawn a little below its frame's top.
A.add("pineapple0000", (140, 220), fit([poly([(30, 70), (40, 20), (58, 50), (70, 0), (82, 50), (100, 20), (110, 70)], "leaf", darker("leaf"), 3)]
      + shaded("ellipse", [14, 56, 112, 160], "#c89030")
      + [line((20 + 22 * k, 70), (60 + 22 * k, 210), alpha("#7a5010", 0.7), 2) for k in range(4)]
      + [line((100 - 22 * k, 70), (60 - 22 * k, 210), alpha("#7a5010", 0.7), 2) for k in range(4)], [0, 0, 140, 220], [0, 10, 140, 210]))
A.add("pineapple0001", (140, 220), fit([poly([(30, 70), (40, 20), (58, 50), (70, 0), (82, 50), (100, 20), (110, 70)], "leaf", darker("leaf"), 3)]
      + shaded("ellipse", [20, 60, 100, 152], "pineapple")
      + dots([30, 80, 80, 120], "#c8a030", 12, 5, 37), [0, 0, 140, 220], [0, 10, 140, 210]))
A.add("pPineapple0000", (60, 60), shaded("roundrect", hexa(60), "pineapple", 2, radius=6) + [lay("circle", [24, 24, 12, 12], "#f8e890")])
# What is cut off the top: the crown's leaves on their thin slice of the fruit.
A.add("pineappleC0000", (60, 60), [poly([(14, 44), (18, 18), (26, 32), (30, 4), (34, 32), (42, 18), (46, 44)], "leaf", darker("leaf"), 2),
                                   lay("ellipse", [8, 38, 44, 16], "#c89030", "#7a5010", 2),
                                   lay("ellipse", [14, 40, 32, 9], "pineapple", None)])
# The apple: whole, halved, the half to turn, turned and peeled, then six slices off its right end
# (each cut 21 px left of the last).
A.add("apple0000", (260, 170), round_fruit([62, 14, 136, 152], "apple", stem="#6a4020") + leaf([136, 4, 40, 24], "leaf"))
A.add("apple0001", (260, 170), [poly(ellipse_points([62, 20, 136, 146], x_max=174), "apple", darker("apple"), 3, fill2=shade("apple")),
                                poly(ellipse_points([62, 20, 136, 146], x_min=186), "appleFlesh", darker("apple"), 3)]
      + [lay("ellipse", [190, 80, 6, 10], "#5a3010")])
A.add("apple0002", (260, 170), [poly(ellipse_points([40, 20, 180, 146], x_max=220), "apple", darker("apple"), 3, fill2=shade("apple")),
                                highlight([70, 40, 50, 20], "apple")])
for n, right in enumerate((236, 225, 204, 183, 162, 141, 120)):
    ls = [poly(ellipse_points([20, 24, 220, 140], 36, x_max=right), "appleFlesh", "#c8a060", 3, fill2="#f4e0a8")]
    if n:
        ls.append(line((right, 40), (right, 150), "#fffbe8", 4))
    ls += [highlight([50, 40, 60, 18], "appleFlesh")]
    A.add("apple%04d" % (n + 3), (260, 170), ls)
A.add("pApple0000", (40, 40), [poly([(6, 30), (12, 8), (28, 6), (34, 30)], "appleFlesh", "#c8a060", 2), line((8, 31), (34, 31), "apple", 4)])
# The onion: the bulb, its four skins peeled one by one, the chop marks, the pieces.
# The bulb is squat and low in its frame, so the chop marks (placed in its lower part) lie on it.
ONION_BOX = [4, 16, 132, 114]
A.add("onion0000", (140, 130), onion_bulb(ONION_BOX, "#f4ecd8", "#e0c8a0"))
for n in range(5):
    if n == 4:
        A.add("onionSkin%04d" % n, (140, 90), [lay("none", [0, 0, 140, 90], "none")])
        continue
    a = 0.95 - 0.15 * n
    # Laid at (0,48) of the bulb: the outer skin wraps its lower part, each next one a little less.
    A.add("onionSkin%04d" % n, (140, 90), [lay("ellipse", [2 + 6 * n, 0, 136 - 12 * n, 80 - 2 * n], alpha("#c88a40", a), "#7a4a20", 3,
                                                fill2=alpha("#a86a28", a))]
          + [line((70, 4), (34 + 12 * k + 4 * n, 76), alpha("#7a4a20", 0.6), 2) for k in range(7 - n)])
A.add("pOnion0000", (70, 70), [lay("ellipse", hexa(70), "#f4ecd8", "#b0a080", 3),
                               lay("ellipse", [18, 18, 34, 34], "none", "#d8c8a8", 2), lay("ellipse", [26, 26, 18, 18], "none", "#d8c8a8", 2)])
A.add("cOnion0000", (40, 40), [poly([(6, 30), (14, 8), (34, 10), (30, 32)], "#f4ecd8", "#b0a080", 2), line((12, 22), (30, 18), "#d8c8a8", 2)])
# The chop marks lie on the food where the chopping foods place them: the onion's at (15,90) of
# its bulb, the meat's at (22,1), the potato's at (25,1), the mango's at (27,48).
x, y, w, h = ONION_BOX
ONION = ellipse_points([x, y + h * 0.12, w, h * 0.82], 40)
for n in range(5):
    A.add("onionLine%04d" % n, (110, 40), cut_marks([10 + 22 * k for k in range(n + 1)], 2, 38, "#f4ecd8", 4,
                                                   inside=ONION, at=(15, 90), margin=3))
for n in range(5):
    A.add("meatLine%04d" % n, (110, 108), cut_marks([10 + 22 * k for k in range(n + 1)], 4, 104, "beef",
                                                   inside=meat_points(MEAT), at=(22, 1)))
# Minced meat: each piece a tangle of short curled strands filling its square to the corners, so
# the pieces lying side by side run into one heap of mince, with flecks of fat; no outline round
# a piece, which would make each a bead.
def mince(seed):
    import random as _r
    rnd = _r.Random(seed)
    base = []
    for k in range(16):
        a = 2 * math.pi * k / 16
        r = 13.5 / max(abs(math.cos(a)), abs(math.sin(a))) ** 0.6 * (0.86 + 0.14 * rnd.random())
        base.append((15 + math.cos(a) * min(r, 19), 15 + math.sin(a) * min(r, 19)))
    out = [poly(base, "#c4605a", "#b04c46", 1, fill2="#b04c46")]
    for k in range(16):
        cx, cy = 3 + rnd.random() * 24, 3 + rnd.random() * 24
        a = rnd.random() * 2 * math.pi
        pts = [(cx + 3.5 * j * math.cos(a + 0.9 * j), cy + 3.5 * j * math.sin(a + 0.9 * j)) for j in range(3)]
        out += path(pts, ("#9a3a34", "#dc8078", "#b84a44", "#e89890")[k % 4], 3)
    out += [lay("ellipse", [3 + rnd.random() * 22, 3 + rnd.random() * 22, 3.5, 3], "fat", None) for _ in range(5)]
    return out


A.add("cMeat0000", (30, 30), mince(5))
# The mango: whole, peeled, scored.
A.add("mangoC0000", (160, 120), [poly(ellipse_points([8, 8, 144, 104]), "#78a830", "#3a6010", 3, fill2="#e0a030"),
                                 highlight([30, 20, 40, 16], "#a8c850"), lay("ellipse", [138, 50, 12, 12], "#6a4a20")])
A.add("mangoC0001", (160, 120), shaded("ellipse", [8, 8, 144, 104], "mango"))
for n in range(3):
    A.add("mangoCLine%04d" % n, (110, 40), cut_marks([10 + 40 * k for k in range(n + 1)], 4, 36, "mango",
                                                    inside=ellipse_points([8, 8, 144, 104], 40), at=(27, 48)))
A.add("cMangoC0000", (40, 40), shaded("roundrect", hexa(40), "mango", 2, radius=5))
# The potato: skin on, peeled, the chop marks, its pieces.
POTATO = [6, 8, 138, 96]
A.add("potato0000", (150, 110), chunk(POTATO, "potato", 41) + dots([20, 20, 110, 70], "#9a7040", 6, 5, 43))
A.add("potato0001", (150, 110), chunk(POTATO, "#f8e8a8", 41))
for n in range(5):
    A.add("potatoLine%04d" % n, (110, 108), cut_marks([10 + 22 * k for k in range(n + 1)], 4, 104, "#f8e8a8",
                                                     inside=chunk_points(POTATO, 41), at=(25, 1)))
# Each downward cut takes a long stick off the lying potato: the fries and roast pieces it becomes.
A.add("pPotato0000", (20, 56), potato_stick((8, 4), (12, 52), 14))
A.add("cPotato0000", (30, 30), chunk(hexa(30), "#f8e8a8", 7, 2))
# The kiwi: hairy brown skin, then peeled green.
A.add("kiwiSkin0000", (130, 100), shaded("ellipse", [6, 8, 118, 84], "#9a7040") + dots([16, 16, 98, 68], "#6a4a20", 16, 3, 45))
A.add("kiwiSkin0001", (130, 100), shaded("ellipse", [6, 8, 118, 84], "kiwi") + [lay("ellipse", [50, 38, 30, 24], "#f0f8d0")]
      + dots([40, 30, 50, 40], "#202010", 10, 3, 47))
A.add("pKiwi0000", (60, 60), slice_disc(hexa(60), "#7aa830", "kiwi", "#f4fadc", "#202010", 0.06, 10))
# The lettuce leaves, pulled off one by one; each is thrown onto the board whole, turned, near
# its edge, so a leaf is drawn narrower than its frame.
for i in range(6):
    c = ["#5ab83a", "#68c048", "#78c858", "#88d068", "#98d878", "#a8e088"][i]
    A.add("lettuce%d0000" % i, (70, 130), [poly([(35, 128), (14, 92), (11, 42), (21, 14), (35, 6), (49, 14), (59, 42), (56, 92)], c,
                                                 darker(c), 3, fill2=shade(c))]
          + [line((35, 124), (35, 14), "#eef8d8", 4)] + [line((35, 40 + 24 * k), (21 + 3 * k, 30 + 24 * k), "#d8f0c0", 2) for k in range(3)]
          + [line((35, 40 + 24 * k), (49 - 3 * k, 30 + 24 * k), "#d8f0c0", 2) for k in range(3)])
# The shrimp to shell: whole, its tail; the body, legs, head and shell taken apart.
A.add("shrimpB0000", (130, 90), shrimp([6, 6, 118, 78], "#9aa0b0"))
A.add("shrimpT0000", (70, 40), [poly([(2, 20), (40, 4), (68, 0), (56, 20), (68, 40), (40, 36)], "shrimp", darker("shrimp"), 2),
                                line((20, 20), (60, 20), darker("shrimp", 0.8), 2)])
A.add("shrimpBT0000", (160, 80), [poly([(6, 40), (30, 12), (120, 8), (156, 30), (150, 60), (110, 74), (30, 70)], "#f8d0c0", "#c07060", 3,
                                       fill2="#f0b0a0")]
      + [line((40 + 22 * k, 12), (36 + 22 * k, 70), alpha("#e08070", 0.6), 3) for k in range(5)])
A.add("shrimpBL0000", (100, 40), [line((10 + 20 * k, 0), (6 + 20 * k, 40), "#a8a0a8", 4) for k in range(5)])
# The head twisted off: the body's pink, a pointed beak to the left, a black eye on its stalk,
# two feelers swept back over it and small legs under it. Its right end, where it meets the
# body, stays where the old frame put it, so the twist still turns it about its pivot.
A.add("shrimpBH0000", (90, 60), [line((30, 16), (2, 2), "#c07060", 3), line((34, 14), (20, 1), "#c07060", 3),
                                 line((30, 16), (2, 2), "#f0a890", 1), line((34, 14), (20, 1), "#f0a890", 1)]
      + [line((44 + 10 * k, 48), (36 + 10 * k, 58), "#d07868", 3) for k in range(3)]
      + [poly([(88, 14), (88, 48), (64, 54), (42, 50), (28, 40), (2, 30), (24, 24), (32, 14), (58, 6)],
              "#f6b09a", "#c07060", 3, fill2="#ee9a84"),
         line((60, 8), (58, 50), alpha("#c07060", 0.7), 2), line((48, 10), (44, 46), alpha("#c07060", 0.45), 2),
         highlight([46, 12, 26, 8], "#f6b09a"),
         lay("circle", [26, 18, 12, 12], "#202020", "#c07060", 2), lay("circle", [29, 20, 4, 4], "#ffffff")])
A.add("shrimpBB0000", (120, 40), [poly([(2, 30), (20, 6), (100, 2), (118, 16), (110, 36), (20, 38)], "#9aa0b0", "#505868", 3, fill2="#7a8090")]
      + [line((30 + 18 * k, 4), (26 + 18 * k, 36), "#6a7080", 2) for k in range(5)])
# The mussel under its grit, then scrubbed clean: the grit lies over the clean shell and fades
# as it is rubbed, so each rub shows.
MUSSEL = [8, 6, 144, 82]
A.add("mussel0000", (160, 100), mussel_dirty(MUSSEL))
A.add("mussel0001", (160, 100), mussel_shell(MUSSEL))
# The lemon to chop: the whole one with one more cut mark each stroke, right to left.
for n in range(1, 6):
    A.add("lemon%04d" % n, (150, 100), lemon([4, 8, 142, 84]) + cut_marks([130 - 30 * k for k in range(n)], 10, 90, "lemon"))
A.add("cLemon0000", (40, 40), [poly([(4, 34), (20, 4), (36, 34)], "#fff6a0", "lemon", 3), line((20, 10), (20, 32), "#fffbe0", 2)])
# The bell peppers to chop: one more cut mark each stroke.
for c, name in (("greenPepper", "gPaprika"), ("redPepper", "rPaprika")):
    for n in range(1, 5):
        A.add("%s%04d" % (name, n), (170, 110), bell_pepper([4, 6, 162, 98], c)
              + cut_marks([150 - 39 * k for k in range(n)], 10, 102, c))
    A.add("c" + name[0].upper() + name[1:] + "0000", (50, 50), shaded("roundrect", [10, 14, 30, 22], c, 2, radius=5)
          + [lay("rect", [12, 30, 26, 4], "#f8f4e0")])

if __name__ == "__main__":
    for f in A.frames:
        assert all(isinstance(l, dict) for l in f["layers"]), f["name"]
        # Stored trimmed: the frame keeps its size (hit areas, cut lines) and its drawn part
        # is known, which is what has to lie on the board. The empty last skin stays whole.
        if f["name"] != "onionSkin0004":
            f["trim"] = True
    A.write()
