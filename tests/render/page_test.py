#!/usr/bin/env python3
"""Loads the project's page in headless Chromium and checks it as a reader would get it.

Every image must load (naturalWidth > 0), nothing may be fetched from outside the page's own
folder, and the console must stay free of errors. The page must not be wider than the window
(wide tables scroll in their own box), and the notes that the contact sheet draws under its
pictures must stand on the page, in quotes, as the reader sees them. A screenshot of the whole
page is saved.

Usage: page_test.py CHROMIUM PAGE SCREENSHOT
       page_test.py CHROMIUM --installed-from BUILD_DIR SCREENSHOT
The second form installs the build tree into a temporary prefix first and checks the page
installed in share/quadrel/docs, which must hold no file of the build system.
Chromium is driven through the DevTools protocol over a pipe (fds 3 and 4 in the child).
"""
import base64
import html
import json
import os
import re
import select
import subprocess
import sys
import tempfile
import time

TIME_LIMIT = 90  # seconds for the whole check


class Browser:
    def __init__(self, chromium, profile):
        to_child_r, self.to_child = os.pipe()
        self.from_child, from_child_w = os.pipe()

        def wire_pipes():
            os.dup2(to_child_r, 3)
            os.dup2(from_child_w, 4)

        flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--remote-debugging-pipe",
                 "--user-data-dir=" + profile, "--hide-scrollbars", "--mute-audio"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses its sandbox to root
        self.process = subprocess.Popen([chromium] + flags + ["about:blank"],
                                        preexec_fn=wire_pipes, pass_fds=(3, 4),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_child_r)
        os.close(from_child_w)
        self.deadline = time.monotonic() + TIME_LIMIT
        self.buffer = b""
        self.next_id = 0
        self.events = []

    def send(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_child, json.dumps(message).encode() + b"\0")
        return self.next_id

    def receive(self):
        while b"\0" not in self.buffer:
            left = self.deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("Chromium did not answer in time")
            ready, _, _ = select.select([self.from_child], [], [], left)
            if ready:
                chunk = os.read(self.from_child, 1 << 20)
                if not chunk:
                    raise RuntimeError("Chromium closed its pipe")
                self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=None):
        wanted = self.send(method, params, session)
        while True:
            message = self.receive()
            if message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def wait_for(self, method):
        for i, event in enumerate(self.events):
            if event.get("method") == method:
                return self.events.pop(i)
        while True:
            message = self.receive()
            if message.get("method") == method:
                return message
            self.events.append(message)

    def close(self):
        try:
            self.send("Browser.close")
            self.process.wait(timeout=10)
        except Exception:
            self.process.kill()
            self.process.wait()


def console_errors(events):
    errors = []
    for event in events:
        method, params = event.get("method"), event.get("params", {})
        if method == "Runtime.exceptionThrown":
            errors.append(params["exceptionDetails"].get("text", "exception"))
        elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            errors.append(" ".join(str(a.get("value", "")) for a in params.get("args", [])))
        elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
            errors.append(params["entry"].get("text", "") + " " + params["entry"].get("url", ""))
    return errors


def outside_requests(events, folder_url):
    urls = [e["params"]["request"]["url"] for e in events
            if e.get("method") == "Network.requestWillBeSent"]
    return [u for u in urls if not (u.startswith(folder_url) or u.startswith("data:"))]


# The text's pictures load as they come into view (loading="lazy"): each is asked for at once and
# waited for, so that every one is checked, whatever the window shows.
IMAGES = """Promise.all(Array.from(document.images).map((i) => {
    i.loading = 'eager';
    return i.complete ? null : new Promise((loaded) => {
        i.addEventListener('load', loaded, {once: true});
        i.addEventListener('error', loaded, {once: true});
    });
})).then(() => JSON.stringify(Array.from(document.images).map(
    i => ({src: i.getAttribute('src'), complete: i.complete, width: i.naturalWidth}))))"""


# The text renders as it comes into view (content-visibility: auto), and what is not rendered is
# neither in innerText nor in the page's width: every part is rendered before it is measured.
LAYOUT = """(() => {
    const all = document.createElement('style');
    all.textContent = '* { content-visibility: visible !important; }';
    document.head.appendChild(all);
    const layout = JSON.stringify({text: document.body.innerText,
        pageWidth: document.documentElement.scrollWidth, windowWidth: window.innerWidth});
    all.remove();
    return layout;
})()"""


def sheet_notes(folder):
    """The notes below the pictures of img/sheet.svg: every caption line after the two menus."""
    with open(os.path.join(folder, "img", "sheet.svg"), encoding="utf-8") as svg:
        cells = svg.read().split('<g class="cell"')[1:]
    notes = set()
    for cell in cells:
        lines = [html.unescape(t) for t in re.findall(r"<text[^>]*>([^<]*)</text>", cell)]
        notes.update(lines[2:])
    return notes


BUILD_FILES = ("CMakeFiles", "Makefile", "cmake_install.cmake", "CTestTestfile.cmake")


def main():
    chromium = sys.argv[1]
    if not os.path.exists(chromium):
        print(f"Chromium not found ({chromium}): scripts/setup-deps.sh installs it")
        return 1
    if sys.argv[2] == "--installed-from":
        build_dir, screenshot = sys.argv[3:5]
        with tempfile.TemporaryDirectory(prefix="quadrel-install-") as prefix:
            subprocess.run(["cmake", "--install", build_dir, "--prefix", prefix], check=True,
                           stdout=subprocess.DEVNULL, timeout=TIME_LIMIT)
            docs = os.path.join(prefix, "share", "quadrel", "docs")
            strays = [name for name in os.listdir(docs) if name in BUILD_FILES]
            if strays:
                print(f"build files installed with the page: {strays}")
                return 1
            return check_page(chromium, os.path.join(docs, "index.html"), screenshot)
    return check_page(chromium, sys.argv[2], sys.argv[3])


def check_page(chromium, page, screenshot):
    page_url = "file://" + os.path.abspath(page)
    folder_url = page_url.rsplit("/", 1)[0] + "/"
    with tempfile.TemporaryDirectory(prefix="quadrel-page-") as profile:
        browser = Browser(chromium, profile)
        try:
            target = browser.call("Target.createTarget", {"url": "about:blank"})["targetId"]
            session = browser.call("Target.attachToTarget",
                                   {"targetId": target, "flatten": True})["sessionId"]
            for domain in ("Page", "Runtime", "Log", "Network"):
                browser.call(domain + ".enable", session=session)
            browser.call("Emulation.setDeviceMetricsOverride",
                         {"width": 1100, "height": 900, "deviceScaleFactor": 1, "mobile": False},
                         session=session)
            browser.call("Page.navigate", {"url": page_url}, session=session)
            browser.wait_for("Page.loadEventFired")
            images = json.loads(browser.call("Runtime.evaluate",
                                             {"expression": IMAGES, "awaitPromise": True,
                                              "returnByValue": True},
                                             session=session)["result"]["value"])
            layout = json.loads(browser.call("Runtime.evaluate",
                                             {"expression": LAYOUT, "returnByValue": True},
                                             session=session)["result"]["value"])
            height = browser.call("Page.getLayoutMetrics", session=session)["cssContentSize"]
            shot = browser.call("Page.captureScreenshot",
                                {"format": "png", "captureBeyondViewport": True,
                                 "clip": {"x": 0, "y": 0, "width": 1100,
                                          "height": min(height["height"], 30000), "scale": 1}},
                                session=session)
            os.makedirs(os.path.dirname(os.path.abspath(screenshot)), exist_ok=True)
            with open(screenshot, "wb") as out:
                out.write(base64.b64decode(shot["data"]))
            events = browser.events
        finally:
            browser.close()

    faults = []
    if not images:
        faults.append("the page has no images")
    faults += [f"image did not load: {i['src']}" for i in images
               if not i["complete"] or i["width"] <= 0]
    faults += [f"console error: {e}" for e in console_errors(events)]
    faults += [f"fetched from outside the page's folder: {u}"
               for u in outside_requests(events, folder_url)]
    if layout["pageWidth"] > layout["windowWidth"]:
        faults.append(f"the page is {layout['pageWidth']} px wide in a {layout['windowWidth']} px window")
    notes = sheet_notes(os.path.dirname(os.path.abspath(page)))
    if not notes:
        faults.append("the contact sheet has no notes below its pictures")
    faults += [f"the page does not quote the sheet's note «{n}»" for n in sorted(notes)
               if f"«{n}»" not in layout["text"]]
    print(f"{len(images)} images; screenshot: {screenshot}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
