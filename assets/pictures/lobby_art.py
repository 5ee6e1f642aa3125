"""What the login and lobby screens are decorated with: the mascots, playing cards, the logo and the backdrop."""
import math

from tools import look

INK, SKIN, BLUSH = "#4a2a12", "#ffd9ae", "#f59a80"
SUITS = {
    "spade": "M0-50C20-24 46-10 46 12C46 34 18 38 6 20C7 34 12 42 18 48H-18C-12 42-7 34-6 20C-18 38-46 34-46 12"
             "C-46-10-20-24 0-50Z",
    "heart": "M0 46C-18 22-46 8-46-18C-46-46-10-52 0-22C10-52 46-46 46-18C46 8 18 22 0 46Z",
    "club": "M-13-6A23 23 0 1 1 13-6A23 23 0 1 1 5 20C7 34 12 42 18 48H-18C-12 42-7 34-5 20A23 23 0 1 1-13-6Z",
    "diamond": "M0-50Q16-22 38 0Q16 22 0 50Q-16 22-38 0Q-16-22 0-50Z",
}
CARD_WIDTH, CARD_HEIGHT = 76, 104
FAN = [("J", "club", -20), ("Q", "diamond", -10), ("K", "spade", 0), ("A", "heart", 10), ("2", "spade", 20)]
FAN_RADIUS = 230


def at(x, y, svg, scale=1, turn=0):
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn}) scale({scale})">{svg}</g>'


def shape(path, fill, stroke=INK, width=3, opacity=1):
    """`fill` is a colour, or a pair of them for a gradient."""
    definition, paint = look.gradient(*fill) if isinstance(fill, tuple) else ("", fill)
    return (f'{definition}<path d="{path}" fill="{paint}" stroke="{stroke}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round" opacity="{opacity}"/>')


def oval(x, y, across, down, fill, stroke="none", opacity=1):
    return shape(f"M{x - across} {y}a{across} {down} 0 1 0 {2 * across} 0a{across} {down} 0 1 0 {-2 * across} 0Z",
                 fill, stroke, opacity=opacity)


def both_sides(svg):
    return f'{svg}<g transform="scale(-1 1)">{svg}</g>'


def blurred(svg, radius):
    return (f'<filter id="blur{radius}" x="-50%" y="-100%" width="200%" height="300%">'
            f'<feGaussianBlur stdDeviation="{radius}"/></filter><g filter="url(#blur{radius})">{svg}</g>')


def rays(x, y, length, opacity):
    """A sunburst that fades towards its rim, and towards its hub, where the wedges would crowd."""
    wedges = "".join(at(0, 0, f'<path d="M0 0L{length} {-length * 0.11}V{length * 0.11}Z"/>', turn=turn)
                     for turn in range(0, 360, 24))
    return (f'<radialGradient id="rays" cx="0" cy="0" r="{length}" gradientUnits="userSpaceOnUse">'
            f'<stop stop-color="#fff" stop-opacity="0"/><stop offset="0.2" stop-color="#fff" stop-opacity="{opacity}"/>'
            f'<stop offset="1" stop-color="#fff" stop-opacity="0"/>'
            f'</radialGradient><g fill="url(#rays)">{at(x, y, wedges)}</g>')


def sparkle(x, y, size):
    return at(x, y, shape("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", "#fff6c9", "none"), size / 20)


def card(rank, suit):
    """Centred on the origin."""
    colour = look.CARD_RED if suit in ("heart", "diamond") else look.CARD_BLACK
    pip = shape(SUITS[suit], colour, "none")
    return (look.rect(-CARD_WIDTH / 2, -CARD_HEIGHT / 2, CARD_WIDTH, CARD_HEIGHT, 8, look.IVORY, look.CARD_EDGE, 1.5)
            + look.text(rank, -22, -34, 25, colour) + at(-22, -9, pip, 0.18) + at(10, 22, pip, 0.42))


def fan_offset(turn):
    """Where the fan holds the card of that angle, from its middle card, y downwards."""
    angle = math.radians(turn)
    return round(FAN_RADIUS * math.sin(angle)), round(FAN_RADIUS * (1 - math.cos(angle)))


def card_fan():
    return "".join(at(*fan_offset(turn), card(rank, suit), turn=turn) for rank, suit, turn in FAN)


# The mascots stand on the origin and are about 250 high; a head is centred on the origin.

def face():
    eye = oval(21, 2, 6, 8, INK) + oval(23, -1, 2.2, 2.6, "#ffffff")
    return (both_sides(oval(56, 8, 10, 12, SKIN, INK)) + oval(0, 0, 57, 52, ("#ffe6c4", SKIN), INK)
            + both_sides(eye + oval(37, 19, 10, 6.5, BLUSH, opacity=0.7))
            + shape("M-14 24Q0 28 14 24Q11 41 0 41T-14 24Z", "#b8362f", width=2.5))


def landlord_head():
    return (face() + both_sides(shape("M1 17Q14 9 24 19Q33 26 41 16Q38 34 20 29Q8 26 1 21Z", "#2b2018", "none")
                                 + shape("M11-12Q22-20 33-13", "none", width=4))
            + oval(0, -74, 9, 9, (look.RED.light, look.RED.dark), INK)
            + shape("M-55-24Q-52-70 0-70T55-24Z", ("#4b4657", "#25222e"))
            + shape("M0-70Q-22-58-24-32M0-70Q22-58 24-32", "none", look.GOLD.dark, 2)
            + shape("M-57-20Q0-36 57-20L55-33Q0-50-55-33Z", (look.GOLD.light, look.GOLD.dark))
            + oval(0, -36, 9, 8, (look.TEAL.light, look.TEAL.dark), INK))


def farmer_head():
    return (face() + shape("M-55-12Q-40-14-34-28Q-14-16 2-28Q22-16 36-28Q42-14 55-12L50-36H-50Z", "#3a2718")
            + shape("M-86-28Q-40-54 0-86Q40-54 86-28Q0-14-86-28Z", ("#fbe7a1", "#dcae4f"))
            + shape("M0-86L-46-24M0-86L-15-22M0-86L15-22M0-86L46-24M-48-51Q0-40 48-51", "none", "#b3832f", 1.8))


def farm_girl_head():
    bun = oval(48, -44, 20, 20, "#3a2718", INK) + shape("M28-50Q44-44 52-25", "none", look.RED.dark, 7)
    return (both_sides(bun) + face()
            + shape("M-58 2Q-62-56 0-56T58 2Q48-8 44-22Q20-10 0-30Q-20-10-44-22Q-48-8-58 2Z", "#3a2718")
            + both_sides(shape("M26 0Q30 1 33-2", "none", width=2.5)))


def _body(tone, girth, front):
    cloth = (tone.light, tone.dark)
    arm = shape(f"M{girth - 16}-112Q{girth + 20}-100 {girth + 14}-66Q{girth}-52 {girth - 26}-58"
                f"L{girth - 28}-80Q{girth - 12}-84 {girth - 16}-112Z", cloth)
    return (oval(0, 0, girth + 22, 10, "#000000", opacity=0.25) + both_sides(oval(23, -8, 20, 10, "#2b2730", INK))
            + shape(f"M{12 - girth}-118H{girth - 12}Q{girth + 8}-60 {girth}-20Q0-6 {-girth}-20"
                    f"Q{-girth - 8}-60 {12 - girth}-118Z", cloth)
            + shape(f"M{4 - girth}-30Q0-17 {girth - 4}-30", "none", look.GOLD.light, 4)
            + both_sides(arm) + at(0, -70, front) + both_sides(oval(girth - 27, -66, 11, 11, SKIN, INK)))


def _ingot():
    gold = (look.GOLD.light, look.GOLD.dark)
    return oval(0, -9, 16, 14, gold, INK) + shape("M-38-14Q0 4 38-14Q32 20 0 20T-38-14Z", gold)


def landlord():
    return _body(look.RED, 58, _ingot()) + at(0, -160, landlord_head())


def farmer():
    return _body(look.TEAL, 48, at(0, -8, card_fan(), 0.3)) + at(0, -160, farmer_head())


def farm_girl():
    return _body(look.Tone("#ffb3c7", "#e0618a", INK), 46, look.bean(0, -2, 50)) + at(0, -160, farm_girl_head())


def _name_board():
    """Lacquered wood with notched corners and a gold rim."""
    outline = "M-208-40H208Q210-20 230-18V34Q210 36 208 56H-208Q-210 36-230 34V-18Q-210-20-208-40Z"
    return shape(outline, look.GOLD.edge, look.GOLD.edge, 9) + shape(outline, ("#6b3410", "#3d1d04"), "#f7c548", 4)


def logo():
    """The game's name over a fan of cards, about 500 by 190, centred on the origin."""
    ribbon = shape("M-150 54H150L136 70L150 86H-150L-136 70Z", (look.RED.light, look.RED.dark), look.RED.edge, 2)
    return (at(0, -46, card_fan(), 0.85) + ribbon + look.text("两副牌 · 四人同桌", 0, 72.5, 19) + _name_board()
            + look.text("四人斗地主", 0, 10, 72, "#2c1403", "#2c1403")
            + look.text("四人斗地主", 0, 6, 72, ("#fff6c0", "#f5a81f"), look.GOLD.edge)
            + sparkle(-232, -44, 30) + sparkle(244, 46, 24) + sparkle(205, -58, 16))


def backdrop(width, height):
    """The felt, with the four suits woven faintly into it."""
    paths = list(SUITS.values())
    weave = "".join(at(column * 96 + row % 2 * 48, row * 72 + 20,
                       shape(paths[(column + 2 * row) % len(paths)], "#ffffff", "none", opacity=0.035), 0.3)
                    for row in range(height // 72 + 2) for column in range(width // 96 + 2))
    return look.felt(width, height) + weave + rays(width / 2, height * 0.42, width * 0.62, 0.09)


def glow(width, height, radius, margin):
    """A golden rim around a rounded box that lies `margin` inside the picture."""
    def rim(stroke_width):
        return look.rect(margin, margin, width, height, radius, stroke=look.GOLD.light, stroke_width=stroke_width)

    return blurred(rim(9), 5) + rim(4)
