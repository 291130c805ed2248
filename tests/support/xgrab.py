#!/usr/bin/env python3
# xgrab.py WINDOW OUT: the X server's own picture of WINDOW ("root" or a window id) as an xwd
# file, read with one plain GetImage. xwd itself cannot be used for the screen: on a display
# whose windows have colormaps of their own it builds the picture from each window's contents
# in its own order, and with a compositing manager that is not what the screen shows (Wine's
# pages above the chart came out hidden). The root's GetImage is the screen as the compositing
# manager drew it; a window's is its own contents. Through libX11 with ctypes: the set-up
# installs nothing more for it.
import ctypes
import struct
import sys
from ctypes import POINTER, byref, c_int, c_uint, c_ulong, c_void_p


class XImage(ctypes.Structure):
    _fields_ = [("width", c_int), ("height", c_int), ("xoffset", c_int), ("format", c_int), ("data", c_void_p),
                ("byte_order", c_int), ("bitmap_unit", c_int), ("bitmap_bit_order", c_int), ("bitmap_pad", c_int),
                ("depth", c_int), ("bytes_per_line", c_int), ("bits_per_pixel", c_int), ("red_mask", c_ulong),
                ("green_mask", c_ulong), ("blue_mask", c_ulong)]


def main(which, out):
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = c_ulong
    x.XDefaultRootWindow.argtypes = [c_void_p]
    x.XGetGeometry.argtypes = [c_void_p, c_ulong, POINTER(c_ulong), POINTER(c_int), POINTER(c_int), POINTER(c_uint),
                               POINTER(c_uint), POINTER(c_uint), POINTER(c_uint)]
    x.XGetImage.restype = POINTER(XImage)
    x.XGetImage.argtypes = [c_void_p, c_ulong, c_int, c_int, c_uint, c_uint, c_ulong, c_int]
    dpy = x.XOpenDisplay(None)
    if not dpy:
        return 1
    window = x.XDefaultRootWindow(dpy) if which == "root" else int(which, 0)
    root, wx, wy = c_ulong(), c_int(), c_int()
    width, height, border, depth = c_uint(), c_uint(), c_uint(), c_uint()
    if not x.XGetGeometry(dpy, window, byref(root), byref(wx), byref(wy), byref(width), byref(height), byref(border),
                          byref(depth)):
        return 1
    image = x.XGetImage(dpy, window, 0, 0, width.value, height.value, 0xFFFFFFFF, 2)  # ZPixmap
    if not image:
        return 1
    im = image.contents
    header = [100, 7, 2, im.depth, im.width, im.height, im.xoffset, im.byte_order, im.bitmap_unit,
              im.bitmap_bit_order, im.bitmap_pad, im.bits_per_pixel, im.bytes_per_line, 4, im.red_mask,
              im.green_mask, im.blue_mask, 8, 0, 0, im.width, im.height, wx.value, wy.value, border.value]
    with open(out, "wb") as f:
        f.write(struct.pack(">25I", *header))
        f.write(ctypes.string_at(im.data, im.bytes_per_line * im.height))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
