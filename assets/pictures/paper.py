"""The sheet of paper that pop-ups tile their frames from."""
from tools import look
from tools.picture import Picture

WIDTH, HALF_WIDTH, HEIGHT = 145, 73, 56
PAPER, RULE, BORDER = look.PARCHMENT_LIGHT, "#d3b173", 5


def sheet(x, y, width, height):
    return (look.rect(x + BORDER / 2, y + BORDER / 2, width - BORDER, height - BORDER, 20, PAPER, look.WOOD, BORDER)
            + look.rect(x + 10.5, y + 10.5, width - 21, height - 21, 12, stroke=RULE, stroke_width=1))


def segment(column, row, width=WIDTH):
    """One cell of a sheet that is three cells wide and three high."""
    return Picture(width, HEIGHT, sheet(-column * width, -row * HEIGHT, 3 * width, 3 * HEIGHT))
