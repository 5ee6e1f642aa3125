"""The table's own sheet, and the font of its card counts."""
from pictures import card_faces, play_buttons
from tools.picture import write_bitmap_font, write_sheet


def build(out):
    write_sheet(out / "PlayGameImages.plist", card_faces.frames() | play_buttons.frames())
    write_bitmap_font(out / "fonts/LeftCardsNum.fnt", card_faces.count_glyphs(), overlap=5)
