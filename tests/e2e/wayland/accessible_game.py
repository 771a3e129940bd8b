#!/usr/bin/env python3
"""Plays the game through its accessible actions (AT-SPI), as a screen
reader would, for sessions without input devices: headless compositors.

  accessible_game.py --pid PID COMMAND     the game run by process PID:
    wait                  until the game's window is in the tree
    press NAME            press the button named NAME
    time-text             print the time box's text
    capture-after-set-up FILE CMD...  set up and capture the window, held
        still before the clock's first tick, into FILE with CMD FILE (a
        screenshot)
    wrong-touch           set up puzzle 1 and touch a given cell
    play-puzzle-1 COUNT   set up puzzle 1, touch a given cell, then solve
        the puzzle; COUNT is a shell command printing the bells rung so
        far, checked after each step: one for the wrong touch, none for
        the accepted placements, one more for the click that solves it.
"""
import filecmp
import os
import re
import shutil
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# "3行2列のマス（空き）"; the middle region's cells say so between row and
# column and "のマス": "3行3列、中央のエの部分のマス（空き）".
CELL_NAME = re.compile(r"^(\d)行(\d)列[^（]*のマス（([^）]*)）")
ANSWER = re.compile(r"答えは([^、。（）\s]+)")
TIME_TEXT = re.compile(r"^\s*-?\d+:\s*-?\d+:\s*-?\d+$")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def children(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


GAME_PID = None


def game_window():
    desktop = Atspi.get_desktop(0)
    for application in children(desktop):
        if application.get_process_id() != GAME_PID:
            continue
        for window in children(application):
            if "tesserin" in (window.get_name() or ""):
                return window
    return None


def wait_for_window(seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        window = game_window()
        if window is not None:
            return window
        time.sleep(0.2)
    fail("the game's window is not in the accessibility tree")


def find(window, predicate, what):
    for node in walk(window):
        if predicate(node):
            return node
    fail(f"no {what} in the game's window")


def named(window, name):
    return find(window, lambda node: node.get_name() == name, f"control named {name}")


def press(node):
    if not Atspi.Action.do_action(node, 0):
        fail(f"could not press {node.get_name()}")


def wait_until(condition, what, seconds=10):
    # A button's press action clicks it a moment later, as a real click.
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    fail(f"timed out waiting for {what}")


def group(window, name):
    return [child for child in children(named(window, name))]


def cells(window):
    """Index -> (shown colour or 空き, answer or None), from the cells' names."""
    result = {}
    for index, cell in enumerate(group(window, "盤面")):
        name = cell.get_name()
        match = CELL_NAME.match(name)
        if not match:
            fail(f"cell {index} has an unexpected name: {name}")
        answer = ANSWER.search(name)
        result[index] = (match.group(3), answer.group(1) if answer else None)
    return result


def text_of(node):
    if node.get_role() != Atspi.Role.TEXT:
        return ""
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def time_box(window):
    return find(window, lambda node: node.get_role() == Atspi.Role.TEXT and TIME_TEXT.match(text_of(node)),
                "time box")


def status_text(window):
    for node in walk(window):
        name = node.get_name() or ""
        if name.startswith("正解です") or name.startswith("お手つき"):
            if node.get_role() == Atspi.Role.LABEL:
                yield name


class Bells:
    def __init__(self, command):
        self.command = command

    def count(self):
        output = subprocess.run(["sh", "-c", self.command], capture_output=True, text=True).stdout
        return int(output.strip() or 0)

    def expect(self, expected, what):
        # The bell is sent at once; the count's reader may lag a little.
        deadline = time.monotonic() + 10
        while self.count() < expected and time.monotonic() < deadline:
            time.sleep(0.1)
        time.sleep(0.5)
        seen = self.count()
        print(f"  {what}: {seen} bell(s) so far")
        if seen != expected:
            fail(f"{what}: expected {expected} bell(s) so far, saw {seen}")


def set_up(window):
    press(named(window, "問題セット"))
    wait_until(lambda: any(shown == "空き" for shown, _ in cells(window).values()), "the set-up")


def wrong_touch(window):
    board = cells(window)
    given = next(index for index, (shown, _) in board.items() if shown != "空き")
    texts = lambda: [text_of(node) for node in walk(window) if node.get_role() == Atspi.Role.TEXT]
    ones_before = texts().count("1")
    press(group(window, "盤面")[given])
    # The wrong-touch box now reads 1, beside the puzzle number's 1.
    wait_until(lambda: texts().count("1") == ones_before + 1, "the wrong-touch count")
    print(f"wrong touch on given cell {given}")


def play_puzzle_1(count_command):
    bells = Bells(count_command)
    window = wait_for_window()
    set_up(window)
    # The answers, read from the cells while the answer layer shows them.
    press(named(window, "解答を見る"))
    board = wait_until(lambda: (lambda board: board if all(a for _, a in board.values()) else None)(cells(window)),
                       "the answers")
    press(named(window, "解答を見る"))
    wait_until(lambda: not any(a for _, a in cells(window).values()), "the answers hidden")
    empty = [index for index, (shown, _) in board.items() if shown == "空き"]
    given = [index for index, (shown, _) in board.items() if shown != "空き"]
    if not empty or not given or any(board[index][1] is None for index in empty):
        fail(f"puzzle 1 did not set up with answers shown: {board}")
    palette = {child.get_name(): child for child in group(window, "使用する色")}
    bells.expect(0, "after the set-up")

    cell_nodes = group(window, "盤面")
    press(palette[board[empty[0]][1]])
    wrong_touch(window)
    bells.expect(1, "after one wrong touch")

    for step, index in enumerate(empty):
        answer = board[index][1]
        press(palette[answer])
        press(cell_nodes[index])
        shown = CELL_NAME.match(cell_nodes[index].get_name()).group(3)
        if shown != answer:
            fail(f"cell {index} was not placed: shows {shown}, answer {answer}")
        if step == 0:
            print(f"accepted placement of {answer} in cell {index}")
            bells.expect(1, "after an accepted placement")
    print(f"solved with {len(empty)} placements")
    messages = list(status_text(window))
    if not any(message.startswith("正解です") for message in messages):
        fail(f"no solved message after the last placement: {messages}")
    bells.expect(2, "after the click that solves the puzzle")


# A set-up shows this time, and the clock's first tick comes a whole second
# after it: the set-up runs after its press was sent, so no tick can come
# before that press's time plus a second.
SET_UP_TIME = " 0: 0: 0"
TICK_SECONDS = 1.0


class HeldStill:
    """The game stopped (SIGSTOP) while it lives: it neither ticks nor
    paints, and the compositor keeps showing its last picture."""

    def __enter__(self):
        os.kill(GAME_PID, signal.SIGSTOP)
        # Stopped once its state says so; kill() only sends the signal.
        wait_until(lambda: process_state(GAME_PID) in ("T", "t"), "the game to stop")
        return self

    def __exit__(self, *_):
        os.kill(GAME_PID, signal.SIGCONT)


def process_state(pid):
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rsplit(")", 1)[1].split()[0]


def beside(file, tag):
    """FILE's sibling tagged TAG, with FILE's extension (the capture tools
    may take the format from it)."""
    root, extension = os.path.splitext(file)
    return f"{root}.{tag}{extension}"


def capture_still(command, file):
    """Runs the capture command with FILE last until two captures agree:
    the game is held still, so only the compositor may still be drawing."""
    previous = beside(file, "previous")
    for _ in range(20):
        subprocess.run(command + [file], check=True)
        if os.path.exists(previous) and filecmp.cmp(previous, file, shallow=False):
            os.remove(previous)
            return
        shutil.move(file, previous)
    fail(f"the picture in {file} did not stand still")


def capture_after_set_up(window, file, command):
    """Sets up and captures the window while the time box reads the set-up's
    time, with the game held still: however slow the capture, the clock
    cannot move on during it. The game is stopped after the time box reads
    the set-up's time and before the first tick can come, so the picture
    shows the set-up unless its paint had not yet reached the screen; a
    picture is kept once two set-ups gave the same one."""
    button = named(window, "問題セット")
    box = time_box(window)
    attempt = beside(file, "attempt")
    kept = None
    for _ in range(10):
        # The clock has left the last set-up's time, so the set-up time seen
        # next is this set-up's.
        wait_until(lambda: text_of(box) != SET_UP_TIME, "the clock to leave the set-up's time")
        pressed = time.monotonic()
        press(button)
        wait_until(lambda: text_of(box) == SET_UP_TIME, "the set-up")
        with HeldStill():
            if time.monotonic() - pressed >= TICK_SECONDS:
                print("the set-up was seen too late to be sure the clock had not moved on", file=sys.stderr)
                continue
            capture_still(command, attempt)
        if kept is not None and filecmp.cmp(kept, attempt, shallow=False):
            os.remove(attempt)
            shutil.move(kept, file)
            return
        kept = beside(file, "kept")
        shutil.move(attempt, kept)
    fail("no two set-ups gave the same picture")


def main(arguments):
    global GAME_PID
    if len(arguments) < 2 or arguments[0] != "--pid":
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    GAME_PID = int(arguments[1])
    arguments = arguments[2:]
    if arguments == ["wait"]:
        wait_for_window()
    elif len(arguments) == 2 and arguments[0] == "press":
        press(named(wait_for_window(), arguments[1]))
    elif arguments == ["time-text"]:
        print(text_of(time_box(wait_for_window())))
    elif len(arguments) >= 3 and arguments[0] == "capture-after-set-up":
        capture_after_set_up(wait_for_window(), arguments[1], arguments[2:])
    elif arguments == ["wrong-touch"]:
        window = wait_for_window()
        set_up(window)
        wrong_touch(window)
    elif len(arguments) == 2 and arguments[0] == "play-puzzle-1":
        play_puzzle_1(arguments[1])
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main(sys.argv[1:])
