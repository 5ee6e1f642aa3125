"""Pictures as SVG fragments, and the writers that turn them into files, sheets and fonts (docs/resources.md)."""
import io
import json
import plistlib
import re
import subprocess
from dataclasses import dataclass

from PIL import Image

SHEET_WIDTH = 1024
GUTTER = 2


@dataclass(frozen=True)
class Picture:
    """SVG elements on a canvas of the given size, y downwards. Ids are private to the picture."""
    width: int
    height: int
    svg: str


def _nested(picture, x, y, prefix):
    body = re.sub(r'(\bid="|url\(#|href="#)', rf"\g<1>{prefix}", picture.svg)
    return f'<svg x="{x}" y="{y}" width="{picture.width}" height="{picture.height}">{body}</svg>'


def _compose(width, height, placed):
    """Draws (picture, x, y) triples on one canvas. A picture is a Picture or a Pillow image."""
    body = "".join(_nested(picture, x, y, f"p{index}-")
                   for index, (picture, x, y) in enumerate(placed) if isinstance(picture, Picture))
    document = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    canvas = Image.open(io.BytesIO(png)).convert("RGBA")
    for picture, x, y in placed:
        if not isinstance(picture, Picture):
            canvas.paste(picture, (x, y))
    return canvas


def render(picture):
    return _compose(picture.width, picture.height, [(picture, 0, 0)])


def _save(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    opaque = image.getextrema()[3][0] == 255
    (image.convert("RGB") if opaque or path.suffix == ".jpg" else image).save(path, quality=92)


def _pack(pictures, path):
    """Writes the pictures on shelves, tallest first, and answers each one's [x, y, width, height]."""
    limit = max(SHEET_WIDTH, *(picture.width for picture in pictures.values()))
    boxes, x, y, bottom = {}, 0, 0, 0
    for name, picture in sorted(pictures.items(), key=lambda item: -item[1].height):
        if x + picture.width > limit:
            x, y = 0, bottom + GUTTER
        boxes[name] = [x, y, picture.width, picture.height]
        x += picture.width + GUTTER
        bottom = max(bottom, y + picture.height)
    right = max(box[0] + box[2] for box in boxes.values())
    _save(_compose(right, bottom, [(pictures[name], *box[:2]) for name, box in boxes.items()]), path)
    return boxes


def write_picture(path, picture):
    _save(render(picture), path)


def write_sheet(path, frames):
    """A frame sheet: the property list at `path` and its picture beside it. `frames` maps names to pictures."""
    picture = path.with_suffix(".png")
    boxes = _pack(frames, picture)
    path.write_bytes(plistlib.dumps({"picture": picture.name, "frames": boxes}))


def write_bitmap_font(path, glyphs, overlap=0):
    """`glyphs` maps characters to pictures of one height; neighbours overlap by so many pixels."""
    picture = path.with_suffix(".png")
    boxes = {character: [*box, box[2] - overlap] for character, box in _pack(glyphs, picture).items()}
    line_height = max(glyph.height for glyph in glyphs.values())
    path.write_text(json.dumps({"picture": picture.name, "lineHeight": line_height, "glyphs": boxes}))


def write_strip(path, cells):
    """A character map: pictures of one size in a row."""
    width, height = cells[0].width, cells[0].height
    _save(_compose(width * len(cells), height, [(cell, index * width, 0) for index, cell in enumerate(cells)]), path)
