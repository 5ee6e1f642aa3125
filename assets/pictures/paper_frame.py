"""The segments from which pop-ups tile their sheet of paper."""
from tools import look
from tools.picture import Picture, write_sheet

WIDTH, HEIGHT = 145, 56
PAPER, RULE, BORDER = look.PARCHMENT_LIGHT, "#d3b173", 5


def segment(column, row, width=WIDTH, ornament=""):
    """One cell of a sheet that is three cells wide and three high."""
    x, y, across, down = -column * width, -row * HEIGHT, 3 * width, 3 * HEIGHT
    sheet = (look.rect(x + BORDER / 2, y + BORDER / 2, across - BORDER, down - BORDER, 20, PAPER, look.WOOD, BORDER)
             + look.rect(x + 10.5, y + 10.5, across - 21, down - 21, 12, stroke=RULE, stroke_width=1))
    return Picture(width, HEIGHT, sheet + ornament)


def pointer():
    """Hangs from the lower edge, and covers the border where it joins."""
    return Picture(52, 36, f'<path d="M2 6.5H8L26 31L44 6.5H50" fill="{PAPER}" stroke="{look.WOOD}" '
                           f'stroke-width="{BORDER}" stroke-linejoin="round"/>' + look.rect(11, 0, 30, 6, fill=PAPER))


def build(out):
    diamond = f'<path d="M10.5 21L15 28L10.5 35L6 28Z" fill="{RULE}"/>'
    write_sheet(out / "popFrame.plist", {
        "pop_paper_left_normal_seg.png": segment(0, 1),
        "pop_paper_left_special_seg.png": segment(0, 1, ornament=diamond),
        "pop_paper_mid_seg.png": segment(1, 1),
        "pop_paper_right_normal_seg.png": segment(2, 1),
        "pop_paper_left_buttom_seg.png": segment(0, 2),
        "pop_paper_buttom_seg.png": segment(1, 2),
        "pop_paper_right_buttom_seg.png": segment(2, 2),
        "card_buy_position_tip.png": pointer(),
    })
