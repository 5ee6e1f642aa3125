"""The settings panel."""
from tools import look
from tools.picture import Picture, write_sheet

TRACK_WIDTH, TRACK_HEIGHT, CAP_WIDTH = 280, 23, 12
GROOVE = ("#b99559", "#dcc08a")

# Strokes on a square of 36.
NOTE = "M14 26V9L28 6V23M14 26a3.5 3 0 1 1 0-.1M28 23a3.5 3 0 1 1 0-.1"
SPEAKER = "M6 14H11L18 8V28L11 22H6ZM23 14Q26 18 23 22M27 10Q34 18 27 26"
PHONE = "M12 7H24V29H12ZM7 12L4 16L7 20L4 24M29 12L32 16L29 20L32 24"
CARD = "M9 6H27V30H9ZM18 13L22 18L18 23L14 18Z"


def caption(icon, words):
    badge = look.rect(1, 2, 40, 40, 20, (look.TEAL.light, look.TEAL.dark), look.TEAL.edge, 1.5)
    strokes = (f'<path d="{icon}" transform="translate(6.6 7.6) scale(0.8)" fill="none" stroke="{look.IVORY}" '
               f'stroke-width="2.8" stroke-linejoin="round" stroke-linecap="round"/>')
    return Picture(116, 44, badge + strokes + look.text(words, 83, 22, 30, look.BROWN))


def board_half():
    return Picture(309, 471, look.rect(2, 2, 640, 467, 30, ("#a86d2f", "#6f3f14"), "#43240a", 4)
                   + look.rect(7, 7, 640, 457, 26, stroke="#ffffff", stroke_width=1.5, opacity=0.25))


def groove(width, x):
    """A piece of the slider's track, whose round left end lies at x."""
    return Picture(width, TRACK_HEIGHT, look.rect(x + 1, 1, 2 * TRACK_WIDTH, 21, 10.5, GROOVE, look.WOOD, 2))


def filling(width, x):
    return Picture(width, TRACK_HEIGHT, look.rect(x, 3, 2 * TRACK_WIDTH, 17, 8.5, (look.GOLD.light, look.GOLD.dark)))


def knob(width, height, face_height):
    """A teal grip, centred on a picture that may be taller so that it is easier to hit."""
    top, middle = (height - face_height) / 2, height / 2
    ribs = "".join(look.rect(width / 2 + x - 1, middle - 7, 2, 14, 1, look.IVORY, opacity=0.8) for x in (-6, 0, 6))
    shadow = look.rect(3, top + 3, width - 6, face_height, face_height / 2, "#000000", opacity=0.25)
    face = look.rect(3, top, width - 6, face_height, face_height / 2, (look.TEAL.light, look.TEAL.dark),
                     look.TEAL.edge, 2)
    return Picture(width, height, shadow + face + ribs)


def slider_frames():
    return {
        "setting_slider_obit.png": groove(TRACK_WIDTH, -CAP_WIDTH),
        "setting_slider_obit_left_cap.png": groove(CAP_WIDTH, 0),
        "setting_slider_obit_right_cap.png": groove(CAP_WIDTH, CAP_WIDTH - 2 - 2 * TRACK_WIDTH),
        "setting_slider_progress.png": filling(TRACK_WIDTH, -CAP_WIDTH),
        "setting_slider_progress_left_cap.png": filling(CAP_WIDTH, 0),
        "setting_slider_thumb.png": knob(46, 3 * TRACK_HEIGHT, 40),
    }


def switch_frames():
    return {
        "setting_shake_switch.png": Picture(120, 48, look.rect(1, 1, 118, 46, 23, GROOVE, look.WOOD, 2)),
        "setting_shake_switch_thumb.png": knob(60, 48, 38),
        "setting_shake_switch_off.png": Picture(30, 36, look.text("关", 15, 18, 26, look.BROWN)),
        "setting_shake_switch_on.png": Picture(60, 36, look.text("开", 45, 18, 26, look.BROWN)),
    }


def build(out):
    write_sheet(out / "setting.plist", slider_frames() | switch_frames() | {
        "setting_background_half.png": board_half(),
        "setting_split_line_half.png": Picture(436, 2, look.rect(0, 0, 436, 2, 1, "#e2c994")),
        "setting_music_volume_tip.png": caption(NOTE, "音乐"),
        "setting_sound_effect_tip.png": caption(SPEAKER, "音效"),
        "setting_shake_effect_tip.png": caption(PHONE, "震动"),
        "setting_card_background_tip.png": caption(CARD, "牌背"),
        "setting_card_exchange_tip.png": look.button(144, 60, look.GOLD, "更换"),
        "setting_card_exchange_tip_disabled.png": look.button(144, 60, look.GREY, "更换"),
    })
