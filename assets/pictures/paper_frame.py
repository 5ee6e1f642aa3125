"""The segments from which pop-ups tile their sheet of paper, and the backdrop of those that fill the screen."""
from pictures.paper import BORDER, PAPER, segment
from tools import look
from tools.picture import Picture, write_sheet

SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 640


def pointer():
    """Hangs from the lower edge, and covers the border where it joins."""
    return Picture(52, 36, f'<path d="M2 6.5H8L26 31L44 6.5H50" fill="{PAPER}" stroke="{look.WOOD}" '
                           f'stroke-width="{BORDER}" stroke-linejoin="round"/>' + look.rect(11, 0, 30, 6, fill=PAPER))


def backdrop_quarter(row):
    """A left-hand quarter of the felt; the game mirrors it."""
    width, height = SCREEN_WIDTH // 2, SCREEN_HEIGHT // 2
    return Picture(width, height,
                   f'<g transform="translate(0 {-row * height})">{look.felt(SCREEN_WIDTH, SCREEN_HEIGHT)}</g>')


def back_button(tone):
    face = f'<g transform="translate(0 7)">{look.button_face(134, 60, tone)}</g>'
    arrow = (f'<path d="M39 24L27 36L39 48" fill="none" stroke="{look.IVORY}" stroke-width="6" '
             'stroke-linecap="round" stroke-linejoin="round"/>')
    return Picture(134, 72, face + arrow + look.text("返回", 81, 35, 27, outline=tone.edge))


def build(out):
    write_sheet(out / "popFrame.plist", {
        "pop_paper_left_normal_seg.png": segment(0, 1),
        "pop_paper_left_special_seg.png": segment(0, 1),
        "pop_paper_mid_seg.png": segment(1, 1),
        "pop_paper_right_normal_seg.png": segment(2, 1),
        "pop_paper_left_buttom_seg.png": segment(0, 2),
        "pop_paper_buttom_seg.png": segment(1, 2),
        "pop_paper_right_buttom_seg.png": segment(2, 2),
        "card_buy_position_tip.png": pointer(),
        "pop_bg_half_1.png": backdrop_quarter(0),
        "pop_bg_half_3.png": backdrop_quarter(1),
        "help_back_item_normal.png": back_button(look.TEAL),
        "help_back_item_selected.png": back_button(look.pressed(look.TEAL)),
    })
