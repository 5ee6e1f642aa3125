"""The seats' portraits: frames, the six figures, the turn clock, and the puff of smoke that changes a figure."""
import math

from pictures import lobby_art
from pictures.lobby_art import INK, at, both_sides, oval, shape, sparkle
from tools import look
from tools.picture import Picture, write_sheet

FRAME, WINDOW_RADIUS, FIGURE_HEIGHT = 104, 44, 108
SHRINK = 0.92  # Leaves the top seat's open cards uncovered.
RING = 96  # The spark's formula puts it on the rim of a ring of just this size.
HALO_REACH = 58
PUFF, PUFF_FRAMES, THICKEST_PUFF = 150, 15, 8
HAIR = "#3a2718"
BLUE, PINK = look.Tone("#7fb2e5", "#3f6fb0", INK), look.Tone("#ffb3c7", "#e0618a", INK)
PURPLE, GREEN = look.Tone("#b97ad6", "#73359a", INK), look.Tone("#9bcf6a", "#55923a", INK)


def frame(rim, window, studs=0):
    middle = FRAME / 2
    jewels = "".join(at(0, 0, oval(0, -47.5, 2.4, 2.4, look.RED.dark), turn=360 * index / studs)
                     for index in range(studs))
    return Picture(FRAME, FRAME, at(middle, middle, (
        shape("M-51 0a51 51 0 1 0 102 0a51 51 0 1 0-102 0Z", (rim.light, rim.dark), rim.edge, 2)
        + oval(0, 0, WINDOW_RADIUS, WINDOW_RADIUS, window, rim.edge) + jewels), SHRINK))


def young_man_head():
    return lobby_art.face() + shape("M-57 0Q-68-52-22-58L-14-70L-2-60Q62-66 57 0Q48-10 45-26Q10-12-18-32"
                                    "Q-30-20-45-22Q-48-8-57 0Z", HAIR)


def long_hair():
    return shape("M-64 46Q-76-60 0-60T64 46Q40 58 0 40Q-40 58-64 46Z", HAIR)


def fringe():
    return (shape("M-58 4Q-62-56 0-56T58 4Q46-6 40-26Q0-6-30-32Q-48-16-58 4Z", HAIR)
            + both_sides(shape("M26 0Q30 1 33-2", "none", width=2.5)))


def young_woman_head():
    bow = both_sides(shape("M0 0L18-11V11Z", PINK.dark, width=2))
    return long_hair() + lobby_art.face() + fringe() + at(-36, -42, bow, turn=-30)


def landlady_head():
    gold = (look.GOLD.light, look.GOLD.dark)
    crown = (shape("M-44-38L-54-76L-25-58L0-88L25-58L54-76L44-38Q0-52-44-38Z", gold)
             + oval(0, -59, 8, 9, (look.RED.light, look.RED.dark), INK))
    return long_hair() + lobby_art.face() + fringe() + crown + both_sides(oval(57, 28, 6, 9, gold, INK))


def farm_woman_head():
    plait = "".join(oval(54 + step, 22 + 15 * step, 11, 10, HAIR, INK) for step in range(3))
    return both_sides(plait + oval(57, 63, 8, 4, look.RED.dark)) + lobby_art.farmer_head()


def shoulders(tone, trim):
    return (shape("M-36 50Q-34 19-10 17H10Q34 19 36 50Z", (tone.light, tone.dark), width=1.5)
            + shape("M-12 19L0 32L12 19M0 32V48", "none", trim, 3))


def figure(head, tone, trim, reach, drop):
    """`reach` is how far the picture extends left and right of the frame's centre, and `drop` how far below it."""
    left, right = reach
    window = f'<clipPath id="window"><circle r="{WINDOW_RADIUS - 1}"/></clipPath>'
    body = f'{window}<g clip-path="url(#window)">{shoulders(tone, trim)}</g>'
    bust = body + at(0, -4, head, 0.52, -4)
    return Picture(left + right, FIGURE_HEIGHT, at(left, FIGURE_HEIGHT - drop, bust, SHRINK))


def figures():
    """The reaches undo the offsets at which the game places each picture, mirrored or not."""
    gold, plain = look.GOLD.light, look.IVORY
    return {"role_default_male.png": figure(young_man_head(), BLUE, plain, (45, 43), 49),
            "role_default_female.png": figure(young_woman_head(), PINK, plain, (45, 43), 49),
            "role_landOwner_male.png": figure(lobby_art.landlord_head(), look.RED, gold, (65, 48), 49),
            "role_landOwner_female.png": figure(landlady_head(), PURPLE, gold, (55, 47), 47),
            "role_famer_male.png": figure(lobby_art.farmer_head(), look.TEAL, plain, (45, 47), 47),
            "role_famer_female.png": figure(farm_woman_head(), GREEN, plain, (45, 45), 47)}


def ring():
    def circle(colour, width):
        return f'<circle cx="{RING / 2}" cy="{RING / 2}" r="44" fill="none" stroke="{colour}" stroke-width="{width}"/>'

    return Picture(RING, RING, circle(look.IVORY, 8) + circle("#f0202a", 5.5))


def spark():
    """It carries a halo round the whole frame, which shows whose turn it is while the ring is still nearly empty."""
    def halo(colour, width):
        return f'<circle cy="{RING / 2}" r="50" fill="none" stroke="{colour}" stroke-width="{width}"/>'

    glow = lobby_art.blurred(halo("#ffe93a", 7) + oval(0, 0, 8, 6, look.GOLD.light), 2)
    width, height = 2 * HALO_REACH, RING + 2 * HALO_REACH
    return Picture(width, height, at(width / 2, height / 2, glow + halo("#fffbd0", 3) + sparkle(0, 0, 28)))


def digit(number):
    """Red on a white rim inside a dark one, so that it reads on the pale faces and hats of the figures too."""
    rim = "".join(f'<g stroke="{colour}" stroke-width="{width}" stroke-linejoin="round">'
                  f'{look.text(str(number), 20, 32, 48, colour)}</g>'
                  for colour, width in ((look.RED.edge, 13), ("#ffffff", 7)))
    return Picture(40, 64, rim + look.text(str(number), 20, 32, 48, (look.RED.light, look.RED.dark)))


def puff(step):
    """It swells until it hides the figure, and then drifts apart."""
    swell = min(1, step / THICKEST_PUFF)
    drift = max(0, step - THICKEST_PUFF) / (PUFF_FRAMES + 1 - THICKEST_PUFF)
    cloud, stars = oval(0, 0, 44 * swell * (1 - drift), 44 * swell * (1 - drift), look.IVORY), ""
    for index in range(9):
        angle, distance = index * math.tau / 9 + step * 0.12, 38 * swell + 22 * drift
        x, y, radius = distance * math.cos(angle), distance * math.sin(angle), (23 - index % 2 * 4) * (swell - drift)
        cloud += oval(x, y, radius, radius, (look.IVORY, look.PARCHMENT_DARK))
        stars += sparkle(1.1 * y, 1.1 * x, 16 * swell) if index % 2 else ""
    return Picture(PUFF, PUFF, at(PUFF / 2, PUFF / 2, f'<g opacity="{1 - drift ** 2:.2f}">{cloud}{stars}</g>'))


def build(out):
    wood = look.Tone("#d9b27c", look.WOOD, "#54310e")
    write_sheet(out / "role.plist", {
        "role_famer_frame.png": frame(wood, ("#dff3e4", "#9fd3b4")),
        "role_landOwner_fame.png": frame(look.GOLD, ("#ffe9a8", "#f08a4b"), studs=16),
        "role_timer.png": ring(),
        "role_timer_pro_tip.png": spark(),
        **figures(),
        **{f"timer_{number}.png": digit(number) for number in range(6)},
        **{f"role_switch_animation_{step}.png": puff(step) for step in range(1, PUFF_FRAMES + 1)},
    })
