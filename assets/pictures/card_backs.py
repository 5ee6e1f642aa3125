"""The six card backs at any size, and the blank card that they and the faces are drawn on."""
from collections import namedtuple

from tools import look
from tools.picture import Picture

GILT = "#ffe08a"
SUIT_OUTLINES = {
    "spade": "M0-50C12-30 45-14 45 12C45 34 18 40 5 22C6 36 10 44 18 50H-18C-10 44-6 36-5 22"
             "C-18 40-45 34-45 12C-45-14-12-30 0-50Z",
    "heart": "M0 48C-12 28-47 6-47-20C-47-50-10-54 0-26C10-54 47-50 47-20C47 6 12 28 0 48Z",
    "club": "M-13-8A23 23 0 1 1 13-8A23 23 0 1 1 5 21C6 36 10 44 18 50H-18C-10 44-6 36-5 21A23 23 0 1 1-13-8Z",
    "diamond": "M0-52Q18-24 41 0Q18 24 0 52Q-18 24-41 0Q-18-24 0-52Z",
}


def pip(suit, x, y, size, colour):
    """A suit sign centred on (x, y)."""
    return f'<path transform="translate({x} {y}) scale({size / 100})" d="{SUIT_OUTLINES[suit]}" fill="{colour}"/>'


def blank(width, height):
    return look.rect(0.5, 0.5, width - 1, height - 1, width * 0.085, (look.IVORY, "#f3ecd8"), "#857c66", 1)


def around(count, element):
    return "".join(f'<g transform="rotate({360 * step / count:.1f})">{element}</g>' for step in range(count))


# An emblem is drawn around the origin, inside a medallion of radius 50.

def landlord_hat():
    return (f'<circle cy="-27" r="7" fill="{look.RED.light}"/><path d="M-31 12C-31-34 31-34 31 12Z" fill="{GILT}"/>'
            '<path d="M0-22V12M-4-22Q-18-10-17 12M4-22Q18-10 17 12" fill="none" stroke="#c9962e" stroke-width="2"/>'
            + look.rect(-35, 9, 70, 16, 7, look.GOLD.dark)
            + f'<circle cy="17" r="6" fill="{look.TEAL.light}" stroke="{look.IVORY}" stroke-width="2"/>')


def rosette():
    return (around(8, f'<path d="M0-12Q13-27 0-43Q-13-27 0-12Z" fill="{look.IVORY}"/>')
            + f'<g transform="rotate(22.5)">{around(8, pip("diamond", 0, -36, 11, GILT))}</g>'
            + f'<circle r="9" fill="{GILT}"/>')


def carp():
    fish = (f'<path d="M22-27C14-44-14-42-26-20L-41-19L-31-10L-33 4L-22-10C-10-18 12-12 22-27Z" fill="{GILT}"/>'
            '<path d="M5-36Q0-27 6-18M-4-34Q-9-26-3-19M-12-30Q-16-24-11-18" fill="none" stroke="#c9962e" '
            'stroke-width="1.6"/><circle cx="13" cy="-28" r="2.2" fill="#14502e"/>')
    return around(2, fish) + f'<circle r="10" fill="{look.GOLD.dark}"/>' + look.rect(-3.5, -3.5, 7, 7, 0, "#14502e")


def dragon():
    body = "M6-24C-34-30-38 2-6 2C30 2 32 34-2 33C-14 33-22 27-27 20"
    return (f'<g fill="none" stroke-linecap="round"><path d="{body}" stroke="{look.RED.light}" stroke-width="18" '
            f'stroke-dasharray="3 5" stroke-linecap="butt"/><path d="{body}" stroke="{GILT}" stroke-width="11"/>'
            f'<path d="{body}" stroke="#c9962e" stroke-width="4" stroke-dasharray="0 6"/>'
            f'<path d="M7-31L-3-42M13-33L9-44M30-21Q41-18 36-7M4 4L10-8M16 31L25 36" stroke="{GILT}" '
            'stroke-width="3"/></g>'
            f'<path d="M0-30Q12-38 19-29L32-29Q37-24 31-21L20-20L28-14Q12-10 1-17Z" fill="{GILT}"/>'
            '<circle cx="14" cy="-27" r="2.3" fill="#5a1208"/>')


def blossom():
    return (around(5, '<path d="M0 0C-24-16-20-38-7-42L0-35L7-42C20-38 24-16 0 0Z" fill="#fff0f4"/>')
            + around(10, '<path d="M0 0V-15" stroke="#e0578c" stroke-width="1.6"/>'
                         f'<circle cy="-16" r="2.4" fill="{look.GOLD.dark}"/>')
            + '<circle r="6" fill="#e0578c"/>')


def orchid():
    leaves = "M0 38Q-8 0-38-6Q-14 6 0 38M0 38Q12 6 40 4Q18 12 0 38M0 38Q-14-6-12-40Q-6-6 0 38M0 38Q2 6 16-14Q6 8 0 38"
    flower = around(5, '<ellipse cy="-9" rx="4.6" ry="9"/>') + f'<circle r="3.4" fill="{look.GOLD.dark}"/>'
    return (f'<g fill="#1f55a8"><path d="{leaves}" stroke="#1f55a8" stroke-width="1.5"/>'
            f'<g transform="translate(17 -20)">{flower}</g>'
            f'<g transform="translate(-26 -20) scale(0.62)">{flower}</g></g>')


# A weave is one tile of 12 x 12.
LATTICE = "M0 6L6 0L12 6L6 12Z"
CROSSES = "M0 0L12 12M12 0L0 12M6 5V7"
COINS = "M0 6A6 6 0 1 0 12 6A6 6 0 1 0 0 6M4.5 4.5H7.5V7.5H4.5Z"
SCALES = "M0 0A6 6 0 0 0 12 0M-6 6A6 6 0 0 0 6 6A6 6 0 0 0 18 6"
PETALS = "M0 6Q6 6 6 0Q6 6 12 6Q6 6 6 12Q6 6 0 6"
MEANDER = "M1 11V1H11V11H5V5H8"

Design = namedtuple("Design", "ground weave trim medallion emblem")
DESIGNS = (
    Design(("#3a5f9e", "#22386b"), LATTICE, GILT, "#1b2c57", landlord_hat),
    Design(("#d63a36", "#9c1b20"), CROSSES, look.IVORY, "#8c161b", rosette),
    Design(("#3fa862", "#1c7040"), COINS, GILT, "#14502e", carp),
    Design(("#eeb23c", "#c97a16"), SCALES, "#fff3c9", "#8f1d14", dragon),
    Design(("#f9a8c6", "#e86fa0"), PETALS, "#ffffff", "#d94f88", blossom),
    Design(("#5aa5e6", "#2566bd"), MEANDER, "#ffffff", "#f2f8ff", orchid),
)


def back(index, width, height):
    design = DESIGNS[index]
    margin = max(2.5, width * 0.045)
    panel = (margin, margin, width - 2 * margin, height - 2 * margin, width * 0.05)
    frame = (2 * margin, 2 * margin, width - 4 * margin, height - 4 * margin, width * 0.03)
    weave = (f'<pattern id="weave" width="12" height="12" patternUnits="userSpaceOnUse" '
             f'patternTransform="translate({width / 2} {height / 2}) scale({max(0.5, width / 118):.2f})">'
             f'<path d="{design.weave}" fill="none" stroke="{design.trim}" stroke-width="0.9"/></pattern>')
    medallion = (f'<g transform="translate({width / 2} {height / 2}) scale({width * 0.0064:.3f})">'
                 f'<circle r="52" fill="{design.medallion}" stroke="{design.trim}" stroke-width="4"/>'
                 f'{design.emblem()}</g>')
    return Picture(width, height, blank(width, height) + look.rect(*panel, design.ground) + weave
                   + look.rect(*frame, "url(#weave)", opacity=0.4)
                   + look.rect(*frame, stroke=design.trim, stroke_width=max(0.7, width / 90)) + medallion)
