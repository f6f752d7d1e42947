"""Finds a colour on the screen of an Xvfb server started with -fbdir, which keeps its
frame buffer in a file (XWD format) that always shows what is on the screen.

    python3 xvfb_screen.py SCREENFILE RRGGBB X Y WIDTH HEIGHT [SIZE]

prints "X Y", the top left corner of the first SIZE x SIZE square (default 1) of that
colour inside the rectangle, searching row by row from the top; exits 1 when there is
none. The end-to-end tests aim their clicks with it: a link or an image map area is
found where the program drew it, whatever the installed fonts make of the page."""
import struct
import sys


def read_screen(path):
    """Returns (width, height, px) where px(x, y) is the pixel's colour as 'rrggbb'."""
    data = open(path, 'rb').read()
    fields = struct.unpack('>25I', data[:100])
    header_size, version, _, _, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, ncolors = fields[14:17], fields[19]
    if version != 7 or bits_per_pixel != 32:
        raise ValueError('unexpected screen format')
    start = header_size + 12 * ncolors
    order = '<I' if byte_order == 0 else '>I'
    shifts = [(m & -m).bit_length() - 1 for m in masks]

    def px(x, y):
        (v,) = struct.unpack_from(order, data, start + y * bytes_per_line + 4 * x)
        return '%02x%02x%02x' % tuple((v & m) >> s for m, s in zip(masks, shifts))

    return width, height, px


def find(path, colour, left, top, width, height, size=1):
    screen_w, screen_h, px = read_screen(path)
    colour = colour.lower()
    right, bottom = min(left + width, screen_w), min(top + height, screen_h)
    for y in range(max(top, 0), bottom - size + 1):
        for x in range(max(left, 0), right - size + 1):
            if px(x, y) == colour and all(px(x + i, y + j) == colour
                                          for j in range(size) for i in range(size)):
                return x, y
    return None


if __name__ == '__main__':
    args = sys.argv[1:]
    if len(args) not in (6, 7):
        sys.exit(__doc__)
    numbers = [int(a) for a in args[2:]]
    found = find(args[0], args[1], *numbers)
    if found is None:
        sys.exit(1)
    print('%d %d' % found)
