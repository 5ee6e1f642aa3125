"""The parts from which the table puts its cards together.

Cards overlap, so a rank and its small suit must fit a strip at the left edge: 27 pixels of a hand card, 20 of a played
card (where the same parts are scaled to 0.7) and 15 of a revealed one.
"""
from pictures.card_backs import DESIGNS, back, blank, pip
from tools import look
from tools.picture import Picture

HAND_CARD, PLAYED_CARD, SMALL_CARD = (118, 147), (81, 98), (36, 52)
INKS = {"black": look.CARD_BLACK, "red": look.CARD_RED}
SUIT_INKS = {"spade": look.CARD_BLACK, "heart": look.CARD_RED, "club": look.CARD_BLACK, "diamond": look.CARD_RED}
SMALL_JOKER, BIG_JOKER = 14, 15

# Pen strokes in a box of 20 x 31, from the ace to the king.
RANK_STROKES = (
    "M2.5 28L10 3L17.5 28M5.2 20.5H14.8",
    "M3 9C3 1 17 .5 17 9.5C17 16 5 20 3 28H17.5",
    "M3.5 3H16L9 13C20 12 20 28 9.5 28C6 28 3.5 26 2.8 23.5",
    "M14 28V3L2.3 21H18",
    "M16 3H5L4 14.5C9 10 17.3 12 17.3 20C17.3 29 6 30.5 2.8 24",
    "M14 3C7 4 3 11 3 20.3A7 7.7 0 0 0 17 20.3A7 7.7 0 0 0 3 20.3",
    "M2.5 3H17.5C12 11 9 18 8 28",
    "M10 14.4A5.8 5.7 0 0 0 10 3A5.8 5.7 0 0 0 10 14.4A7 6.8 0 0 0 10 28A7 6.8 0 0 0 10 14.4",
    "M6 28C13 27 17 20 17 10.7A7 7.7 0 0 0 3 10.7A7 7.7 0 0 0 17 10.7",
    "M2.1 3V28M8.6 9C8.6 1 18 1 18 9V22C18 30 8.6 30 8.6 22Z",
    "M9 3H17.8M14.5 3V21C14.5 30.5 3 30.5 3 21",
    "M2.8 11C2.8 .5 16.5 .5 16.5 11V19C16.5 30 2.8 30 2.8 19ZM10.5 21L17.8 29.5",
    "M3.5 3V28M16.5 3L4 18M8.5 13L17.5 28",
)
JOKER_STROKES = (RANK_STROKES[10], "M3 12C3 0 17 0 17 12V19C17 31 3 31 3 19Z", RANK_STROKES[12],
                 "M16.5 3H4V28H16.5M4 15H14", "M4 28V3H10C19 3 19 16 10 16H4M10 16L17 28")


def pen(stroke, ink, x, y, scale_x, scale_y, weight=4.1):
    return (f'<path transform="translate({x} {y}) scale({scale_x} {scale_y})" d="{stroke}" fill="none" '
            f'stroke="{ink}" stroke-width="{weight}" stroke-linecap="round" stroke-linejoin="round"/>')


def rank_frames():
    frames = {}
    for colour, ink in INKS.items():
        for face, stroke in enumerate(RANK_STROKES, start=1):
            frames[f"card_{colour}number{face:02}.png"] = Picture(22, 38, pen(stroke, ink, 0, 1, 1, 1))
            frames[f"outcard_{colour}number{face:02}.png"] = Picture(16, 16, pen(stroke, ink, 2.5, 0, 0.58, 0.5))
    return frames


def suit_frames():
    """The signs stand off centre, so that the game's placing puts the small one right under the rank, and the large one
    beyond the 60 pixels that the next card of a short hand leaves uncovered."""
    frames = {}
    for suit, ink in SUIT_INKS.items():
        frames[f"shape_{suit}.png"] = Picture(76, 52, pip(suit, 53, 26, 42, ink))
        frames[f"out_shape_{suit}.png"] = Picture(32, 30, pip(suit, 8.5, 9, 11, ink) + pip(suit, 23.5, 21, 16, ink))
    return frames


def joker_letters(ink):
    letters = (pen(stroke, ink, 0, 19.5 * row, 0.78, 0.58, 4.6) for row, stroke in enumerate(JOKER_STROKES))
    return Picture(16, 98, "".join(letters))


def jester(first, second, bells, skin):
    def filled(outline, colour):
        return f'<path d="{outline}" fill="{colour}"/>'

    def bell(x, y):
        return f'<circle cx="{x}" cy="{y}" r="4.2" fill="{bells}"/>'

    collar = (filled("M30 72L10 88L27 88L26 100L42 91V72Z", second)
              + filled("M54 72L74 88L57 88L58 100L42 91V72Z", first)
              + bell(9, 89) + bell(75, 89) + bell(25, 101) + bell(59, 101))
    head = f'<ellipse cx="42" cy="61" rx="19" ry="20" fill="{skin}"/>'
    hat = (filled("M31 46C28 28 36 16 43 9C50 20 56 30 53 46Z", bells)
           + filled("M23 50C22 38 16 33 7 40C6 16 36 18 42 46Z", first)
           + filled("M61 50C62 38 68 33 77 40C78 16 48 18 42 46Z", second)
           + filled("M22 46Q42 37 62 46V53Q42 44 22 53Z", look.IVORY) + bell(6, 44) + bell(78, 44) + bell(43, 7))
    face = ('<path d="M31 59Q34.5 55 38 59M46 59Q49.5 55 53 59" fill="none" stroke-width="2"/>'
            + filled("M32 68Q42 71 52 68Q49 77 42 77T32 68Z", "#ffffff")
            + f'<circle cx="42" cy="64" r="3.6" fill="{first}"/>')
    return Picture(84, 108, f'<g stroke="{look.CARD_BLACK}" stroke-width="1.3" stroke-linejoin="round" '
                            f'stroke-linecap="round">{collar}{head}{hat}{face}</g>')


def small_joker(ink, figure):
    """A crown where the rank would be."""
    crown = f'<path d="M3 17L2.5 6L6 10.5L8.5 4L11 10.5L14.5 6L14 17Z" fill="{ink}"/>'
    return Picture(*SMALL_CARD, crown + look.text("王", 8.5, 27, 12, ink)
                   + f'<g transform="translate(15 24) scale(0.23)">{figure.svg}</g>')


def joker_frames():
    jokers = ((SMALL_JOKER, "black", jester("#4a4e5c", "#9aa0ad", "#dfe2e8", "#f4f1ea")),
              (BIG_JOKER, "red", jester(look.CARD_RED, look.TEAL.dark, look.GOLD.light, "#ffdcb8")))
    frames = {}
    for face, colour, figure in jokers:
        frames[f"card_shape{face}.png"] = joker_letters(INKS[colour])
        frames[f"card_number{face}.png"] = figure
        frames[f"outcard_{colour}Joker.png"] = small_joker(INKS[colour], figure)
    return frames


def frames():
    sizes = {"card_fg.png": HAND_CARD, "givecard_fg.png": PLAYED_CARD, "outcard_fg.png": SMALL_CARD}
    cards = {name: Picture(*size, blank(*size)) for name, size in sizes.items()}
    cards["none.png"] = Picture(1, 1, "")  # For the containers that hold the cards.
    for index in range(len(DESIGNS)):
        cards[f"handcard_bg{index:02}.png"] = back(index, *HAND_CARD)
        cards[f"outcard_bg{index:02}.png"] = back(index, *SMALL_CARD)
    return cards | rank_frames() | suit_frames() | joker_frames() | count_ground()


def count_ground():
    """Under the count on a pile of backs, one or two digits, it hides the whole medallion of the small back."""
    side = 28
    return {"card_count_ground.png": Picture(side, side, look.rect(0, 0, side, side, side / 2, "#10141f"))}


def count_glyphs():
    """The digits of the count on a pile of backs, on a dark ground that hides the emblem."""
    ground = look.rect(2, 4, 12, 18, 3, "#10141f")
    return {digit: Picture(16, 26, f'{ground}<g stroke="#10141f" stroke-width="4" stroke-linejoin="round">'
                                   f'{look.text(digit, 8, 13, 19)}</g>') for digit in "0123456789"}
