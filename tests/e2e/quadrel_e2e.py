#!/usr/bin/env python3
"""End-to-end cases of quadrel: the real program on a private Xvfb display, real X key presses
and clicks, checks from screenshots. Usage: quadrel_e2e.py --quadrel BIN --reference BIN
--figures DIR --out DIR CASE. The screenshots of each case are kept in DIR."""

import argparse
import os
import random
import subprocess
import sys
import time

from harness import Picture, Viewer, wait_for

# The tesseract of Figures/ after the start-up move: its orthographic picture, as the pixel box
# (left, top, right, bottom, all inclusive) of the black lines on the canvas.
START_BOX = (250, 150, 350, 250)

# The menu bar's titles in their order, and the items of "файл".
MENU_TITLES = ("файл", "проекция на 2D", "проекция на 3D", "сценарий", "помощь")
FILE_MENU, PROJECTION_2D_MENU = MENU_TITLES.index("файл"), MENU_TITLES.index("проекция на 2D")
SCENARIO_ITEM, HELP_MENU = MENU_TITLES.index("сценарий"), MENU_TITLES.index("помощь")
FILE_ITEMS, EXIT_ITEM = 2, 1  # "загрузить", "выход"
HELP_ITEMS = 2  # "в инет", "клавиши"

# "проекция на 2D" › "косоугольные" › "свободная" by keys once the menu is open: the third item,
# into its submenu, whose first item is chosen.
CHOOSE_FREE_OBLIQUE = ("Down", "Down", "Down", "Right", "Return")
# Its picture of the tesseract about the centre (300, 200): x and y each widen by
# 50 * 0.70710678 on both sides for z of +-50.
FREE_OBLIQUE_BOX = (215, 115, 385, 285)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def near(box, expected, tolerance=1):
    return box is not None and all(abs(a - b) <= tolerance for a, b in zip(box, expected))


def grown_in(box, axis):
    """Whether the picture is wider than at start-up on both sides along `axis` only."""
    grows, stays = (0, 2) if axis == "x" else (1, 3), (1, 3) if axis == "x" else (0, 2)
    return (
        box is not None
        and all(box[i] == START_BOX[i] for i in stays)
        and box[grows[0]] < START_BOX[grows[0]]
        and box[grows[1]] > START_BOX[grows[1]]
    )


def box_changed(before):
    return lambda window: window.figure_box() != before


def start(args, name, **kwargs):
    """quadrel started and painted, its menu bar showing one title for each of MENU_TITLES."""
    viewer = Viewer(args.quadrel, args.out, name, **kwargs)
    try:
        viewer.shot("start")
        titles = viewer.window.menu_titles()
        check(len(titles) == len(MENU_TITLES), f"menu bar titles at columns {titles}")
    except BaseException:
        viewer.close()
        raise
    return viewer


def choose_free_oblique(viewer):
    viewer.click_menu_title(PROJECTION_2D_MENU)
    wait_for("the menu проекция на 2D", viewer.popup)
    viewer.x.key(*CHOOSE_FREE_OBLIQUE)
    window = viewer.settle(
        "the oblique picture", lambda w: w.figure_box() != START_BOX and not viewer.popup()
    )
    viewer.shot("free-oblique")
    return window


def case_keys(args):
    """Each key of a sequence changes the picture as its step says."""
    viewer = start(args, "keys", figures=args.figures)
    try:
        box = viewer.window.figure_box()
        check(box == START_BOX, f"start-up picture {box}, expected {START_BOX}")

        viewer.x.key(*["Right"] * 5)
        moved = (300, 150, 400, 250)
        box = viewer.settle("5 x Right", lambda w: w.figure_box() == moved, timeout=5).figure_box()
        viewer.shot("right-x5")

        viewer.x.key("Prior")  # Page Up: stretched by 1.02 about the centre (350, 200)
        box = viewer.settle("Page Up", box_changed(moved)).figure_box()
        viewer.shot("page-up")
        check(
            near(box, (299, 149, 401, 251)),
            f"after Page Up {box}, expected about (299, 149, 401, 251)",
        )

        stretched = box
        viewer.x.key("s")  # about XZ: y and q turn by 5 degrees, so the picture grows in y only
        box = viewer.settle("S", box_changed(stretched)).figure_box()
        viewer.shot("s")
        check(box[0] == stretched[0] and box[2] == stretched[2], f"S moved x: {stretched} to {box}")
        height = box[3] - box[1]
        check(108 <= height <= 112, f"after S the picture is {height} px high, expected about 110")

        before = viewer.window.canvas
        viewer.x.key("F1", "Return")  # outside the key table
        time.sleep(0.3)
        after = viewer.settle("keys outside the table").canvas
        viewer.shot("outside-table")
        check(after.data == before.data, "a key outside the table changed the picture")
    finally:
        viewer.close()


# Key presses that must act as the physical key S does with the US layout (about XZ: the
# picture grows in y), whatever the layout and the Shift and Caps Lock states; and the keypad's
# 7, which turns about YZ with Num Lock on (the picture grows in x) and is Home without it,
# unlike the 7 of the main row, which is outside the key table.
# name, X keyboard layout (None: the display's own, US), key presses, what the picture shows.
AS_S, TURNED_YZ, UNCHANGED = "as S", "turned about YZ", "unchanged"
KEY_VARIANTS = [
    ("s", None, ["s"], AS_S),
    ("shift-s", None, ["shift+s"], AS_S),
    ("caps-lock-s", None, ["Caps_Lock", "s"], AS_S),
    ("russian-s", "ru", ["Cyrillic_yeru"], AS_S),
    ("russian-shift-s", "ru", ["shift+Cyrillic_YERU"], AS_S),
    ("keypad-7-num-lock", None, ["KP_7"], TURNED_YZ),
    ("keypad-home", None, ["KP_Home"], UNCHANGED),
    ("digit-7", None, ["7"], UNCHANGED),
]


def case_key_variants(args):
    """Letters by the physical key, under the Russian layout too; the keypad by Num Lock."""
    pictures = {}
    failures = []
    for name, layout, keys, shows in KEY_VARIANTS:
        viewer = start(args, name, figures=args.figures)
        try:
            if layout:
                viewer.x.run("setxkbmap", "-layout", layout)
            viewer.x.key(*keys)
            try:
                viewer.settle(
                    name, box_changed(START_BOX), timeout=0.5 if shows == UNCHANGED else 5
                )
            except TimeoutError:
                pass  # judged below from the steady picture
            window = viewer.settle(name)
            viewer.shot("after")
        finally:
            viewer.close()
        pictures[name] = window.canvas
        box = window.figure_box()
        print(f"{name}: figure box {box}")
        if shows == AS_S and window.canvas.data != pictures["s"].data:
            failures.append(
                f"{name}: not the picture of S {pictures['s'].differing_pixels(window.canvas)} px"
            )
        if shows == AS_S and not grown_in(box, "y"):
            failures.append(f"{name}: S should widen the picture in y only, box {box}")
        if shows == TURNED_YZ and not grown_in(box, "x"):
            failures.append(f"{name}: keypad 7 should widen the picture in x only, box {box}")
        if shows == UNCHANGED and box != START_BOX:
            failures.append(f"{name}: the picture changed, box {box}")
    check(not failures, "; ".join(failures))


def case_projection_menu(args):
    """The pointer over menu items shows no prompt in the status bar. A projection chosen in the
    menu by keys changes the picture; A then turns the figure, which the orthographic picture
    cannot show but the oblique one does."""
    viewer = start(args, "projection-menu", figures=args.figures)
    try:
        status_bar = viewer.window.status_bar
        viewer.click_menu_title(HELP_MENU)
        for item in range(HELP_ITEMS):
            viewer.hover_menu_item(item, HELP_ITEMS)
            time.sleep(0.2)
            shown = viewer.shot(f"over-help-item-{item}").status_bar
            check(shown.data == status_bar.data, f"the status bar changed over help item {item}")
        viewer.x.key("Escape")
        wait_for("the help menu closed", lambda: not viewer.popup())

        box = choose_free_oblique(viewer).figure_box()
        check(
            near(box, FREE_OBLIQUE_BOX), f"oblique picture {box}, expected about {FREE_OBLIQUE_BOX}"
        )

        viewer.x.key("a")
        turned = viewer.settle("A", box_changed(box))
        viewer.shot("a")
        check(turned.figure_box() != box, "A did not turn the figure")
    finally:
        viewer.close()


def case_resize(args):
    """A larger window is painted whole, white where it grew, the figure where it was."""
    viewer = start(args, "resize", figures=args.figures)
    try:
        _, _, width, height = viewer.geometry()
        before = viewer.window.canvas
        larger = (width + 200, height + 150)
        viewer.x.run("xdotool", "windowsize", viewer.window_id, *map(str, larger))
        wait_for("the larger window", lambda: viewer.geometry()[2:] == larger)
        window = viewer.settle("the larger window painted", lambda w: w.picture.width == larger[0])
        viewer.shot("larger")
        grown = (window.canvas.width - before.width, window.canvas.height - before.height)
        check(grown == (200, 150), f"the canvas grew by {grown}, the window by (200, 150)")
        box = window.figure_box()
        check(box == START_BOX, f"after the resize the picture is {box}, expected {START_BOX}")
    finally:
        viewer.close()


def frames_differ(viewer, pause=0.3):
    first = viewer.capture()
    time.sleep(pause)
    return first.data != viewer.capture().data


def still_moving(viewer, what):
    """Waits a few seconds for two shots that differ: a picture that keeps turning shows it at
    once, but on a loaded machine (the sanitizer tree, many tests at a time) one pair of shots may
    fall where the program has not painted yet."""
    wait_for(what, lambda: frames_differ(viewer), timeout=3)


def case_scenario(args):
    """A click starts the scenario and the picture keeps turning; a second click stops it; the
    menu bar's "сценарий" starts it too, and a click stops what the menu started; a double click
    toggles it once."""
    viewer = start(args, "scenario", figures=args.figures)
    try:
        choose_free_oblique(viewer)
        check(not frames_differ(viewer), "the picture moves before the scenario is started")

        viewer.click_canvas(20, 20)
        wait_for("the scenario turning the figure", lambda: frames_differ(viewer), timeout=5)
        viewer.shot("running")
        still_moving(viewer, "the scenario still turning after the shot")

        viewer.click_canvas(20, 20)
        viewer.settle("the scenario stopped by a click", timeout=5)
        viewer.shot("stopped")
        check(not frames_differ(viewer), "the picture moves after the second click")

        viewer.click_menu_title(SCENARIO_ITEM)
        wait_for("the scenario started from the menu", lambda: frames_differ(viewer), timeout=5)
        viewer.shot("running-from-menu")
        viewer.click_canvas(20, 20)
        viewer.settle("the menu's scenario stopped by a click", timeout=5)
        check(not frames_differ(viewer), "a click did not stop the scenario started from the menu")

        viewer.click_canvas(20, 20, times=2)
        time.sleep(0.5)
        viewer.shot("after-double-click")
        still_moving(viewer, "the scenario running after a double click")
        viewer.click_canvas(20, 20)
        viewer.settle("the scenario stopped after the double click", timeout=5)
    finally:
        viewer.close()


def case_exit(args):
    """Clicking "выход" in the menu while the scenario runs ends the program with status 0."""
    viewer = start(args, "exit", figures=args.figures)
    try:
        viewer.click_canvas(20, 20)
        viewer.click_menu_title(FILE_MENU)
        wait_for("the menu файл", viewer.popup)
        viewer.shot("file-menu")
        viewer.click_menu_item(EXIT_ITEM, FILE_ITEMS)
        status = viewer.wait_exit()
        check(status == 0, f"quadrel ended with status {status}")
    finally:
        viewer.close()


# --- broken figure files at start-up -------------------------------------------------------


def garbage(seed, size):
    return random.Random(seed).randbytes(size)


def without_x(text):
    return text[: text.index(b"x")]


def long_first_field(text):
    return b"1" * 40 + text[text.index(b" ") :]


def first_digits(text, count):
    digits = [i for i, c in enumerate(text) if c in b"01"]
    return text[: digits[count - 1] + 1]


FOLDER, FIFO, UNREADABLE = "folder", "fifo", "unreadable"

# name, what the vertex file holds, what the matrix file holds (None: the shipped file; FOLDER: a
# folder of that name; FIFO: a FIFO that nothing writes to, which the window must not wait on;
# UNREADABLE: the shipped file without read permission), whether the
# figure loads. A figure that loads shows the start-up move as its last action; one that does
# not shows "не получилось загрузить". The picture is compared with the core's own rendering.
BAD_FILES = [
    ("empty-vertex-file", lambda v: b"", None, True),
    ("empty-matrix-file", None, lambda m: b"", True),
    ("garbage-vertex-file-without-x", lambda v: garbage(1, 700).replace(b"x", b""), None, True),
    ("garbage-matrix-file", None, lambda m: garbage(2, 700), True),
    ("vertex-file-without-x", without_x, None, True),
    ("1000-digits-vertex-file", lambda v: b"1234567890" * 100, None, True),
    ("1000-digits-matrix-file", None, lambda m: b"1" * 1000, True),
    ("40-character-field", long_first_field, None, True),
    ("matrix-of-100-digits", None, lambda m: first_digits(m, 100), True),
    ("folder-as-vertex-file", FOLDER, None, False),
    ("folder-as-matrix-file", None, FOLDER, False),
    ("fifo-as-vertex-file", FIFO, None, False),
    ("unreadable-vertex-file", UNREADABLE, None, False),
    ("unreadable-matrix-file", None, UNREADABLE, False),
]


def lay_out(figures, vertex_rule, matrix_rule):
    """A function that writes Figures/ into a working folder with the files a row asks for."""

    def prepare(folder):
        os.makedirs(os.path.join(folder, "Figures"))
        for name, rule in (("Figure2.txt", vertex_rule), ("Figure2m.txt", matrix_rule)):
            path = os.path.join(folder, "Figures", name)
            with open(os.path.join(figures, name), "rb") as shipped:
                text = shipped.read()
            if rule == FOLDER:
                os.makedirs(path)
                continue
            if rule == FIFO:
                os.mkfifo(path)
                continue
            with open(path, "wb") as out:
                out.write(text if rule in (None, UNREADABLE) else rule(text))
            if rule == UNREADABLE:
                os.chmod(path, 0)

    return prepare


def reference(args, viewer, name):
    """The core's rendering of the figure files in the viewer's working folder at the canvas
    size, and whether they load."""
    path = os.path.join(args.out, f"{name}-reference.ppm")
    canvas = viewer.window.canvas
    result = subprocess.run(
        [args.reference, str(canvas.width), str(canvas.height), path],
        cwd=viewer.folder,
        capture_output=True,
        timeout=30,
        check=True,
    )
    with open(path, "rb") as ppm:
        return Picture.from_ppm(ppm.read()), result.stdout.strip() == b"0"


def run_row(args, name, prepare):
    """Starts quadrel on the files, returns its steady window and the core's rendering."""
    viewer = Viewer(args.quadrel, args.out, name, prepare=prepare)
    try:
        window = viewer.shot("start")
        expected, loads = reference(args, viewer, name)
        return window, expected, loads
    finally:
        viewer.close()


def case_bad_figure_files(args):
    """The window always opens; its picture is what the loader gives, and its status bar reads as
    for good files where they load and as for missing files where they do not."""
    missing, blank, _ = run_row(args, "no-figure-files", None)
    good, square, loads = run_row(args, "good-figure-files", lay_out(args.figures, None, None))
    check(
        loads and good.figure_box() == START_BOX,
        "the shipped figure files do not show the tesseract",
    )
    check(missing.figure_box() is None, "a picture without figure files")
    check(
        missing.status_bar.data != good.status_bar.data,
        "the status bar reads alike with and without the files",
    )

    as_root = os.geteuid() == 0
    failures = []
    for name, vertex_rule, matrix_rule, should_load in BAD_FILES:
        if as_root and UNREADABLE in (vertex_rule, matrix_rule):
            print(f"{name}: skipped, running as root, which reads a file without read permission")
            continue
        window, expected, loads = run_row(
            args, name, lay_out(args.figures, vertex_rule, matrix_rule)
        )
        status = "loaded" if window.status_bar.data == good.status_bar.data else None
        status = status or (
            "не получилось загрузить" if window.status_bar.data == missing.status_bar.data else "?"
        )
        wrong = window.canvas.differing_pixels(expected)
        print(
            f"{name}: {status}, figure box {window.figure_box()}, {wrong} pixels unlike the core's"
        )
        if loads != should_load:
            failures.append(f"{name}: the core {'loads' if loads else 'rejects'} it")
        if status != ("loaded" if should_load else "не получилось загрузить"):
            failures.append(f"{name}: status bar reads {status}")
        if wrong:
            failures.append(f"{name}: {wrong} pixels differ from the core's rendering")
    check(not failures, "; ".join(failures))


CASES = {
    "keys": case_keys,
    "key-variants": case_key_variants,
    "projection-menu": case_projection_menu,
    "resize": case_resize,
    "scenario": case_scenario,
    "exit": case_exit,
    "bad-figure-files": case_bad_figure_files,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--quadrel", required=True)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--figures", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("case", choices=sorted(CASES))
    args = parser.parse_args()
    args.quadrel, args.reference = os.path.abspath(args.quadrel), os.path.abspath(args.reference)
    args.out = os.path.join(args.out, args.case)
    os.makedirs(args.out, exist_ok=True)
    CASES[args.case](args)
    print(f"{args.case}: passed")


if __name__ == "__main__":
    sys.exit(main())
