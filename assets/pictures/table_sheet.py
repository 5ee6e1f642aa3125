"""The table's own sheet, and the fonts of its card counts and its bottom bar."""
from pictures import card_faces, play_buttons, table_backdrop, table_tips
from tools.picture import write_bitmap_font, write_sheet


def build(out):
    frames = card_faces.frames() | play_buttons.frames() | table_backdrop.frames() | table_tips.frames()
    write_sheet(out / "PlayGameImages.plist", frames)
    write_bitmap_font(out / "fonts/BottomBarNumsFont.fnt", table_backdrop.number_glyphs(), overlap=4)
    write_bitmap_font(out / "fonts/LeftCardsNum.fnt", card_faces.count_glyphs(), overlap=5)
