"""The chat: its panel, the rows of its pages, the speech bubbles and the font of its lines."""
from pictures import chat_faces
from tools import look
from tools.picture import Picture, write_picture, write_sheet

PAGE, TAB, RULE = "#fffaea", ("#e6c687", "#d6ab60"), "#dfc592"
BUBBLE_WIDTH, BUBBLE_HEIGHT = 288, 104


def input_well(x, y, width, height):
    return (look.rect(x, y, width, height, 12, "#ffffff", look.WOOD, 2)
            + look.rect(x + 6, y + 2, width - 12, 3, 1.5, "#000000", opacity=0.08))


def panel():
    page = look.rect(17, 182, 576, 283, 6, PAGE, "#c79c55", 2)
    return Picture(610, 484, look.parchment(610, 484) + input_well(22, 41, 436, 52) + page)


def tab(fill, edge):
    """Open at the bottom, where it meets the page."""
    return Picture(192, 62, look.rect(2, 10, 188, 70, 14, fill, edge, 2)
                   + look.rect(12, 13, 168, 3, 1.5, "#ffffff", opacity=0.45))


def plain(width, height, colour, opacity=1, radius=0):
    return Picture(width, height, look.rect(0, 0, width, height, radius, colour, opacity=opacity))


def highlight(width, height):
    return Picture(width, height, look.rect(2, 2, width - 4, height - 4, 8, look.GOLD.light, opacity=0.6))


def bubble(left, right, tail):
    """`tail` is three points, of which the first and the last lie on the edge of the body."""
    outline = (f'<rect x="{left}" y="2" width="{right - left}" height="{BUBBLE_HEIGHT - 6}" rx="16"/>'
               f'<path d="M{tail}Z"/>')
    return Picture(BUBBLE_WIDTH, BUBBLE_HEIGHT,
                   f'<g fill="#000000" opacity="0.3" transform="translate(0 4)">{outline}</g>'
                   f'<g stroke="{look.WOOD}" stroke-width="4" stroke-linejoin="round">{outline}</g>'
                   f'<g fill="{look.IVORY}">{outline}</g>')


def panel_frames():
    frames = {
        "chat_common_back_main.png": panel(),
        "chat_common_btn_send.png": look.button(116, 60, look.GOLD, "发送"),
        "chat_common_btn_send_sel.png": look.button(116, 60, look.pressed(look.GOLD), "发送"),
        "chat_text_input_area.png": Picture(460, 56, input_well(1, 1, 458, 54)),
        "chat_menu_shadow.png": plain(9, 3, "#c79c55"),
    }
    for name in ("msg", "biaoqing", "msgrec"):
        frames[f"chat_common_btn_tab_{name}_selected.png"] = tab(TAB, "#b88a42")
        frames[f"chat_common_btn_tab_{name}_normal.png"] = tab(PAGE, "#c79c55")
    return frames


def row_frames():
    return {
        "chat_common_item_back_line.png": plain(510, 1, RULE),
        "chat_item_focus.png": highlight(504, 65),
        "chat_item_back_line.png": plain(576, 1, RULE),
        "chat_item_back_line_face_v.png": plain(1, 69, RULE),
        "chat_item_face_select_back.png": Picture(96, 69, ""),  # only takes the touch
        "chat_item_face_focus.png": highlight(94, 69),
    }


def bubble_frames():
    return {
        "chat_pop_left_buttom.png": bubble(17, 282, "18 52L3 76L18 74"),
        "chat_pop_top.png": bubble(17, 276, "18 28L3 26L18 50"),
        "chat_pop_right.png": bubble(2, 260, "259 52L283 76L259 74"),
    }


def monospaced_font():
    """The installed collection with its second face, the monospaced one, put first."""
    collection = bytearray(look.FONT_FILE.read_bytes())
    first_face, second_face = slice(12, 16), slice(16, 20)
    collection[first_face] = collection[second_face]
    return collection


def build(out):
    write_sheet(out / "chatImg.plist", panel_frames() | row_frames() | bubble_frames() | chat_faces.frames())
    write_picture(out / "chat_common_word_scroll_bar.png", plain(6, 60, look.WOOD, 0.7, radius=3))
    write_picture(out / "chat_emotion_face_scroll_bar.png", plain(6, 40, look.WOOD, 0.7, radius=3))
    (out / "fonts").mkdir()
    (out / "fonts/Courier New.ttf").write_bytes(monospaced_font())
