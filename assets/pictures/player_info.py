"""The card behind a player's details, with a small sign in front of each of its lines."""
from tools import look
from tools.picture import Picture, write_sheet

WIDTH, HEIGHT, SIGN_X = 316, 210, 35

# Shapes around the origin.
PERSON = "M-10 11Q-10 1 0 1T10 11ZM0-12a5.5 5.5 0 1 0 .1 0Z"
BADGE = "M-11-8H11V8H-11ZM-7-3H-2V3H-7ZM2-2H8M2 2H8"
STAR = "M0-11L3.2-3.8L11-3L5 2.2L6.8 10L0 6L-6.8 10L-5 2.2L-11-3L-3.2-3.8Z"
CUP = "M-8-10H8Q8 1 2 3V7H6V10H-6V7H-2V3Q-8 1-8-10Z"


def sign(shape, y, tone):
    return (f'<path d="{shape}" transform="translate({SIGN_X} {y})" fill="{tone.light}" stroke="{tone.edge}" '
            f'stroke-width="1.6" stroke-linejoin="round"/>')


def card():
    rule = look.rect(22, 49, WIDTH - 44, 1.5, fill="#d3b173")
    signs = (sign(PERSON, 30, look.TEAL) + sign(BADGE, 70, look.TEAL) + look.bean(SIGN_X, 105, 27)
             + sign(STAR, 140, look.GOLD) + sign(CUP, 175, look.RED))
    return Picture(WIDTH, HEIGHT, look.parchment(WIDTH, HEIGHT) + rule + signs)


def build(out):
    write_sheet(out / "playerInfoPop.plist", {"player_info_pop_bg.png": card()})
