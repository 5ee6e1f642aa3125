"""The chat's faces, taken from the installed colour emoji font."""
from PIL import Image, ImageDraw, ImageFont

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
STRIKE = 109  # the one size that the font holds
SIZE, MARGIN = 34, 1

# Twelve a row, in the order of their codes in game/settings/emoticons.h.
FACES = ("🙂😕😍😳😏😭😊🤐😴😫😅😡"
         "😜😁😮🙁😎😰😖🤮🤭☺🙄😤"
         "😋😪😱😓😄💂💪🤬🤔🤫😵😩"
         "🥴💀🔨👋😥👃👏😬😈😒😾🥱"
         "😑🥺😢😼😚😨😿🔪🍉🍺🏀🏓"
         "☕🍚🐷🌹🥀💋❤💔🎂⚡💣🗡"
         "⚽🐞💩🌙☀🎁🤗👍👎🤝✌🙏"
         "👉✊🤏🤟🙅👌💑😘🤸🥶😠💫"
         "🙇👀🏃🙋🤩🕺😽🧘☯")


def face(font, emoji):
    drawn = Image.new("RGBA", (2 * STRIKE, 2 * STRIKE))
    ImageDraw.Draw(drawn).text((0, 0), emoji, font=font, embedded_color=True)
    drawn = drawn.crop(drawn.getbbox())
    drawn.thumbnail((SIZE - 2 * MARGIN, SIZE - 2 * MARGIN), Image.LANCZOS)
    picture = Image.new("RGBA", (SIZE, SIZE))
    picture.paste(drawn, ((SIZE - drawn.width) // 2, (SIZE - drawn.height) // 2))
    return picture


def frames():
    font = ImageFont.truetype(EMOJI_FONT, STRIKE)
    return {f"chat_face_{index}.png": face(font, emoji) for index, emoji in enumerate(FACES)}
