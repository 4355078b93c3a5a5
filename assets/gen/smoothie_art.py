#!/usr/bin/env python3
"""Writes assets/atlases/cook8.json, the smoothie shop's cooking pictures: the fruit in the
wash bowl, the milk ice tray, the yogurt bowl and yogurt maker, the blender with its fruit,
milk and mixtures, and the cup with its drinks, toppings and straws."""
import math

from artkit import (Atlas, alpha, bowl_back, bowl_front, button, darker, dots, fit,
                    fruit_half, highlight, lay, leaf, lighter, line, liquid, machine, plate, poly, round_fruit, shaded,
                    sprinkle, strawberry, strawberry_half, tray)

A = Atlas("cook8")


def mango_cubes(b):
    x, y, w, h = b
    return sum((shaded("roundrect", [x + w * (k % 3) / 3, y + h * (k // 3) / 2, w / 3 - 2, h / 2 - 2], "mango", 2, radius=6) for k in range(6)), [])


def blueberries(b):
    x, y, w, h = b
    s = w * 0.45
    return sum((round_fruit([x + dx * w, y + dy * h, s, s], "blueberry") for dx, dy in ((0.05, 0.3), (0.5, 0.35), (0.28, 0.02))), [])


def pineapple(b, n=5):
    """The board's peeled pieces: `n` yellow squares (up to five, three over two), apart."""
    x, y, w, h = b
    s = min(w / 3.4, h / 2.3)
    at = [(0, 0), (1, 0), (2, 0), (0.5, 1), (1.5, 1)][:n]
    cols = max(c for c, _ in at) + 1
    ox, oy = x + (w - cols * s * 1.2 + s * 0.2) / 2, y + (h - (1 + max(r for _, r in at)) * s * 1.2 + s * 0.2) / 2
    out = []
    for c, r in at:
        px, py = ox + c * s * 1.2, oy + r * s * 1.2
        out += shaded("roundrect", [px, py, s, s], "pineapple", 2, radius=int(s * 0.2))
        out.append(highlight([px + s * 0.14, py + s * 0.12, s * 0.3, s * 0.18], "pineapple"))
    return out


def grapefruit(b):
    return fruit_half(b, "#f8a040", "grapefruit", core="#fff0e0")


def milk_cubes(b):
    x, y, w, h = b
    return sum((shaded("roundrect", [x + w * (k % 2) / 2 + 4, y + h * (k // 2) / 2 + 4, w / 2 - 8, h / 2 - 8], "#f8fcff", 2, radius=6) for k in range(4)), [])


# ---- I_1: washing; I_3: the milk ice tray; I_4: the cooler tray ---------------------------
MUD = "#8a6a3a90"
for g, art in enumerate([strawberry([0, 0, 50, 54]), round_fruit([8, 10, 36, 36], "blueberry"), grapefruit([0, 0, 54, 54])]):
    A.clip("washBowlMat%d" % g, (54, 56), [art + dots([6, 10, 42, 40], MUD, 4, 12, g), art + [highlight([14, 10, 14, 8], "#ffffff")]])
A.add("cubeTray0000", (420, 200), tray([0, 0, 420, 200], "#a8d8f0") + [lay("roundrect", [24 + 95 * (k % 4), 24 + 78 * (k // 4), 88, 70], "#d8f0fc", "#80b8d8", 2, radius=10) for k in range(8)])
A.add("cubeTrayMilk0000", (88, 70), [lay("roundrect", [0, 0, 88, 70], "milk", "#d8d8d0", 2, radius=10)])
# The cooler's tray waits at (240,360) before it goes in: 110 high, so its top (305) stays
# below the progress bar.
# 260 wide, so the shut cooler door (280 wide) hides it whole.
CELLS = [[14 + 59 * (k % 4), 12 + 45 * (k // 4), 54, 41] for k in range(8)]
A.clip("coolerMat", (260, 110), [tray([0, 0, 260, 110], "#a8d8f0") + [lay("roundrect", c, "milk", "#d8d8d0", 2, radius=8) for c in CELLS],
                                 tray([0, 0, 260, 110], "#a8d8f0") + sum((shaded("roundrect", c, "#f8fcff", 2, radius=8) for c in CELLS), [])])

# ---- I_5: the yogurt bowl; I_6: the yogurt maker ------------------------------------------
# The yogurt bowl seen from a little above: the back is the body, the rim and the inside; the
# front (centred 10 px below the back) is only the front wall, its top edge the inside's lower
# arc, so the milk rising in the mask at (148,498) shows in the bowl's opening.
BOWL = "porcelain"
A.add("bowlB0000", (320, 190), [lay("ellipse", [20, 10, 280, 180], BOWL, darker(BOWL, 0.6), 3, fill2=darker(BOWL, 0.85)),
                                lay("ellipse", [20, 10, 280, 110], lighter(BOWL, 0.3), darker(BOWL, 0.6), 3),
                                lay("ellipse", [32, 20, 256, 92], darker(BOWL, 0.85), darker(BOWL, 0.65), 2, fill2=darker(BOWL, 0.92))])
# In the front's frame (its top-left at (100,460)): the inside's lower arc, the rim's and the body's.
INNER = [(140 - 128 * math.cos(math.pi * k / 24), 41 + 46 * math.sin(math.pi * k / 24)) for k in range(25)]
OUTER = [(140 + 140 * math.cos(math.pi * k / 24), 40 + 55 * math.sin(math.pi * k / 24)) for k in range(25)]
BODY = [(140 + 140 * math.cos(math.pi * k / 24), 75 + 83 * math.sin(math.pi * k / 24)) for k in range(25)]
A.add("bowlF0000", (280, 160), [poly(INNER + [(280, 41)] + BODY + [(0, 41)], BOWL, darker(BOWL, 0.6), 3, fill2=darker(BOWL, 0.85)),
                                poly(INNER + OUTER, lighter(BOWL, 0.3), darker(BOWL, 0.6), 2),
                                highlight([36, 80, 50, 16], BOWL)])
A.add("bowlMat0000", (184, 70), [lay("ellipse", [0, 0, 184, 70], "yogurt", "#e0d8c8", 2)])
# The yogurt maker: the lid turns open about its hinge at (123,475) and stands 172 high, so it
# stays below the progress bar; the opening it shuts lies under it (x 130 to 298). The front
# panel begins 40 px down its frame, so the pot set in the machine shows above it.
A.add("yogurtB0000", (300, 200), shaded("roundrect", [0, 0, 300, 200], "#f0f0f4", radius=40) + [lay("ellipse", [40, 20, 168, 100], "#c8ccd8", "#9098a8", 3)])
A.add("yogurtF0000", (300, 130), shaded("roundrect", [0, 40, 300, 90], "#f4a8c0", radius=30)
      + [lay("roundrect", [124, 14, 56, 38], "#303840", "#101418", 2, radius=8)])
A.add("yogurtC0000", (172, 60), shaded("roundrect", [0, 0, 172, 60], "#f8c8d8", radius=26))
A.add("yogurtMat0000", (150, 110), [lay("roundrect", [20, 10, 110, 96], "#f8f8f8", "#a0a8b0", 3, radius=14), lay("ellipse", [22, 4, 106, 30], "yogurt", "#d8d0c0", 2)])
A.clip("yogurtBtn", (90, 90), [button([4, 4, 82, 82], "#c04060"), button([4, 4, 82, 82], "#c04060", on=True)])

# ---- I_7: the blender ---------------------------------------------------------------------
A.add("mixerB0000", (220, 300), [lay("roundrect", [10, 0, 200, 220], alpha("glass", 0.6), "#80a8c0", 4, radius=20)]
      + machine([0, 220, 220, 80], "#e04848"))
# The back (centred at (240,480)) holds the jar's glass at x 140..340, y 330..550 on the
# screen, over the machine's base. The front (centred at (222,430)) is the same glass seen
# through, its outline on the back's, so there is one jar.
A.add("mixerF0000", (236, 240), [lay("roundrect", [36, 20, 200, 220], alpha("glass", 0.25), "#80a8c0", 3, radius=20),
                                 line((56, 40), (66, 214), "#ffffffa0", 8)])
A.add("mixerC0000", (210, 50), shaded("roundrect", [0, 0, 210, 50], "#404850", radius=14))
# The mask's top left lies at (156,397): it ends at y 547, at the jar's floor, so what fills
# the jar never runs down over the base. The milk is thin enough to show the fruit in it.
A.add("mixerMask0000", (170, 200), [lay("roundrect", [0, 0, 170, 150], "#ffffff", None, radius=16)])
A.add("mixerMilk0000", (170, 200), [lay("rect", [0, 70, 170, 80], alpha("milk", 0.75), None), lay("ellipse", [0, 56, 170, 28], alpha("#ffffff", 0.85), "#e0e0d8", 2)])
MIX = ["#f07890", "#f8c040", "#8060c0", "#f8d880"]
# Blended, the mixture stands higher than the milk did and covers every fruit and ice cube in
# the jar (the highest reach y 405).
for letter, c in zip("abcd", MIX):
    A.clip(letter + "MixerMixture", (170, 200), [[lay("rect", [0, 16, 170, 184], c, None), lay("ellipse", [0, 0 + 4 * (k % 2), 170, 32], lighter, darker(c), 2)]
                                                + dots([10, 80, 150, 110], alpha("#ffffff", 0.5), 6, 14, k) for k, lighter in enumerate([c, c, c, c])])
# The strawberries go in as the four halves the board cut (two berries, halved), apart.
# The pineapple's five pieces lie in a row low in the jar, under the grapefruit dropped above them.
JAR = [sum((strawberry_half([-12 + 32 * k, 22 + 4 * (k % 2), 30, 43]) for k in range(4)), []), mango_cubes([0, 10, 100, 70]), blueberries([0, 0, 90, 90]),
       sum((shaded("roundrect", [-10 + 25 * k, 64 + 3 * (k % 2), 20, 20], "pineapple", 2, radius=4) for k in range(5)), []),
       grapefruit([0, 0, 90, 90]), milk_cubes([0, 0, 90, 90])]
for i, (name, art) in enumerate(zip(["Strawberry", "Mango", "Blueberry", "Pineapple", "Grapefruit", "Salt"], JAR)):
    A.add("mixer%s0000" % name, (140, 100), fit(art, [0, 0, 100, 90], [10, 5, 120, 90]))
    A.clip("mixerMat%d" % i, (150, 110), [plate([0, 40, 150, 70]) + fit(art, [0, 0, 100, 90], [25, 0, 100, 80])])
A.clip("mixerBtn", (90, 90), [button([4, 4, 82, 82], "#4a78c8"), button([4, 4, 82, 82], "#4a78c8", on=True)])
# The milk mixture's bowl for pouring: back, contents, front.
A.add("milkMixtureB0000", (180, 110), bowl_back([0, 0, 180, 60]))
A.add("milkMixture0000", (160, 50), liquid([0, 0, 160, 50], "milk"))
A.add("milkMixtureF0000", (180, 80), bowl_front([0, 0, 180, 80], band="#f4a8c0"))

# ---- I_8: the cup -------------------------------------------------------------------------
# One glass drawn by two pictures: the back (centred at (240,420), y 290..550 on the screen)
# holds the rim and the back wall, the front (centred at (241,530), y 405..655) the front wall
# down to the foot. Both draw the same walls, from the rim's ends (140 and 340 at y 316) to the
# foot's (170 and 310 at y 655), and neither draws an edge where its frame ends, so there is
# one outline. The drink (centred at (240,490), y 325..655) fills the glass from its foot up to
# its surface at y 405, where the syrup and the toppings lie.
GLASS_RIM_Y, GLASS_FOOT_Y, GLASS_SURFACE_Y = 316, 655, 405


def glass_x(y, inset=0.0):
    """The glass's left and right walls at the screen's y, `inset` inside them."""
    k = (y - GLASS_RIM_Y) / (GLASS_FOOT_Y - GLASS_RIM_Y)
    return 140 + 30 * k + inset, 340 - 30 * k - inset


def glass_walls(ox, oy, y0, y1, c="glass"):
    (l0, r0), (l1, r1) = glass_x(y0), glass_x(y1)
    return [line((l0 - ox, y0 - oy), (l1 - ox, y1 - oy), darker(c, 0.6), 3),
            line((r0 - ox, y0 - oy), (r1 - ox, y1 - oy), darker(c, 0.6), 3)]


def glass_back():
    ox, oy = 140, 290
    (l0, r0), (l1, r1) = glass_x(GLASS_RIM_Y), glass_x(550)
    return ([poly([(l0 - ox, GLASS_RIM_Y - oy), (r0 - ox, GLASS_RIM_Y - oy), (r1 - ox, 260), (l1 - ox, 260)], alpha("glass", 0.55), None,
                  fill2=alpha("glass", 0.0))]
            + glass_walls(ox, oy, GLASS_RIM_Y, 550)
            + [lay("ellipse", [0, 0, 200, 52], alpha(darker("glass", 0.85), 0.9), darker("glass", 0.6), 3)])


def glass_front():
    ox, oy = 141, 405
    (l0, r0), (l1, r1) = glass_x(405), glass_x(GLASS_FOOT_Y)
    return ([poly([(l0 - ox, 0), (r0 - ox, 0), (r1 - ox, 250), (l1 - ox, 250)], alpha("glass", 0.3), None)]
            + glass_walls(ox, oy, 405, GLASS_FOOT_Y - 1)
            + [line((l1 - ox, 248), (r1 - ox, 248), darker("glass", 0.6), 3),
               line((l0 - ox + 12, 20), (l1 - ox + 10, 225), alpha("#ffffff", 0.8), 6)])


def glass_drink(c, top_c):
    ox, oy = 140, 325
    (l0, r0), (l1, r1) = glass_x(GLASS_SURFACE_Y, 5), glass_x(GLASS_FOOT_Y - 5, 5)
    return [poly([(l0 - ox, GLASS_SURFACE_Y - oy), (r0 - ox, GLASS_SURFACE_Y - oy), (r1 - ox, 325), (l1 - ox, 325)], c, darker(c), 2, fill2=darker(c, 0.85)),
            lay("ellipse", [l0 - ox, GLASS_SURFACE_Y - oy - 12, r0 - l0, 24], top_c, darker(c), 2)]


A.clip("cupB", (200, 260), [glass_back()])
A.clip("cupF", (200, 250), [glass_front()])
A.clip("cupIce", (200, 330), [glass_drink(c, lighter_c) for c, lighter_c in zip(MIX, ["#f8a8b8", "#fde090", "#a890e0", "#fff0b0"])])
# The syrup over the drink: a dark red pool on its surface with a drizzle, so it reads on any
# of the drinks through the cup's front.
A.add("cupSauce0000", (160, 40), [lay("ellipse", [14, 6, 132, 28], alpha("#b01838", 0.9), "#801028", 2)]
      + [line((22 + 28 * k, 12 + 14 * (k % 2)), (36 + 28 * k, 26 - 14 * (k % 2)), "#e04060", 5) for k in range(4)])
CUP_TOP = {"Strawberry": strawberry([0, 0, 70, 74]), "Mango": mango_cubes([0, 10, 80, 56]), "Blueberry": blueberries([0, 0, 70, 70]),
           "Pineapple": pineapple([0, 10, 70, 50], 3), "Grapefruit": grapefruit([0, 0, 74, 74])}
for name, art in CUP_TOP.items():
    A.add("cup%s0000" % name, (80, 80), art)
STRAWS = ["#f04070", "#f8c020", "#8060c0", "#40b0e0"]
# Each menu's straw stands in the drink and bends just above the rim, its short end leaning out
# over the glass's side; the rim's back lies at y 290, so only the bend rises above the front
# rim and nothing of the straw reaches the progress bar (y 302). Stage points: the foot in the
# drink, the bend, the end; each picture is centred on its straw's place on the cup.
STRAW_AT = [((350, 370), (300, 480), (322, 318), (366, 313)), ((265, 350), (262, 480), (278, 318), (322, 313)),
            ((160, 365), (180, 480), (166, 318), (122, 313)), ((295, 350), (290, 480), (306, 318), (350, 313))]


def bent_straw(c, place, foot, bend, end):
    (px, py) = place
    w = 2 * max(abs(x - px) for x, _ in (foot, bend, end)) + 24
    h = 2 * max(abs(y - py) for _, y in (foot, bend, end)) + 24
    at = lambda p: (p[0] - px + w / 2, p[1] - py + h / 2)
    f, b, e = at(foot), at(bend), at(end)
    out = [line(f, b, darker(c), 14), line(b, e, darker(c), 14), line(f, b, c, 9), line(b, e, c, 9)]
    # the ribbed bend and a shine down the long part
    out += [lay("circle", [b[0] - 6 + (e[0] - b[0]) * t, b[1] - 6 + (e[1] - b[1]) * t, 12, 12], "none", darker(c, 0.7), 1)
            for t in (0.12, 0.24)]
    out.append(line((f[0] + (b[0] - f[0]) * 0.25 - 2, f[1] + (b[1] - f[1]) * 0.25), (f[0] + (b[0] - f[0]) * 0.8 - 2, f[1] + (b[1] - f[1]) * 0.8), "#ffffff90", 3))
    return (round(w), round(h)), out


BENT = [bent_straw(c, *STRAW_AT[k]) for k, c in enumerate(STRAWS)]
for k, (size, art) in enumerate(BENT):
    A.add("cupStraw%d0000" % k, size, art)
# The items carried to the cup: the toppings, then the same bent straws.
for i, art in enumerate(list(CUP_TOP.values()) + [art for _, art in BENT]):
    src = [0, 0, 80, 80] if i < 5 else [0, 0] + list(BENT[i - 5][0])
    A.clip("cupMat%d" % i, (120, 120), [fit(art, src, [10, 10, 100, 100])])
# The blender jug poured into the cup: back, the four drinks, front. The jug lays its drink at
# (10,95) and its front at (40,65) on its back, so the three draw one jar in the back's space:
# walls at x 40 and 176, the rim at y 8..36, the foot at y 205, the drink inside the walls.
JUG_L, JUG_R, JUG_RIM, JUG_FOOT = 40, 176, 22, 205
JUG_FRONT = (40, 65)
JUG_DRINK = (10, 95)
jug_line = darker("glass", 0.6)
A.add("kettleB0000", (180, 150), [poly([(JUG_L, JUG_RIM), (JUG_R, JUG_RIM), (JUG_R, 150), (JUG_L, 150)], alpha("glass", 0.5), None),
                                  line((JUG_L + 1.5, JUG_RIM), (JUG_L + 1.5, 149), jug_line, 3), line((JUG_R - 1.5, JUG_RIM), (JUG_R - 1.5, 149), jug_line, 3),
                                  poly([(JUG_L - 12, JUG_RIM - 8), (JUG_L + 6, JUG_RIM - 12), (JUG_L + 6, JUG_RIM + 6)], alpha("glass", 0.8), jug_line, 2),
                                  lay("ellipse", [JUG_L, JUG_RIM - 14, JUG_R - JUG_L, 28], alpha(darker("glass", 0.85), 0.9), jug_line, 3)])
for k, c in enumerate(MIX):
    dl, dt = JUG_L + 4 - JUG_DRINK[0], 0
    dw = JUG_R - JUG_L - 8
    A.add("kettle%04d" % k, (150, 100), [lay("rect", [dl, 12, dw, JUG_FOOT - 6 - JUG_DRINK[1] - 12], c, None),
                                         lay("ellipse", [dl, dt, dw, 24], c, darker(c), 2)])
fx, fy = JUG_FRONT
A.add("kettleF0000", (180, 150), [poly([(JUG_L - fx, 0), (JUG_R - fx, 0), (JUG_R - fx, JUG_FOOT - fy), (JUG_L - fx, JUG_FOOT - fy)], alpha("glass", 0.2), None),
                                  line((JUG_L - fx + 1.5, 0), (JUG_L - fx + 1.5, JUG_FOOT - fy), jug_line, 3),
                                  line((JUG_R - fx - 1.5, 0), (JUG_R - fx - 1.5, JUG_FOOT - fy), jug_line, 3),
                                  line((JUG_L - fx, JUG_FOOT - fy - 1.5), (JUG_R - fx, JUG_FOOT - fy - 1.5), jug_line, 3),
                                  lay("roundrect", [JUG_R - fx, 14, 28, 72], "none", jug_line, 6, radius=10),
                                  line((JUG_L - fx + 14, 8), (JUG_L - fx + 16, 118), "#ffffffa0", 6)])

A.write()
