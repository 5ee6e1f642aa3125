"""The one look of the game: its colours, its lettering, and the shapes that every screen shares."""
from collections import namedtuple
from html import escape
from pathlib import Path

from tools.picture import Picture

FONT = "WenQuanYi Micro Hei"
FONT_FILE = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")

FELT_LIGHT, FELT_DARK = "#1f7a4d", "#0a3523"
IVORY, CARD_EDGE, CARD_BLACK, CARD_RED = "#fffdf4", "#a9a08a", "#20222b", "#cf2630"
PARCHMENT_LIGHT, PARCHMENT_DARK, BROWN, WOOD = "#fbf0d3", "#eed8a6", "#783a03", "#9a6229"

Tone = namedtuple("Tone", "light dark edge")
GOLD = Tone("#ffdc6b", "#ee9b1c", "#8a4b08")  # the main action
TEAL = Tone("#4fd0c4", "#14898a", "#0a4d52")  # the others
RED = Tone("#f4796b", "#c9302c", "#6e1512")
GREY = Tone("#b9bfbd", "#858c8a", "#4f5654")  # disabled


def pressed(tone):
    return Tone(blend(tone.dark, tone.edge, 0.25), tone.dark, tone.edge)


def blend(first, second, share):
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def gradient(top, bottom):
    """A top-to-bottom gradient as (definition, paint)."""
    name = f"g{top[1:]}{bottom[1:]}"
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>', f"url(#{name})")


def rect(x, y, width, height, radius=0, fill="none", stroke="none", stroke_width=0, opacity=1):
    """`fill` is a colour, or a pair of them for a gradient."""
    definition, paint = gradient(*fill) if isinstance(fill, tuple) else ("", fill)
    return (f'{definition}<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{paint}" '
            f'stroke="{stroke}" stroke-width="{stroke_width}" opacity="{opacity}"/>')


def text(words, x, y, size, fill=IVORY, outline=None, anchor="middle"):
    """Bold lettering whose middle lies at y. `fill` is a colour, or a pair of them for a gradient."""
    definition, paint = gradient(*fill) if isinstance(fill, tuple) else ("", fill)
    stroke = f'stroke="{outline}" stroke-width="{max(2.5, size / 7):.1f}" stroke-linejoin="round"' if outline else ""
    return (f'{definition}<text x="{x}" y="{y + size * 0.36:.1f}" font-family="{FONT}" font-weight="bold" '
            f'font-size="{size}" text-anchor="{anchor}" fill="{paint}" {stroke} paint-order="stroke">'
            f'{escape(words)}</text>')


def text_width(words, size):
    return round(sum(1.04 if ord(character) > 0x2000 else 0.64 for character in words) * size)


def label(words, size, fill=IVORY, outline=None):
    """A picture of the words alone."""
    width, height = text_width(words, size) + size // 3, round(size * 1.35)
    return Picture(width, height, text(words, width / 2, height / 2, size, fill, outline))


def button_face(width, height, tone):
    radius = min(height / 2 - 3, 20)
    return (rect(2, 5, width - 4, height - 6, radius, "#000000", opacity=0.3)
            + rect(2, 2, width - 4, height - 7, radius, (tone.light, tone.dark), tone.edge, 2)
            + rect(7, 5, width - 14, height * 0.36, radius * 0.7, "#ffffff", opacity=0.22))


def button(width, height, tone, words="", size=None):
    lettering = text(words, width / 2, height / 2 - 1.5, size or round(height * 0.46), IVORY, tone.edge)
    return Picture(width, height, button_face(width, height, tone) + lettering)


def half_button(width, height, tone):
    """The left half of a button that is `2 * width` wide; the game mirrors it."""
    return Picture(width, height, button_face(2 * width, height, tone))


def close_button(size, tone):
    near, far = size * 0.35, size * 0.65
    return Picture(size, size, rect(3, 3, size - 6, size - 6, size / 2, (tone.light, tone.dark), tone.edge, 2.5)
                   + f'<path d="M{near} {near}L{far} {far}M{far} {near}L{near} {far}" stroke="{IVORY}" '
                     f'stroke-width="{size / 10}" stroke-linecap="round"/>')


def parchment(width, height, radius=22):
    """The body of a pop-up."""
    return (rect(3, 3, width - 6, height - 6, radius, (PARCHMENT_LIGHT, PARCHMENT_DARK), WOOD, 6)
            + rect(10, 10, width - 20, height - 20, radius - 7, stroke="#d3b173", stroke_width=1.5))


def felt(width, height):
    """The cloth with its soft vignette."""
    return (f'<radialGradient id="felt" r="0.75"><stop stop-color="{FELT_LIGHT}"/>'
            f'<stop offset="0.55" stop-color="{blend(FELT_LIGHT, FELT_DARK, 0.35)}"/>'
            f'<stop offset="1" stop-color="{FELT_DARK}"/></radialGradient>'
            f'<rect width="{width}" height="{height}" fill="url(#felt)"/>')


def bean(x, y, size):
    """The currency, centred on (x, y)."""
    definition, paint = gradient(GOLD.light, GOLD.dark)
    return (f'{definition}<g transform="translate({x} {y}) scale({size / 100}) rotate(-30)">'
            f'<path d="M-44 2C-44-24-22-34-8-24C0-19 6-19 14-25C30-35 46-18 44 4C42 26 20 34 0 34S-44 26-44 2Z" '
            f'fill="{paint}" stroke="{GOLD.edge}" stroke-width="6"/>'
            f'<ellipse cx="-22" cy="-6" rx="11" ry="7" fill="#ffffff" opacity="0.6"/></g>')
