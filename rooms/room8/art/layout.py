"""Where everything of chapter 8 stands. Each close-up magnifies one rectangle of the scene
(`REGION[n]`: scene origin and magnification), so a position given in a close-up maps to the scene
with `to_scene`, and the scene draws the same thing small where the close-up draws it large."""

WALL_TOP = 150      # top of the courtyard's back wall
WALL_BASE = 395     # where the wall meets the grass

# close-up -> (scene x, scene y of its top-left, magnification)
REGION = {
    1: (20, 250, 3.54),      # the shaft in the foot of the left wall
    2: (602, 357, 3.4),      # the mortar and the mint on the right
    3: (20, 170, 6.0),       # the two niches high on the left
    4: (290, 170, 2.656),    # the gate: crystal slot, two cog niches, the doorway
    5: (607, 245, 3.6),      # the painted cubes and the serpent basin
    6: (176.5, 409, 6.2),    # the disc of circles on its boulder
    7: (120, 150, 5.0),      # the carved tablet
}


def to_scene(n, x, y):
    ox, oy, k = REGION[n]
    return ox + x / k, oy + y / k


def k(n):
    return REGION[n][2]


# close-up 1, the shaft (close-up units)
SHAFT = dict(cx=425, top=80, bottom=470, wt=330, wb=390)
SHAFT_FLOOR_Y = 338          # the planks cover the shaft below this line
KNIFE_1 = (60, 224)
BYRKALKA_1 = (760, 150)
POTION_1 = (300, 200)
COG1_1 = (352, 410)          # the two empty axles of the mechanism
COG2_1 = (500, 410)

# close-up 2, the pot
POT_2 = (300, 350)
PLANT_2 = (470, 200)

# close-up 3, the niches
PARTS_3 = (320, 150)

# close-up 4, the gate
SLOT_4 = (440, 130)
COG1_4 = (340, 360)          # behind the third fence
COG2_4 = (540, 350)          # behind the first fence
NICHE_4 = dict(top=285, bottom=430, wt=104, wb=124)
DOOR_4 = dict(cx=730, top=110, bottom=600, wt=140, wb=196)

# close-up 6 and the scene's small copy of the circles
DISC_6 = (425, 266)
DISC_R_6 = 186
MINI = (245, 452)
MINI_R = 30
