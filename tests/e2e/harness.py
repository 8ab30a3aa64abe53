"""Drives the real quadrel program on a private Xvfb display: starts it in a folder of its own,
sends real X key presses and clicks (xdotool), and reads the window back from screenshots.

Every wait is bounded; a condition that is not met in time raises TimeoutError naming it."""

import os
import random
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib

SCREEN = (1024, 768)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
WAIT = 10.0  # seconds any one condition may take
# What a sanitizer writes when it finds a fault (in the sanitizer tree; never in the others).
SANITIZER_REPORTS = (b"ERROR: AddressSanitizer", b"ERROR: LeakSanitizer", b"runtime error:")


class Picture:
    """An RGB picture: width, height and 3 bytes a pixel, rows from the top."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, bytes(data)

    @classmethod
    def from_ppm(cls, blob):
        fields, at = [], 0
        while len(fields) < 4:  # magic, width, height, maximum value
            while blob[at : at + 1].isspace():
                at += 1
            if blob[at : at + 1] == b"#":
                at = blob.index(b"\n", at)
                continue
            end = at
            while not blob[end : end + 1].isspace():
                end += 1
            fields.append(blob[at:end])
            at = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("not an 8-bit binary PPM")
        width, height = int(fields[1]), int(fields[2])
        return cls(width, height, blob[at + 1 : at + 1 + 3 * width * height])

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.data[at : at + 3])

    def crop(self, left, top, width, height):
        rows = (
            self.data[
                3 * ((top + y) * self.width + left) : 3 * ((top + y) * self.width + left + width)
            ]
            for y in range(height)
        )
        return Picture(width, height, b"".join(rows))

    def row(self, y):
        return self.data[3 * y * self.width : 3 * (y + 1) * self.width]

    def black_box(self):
        """(left, top, right, bottom) of the pure black pixels, inclusive, or None."""
        box = None
        for y in range(self.height):
            row = self.row(y)
            left = row.find(b"\0\0\0")
            while left > 0 and left % 3:  # a match must start at a pixel
                left = row.find(b"\0\0\0", left + 1)
            if left < 0:
                continue
            right = row.rfind(b"\0\0\0")
            while right % 3:
                right = row.rfind(b"\0\0\0", 0, right + 2)
            left, right = left // 3, right // 3
            box = (
                (left, y, right, y)
                if box is None
                else (min(box[0], left), box[1], max(box[2], right), y)
            )
        return box

    def differing_pixels(self, other):
        if (self.width, self.height) != (other.width, other.height):
            return self.width * self.height
        count = 0
        for y in range(self.height):
            if self.row(y) != other.row(y):
                a, b = self.row(y), other.row(y)
                count += sum(
                    1 for x in range(self.width) if a[3 * x : 3 * x + 3] != b[3 * x : 3 * x + 3]
                )
        return count

    def save_png(self, path):
        raw = b"".join(b"\0" + self.row(y) for y in range(self.height))

        def chunk(kind, body):
            return (
                struct.pack(">I", len(body))
                + kind
                + body
                + struct.pack(">I", zlib.crc32(kind + body))
            )

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(
                b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(raw))
                + chunk(b"IEND", b"")
            )


def tail(log, size=2000):
    """The end of what a log file open for writing holds."""
    log.flush()
    with open(log.name, "rb") as written:
        return written.read()[-size:].decode(errors="replace")


def wait_for(what, probe, timeout=WAIT, interval=0.05):
    """Calls probe() until it returns something true; returns that, or raises after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise TimeoutError(f"{what}: not within {timeout} s")
        time.sleep(interval)


class XServer:
    """A private Xvfb display, so that tests can run side by side. The display number is drawn at
    random from a wide range, so that servers started together seldom ask for the same one; Xvfb
    ends at once on a number that is taken, and another is drawn. Xvfb reports the number on a
    pipe (-displayfd) once it accepts clients."""

    NUMBERS = range(100, 30000)
    TRIES = 5

    def __init__(self, log_path=os.devnull):
        self.log = open(log_path, "wb")
        for _ in range(self.TRIES):
            number = random.SystemRandom().choice(self.NUMBERS)
            if self._start(number):
                break
        else:
            self.log.close()
            raise RuntimeError(f"Xvfb did not start on {self.TRIES} display numbers")

    def _start(self, number):
        """Whether Xvfb came up on display `number` (it ends at once where that one is taken)."""
        read_end, write_end = os.pipe()
        screen = f"{SCREEN[0]}x{SCREEN[1]}x24"
        self.process = subprocess.Popen(
            ["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0", screen]
            + ["-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end],
            stdout=self.log,
            stderr=self.log,
        )
        os.close(write_end)
        reported = b""
        deadline = time.monotonic() + WAIT
        while not reported.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                break
            reported += chunk
        os.close(read_end)
        self.display = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        for name in (
            "QT_SCALE_FACTOR",
            "QT_SCREEN_SCALE_FACTORS",
            "QT_AUTO_SCREEN_SCALE_FACTOR",
            "QT_STYLE_OVERRIDE",
        ):
            self.env.pop(name, None)
        # A client of our own first: the program under test should meet a display that works.
        # (-noreset: a server that regenerates when its last client leaves, as it does by
        # default, refuses a client that connects in that moment.)
        if reported.strip() == str(number).encode() and self._answers():
            return True
        self.stop()
        return False

    def _answers(self):
        try:
            self.run("xdotool", "getdisplaygeometry")
            return True
        except (subprocess.CalledProcessError, subprocess.TimeoutExpired):
            self.log.write(f"{self.display} did not answer a client\n".encode())
            return False

    def run(self, *args, check=True):
        return subprocess.run(
            args, env=self.env, capture_output=True, timeout=WAIT, check=check
        ).stdout

    def screenshot(self):
        return Picture.from_ppm(self.run("import", "-window", "root", "-depth", "8", "ppm:-"))

    def key(self, *names):
        self.run("xdotool", "key", "--delay", "30", *names)

    def click(self, x, y, times=1):
        """Left-button clicks at a screen point, 80 ms apart: two make a double click."""
        click = ["click", "--repeat", str(times), "--delay", "80", "1"]
        self.run("xdotool", "mousemove", str(x), str(y), *click)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.flush()

    def close(self):
        self.stop()
        self.log.close()


class Window:
    """The parts of the main window as found in a screenshot: the canvas is the run of rows that
    are white or black at both side edges (the menu bar above and the status bar below are
    neither); figure coordinates are canvas pixels."""

    def __init__(self, picture):
        self.picture = picture
        edges = (2, picture.width - 3)
        canvas_rows = {
            y
            for y in range(picture.height)
            if all(picture.pixel(x, y) in (WHITE, BLACK) for x in edges)
        }
        if not canvas_rows:
            raise ValueError("no canvas in the window")
        self.canvas_top = min(canvas_rows)
        self.canvas_bottom = self.canvas_top
        while self.canvas_bottom + 1 in canvas_rows:
            self.canvas_bottom += 1
        self.canvas = picture.crop(
            0, self.canvas_top, picture.width, self.canvas_bottom + 1 - self.canvas_top
        )
        self.status_bar = picture.crop(
            0, self.canvas_bottom + 1, picture.width, picture.height - self.canvas_bottom - 1
        )

    def figure_box(self):
        return self.canvas.black_box()

    def menu_titles(self, gap=8):
        """(left, right) of each title of the menu bar: runs of columns with dark pixels, split
        where at least `gap` columns hold none (wider than the space between two words)."""
        dark = [
            x
            for x in range(self.picture.width)
            if any(sum(self.picture.pixel(x, y)) < 3 * 128 for y in range(self.canvas_top))
        ]
        titles = []
        for x in dark:
            if titles and x - titles[-1][1] < gap:
                titles[-1][1] = x
            else:
                titles.append([x, x])
        return [tuple(title) for title in titles]


class Viewer:
    """The quadrel program started in a fresh working folder on a display of its own."""

    def __init__(self, binary, out_dir, name, figures=None, prepare=None):
        self.out_dir, self.name = out_dir, name
        self.folder = tempfile.mkdtemp(prefix=f"quadrel-e2e-{name}-")
        if figures:
            shutil.copytree(figures, os.path.join(self.folder, "Figures"))
        if prepare:
            prepare(self.folder)
        try:
            self.x = XServer(os.path.join(out_dir, f"{name}-xvfb.log"))
        except BaseException:
            shutil.rmtree(self.folder, ignore_errors=True)
            raise
        self.log = open(os.path.join(out_dir, f"{name}.log"), "wb")
        self.process = subprocess.Popen(
            [binary], cwd=self.folder, env=self.x.env, stdout=self.log, stderr=subprocess.STDOUT
        )
        self.shots = 0
        try:
            self.window_id = wait_for("the window Quadrel", self._find_window)
            self.x.run("xdotool", "windowfocus", "--sync", self.window_id)
            self.window = wait_for("a painted window", self._painted)
        except BaseException:
            self.close()
            raise

    def _find_window(self):
        if self.process.poll() is not None:
            server = "running" if self.x.process.poll() is None else "ended"
            raise RuntimeError(
                f"quadrel ended with status {self.process.returncode} before showing its window"
                f" (Xvfb {self.x.display} {server}):\n{tail(self.log)}\nXvfb:\n{tail(self.x.log)}"
            )
        found = self.x.run(
            "xdotool", "search", "--onlyvisible", "--name", "^Quadrel$", check=False
        ).split()
        return found[0].decode() if found else None

    def geometry(self, window_id=None):
        """(left, top, width, height) on the screen of the main window or of another one."""
        shell = self.x.run(
            "xdotool", "getwindowgeometry", "--shell", window_id or self.window_id
        ).decode()
        values = dict(line.split("=", 1) for line in shell.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def capture(self):
        left, top, width, height = self.geometry()
        return self.x.screenshot().crop(left, top, width, height)

    def _painted(self):
        """The window once it shows a canvas and stays the same for two shots in a row."""
        first = self.capture()
        time.sleep(0.1)
        second = self.capture()
        try:
            return Window(second) if first.data == second.data else None
        except ValueError:
            return None

    def settle(self, what, condition=lambda window: True, timeout=WAIT):
        """The window once it is steady and `condition` holds for it."""

        def probe():
            window = self._painted()
            return window if window and condition(window) else None

        self.window = wait_for(what, probe, timeout)
        return self.window

    def shot(self, label):
        """A screenshot of the whole screen kept as test output, and the window in it."""
        left, top, width, height = self.geometry()
        screen = self.x.screenshot()
        self.shots += 1
        screen.save_png(os.path.join(self.out_dir, f"{self.name}-{self.shots:02d}-{label}.png"))
        return Window(screen.crop(left, top, width, height))

    def to_screen(self, x, y):
        left, top, _, _ = self.geometry()
        return left + x, top + y

    def click_canvas(self, x, y, times=1):
        self.x.click(*self.to_screen(x, y + self.window.canvas_top), times)

    def click_menu_title(self, index):
        left, right = self.window.menu_titles()[index]
        self.x.click(*self.to_screen((left + right) // 2, self.window.canvas_top // 2))

    def popup(self):
        """(left, top, width, height) on the screen of the open menu, or None."""
        found = self.x.run(
            "xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), check=False
        )
        popups = [window.decode() for window in found.split() if window.decode() != self.window_id]
        return self.geometry(popups[0]) if len(popups) == 1 else None

    def menu_item(self, index, count):
        """The screen point at the middle of item `index` of the open menu of `count` items, all
        of one height."""
        left, top, width, height = wait_for("an open menu", self.popup)
        return left + width // 2, top + (2 * index + 1) * height // (2 * count)

    def click_menu_item(self, index, count):
        self.x.click(*self.menu_item(index, count))

    def hover_menu_item(self, index, count):
        self.x.run("xdotool", "mousemove", *map(str, self.menu_item(index, count)))

    def wait_exit(self, timeout=WAIT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise TimeoutError(f"quadrel did not end within {timeout} s") from None

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.x.close()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)
        with open(self.log.name, "rb") as written:
            log = written.read()
        if any(report in log for report in SANITIZER_REPORTS):
            report = log[-4000:].decode(errors="replace")
            raise AssertionError(f"a sanitizer report from quadrel:\n{report}")
