"""Wayhome's one palette. Every colour comes with its single flat shadow tone.

docs/art.md lists the same values; change both together.
"""

INK = "#3d2620"          # every outline: warm dark brown, never black
INK_SOFT = "#7a5040"     # inner detail lines that should not shout
WHITE = "#fffaf0"        # eye shine, paper white
GROUND_SHADOW = "#3d2620"  # drawn at 20 % opacity under every character

# role: (base, shadow)
SKIN = ("#fcd9b6", "#eeb58e")
CHEEK = "#f7a29a"
HAIR_CHILD = ("#6e4330", "#56321f")
RAINCOAT = ("#ffc83d", "#eaa21f")
RAINCOAT_TRIM = ("#fff0b8", "#f2d27a")
BOOTS = ("#e8553f", "#c03c2c")
HAIR_TIE = ("#e8553f", "#c03c2c")
TOGGLE = ("#8a5a3c", "#6c432c")
MOUTH = "#c8584f"

DOG_FUR = ("#f0b86a", "#d9974a")
DOG_CREAM = ("#fff4e2", "#efd8b8")
DOG_EAR = ("#c97b45", "#a9602f")
DOG_NOSE = ("#4a2f27", "#35211b")
COLLAR = ("#2f8fc9", "#2173a6")
BELL = ("#ffd84d", "#e7b22a")

# people and animals not drawn yet: signature colours for their sheets
ADULT_HAIR = ("#4b3027", "#36211a")
DENIM = ("#5b7fb8", "#47669b")
KHAKI = ("#c9b28a", "#ab9470")
CREAM_SHIRT = ("#fff3d6", "#ecd9b0")
MOTHER_TOP = ("#f07a8a", "#d35d70")
FATHER_TOP = ("#4f9d73", "#3b7f5a")
GRANDMA_VEST = ("#9a7fcf", "#7c62b1")
GRANDMA_HAIR = ("#e9e4df", "#cfc6be")
UNCLE_OVERALL = ("#7a9a3c", "#5f7c2a")
STRAW_HAT = ("#eacb77", "#cfa955")
TURTLE_SHELL = ("#5fae6a", "#46904f")
TURTLE_SKIN = ("#b6d98a", "#96bd6a")

# world and interface
GRASS = ("#8fcf6c", "#6fb254")
SKY = ("#bfe7f6", "#9dd3ea")
WATER = ("#76c3e3", "#58a6cb")
STONE = ("#c9beae", "#a89c8a")   # stepping stones, pebbles
SOIL = ("#e6c38f", "#cfa673")
WOOD = ("#c08a5c", "#9c6a42")
ROOF_TILE = ("#5e7fa8", "#48658b")
UI_PANEL = ("#fff5de", "#f0dcb4")
UI_TEXT = "#3d2620"     # the outline colour: one ink for lines and letters
UI_ACCENT = ("#ff8c5a", "#e26c3c")

# the cornfield of chapter 2
CORN_LEAF = ("#7cbf5a", "#5fa244")
CORN_HUSK = ("#cfe59a", "#b3cd7a")
CORN_SILK = ("#c98a4e", "#a86d36")
MOLE_FUR = ("#6f6a78", "#58535f")
MOLE_NOSE = ("#f59ab0", "#dc7c94")
MOLE_PAW = ("#f7c4c4", "#e6a3a6")
EARTH = ("#b88a58", "#9a6f42")   # freshly dug earth: molehills, holes' rims
HOLE = "#5a3a28"                # the dark inside of a hole
