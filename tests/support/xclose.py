#!/usr/bin/env python3
# xclose.py WINDOW: asks the X window WINDOW (an id) to close as a taskbar or a window manager
# does: the client message WM_PROTOCOLS carrying WM_DELETE_WINDOW, sent to the window itself.
# Under Xvfb without a window manager nothing else sends it; Wine turns it into the window's
# WM_SYSCOMMAND SC_CLOSE. Through libX11 with ctypes, as xgrab.py.
import ctypes
import sys
from ctypes import POINTER, byref, c_char_p, c_int, c_long, c_ulong, c_void_p

CLIENT_MESSAGE = 33
NO_EVENT_MASK = 0


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int), ("display", c_void_p),
                ("window", c_ulong), ("message_type", c_ulong), ("format", c_int), ("l", c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", c_int), ("xclient", XClientMessageEvent), ("pad", c_long * 24)]


def main(which):
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = c_void_p
    x.XOpenDisplay.argtypes = [c_char_p]
    x.XInternAtom.restype = c_ulong
    x.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
    x.XSendEvent.argtypes = [c_void_p, c_ulong, c_int, c_long, POINTER(XEvent)]
    x.XFlush.argtypes = [c_void_p]
    x.XCloseDisplay.argtypes = [c_void_p]
    dpy = x.XOpenDisplay(None)
    if not dpy:
        return 1
    window = int(which, 0)
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = x.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.l[0] = x.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    event.xclient.l[1] = 0  # CurrentTime
    sent = x.XSendEvent(dpy, window, 0, NO_EVENT_MASK, byref(event))
    x.XFlush(dpy)
    x.XCloseDisplay(dpy)
    return 0 if sent else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
