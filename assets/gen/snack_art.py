#!/usr/bin/env python3
"""Writes assets/atlases/cook5.json, the snack shop's cooking pictures: the sauce and batter
bowl with its dipping pieces, the wide pot of rice cakes and the fish-cake soup pot, the
fryer and steamer pieces, the skewer, and the plates of the four snacks."""
from artkit import (Atlas, alpha, chunk, cutlet, darker, dots, fish_slice, fit, highlight, lay, leaf, line,
                    liquid, mound, move, pan_front, pieces, plate, poly, pot_back, pot_front, shaded, shrimp,
                    slice_disc, sprinkle, stick, bowl_back, bowl_front, steamer)

A = Atlas("cook5")


def tteok(box, c="tteok", sauce=None):
    x, y, w, h = box
    out = shaded("roundrect", box, c, radius=int(h * 0.45))
    if sauce:
        out.append(lay("roundrect", [x + 2, y + h * 0.35, w - 4, h * 0.65], alpha(sauce, 0.85), None, radius=int(h * 0.4)))
    return out


def fish_cake(box, c="fishCake"):
    x, y, w, h = box
    return shaded("roundrect", box, c, radius=8) + [line((x + w * 0.15, y + h * (0.3 + 0.2 * k)), (x + w * 0.85, y + h * (0.3 + 0.2 * k)), darker(c, 0.85), 2) for k in range(3)]


def folded(box, c):
    x, y, w, h = box
    return sum((fish_cake([x + w * 0.2, y + h * k / 3, w * 0.6, h / 3 + 4], c) for k in range(3)), [])


def sundae(box, c="#4a2838"):
    x, y, w, h = box
    out = shaded("roundrect", box, c, radius=int(h * 0.45))
    return out + dots([x + 8, y + 6, w - 16, h - 12], "#d8c0a0", 8, 6, int(w))


def laver_roll(box):
    x, y, w, h = box
    return shaded("roundrect", box, "laver", radius=int(h * 0.4)) + [lay("ellipse", [x + w * 0.6, y + h * 0.15, h * 0.7, h * 0.7], "#f8e0a0", "#805030", 2)]


def padded(layers, size, big):
    """A picture drawn for `size`, centred in the larger frame `big`: an item to drag is as large
    as the area around it that takes the finger, so its drag hand lies on it."""
    return move(layers, (big[0] - size[0]) / 2, (big[1] - size[1]) / 2, 1)


GRAB = (150, 170)  # an item offered at (400,354) under the hand at (340,430)
# ---- F_2: the sauce bowl (menu 0) and the batter bowl (menu 1) ------------------------------
B = (240, 110)
# The sauce layers lie in the upper part of their frames: the bowl front (top at y 527) hides
# what sits lower than 23 px above the contents' centre (240,550).
A.add("bowlGochujang0000", (240, 140), mound([40, 8, 90, 48], "gochujang"), trim=True)
A.add("bowlSoy0000", B, liquid([20, 0, 160, 36], "soy", 0.7), trim=True)
A.add("bowlSugar0000", (240, 140), mound([75, 0, 90, 40], "sugar") + sprinkle([85, 8, 70, 24], "#e8eef8", 8, 5, 2), trim=True)
A.add("bowlPepper0000", (240, 140), mound([120, 12, 90, 42], "#d83a1c") + sprinkle([130, 20, 70, 26], "#8a1a0a", 8, 4, 3), trim=True)
A.add("bowlGochujangMix0000", (240, 150), liquid([15, 5, 210, 70], "gochujang"), trim=True)
A.add("bowlDough0000", (240, 150), liquid([12, 15, 216, 80], "batter"), trim=True)
RAW = [lambda b: tteok(b), lambda b: shrimp(b, "shrimp"), lambda b: fish_slice(b, "squid", "#f0d8d0"),
       lambda b: shaded("roundrect", b, "sweetPotato", radius=12) + [lay("ellipse", [b[0] + 8, b[1] + 8, b[2] - 16, b[3] - 16], "#f8d870")],
       lambda b: pieces(b, "carrot", 3, b[2] * 0.4, 4) + pieces(b, "leaf", 3, b[2] * 0.35, 5),
       lambda b: laver_roll(b)]
for i in range(6):
    box = [6, 10, 88, 50]
    raw = RAW[i](box)
    batter = raw + [lay("roundrect", box, alpha("batter", 0.75), darker("batter", 0.8), 3, radius=20)]
    A.clip("bowlMat%d" % i, (140, 120), [padded(raw, (100, 70), (140, 120)), padded(batter, (100, 70), (140, 120))])
# A dip window's foot is the line the piece sinks through as it slides down out of its window,
# so each window reaches down to the batter's seen surface (y 482 to the bowl front's top at
# 527) and its piece rests on that line: it goes into the batter and comes up coated.
SURFACE = 508
DIP_AT = [(200, 390), (190, 430), (180, 420), (180, 400), (180, 410)]  # the windows' corners
for w, (_, top) in enumerate(DIP_AT):
    h = SURFACE - top
    box = [4, h - 46, 92, 44]
    raw = RAW[w + 1](box)
    A.clip("bowlFryMat%d" % w, (100, h), [raw, raw + [lay("roundrect", box, alpha("batter", 0.75), darker("batter", 0.8), 3, radius=16)]])

# ---- F_3: the wide pot of rice cakes; F_4: the soup pot ------------------------------------
# The wide pot is seen deep into its opening: the front wall's top stands at y 45 of its frame
# (494 on the stage), so what lies in the pot (its contents centred at (240,465), drawn in the
# upper part of their frames) shows inside the rim instead of behind the front.
A.add("widePotB0000", (400, 200), shaded("roundrect", [0, 30, 400, 170], "red", 3, light=False, radius=48)
      + [lay("ellipse", [0, 0, 400, 150], darker("red", 0.7), darker("red"), 3),
         lay("ellipse", [14, 8, 372, 134], darker("red", 0.55), None)])
A.add("widePotF0000", (400, 110), pot_front([0, 45, 400, 65], "red"), trim=True)
A.add("widePotWater0000", (360, 110), liquid([20, 5, 320, 80], "water", 0.5), trim=True)
# The broth the sauce makes of the water, under the pieces: deep red round and between them.
A.add("widePotBroth0000", (360, 110), liquid([20, 5, 320, 80], "#b81c10", 0.92), trim=True)
# The sauce and then the stirred sauce lie over the pieces: thin enough, one over the other, that
# the rice cakes read through both as cakes coated in sauce; the sauce shows as such by its rim.
A.add("widePotSauce0000", (360, 110), liquid([20, 5, 320, 80], "gochujang", 0.35)
      + [lay("ellipse", [20, 5, 320, 80], "none", darker("gochujang", 0.8), 4)], trim=True)
A.add("widePotWaterMix0000", (360, 110), liquid([20, 5, 320, 80], "#c82412", 0.3)
      + [lay("ellipse", [20, 5, 320, 80], "none", "#a01c0a", 5)], trim=True)
# The four foods the board cut, in its order (rice cake, fish cake, onion, green onion), each
# drawn in a box of its own (130 x 40) and laid in its own quarter of the broth, so every one
# reads where it lands; the pot's four layers share the contents' centre.
def pot_tteok():
    return sum((tteok([2 + 44 * (k % 3) + 20 * (k // 3), 2 + 20 * (k // 3), 38, 15]) for k in range(5)), [])


def pot_fish_cake():
    out = []
    for k in range(5):
        x, y = 2 + 44 * (k % 3) + 20 * (k // 3), 1 + 17 * (k // 3)
        out += shaded("roundrect", [x, y, 36, 22], "fishCake", 2, radius=7)
        out += dots([x + 5, y + 5, 26, 12], darker("fishCake", 0.85), 3, 3, 11 + k, oval=False)
    return out


def pot_onion():
    out = []
    for k in range(6):
        x, y = 4 + 40 * (k % 3) + 14 * (k // 3), 2 + 18 * (k // 3)
        out += [poly([(x, y + 18), (x + 6, y + 2), (x + 26, y), (x + 30, y + 16)], "#f4ecd8", "#b0a080", 2),
                line((x + 7, y + 11), (x + 25, y + 8), "#d8c8a8", 2)]
    return out


def pot_leek():
    out = []
    for k in range(8):
        x, y = 4 + 30 * (k % 4) + 12 * (k // 4), 1 + 18 * (k // 4)
        skin, flesh = ("leek", "#c8ec9c") if k % 3 != 2 else ("#e8f4d0", "#f8fcf0")
        out += slice_disc([x, y, 21, 20], skin, flesh, ring=0.16)
    return out


WIDE = [pot_tteok, pot_fish_cake, pot_onion, pot_leek]
# Where each lies in its 320 x 100 layer (its stage place less (80,415)): the rice cakes back
# left, the fish cakes back right, the onion front left, the green onion front right, all within
# the broth's seen oval.
WIDE_AT = [(36, 6), (160, 6), (50, 38), (160, 38)]
for i, art in enumerate(WIDE):
    A.clip("widePotMat%d" % i, (150, 124), [padded(plate([0, 40, 150, 70]) + fit(art(), [0, 0, 130, 40], [10, 10, 130, 70]), (150, 110), (150, 124))])
    A.add("widePotMMat%d0000" % i, (320, 100), move(art(), WIDE_AT[i][0], WIDE_AT[i][1], 1), trim=True)
# The egg and the leek are each one picture: the drag item and what lies in the pot.
A.clip("potMat2", GRAB, [padded(plate([0, 40, 150, 70]) + sum((fish_cake([20 + 40 * (k % 3), 16 + 26 * (k // 3), 46, 26]) for k in range(6)), []), (150, 110), GRAB)])
# The egg goes in whole, in its shell (the board peels and halves it after the boil).
A.add("potMat00000", GRAB, padded([lay("ellipse", [8, 4, 104, 62], "#fff4e0", "#a89070", 3, fill2="#eadcc0"),
                                   highlight([26, 12, 34, 14], "#fff4e0")], (120, 70), GRAB))
A.add("potMat10000", (200, 170), padded(pieces([0, 0, 200, 80], "leek", 10, 24, 9), (200, 80), (200, 170)))
# The skewers' picture is centred 75 px above the pot's contents (at 380 on the stage), so the
# two skewers threaded before stand in its lower part, their folded fish cakes in the opening
# (y 420..478) and their sticks rising out of the broth, below the progress bar.
def skewer(x, c):
    return stick((x + 27, 86), (x + 27, 150), "wood", 5) + folded([x - 18, 140, 90, 64], c)


A.add("potOden0000", (240, 210), skewer(40, "fishCake") + skewer(130, "#f8d8a8"), trim=True)
A.add("potSalt0000", (120, 50), sprinkle([6, 6, 108, 40], "#ffffff", 14, 6, 33))
# The water and the broth are thin enough that the egg and the fish cakes under them read through.
A.clip("potWater", (260, 96), [liquid([0, 0, 260, 96], "water", 0.45), liquid([0, 0, 260, 96], "broth", 0.7)])

# ---- F_7: frying; F_8: the steamer ---------------------------------------------------------
# The fryer's oil: thin, so the piece frying under its surface reads as itself.
A.add("panOil0000", (270, 120), liquid([0, 0, 270, 120], "oil", 0.4))
A.clip("panFMat0", GRAB, [padded(shrimp([10, 4, 100, 72], "#f8e0a0") + [lay("ellipse", [10, 10, 100, 60], alpha("batter", 0.5))], (120, 80), GRAB),
                         padded(shrimp([10, 4, 100, 72], "#e0a040") + dots([20, 14, 80, 50], "#f8d080", 8, 8, 5), (120, 80), GRAB)])
# The basket's rim lies where its shut lid sits (y 428-524 on the stage, the frame's top left
# empty), so the lid closes on the rim instead of sinking 40-60 px into the basket; the food
# steamed at (240,460) lies on the slatted floor inside it, the front (from y 490) before it.
A.add("steamB0000", (300, 180), steamer([0, 100, 300, 80])
      + [lay("ellipse", [8, 57, 284, 96], "bamboo", darker("bamboo"), 3),
         lay("ellipse", [18, 64, 264, 82], darker("bamboo", 0.5), darker("bamboo", 0.35), 2)]
      + [line((52 + 39 * k, 76 + 3 * (k % 2)), (52 + 39 * k, 136 - 3 * (k % 2)), darker("bamboo", 0.35), 3) for k in range(6)])
A.add("steamF0000", (300, 80), steamer([0, 0, 300, 80]))
# The lid: a domed bamboo cover with its knob over the whole rim; its frame no taller than that,
# so it stays under the progress bar as it drops on from 100 px above and lifts off.
A.add("steamC0000", (310, 122), shaded("ellipse", [5, 25, 300, 96], "bamboo", 3)
      + [line((30 + 50 * k, 45), (30 + 50 * k, 105), darker("bamboo", 0.8), 3) for k in range(6)]
      + shaded("roundrect", [130, 3, 50, 28], darker("bamboo", 0.8), 3, radius=10))
A.clip("steamMat0", (160, 170), [padded(sundae([6, 10, 148, 50], "#6a3848"), (160, 70), (160, 170)),
                                 padded(sundae([6, 10, 148, 50], "#3a1c28") + [highlight([20, 14, 50, 10], "#8a5868")], (160, 70), (160, 170))], trim=True)

# ---- F_5: the fish-cake skewer -------------------------------------------------------------
A.add("stick0000", (30, 300), stick((15, 5), (15, 295), "wood", 8))
# Offered at (240,300), just under the progress bar: the sheet lies in the lower part of its
# frame so the bar stays clear.
A.clip("stickMat0", (200, 200), [fish_cake([4, 104, 192, 92])])
A.clip("stickMat1", (200, 200), [fish_cake([4, 104, 192, 92], "#f8d8a8")])


A.add("stickOden00000", (120, 200), folded([0, 0, 120, 200], "fishCake"))
A.add("stickOden10000", (120, 200), folded([0, 0, 120, 200], "#f8d8a8"))

# ---- plating -------------------------------------------------------------------------------
A.add("dish0000", (400, 260), plate([0, 0, 400, 260]))
# What went into the wide pot, served: rice cakes and fish cakes in the red sauce, with the
# onion and the green onion the board cut.
A.add("dishTteokbokki0000", (300, 180), liquid([10, 20, 280, 150], "gochujang")
      + sum((tteok([40 + 56 * (k % 4), 50 + 34 * (k // 4), 52, 22], "tteok", "gochujang") for k in range(8)), [])
      + sum((fish_cake([60 + 80 * k, 110, 60, 26]) for k in range(2)), [])
      + move(pot_onion(), 84, 126, 1.0)
      + sum((slice_disc([30 + 38 * k, 36 + 62 * (k % 2) + 8 * (k % 3), 24, 24], "leek", "#c8ec9c", ring=0.16) for k in range(7)), []))
# The five pieces the batter coated, fried golden: the shrimp as the fryer browned it, then the
# squid, the sweet potato, the vegetables and the laver roll in their coats.
FRIED_AT = [[106, 24], [200, 24], [58, 100], [152, 100]]
A.add("dishFriedFood0000", (300, 180), shrimp([10, 14, 90, 68], "#e0a040") + dots([18, 24, 72, 46], "#f8d080", 8, 8, 5)
      + sum((RAW[k + 2]([x, y, 88, 50])
             + [lay("roundrect", [x, y, 88, 50], alpha("#e0a040", 0.8), darker("#e0a040", 0.75), 3, radius=16)]
             + dots([x + 10, y + 8, 68, 34], "#f8d080", 7, 7, 6 + k)
             for k, (x, y) in enumerate(FRIED_AT)), []))
# The seven rounds the board cut off the sausage, as they lay there: dark skin, lighter
# filling, pale specks.
SUNDAE_SLICE = ("#3a1a24", "#5a2e3a", "#b07888")
A.add("dishSundae0000", (300, 180), sum((slice_disc([12 + 40 * k, 58 + 24 * (k % 2), 38, 38], *SUNDAE_SLICE[:2], ring=0.1)
                                         + dots([19 + 40 * k, 65 + 24 * (k % 2), 24, 24], SUNDAE_SLICE[2], 6, 4, 15 + k)
                                         for k in range(7)), []))
# Both halves of the boiled egg the board cut.
EGG_HALVES = sum((shaded("ellipse", [4 + 72 * k, 6, 68, 56], "#fff8f0") + [lay("circle", [22 + 72 * k, 18, 32, 32], "yolk", darker("yolk"), 2)]
                  for k in range(2)), [])
A.add("dishEgg0000", (150, 80), EGG_HALVES)
# The parsley lies between the bowl's back and front among the skewers: drawn in the upper part
# of its frame, so it shows above the front's rim (43 px above its place).
A.add("dishParsley0000", (120, 110), leaf([8, 4, 58, 46], "parsley") + leaf([52, 12, 58, 46], "parsley"))
A.add("dishSalt0000", (120, 70), sprinkle([6, 6, 108, 60], "#ffffff", 14, 6, 43))
A.add("dishPepper0000", (120, 70), sprinkle([6, 6, 108, 60], "#c82010", 16, 5, 44))
A.clip("dishMat0", (150, 120), [padded(EGG_HALVES, (150, 80), (150, 120))], trim=1)
A.clip("dishMat1", (140, 120), [padded(leaf([4, 4, 72, 62], "parsley"), (80, 70), (140, 120))])
# The soup bowl of the fish-cake skewers: its broth inside, the skewers stand between back and front.
A.add("bowlB0000", (380, 170), bowl_back([0, 0, 380, 170], "#e8e0d0") + liquid([30, 40, 320, 110], "broth", 0.9))
A.add("bowlF0000", (390, 130), bowl_front([0, 0, 390, 130], "#e8e0d0", band="#b03020"))
# Each skewer is painted from 30 px under its frame's top: the first drops in from 100 px above
# its place (270,400), where a taller one stood on the progress bar.
for k in range(5):
    A.add("bowlOdeng%d0000" % k, (90, 130), folded([0, 44, 90, 86], ["fishCake", "#f8d8a8", "fishCake", "#e8b880", "#f8d8a8"][k])
          + stick((45, 30), (45, 48), "wood", 5))

A.write()
