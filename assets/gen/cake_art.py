#!/usr/bin/env python3
"""Writes assets/atlases/cook9.json, the cake shop's cooking pictures: the batter bowl's
layers, the cake tin with its batter and ice cream, the pink syrup in the ice-cream base,
the sponge layers, cream and spoons, the cake bodies and their cream coats, the chocolate pan, the steamed and
roasted sweet potatoes, and the plating's toppings, toppers and decorations."""
import math

from artkit import (Atlas, alpha, card, cream_swirl, darker, lighter, dots, fit, fruit_half, highlight, lay, leaf, line,
                    liquid, long_food, mound, move, pan_front, plate, poly, pot_back, raspberry, round_fruit, shade, shaded, sponge, sprinkle,
                    slice_disc, strawberry, strawberry_half, stirred, guide_line, bowl_back, bowl_front, path)

A = Atlas("cook9")

# By menu: the sponge, its cream and the topping fruit.
SPONGE = ["sponge", "choco", "#f8c8a0", "sponge", "#f8e8c0", "#d8b070"]
CREAM = ["cream", "#7a4a2a", "#f8c8d8", "#fff0b0", "#fffaf4", "#c8a0e0"]

# ---- J_1: the batter bowl. The whisk turns the contents round their middle (240,540): each
# layer is drawn in the bowl's coordinates (its middle at 0,0) where the step lays it, in the
# opening above the front (top at y -13), and no farther than TURN from the middle, so turned
# it stays under the round mix and inside the bowl.
TURN = 92
S = 130  # half of each layer's frame


def keeps_in_turn(name, layers):
    """Asserts that shapes given in the bowl's coordinates lie within TURN of its middle."""
    def far(px, py, pad=0.0):
        return math.hypot(px, py) + pad
    for l in layers:
        if l["shape"] == "line":
            d = max(far(*l["from"], l["width"] / 2), far(*l["to"], l["width"] / 2))
        elif l["shape"] == "polygon":
            d = max(far(px, py) for px, py in l["points"])
        else:
            x, y, w, h = l["box"]
            d = max(far(x + w / 2 + w / 2 * math.cos(a / 24 * 6.283), y + h / 2 + h / 2 * math.sin(a / 24 * 6.283))
                    for a in range(24)) if l["shape"] in ("ellipse", "circle") else max(
                far(px, py) for px in (x, x + w) for py in (y, y + h))
        assert d <= TURN + 0.5, (name, l)


def turning(name, at, layers):
    """A layer laid at `at` (from the contents' middle), its shapes given in the bowl's
    coordinates, checked to stay within TURN of the middle at any turn."""
    keeps_in_turn(name, layers)
    A.add(name, (2 * S, 2 * S), move(layers, S - at[0], S - at[1]), trim=True)


turning("bowlPowder0000", (0, 0), mound([-75, -62, 150, 56], "flour"))
turning("bowlMilk0000", (-15, 20), liquid([-80, -36, 160, 30], "milk"))  # before the flour heap, which shows behind it
turning("bowlMilk20000", (0, 0), liquid([-84, -50, 168, 40], "#fff8ea"))
# Laid twice: at (0,10) in the cake's batter, at (30,15) in the ice cream's.
SUGAR = mound([-22, -66, 66, 32], "sugar") + sprinkle([-12, -58, 46, 18], "#e8eef8", 8, 5, 2)
turning("bowlSugar0000", (0, 10), SUGAR)
keeps_in_turn("bowlSugar0000", move(SUGAR, 30, 5))
turning("bowlBaking0000", (0, -30), mound([-72, -78, 60, 30], "#f4f4ea") + sprinkle([-62, -70, 40, 18], "#d8d8c8", 8, 4, 3))
turning("bowlButter0000", (32, -8), shaded("roundrect", [4, -58, 56, 30], "butter", radius=8))
turning("bowlCream0000", (40, 0), liquid([-58, -72, 126, 40], "cream"))
# The first egg high in its frame, above the front; the second, placed 60 px higher, lower in
# its frame and smaller, so a turn keeps it in the bowl.
A.add("bowlEgg00000", (80, 100), [lay("ellipse", [0, 0, 80, 60], alpha("eggWhite", 0.9), "#d8d0b8", 2),
                                  lay("ellipse", [24, 14, 32, 28], "yolk", darker("yolk"), 2), highlight([28, 18, 10, 8], "yolk")])
A.add("bowlEgg10000", (80, 100), [lay("ellipse", [8, 14, 64, 50], alpha("eggWhite", 0.9), "#d8d0b8", 2),
                                  lay("ellipse", [27, 25, 26, 24], "yolk", darker("yolk"), 2), highlight([30, 28, 8, 7], "yolk")])

# ---- J_2, J_3: the cake tin (three tins, each batter raw and baked) -----------------------
# Enlarged 10/7 times in the oven (10/8 in the cooler) a tin stays narrower than the shut door
# (200 px, also enlarged 10/7 times), so the door hides it.
# The tin seen from a little above: its rim ring "ironBowlC" lies 22 px below the back's centre
# (frame y 62 to 122 of the back), so the back paints only the inside under the ring and the side
# wall below it; the lower half of the frame holds the whole tin, and the cooler's tin, waiting
# at y 360, stays under the progress bar. What fills it lies in the opening.
TIN = [("tin", 190), ("#e8b0c0", 180), ("#b8c8e0", 170)]


def tin_wall(w):
    x0, x1 = (200 - w) / 2, (200 + w) / 2
    arc = [((x0 + x1) / 2 + w / 2 * math.cos(math.pi * k / 16), 122 + 16 * math.sin(math.pi * k / 16)) for k in range(17)]
    return [(x1, 92)] + arc + [(x0, 92)]


for k, (c, w) in enumerate(TIN):
    A.add("ironBowl%04d" % k, (200, 140), [poly(tin_wall(w), c, darker(c), 4, fill2=darker(c, 0.8)),
                                          lay("ellipse", [(200 - w) / 2, 62, w, 60], darker(c, 0.75), darker(c, 0.5), 3)])
    A.add("ironBowlC%04d" % k, (210, 60), [lay("ellipse", [(210 - w) / 2 - 5, 0, w + 10, 60], "none", darker(c), 10), lay("ellipse", [(210 - w) / 2 - 3, 2, w + 6, 56], "none", c, 6)])
for k, (c, w) in enumerate(TIN):
    A.add("ironBowlDough%04d" % (2 * k), (200, 80), liquid([(200 - w) / 2 + 10, 34, w - 20, 44], "batter"))
    A.add("ironBowlDough%04d" % (2 * k + 1), (200, 80), [lay("ellipse", [(200 - w) / 2 + 8, 22, w - 16, 56], "baked", darker("baked"), 3, fill2="#e0a050"),
                                                       highlight([(200 - w) / 2 + 30, 30, 50, 14], "#e0a050")])
A.add("ironBowlIceCream0000", (180, 80), [lay("ellipse", [10, 24, 160, 52], "#fff4e8", "#d8c8b0", 3)] + dots([25, 32, 130, 38], "#f8d8e0", 8, 12, 5))

# ---- J_11: the pink syrup poured over the ice-cream base, then whisked into it -----------


# The whisked batter and ice-cream base turn with the contents, so they are round pools as wide
# as the bowl lets them turn: the circling whisk stays over them.
A.add("bowlPowderMix0000", (190, 190), stirred(190, "batter", "#fff0c0", 2))
A.add("bowlIcecreamMix0000", (190, 190), stirred(190, "#fff4e0", "#ffffff", 2))
A.add("bowlSyrup0000", (110, 110), stirred(110, alpha("#e8507a", 0.9), "#f48aa8", 1))
A.add("bowlSyrupMix0000", (180, 180), stirred(180, "#f8bccb", "#fde4ea", 3))

# ---- J_5: the sponge cut in two; J_6: layers and cream; J_7: the coat --------------------
# A sponge layer seen from above at an angle: its cut face on top, its side 45 px deep below.
# The picture reaches further down than the layer so the painting of its face counts over
# the whole cream (the cream's corner, 119 px above the layer's centre, is the picture's).
BREAD = ["sponge", "choco", "#f8c8a0", "#fff0d8"]
FACE = (290, 147)


# The face starts a few pixels under the frame's top: the small top tier, at 0.8 centred at
# (240,395), has its frame's top at y 300, and its face stays under the bar (y 302).
TOP = 6


def sponge_layer(c):
    w, h = FACE
    side = darker(c, 0.85)
    return ([lay("ellipse", [0, 45, w, h], darker(c, 0.7), darker(c, 0.5), 3),
             lay("rect", [0, h / 2, w, 45], side, None)]
            + dots([16, h / 2 + 8, w - 32, 34], alpha(darker(c, 0.6), 0.7), 20, 5, 7, oval=False)
            + [line((2, h / 2), (2, h / 2 + 45), darker(c, 0.5), 3), line((w - 2, h / 2), (w - 2, h / 2 + 45), darker(c, 0.5), 3),
               lay("ellipse", [0, TOP, w, h - TOP], lighter(c, 0.25), darker(c, 0.7), 3)]
            + dots([30, 20, w - 60, h - 40], alpha(darker(c, 0.8), 0.5), 26, 6, 3))


# ---- J_6, J_7: the spreading spoons. A spoon paints from its registration point (the steps
# hang the picture there, SPREADER_AT): the brush's stamp falls to its right and below, so the
# bowl lies there, under the cream it spreads, and the handle rises up and to the left. Short
# enough that, spreading over any part of the cake, no handle reaches the progress bar (27 px
# above the cake's top) or leaves the stage (80 px left of the cake).
SPREADER = (134, 68)
SPREADER_AT = (76, 22)


def _oval(cx, cy, rx, ry, deg, n=28):
    a = math.radians(deg)
    return [(cx + rx * math.cos(t) * math.cos(a) - ry * math.sin(t) * math.sin(a),
             cy + rx * math.cos(t) * math.sin(a) + ry * math.sin(t) * math.cos(a))
            for t in (2 * math.pi * k / n for k in range(n))]


def spreading_spoon(c):
    px, py = SPREADER_AT
    bx, by = px + 22, py + 22          # the bowl's middle, over the stamp
    ex, ey = px - 64, py - 10          # the handle's rounded end
    deg = math.degrees(math.atan2(by - ey, bx - ex))
    ux, uy = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    nx, ny = -uy, ux
    neck = (bx - 28 * ux, by - 28 * uy)
    handle = poly([(neck[0] + nx * 4, neck[1] + ny * 4), (ex + nx * 7, ey + ny * 7),
                   (ex - nx * 7, ey - ny * 7), (neck[0] - nx * 4, neck[1] - ny * 4)],
                  "steel", darker("steel"), 2, fill2=shade("steel"))
    end = lay("circle", [ex - 7, ey - 7, 14, 14], "steel", darker("steel"), 2)
    bowl = poly(_oval(bx, by, 30, 21, deg), "steel", darker("steel"), 3, fill2=shade("steel"))
    scoop = poly(_oval(bx + 2, by + 2, 22, 13, deg), c, darker(c, 0.8), 2)
    shine = poly(_oval(bx - 12, by - 8, 7, 3, deg), alpha(lighter("steel", 0.7), 0.8), None)
    return [handle, end, bowl, scoop, shine, highlight([ex - 3, ey - 4, 6, 3], "steel")]


def cream_layer(c):
    return ([lay("ellipse", [0, 0, 284, 147], c, darker(c, 0.8), 3)]
            + [lay("ellipse", [14 + 44 * k, 12 + 14 * (k % 2), 48, 30], lighter(c, 0.3), None) for k in range(6)])


for m, c in enumerate(BREAD):
    A.add("cakeBread%04d" % m, (290, 238), sponge_layer(c))
A.add("cakeLine0000", (320, 10), guide_line([0, 0, 320, 10]))
for m, c in enumerate(CREAM):
    # Placed by its top-left corner on the lower sponge's face; the top sponge covers all
    # but its rim.
    A.add("cakeCream%04d" % m, (284, 147), cream_layer(c))
    A.add("cakeSpoon%04d" % m, SPREADER, spreading_spoon(c))


# ---- J_7, J_13: the cake J_6 stacked, coated, then plated --------------------------------
# J_6 lays its sponges (centred) and creams (by their corner) at these places on the screen:
# one tier of two sponges, and on the two-tier cakes a second, smaller one.
BIG_TIER = [("bread", 240, 530, 1), ("cream", 98, 411, 1), ("bread", 240, 485, 1)]
SMALL_TIER = [("bread", 240, 430, 0.8), ("cream", 126, 329, 0.8), ("bread", 240, 395, 0.8)]
# The coat hangs by its corner at (80,327) in J_7 and centred at (240,500) in J_13, both at
# 10/7: a frame of 224 x 242 lies at the same place in both. J_6's small tier rises to y 305,
# above that corner, so the coated cake stands lower than J_6 stacked it (one tier a little,
# to the middle of the plating's places).
COAT = (224, 242)
COAT_AT = (80, 327)
# The body is centred at (250,500) at 10/7.
BODY = (218, 240)
BODY_AT = (250 - BODY[0] * 5 / 14 * 2, 500 - BODY[1] * 5 / 14 * 2)
K = 0.7  # screen to frame


def tiers(m):
    return [BIG_TIER, SMALL_TIER] if m >= 3 else [BIG_TIER]


def lowered(m):
    return 38 if m >= 3 else 12


# The cream lies thicker on the top than round the side: its face reaches further back and
# further down the front than the sponge's, and the plating's dollops sit on it to its rim.
PAD_X, PAD_Y, PAD_FRONT = 4, 18, 21


def coat_face(tier, m):
    face = tier_outline(tier, lowered(m))[0]
    s = tier[0][3]
    return [face[0] - PAD_X, face[1] - PAD_Y * s, face[2] + 2 * PAD_X, face[3] + (PAD_Y + PAD_FRONT) * s]


def stacked(m, at):
    """What J_6 leaves on the board for menu m, lowered as the coat stands, in a frame whose
    top-left corner lies at `at` on the screen (at 10/7)."""
    bread = BREAD[3 if m == 4 else m % 3]
    out = []
    for tier in tiers(m):
        for kind, x, y, s in tier:
            if kind == "bread":
                x, y, art = x - 145 * s, y - 119 * s, sponge_layer(bread)
            else:
                art = cream_layer(CREAM[m])
            out += move(art, (x - at[0]) * K, (y + lowered(m) - at[1]) * K, s * K)
    return out


def tier_outline(tier, dy):
    """A tier's face, its side and its bottom on the screen: face box, side top and bottom y,
    bottom box."""
    (_, _, low, s), _, (_, _, top, _) = tier
    face = [240 - 145 * s, top - 113 * s + dy, 290 * s, 141 * s]
    bottom = [240 - 145 * s, low - 74 * s + dy, 290 * s, 147 * s]
    return face, face[1] + face[3] / 2, bottom[1] + bottom[3] / 2, bottom


def in_tier(tier, dy, px, py, pad=0.0):
    face, y0, y1, bottom = tier_outline(tier, dy)

    def in_oval(b):
        cx, cy, rx, ry = b[0] + b[2] / 2, b[1] + b[3] / 2, b[2] / 2 + pad, b[3] / 2 + pad
        return ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1
    return in_oval(face) or in_oval(bottom) or (face[0] - pad <= px <= face[0] + face[2] + pad and y0 <= py <= y1)


def coat(m, c):
    """The cake coated: every tier wrapped in the cream, a little wider than its sponges."""
    out = []

    def f(b, back, front):
        return [(b[0] - PAD_X - COAT_AT[0]) * K, (b[1] - back - COAT_AT[1]) * K, (b[2] + 2 * PAD_X) * K, (b[3] + back + front) * K]
    for tier in tiers(m):
        face, y0, y1, bottom = tier_outline(tier, lowered(m))
        side, edge = darker(c, 0.92), darker(c, 0.8)
        fb, bb = f(face, PAD_Y * tier[0][3], PAD_FRONT * tier[0][3]), f(bottom, 2, 2)
        out += [lay("ellipse", bb, side, edge, 2),
                lay("rect", [fb[0], fb[1] + fb[3] / 2, fb[2], bb[1] + bb[3] / 2 - fb[1] - fb[3] / 2], side, None),
                line((fb[0] + 1, fb[1] + fb[3] / 2), (fb[0] + 1, bb[1] + bb[3] / 2), edge, 2),
                line((fb[0] + fb[2] - 1, fb[1] + fb[3] / 2), (fb[0] + fb[2] - 1, bb[1] + bb[3] / 2), edge, 2),
                lay("ellipse", fb, c, edge, 2), highlight([fb[0] + fb[2] * 0.14, fb[1] + fb[3] * 0.14, fb[2] * 0.3, fb[3] * 0.22], c)]
    return out


for m, c in enumerate(CREAM):
    # The body is J_6's stack; the coat, by its corner on it, the same cake in its cream.
    # Stored trimmed: only the cake itself is drawn of the body's frame.
    A.add("cakeBody%04d" % m, BODY, stacked(m, BODY_AT), trim=True)
    A.add("cakeBodyCream%04d" % m, COAT, coat(m, c))
    A.add("cakeBodySpoon%04d" % m, SPREADER, spreading_spoon(c))

# ---- J_8: the chocolate over hot water; J_9: steamed sweet potatoes; J_10: roasted ------
A.add("panBowlB0000", (300, 160), bowl_back([0, 0, 300, 110], "steel"))
A.add("panBowlF0000", (300, 100), bowl_front([0, 0, 300, 100], "steel"))
A.add("panWater0000", (300, 90), liquid([0, 0, 300, 90], "water", 0.8))
# The melted chocolate (dark, white) and its smooth mixture: round pools, so that they stay in
# the bowl however far the stirring turns them.
# Round, so they keep inside the bowl as the spoon turns them, and wide enough to fill the
# bowl's opening above its front.
A.clip("panChoco", (130, 130), [stirred(130, "choco", "#8a5a3a", 1), stirred(130, "#f4e8d0", "#d8c4a0", 1)])
A.clip("panMixture", (130, 130), [stirred(130, "#8a5030", "#c88860", 3), stirred(130, "#f8ecd8", "#ffffff", 3)])


# Steamed whole, before the board cuts it (J_4): the board's one long potato in its purple skin,
# furrowed the same way, lying in the basket and carried in on its plate.
SPOTATO = [4, 10, 181, 62]


def whole_sweet_potato():
    return (long_food([4, 10, 177, 62], "sweetPotato", 0.45)
            + [line((40 + 30 * k, 20), (44 + 30 * k, 62), alpha(darker("sweetPotato", 0.8), 0.6), 2) for k in range(4)]
            + [line((178, 40), (185, 42), darker("sweetPotato"), 3)])


A.add("steamPotato0000", (240, 100), fit(whole_sweet_potato(), SPOTATO, [28, 12, 184, 76]))
# Carried on a plate as large as the drag hand's start (60 px left of and 76 px below its
# centre) asks.
A.clip("steamMat0", (160, 160), [plate([0, 60, 160, 100]) + fit(whole_sweet_potato(), SPOTATO, [10, 78, 140, 52])] * 2)
# The oven roasts the slices the board cut (J_4): each a round of pale flesh in its purple skin,
# as the board drew it, browned and marked by the grill once roasted.
SLICE = [6, 6, 48, 48]
A.clip("boardSPotato", (60, 60), [slice_disc(SLICE, "sweetPotato", "#f8e088", ring=0.1),
                                  slice_disc(SLICE, "#8a3a50", "#eaa848", ring=0.1)
                                  + [line((18, 22), (38, 42), "#7a4010", 3), line((26, 16), (44, 34), "#7a4010", 3)]])

# ---- J_13: plating -----------------------------------------------------------------------
A.add("dish0000", (420, 240), plate([0, 0, 420, 240]))
# The powder in the sieve: icing sugar, and the sweet potato cake's cinnamon sugar.
A.clip("sievePowder", (100, 40), [mound([4, 4, 92, 32], "#fbfbf4"), mound([4, 4, 92, 32], "#d8a868")])
FRUIT = [strawberry([0, 0, 40, 46]), round_fruit([4, 6, 34, 34], "blueberry"), round_fruit([4, 6, 34, 34], "raspberry", seeds="#f890a8"),
         fruit_half([0, 0, 40, 40], "#8a6a30", "kiwi", core="#f8f8e0", seeds="#202010"), round_fruit([4, 2, 34, 40], "cherry") + [lay("ellipse", [17, 5, 8, 4], darker("cherry", 0.5))],
         shaded("roundrect", [6, 10, 30, 24], "choco", radius=4), leaf([4, 8, 34, 28], "#60b848"), fruit_half([0, 8, 40, 30], "mango", "#fff0a0", ring=0.06)]


def topping_art(n):
    # The strawberry cake takes the strawberries cut on the board, whole and halved; the
    # blueberry cake its blueberries.
    if n == 1:
        return strawberry_half([2, 0, 42, 50])
    # The cheese cake takes the cubes the board diced off its mango.
    if n == 4:
        return shaded("roundrect", [5, 7, 36, 36], "mango", 2, radius=5)
    if n in (14, 15):
        return FRUIT[1]
    # The ice-cream cake's raspberries are the board's: the same drupelet cone in its red.
    if n == 10:
        return fit(raspberry([3, 4, 40, 42]), [0, 0, 46, 50], [6, 8, 34, 36]) + sprinkle([0, 30, 46, 20], "#ffffff", 4, 4, n)
    return FRUIT[n % 8] if n < 8 else fit(FRUIT[n % 8], [0, 0, 46, 50], [6, 8, 34, 36]) + sprinkle([0, 30, 46, 20], "#ffffff", 4, 4, n)


# A carried topping is a handful on a small plate, as large as the drag hand's start (60 px
# left of and 50 px below its centre) asks.
for n in range(16):
    A.add("mat%d0000" % n, (130, 110), plate([0, 50, 130, 60]) + sum((fit(topping_art(n), [0, 0, 46, 50], [12 + 36 * k, 22 + 10 * (k % 2), 46, 50]) for k in range(3)), []))
DECO = [[poly([(40, 0), (50, 28), (80, 28), (56, 46), (66, 76), (40, 58), (14, 76), (24, 46), (0, 28), (30, 28)], "#f8d030", "#b08010", 3)],
        shaded("roundrect", [10, 20, 60, 40], "choco", radius=6),
        [poly([(40, 76), (4, 36), (16, 8), (40, 22), (64, 8), (76, 36)], "#f04070", "#a01840", 3)],
        shaded("ellipse", [10, 10, 60, 60], "#ffffff") + [line((40, 14), (40, 66), "#e03040", 5)],
        leaf([6, 14, 68, 52], "#60b848"),
        leaf([4, 4, 44, 34], "#60b848") + sum((round_fruit([x, y, 30, 30], "blueberry") for x, y in ((14, 40), (40, 32), (30, 12))), [])]
# The toppers are one clip, centred by its frames' common size; the blueberry cake's frame's
# corner on the stage, its middle at the topper's place (290,355).
DECO_AT = (225, 300)


def berry_pick():
    """The blueberry cake's pick: a small leaf and three berries on a tall stick whose foot stands
    in the cake among the back dollops, so the head rises above them and hides no dollop."""
    stick = [line((HEAD[0] + 1, HEAD[1] + 8), FOOT, "#a08060", 7), line((HEAD[0] + 1, HEAD[1] + 8), FOOT, "#f8f0e0", 4)]
    hx, hy = HEAD
    head = leaf([hx - 38, hy - 30, 46, 32], "#60b848") + sum(
        (round_fruit([hx + dx - 11, hy + dy - 11, 22, 22], "blueberry") for dx, dy in ((-8, 4), (10, 0), (1, -15))), [])
    return move(stick + head, -DECO_AT[0], -DECO_AT[1])


HEAD, FOOT = (302, 332), (292, 404)
# The chocolate plate stands a little right of and behind its place, clear of the kiwis.
DECO_SHIFT = {1: (12, -8)}
for m, art in enumerate(DECO):
    if m == 5:
        A.add("deco%04d" % m, (130, 110), berry_pick())
        continue
    dx, dy = DECO_SHIFT.get(m, (0, 0))
    A.add("deco%04d" % m, (130, 110), move(fit(art, [0, 0, 80, 80], [20, 10, 90, 90])
                                           + [lay("roundrect", [60, 90, 10, 20], "#f8f0e0", "#a08060", 2, radius=3)], dx, dy))
# What each picture of a menu's placement list is, in the order of its frames: the syrup, a
# sieved dusting, a cream dollop, or the topping (by index) its drag lays on the cake.
LISTS = {"A": ["syrup", 0, 1, 1, 1, "dollop"], "B": [2, "dollop", 3], "C": ["sugar", 4, 5, 6],
         "D": ["cinnamon", "dollop", 7, 8], "E": ["dollop", 9, 10, 11, 12, 13], "F": ["dollop", 14, "dollop", 15, 15]}
# Dollops stand out from the coat they are piped on.
DOLLOP = ["#ffffff", "#fff0d8", "#ffffff", "#f8c8a0", "#f8c8d8", "#ffffff"]
# Where a dusting or the syrup lies: the coat's top faces on the plate, of the big tier (where
# no small tier stands on it) and of the small one, as the coat draws them.
def top_faces(m):
    return [coat_face(t, m) for t in tiers(m)]


# Pictures whose place is (almost) that of another of their list: a ring round it, or one piece
# in its middle, so that both show.
RING = {("C", 1), ("F", 3)}
SINGLE = {("C", 3), ("E", 2)}
# Pictures laid as pieces round the topper rather than in a handful at their place, which the
# topper stands over: each piece's middle on the stage (the frame stays centred on its place).
AROUND = {("E", 3): ((301, 337), [(322, 398), (347, 388), (337, 423)])}
# Each picture's place, from the placement lists (the first entry showing that frame).
FIRST_AT = {("A", 0): (262, 461), ("C", 0): (242, 475), ("D", 0): (242, 490)}



# The places of the toppings laid in a handful or alone (each frame laid once), from the lists.
PLACED = {("A", 1): (241, 581), ("A", 2): (167, 394), ("A", 3): (158, 466), ("A", 4): (217, 510),
          ("B", 0): (242, 567), ("B", 2): (248, 453), ("C", 2): (154, 427), ("C", 3): (238, 470), ("D", 2): (235, 385),
          ("D", 3): (237, 449), ("E", 1): (178, 334), ("E", 2): (179, 325), ("E", 3): (301, 337), ("E", 4): (240, 391),
          ("E", 5): (240, 435), ("F", 1): (239, 501), ("F", 4): (241, 388)}


# The whole strawberries' place lies at the front rim, where the ring of dollops piped later
# would hide them: they are heaped in the middle of the top instead.
MIDDLE = {("A", 1): 452}


def onto_top(at, m, inside=14):
    """How far down (up, if negative) a handful centred on `at` is drawn so that its middle lies
    on the coat's top, `inside` px within its rim."""
    if at is None:
        return 0
    x, y = at
    back, front = None, None
    for fx, fy, fw, fh in top_faces(m):
        u = (x - fx - fw / 2) / (fw / 2)
        if abs(u) >= 1:
            continue
        half = fh / 2 * math.sqrt(1 - u * u)
        b, f = fy + fh / 2 - half, fy + fh / 2 + half
        back = b if back is None else min(back, b)
        front = f if front is None else max(front, f)
    if back is None:
        return 0
    mid = y + 2
    if mid < back + inside:
        return int(math.ceil(back + inside - mid))
    if mid > front - inside:
        return -int(math.ceil(mid - front + inside))
    return 0


def on_top(at, m, draw):
    """A picture centred on `at` whose drawing covers the coat's top faces: its frame and layers
    (draw is given each face's box in the frame and the faces above it, to leave out)."""
    x, y = at
    faces = top_faces(m)
    tx0 = min(f[0] for f in faces)
    ty0 = min(f[1] for f in faces)
    tx1 = max(f[0] + f[2] for f in faces)
    ty1 = max(f[1] + f[3] for f in faces)
    w = 2 * max(x - tx0, tx1 - x)
    h = 2 * max(y - ty0, ty1 - y)
    dx, dy = w / 2 - x, h / 2 - y
    out = []
    for k, f in enumerate(faces):
        above = [(t, lowered(m) + dy, dx) for t in tiers(m)[k + 1:]]
        out += draw([f[0] + dx, f[1] + dy, f[2], f[3]], above)
    return (w, h), out


def hidden_by(above, px, py):
    return any(in_tier(t, ty, px - tx, py, PAD_Y * t[0][3]) for t, ty, tx in above)


def dusting(box, c, seed, above):
    x, y, w, h = box
    ovals = [] if above else [lay("ellipse", [x + 8, y + 5, w - 16, h - 10], alpha(c, 0.6), None),
                              lay("ellipse", [x + 40, y + 22, w - 80, h - 44], alpha(c, 0.5), None)]
    specks = [d for d in dots([x + 8, y + 5, w - 16, h - 10], alpha(lighter(c, 0.3), 0.95), 200 if above else 90, 6, seed)
              if not hidden_by(above, d["box"][0] + d["box"][2] / 2, d["box"][1] + d["box"][3] / 2)]
    return ovals + specks


def drizzle(box, c):
    """Syrup lines drizzled across the top face from side to side, each a low wave along its chord
    of the face, from the back edge to the front: lying on the top, none over its rim."""
    x, y, w, h = box
    cx, cy, rx, ry = x + w / 2, y + h / 2, w / 2 - 16, h / 2 - 12
    out = []
    for f in (-0.97, -0.62, -0.24, 0.14, 0.5, 0.82):
        py = cy + ry * f
        half = rx * math.sqrt(1 - f * f) * 0.9
        n = max(4, int(half / 14))
        wave = [(cx - half + 2 * half * k / n, py + (5 if k % 2 else -5) * (1 - abs(f) * 0.5)) for k in range(n + 1)]
        out += path(wave, darker(c, 0.8), 9) + path(wave, c, 6) + path([(a, b - 1.5) for a, b in wave], lighter(c, 0.35), 2)
    return out


for m, (letter, roles) in enumerate(LISTS.items()):
    for f, role in enumerate(roles):
        name = "cake%s%d0000" % (letter, f)
        if role == "sugar" or role == "cinnamon":
            size, art = on_top(FIRST_AT[(letter, f)], m, lambda b, above, r=role: dusting(b, "#ffffff" if r == "sugar" else "#c8843c", 7 + f, above))
        elif role == "syrup":
            size, art = on_top(FIRST_AT[(letter, f)], m, lambda b, above: drizzle(b, "#e8507a"))
        elif role == "dollop":
            size, art = (60, 60), cream_swirl([4, 4, 52, 52], DOLLOP[m])
        elif (letter, f) == ("F", 3):
            # The blueberries heaped inside the ring of dollops piped round them.
            size = (230, 120)
            art = sum((fit(topping_art(role), [0, 0, 46, 50], [95 + 52 * r * math.cos(a), 38 + 24 * r * math.sin(a), 36, 40])
                       for r, a in [(0, 0)] + [(1, 2 * math.pi * k / 7) for k in range(7)]), [])
        elif (letter, f) in AROUND:
            (px, py), spots = AROUND[(letter, f)]
            half = 17
            w = 2 * max(abs(x - px) + half for x, _ in spots)
            h = 2 * max(abs(y - py) + half for _, y in spots)
            size = (w, h)
            art = sum((fit(topping_art(role), [0, 0, 46, 50], [w / 2 + x - px - half, h / 2 + y - py - half, 2 * half, 2 * half + 2])
                       for x, y in spots), [])
        elif (letter, f) in RING:
            size = (230, 120)
            art = sum((fit(topping_art(role), [0, 0, 46, 50], [95 + 90 * math.cos(a), 38 + 38 * math.sin(a), 40, 44])
                       for a in [2 * math.pi * k / 7 for k in range(7)]), [])
        elif (letter, f) in SINGLE:
            dy = onto_top(PLACED.get((letter, f)), m)
            size, art = (60, 60 + 2 * abs(dy)), fit(topping_art(role), [0, 0, 46, 50], [4, 4 + abs(dy) + dy, 52, 52])
        else:
            art = sum((fit(topping_art(role), [0, 0, 46, 50], [4 + 32 * k, 4 + 10 * (k % 2), 46, 50]) for k in range(3)), [])
            # Laid on the top: where its place lies at the top's back or front rim, the handful
            # is drawn that far into its (taller) frame.
            dy = MIDDLE[(letter, f)] - PLACED[(letter, f)][1] - 2 if (letter, f) in MIDDLE else onto_top(PLACED.get((letter, f)), m)
            size = (110, 64 + 2 * abs(dy))
            art = move(art, 0, abs(dy) + dy)
        A.add(name, size, art)

A.write()
