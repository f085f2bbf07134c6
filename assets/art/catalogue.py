"""Every picture the game loads, registered by the modules that draw it."""

FRAMES = []     # sheet frames: (name, width, height, sheet, draw)
PICTURES = []   # single image files (backgrounds, splash): (name, width, height, draw)


def frame(name, w, h, sheet):
    def register(draw):
        FRAMES.append((name, w, h, sheet, draw))
        return draw
    return register


def picture(name, w, h):
    def register(draw):
        PICTURES.append((name, w, h, draw))
        return draw
    return register
