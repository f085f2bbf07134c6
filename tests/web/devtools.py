"""Headless Chromium driven through its remote debugging protocol, and the
page's automation driver over it, for the web build's tests.

    with Browser.start() as browser:
        page = browser.page()
        page.metrics(720, 1280, 2)
        page.navigate("http://127.0.0.1:8000/?automation")
        page.evaluate("1 + 1")                      # 2
        game = Driver(*page.driver_transport())     # tools/driver's client, unchanged
        page.screenshot("menu.png")

The protocol is JSON over a WebSocket; the few frames it needs (text, close,
ping) are written here, since only the standard library is at hand.
"""
import base64
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import tempfile
import time
import urllib.request

CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                  "--no-first-run", "--no-default-browser-check", "--disable-background-timer-throttling",
                  "--disable-renderer-backgrounding", "--autoplay-policy=document-user-activation-required"]


class ProtocolError(RuntimeError):
    pass


class WebSocket:
    def __init__(self, url, timeout=60):
        match = re.match(r"ws://([^/:]+):(\d+)(/.*)", url)
        if not match:
            raise ProtocolError("not a ws:// address: " + url)
        host, port, path = match.group(1), int(match.group(2)), match.group(3)
        self.sock = socket.create_connection((host, port), timeout=timeout)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise ProtocolError("the browser closed the connection during the handshake")
            head += chunk
        head, self.buffer = head.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n", 1)[0]:
            raise ProtocolError("handshake refused: " + head.decode(errors="replace"))

    def _read(self, n):
        while len(self.buffer) < n:
            chunk = self.sock.recv(1 << 20)
            if not chunk:
                raise ProtocolError("the browser closed the connection")
            self.buffer += chunk
        data, self.buffer = self.buffer[:n], self.buffer[n:]
        return data

    def send(self, text):
        payload = text.encode()
        mask = os.urandom(4)
        n = len(payload)
        if n < 126:
            head = struct.pack("!BB", 0x81, 0x80 | n)
        elif n < 1 << 16:
            head = struct.pack("!BBH", 0x81, 0x80 | 126, n)
        else:
            head = struct.pack("!BBQ", 0x81, 0x80 | 127, n)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(head + mask + masked)

    def receive(self):
        """The next text message (fragments joined; pings answered)."""
        message = b""
        while True:
            first, second = self._read(2)
            opcode, n = first & 0x0F, second & 0x7F
            if n == 126:
                n = struct.unpack("!H", self._read(2))[0]
            elif n == 127:
                n = struct.unpack("!Q", self._read(8))[0]
            payload = self._read(n)
            if opcode == 0x8:
                raise ProtocolError("the browser closed the connection")
            if opcode == 0x9:
                self.sock.sendall(struct.pack("!BB", 0x8A, 0x80 | len(payload)) + b"\0\0\0\0" + payload)
                continue
            message += payload
            if first & 0x80:
                return message.decode()

    def close(self):
        self.sock.close()


class Page:
    """One tab: commands answered in order, events kept for wait_event."""

    def __init__(self, url):
        self.ws = WebSocket(url)
        self.next_id = 0
        self.events = []

    def close(self):
        self.ws.close()

    def call(self, method, check_answer=True, **params):
        """The command's result; with check_answer=False, nothing is awaited
        (a command that ends the page, such as Page.crash)."""
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        if not check_answer:
            return {}
        while True:
            message = json.loads(self.ws.receive())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise ProtocolError(f"{method}: {message['error'].get('message')}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise ProtocolError("page script failed: " +
                                details.get("exception", {}).get("description", details.get("text", "")))
        return result["result"].get("value")

    def metrics(self, width, height, ratio):
        """The page's size in CSS pixels and its device pixel ratio."""
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                  mobile=False)

    def navigate(self, url):
        self.call("Page.enable")
        self.call("Page.navigate", url=url)

    def wait_until(self, expression, seconds, poll=0.1):
        """Polls the expression until it is true; its last value. A script
        error (the page still loading) counts as not yet."""
        deadline = time.monotonic() + seconds
        guarded = "(function () { try { return (%s); } catch (e) { return null; } })()" % expression
        while True:
            value = self.evaluate(guarded)
            if value or time.monotonic() > deadline:
                return value
            time.sleep(poll)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def tap(self, x, y):
        """A real click of the page at CSS pixels (a user gesture): the mouse
        moves there first, as a real one does (SDL takes the button's
        position from the last move)."""
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def driver_transport(self):
        """A reader and writer for tools/driver's client: each line is one
        command of the page's driver."""
        line = _DriverLine(self)
        return line, line


class _DriverLine:
    def __init__(self, page):
        self.page = page
        self.answers = []

    def write(self, line):
        answer = self.page.evaluate("JSON.stringify(Module.starloomDrive(%s))" % json.dumps(line.strip()))
        self.answers.append(answer + "\n")

    def flush(self):
        pass

    def readline(self):
        return self.answers.pop(0) if self.answers else ""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def chromium():
    return shutil.which("chromium") or shutil.which("chromium-browser")


class Browser:
    def __init__(self, process, port, profile):
        self.process, self.port, self.profile = process, port, profile
        self.pages = []
        self.own_profile = False  # a profile made here goes with the browser

    @classmethod
    def start(cls, profile=None):
        """Headless Chromium on a profile folder (a fresh one by default; the
        same folder again keeps the page's storage)."""
        own = profile is None
        profile = profile or tempfile.mkdtemp(prefix="starloom-chromium-")
        port = free_port()
        process = subprocess.Popen([chromium(), *CHROMIUM_FLAGS, f"--remote-debugging-port={port}",
                                    f"--user-data-dir={profile}", "about:blank"],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        browser = cls(process, port, profile)
        browser.own_profile = own
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            try:
                browser.targets()
                return browser
            except OSError:
                time.sleep(0.2)
        browser.close()
        raise ProtocolError("Chromium did not open its debugging port")

    def targets(self):
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list", timeout=5) as answer:
            return json.load(answer)

    def page(self, target_id=None):
        """The first tab, or the one of `target_id`."""
        tab = next(t for t in self.targets() if t["type"] == "page" and target_id in (None, t["id"]))
        page = Page(tab["webSocketDebuggerUrl"])
        self.pages.append(page)
        return page

    def close(self):
        for page in self.pages:
            page.close()
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()
