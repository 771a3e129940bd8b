#!/usr/bin/env python3
"""Real pointer input for a headless mutter, which has no input devices of
its own: mutter's remote desktop service on the session bus
(org.gnome.Mutter.RemoteDesktop) adds a virtual pointer, whose events go
through the compositor as a player's mouse would. Where the pointer
stands on the game's window is read from the game's own WAYLAND_DEBUG log:
its wl_pointer enter and motion events, in the surface's coordinates.

  mutter_input.py GAME_LOG COMMAND...   the commands run in turn:
    title-bar        move onto the title bar that the toolkit draws for the
                     game, 15 px below the window's top, in the middle
    title-bar-end N  the same, N px left of the window's right edge
    click            press and release the left button
    double-click     two clicks, 0.1 s apart
"""
import re
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

# libwayland writes "interface@id" up to 1.22, "interface#id" from 1.23.
NUMBER = r"(-?[0-9.]+)"
TOPLEVEL_SURFACE = re.compile(r"get_xdg_surface\(new id xdg_surface[@#]\d+, wl_surface[@#](\d+)\)")
ENTER = re.compile(rf"wl_pointer[@#]\d+\.enter\(\d+, wl_surface[@#](\d+), {NUMBER}, {NUMBER}\)")
MOTION = re.compile(rf"wl_pointer[@#]\d+\.motion\(\d+, {NUMBER}, {NUMBER}\)")
LEAVE = re.compile(r"wl_pointer[@#]\d+\.leave\(")
WINDOW_GEOMETRY = re.compile(r"-> xdg_surface[@#]\d+\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\)")

BUTTON_LEFT = 0x110  # BTN_LEFT of linux/input-event-codes.h
SERVICE = "org.gnome.Mutter.RemoteDesktop"


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


class GameLog:
    def __init__(self, path):
        self.path = path

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return log.read().splitlines()

    def line_count(self):
        return len(self.lines())

    def pointer(self, after_line):
        """Where the pointer last stood on the game's window, after the
        given line of the log; None where it did not, or left it."""
        lines = self.lines()
        surfaces = {match.group(1) for line in lines for match in [TOPLEVEL_SURFACE.search(line)] if match}
        place = None
        for line in lines[after_line:]:
            if match := ENTER.search(line):
                place = (float(match.group(2)), float(match.group(3))) if match.group(1) in surfaces else None
            elif match := MOTION.search(line):
                place = (float(match.group(1)), float(match.group(2)))
            elif LEAVE.search(line):
                place = None
        return place

    def window_geometry(self):
        geometries = [match.groups() for line in self.lines() for match in [WINDOW_GEOMETRY.search(line)] if match]
        if not geometries:
            fail("the game set no window geometry")
        return tuple(int(value) for value in geometries[-1])


class RemoteDesktop:
    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.session = self.call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
                                 "CreateSession").unpack()[0]
        self.session_call("Start")

    def call(self, path, interface, method, arguments=None):
        return self.bus.call_sync(SERVICE, path, interface, method, arguments, None,
                                  Gio.DBusCallFlags.NONE, -1, None)

    def session_call(self, method, signature=None, *values):
        arguments = GLib.Variant(signature, values) if signature else None
        self.call(self.session, "org.gnome.Mutter.RemoteDesktop.Session", method, arguments)

    def move_by(self, dx, dy):
        self.session_call("NotifyPointerMotionRelative", "(dd)", float(dx), float(dy))

    def button(self, pressed):
        self.session_call("NotifyPointerButton", "(ib)", BUTTON_LEFT, pressed)

    def stop(self):
        self.session_call("Stop")


def move_by(desktop, log, dx, dy, arrived, seconds):
    """Moves the pointer; returns its place on the window once the game has
    heard of the move and arrived(place) holds, or None."""
    after_line = log.line_count()
    desktop.move_by(dx, dy)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        place = log.pointer(after_line)
        if place is not None and arrived(place):
            return place
        time.sleep(0.02)
    return None


def move_onto(desktop, log, target):
    """Moves the pointer to the target place on the game's window. Where it
    stands is learnt afresh: a pointer device of the last run may have left
    it anywhere."""
    # Into the screen's top-left corner, then across it until the pointer
    # lies on the window (larger than these steps).
    anywhere = lambda place: True  # noqa: E731
    steps = ((x, y) for y in range(100, 1100, 200) for x in range(100, 1300, 200))
    place = move_by(desktop, log, -100000, -100000, anywhere, seconds=0.5)
    while place is None:
        step = next(steps, None)
        if step is None:
            fail("the pointer found no place on the game's window")
        place = move_by(desktop, log, step[0], step[1], anywhere, seconds=0.5)
        if place is None:
            desktop.move_by(-step[0], -step[1])
    if move_by(desktop, log, target[0] - place[0], target[1] - place[1],
               lambda place: place == target, seconds=5) is None:
        fail(f"the pointer does not stand at {target} on the window")
    print(f"pointer at {target[0]:g}, {target[1]:g} on the game's window")


def click(desktop):
    desktop.button(True)
    desktop.button(False)


def main(arguments):
    if len(arguments) < 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    log = GameLog(arguments[0])
    commands = arguments[1:]
    desktop = RemoteDesktop()
    while commands:
        command = commands.pop(0)
        if command in ("title-bar", "title-bar-end"):
            # The window geometry leaves out the shadows that a title bar
            # may draw around the window.
            x, y, width, _ = log.window_geometry()
            from_left = width // 2 if command == "title-bar" else width - int(commands.pop(0))
            move_onto(desktop, log, (float(x + from_left), float(y + 15)))
        elif command == "click":
            click(desktop)
        elif command == "double-click":
            click(desktop)
            time.sleep(0.1)
            click(desktop)
        else:
            print(__doc__, file=sys.stderr)
            sys.exit(2)
    desktop.stop()


if __name__ == "__main__":
    main(sys.argv[1:])
