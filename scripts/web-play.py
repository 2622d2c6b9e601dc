#!/usr/bin/env python3
"""Opens the browser build in headless Chromium and waits for the game's result line on the page's console.

web-play.py URL [--screenshot PNG] [--timeout S] [--visits N]: exits 0 when every result line says "won", 1
when one says otherwise or none comes in time. With --visits the page is opened again in the same browser
profile, each visit after the save of the one before has been stored: each must play a later level than the
last, which it can only know from the save kept in the browser. --levels 0 only waits --timeout seconds. Talks to Chromium over its DevTools protocol with the standard library only:
the one WebSocket it needs is written out below.
"""
import argparse
import base64
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

RESULT = re.compile(r"^(level|daily) \d+: (won|lost|given up)")


class DevTools:
    """One WebSocket connection to a page's DevTools endpoint: text frames out (masked), frames in."""

    def __init__(self, url):
        host, port, path = re.match(r"ws://([^:/]+):(\d+)(/.*)", url).groups()
        self.sock = socket.create_connection((host, int(port)))
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        reply = b""
        while b"\r\n\r\n" not in reply:
            reply += self.sock.recv(1)
        if b" 101 " not in reply.split(b"\r\n")[0]:
            raise RuntimeError("DevTools refused the connection: " + reply.decode(errors="replace"))
        self.next_id = 0

    def _exactly(self, n):
        data = b""
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise RuntimeError("DevTools closed the connection")
            data += chunk
        return data

    def send(self, method, **params):
        self.next_id += 1
        payload = json.dumps({"id": self.next_id, "method": method, "params": params}).encode()
        header = bytes([0x81])
        n = len(payload)
        if n < 126:
            header += bytes([0x80 | n])
        elif n < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", n)
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", n)
        mask = os.urandom(4)
        self.sock.sendall(header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload)))
        return self.next_id

    def receive(self, timeout):
        """The next message as a dict, or None when nothing came within timeout seconds."""
        self.sock.settimeout(timeout)
        try:
            message = b""
            while True:
                first, second = self._exactly(2)
                n = second & 0x7F
                if n == 126:
                    n = struct.unpack(">H", self._exactly(2))[0]
                elif n == 127:
                    n = struct.unpack(">Q", self._exactly(8))[0]
                self.sock.settimeout(None)  # the rest of a started frame always follows
                message += self._exactly(n)
                if first & 0x80:
                    break
            return json.loads(message)
        except socket.timeout:
            return None

    def call(self, method, timeout=30, **params):
        """Sends and waits for the answer; events that come meanwhile are dropped."""
        wanted = self.send(method, **params)
        end = time.time() + timeout
        while time.time() < end:
            message = self.receive(max(0.1, end - time.time()))
            if message and message.get("id") == wanted:
                return message.get("result", {})
        raise RuntimeError(method + " had no answer")


def console_text(event):
    return " ".join(str(a.get("value", a.get("description", ""))) for a in event["params"]["args"])


def watch(tools, options):
    """The result lines of one visit, as the page prints them, until --levels came or --timeout passed."""
    results = []
    end = time.time() + options.timeout
    while time.time() < end and (options.levels == 0 or len(results) < options.levels):
        event = tools.receive(max(0.1, end - time.time()))
        if not event:
            continue
        method = event.get("method")
        if method == "Runtime.consoleAPICalled":
            text = console_text(event)
            if options.console:
                print("console: " + text)
            if RESULT.match(text):
                print("web-play: " + text)
                results.append(text)
        elif method == "Runtime.exceptionThrown":
            details = event["params"]["exceptionDetails"]
            print("web-play: page error: " + details.get("exception", {}).get("description", details["text"]))
    return results


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("url")
    parser.add_argument("--screenshot", help="a PNG of the page when the result comes")
    parser.add_argument("--timeout", type=float, default=240)
    parser.add_argument("--levels", type=int, default=1, help="result lines to wait for")
    parser.add_argument("--console", action="store_true", help="print every line of the page's console")
    parser.add_argument("--visits", type=int, default=1, help="times the page is opened")
    parser.add_argument("--viewport", default="540x960", help="the page's size, WIDTHxHEIGHT")
    options = parser.parse_args()

    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if not browser:
        sys.exit("web-play: no chromium on the PATH")
    profile = tempfile.mkdtemp(prefix="tritile-chromium-")
    # A fresh profile: no save from an earlier run. SwiftShader stands in for the GPU a server lacks.
    command = [browser, "--headless", "--remote-debugging-port=0", f"--user-data-dir={profile}",
               "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required",
               "--no-first-run", "--window-size=540,960", "about:blank"]
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root
    chrome = subprocess.Popen(command, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    try:
        port = None
        for line in chrome.stderr:
            found = re.search(r"DevTools listening on ws://[^:]+:(\d+)/", line)
            if found:
                port = found.group(1)
                break
        if not port:
            sys.exit("web-play: chromium did not start its DevTools")
        # Chromium keeps writing to stderr; a full pipe would stop it.
        threading.Thread(target=lambda: [None for _ in chrome.stderr], daemon=True).start()
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as reply:
            pages = [t for t in json.load(reply) if t["type"] == "page"]
        tools = DevTools(pages[0]["webSocketDebuggerUrl"])
        tools.call("Runtime.enable")
        tools.call("Page.enable")
        # The page's size, not the window's, which loses some to the browser's own frame.
        width, height = (int(n) for n in options.viewport.split("x"))
        tools.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                   mobile=False)

        results = []
        for visit in range(options.visits):
            if visit > 0:
                time.sleep(5)  # the page stores the save every few seconds
            tools.send("Page.navigate", url=options.url)
            results.append(watch(tools, options))
            if options.levels == 0:
                break
        if options.screenshot:
            shot = tools.call("Page.captureScreenshot", format="png")
            with open(options.screenshot, "wb") as out:
                out.write(base64.b64decode(shot["data"]))
            print("web-play: the page is pictured in " + options.screenshot)
        if options.levels == 0:
            return 0
        lines = [line for visit in results for line in visit]
        if any(len(visit) < options.levels for visit in results):
            print(f"web-play: fewer than {options.levels} results in {options.timeout:.0f} s on a visit")
            return 1
        if not all(": won" in line for line in lines):
            print("web-play: a level was not won")
            return 1
        numbers = [int(re.search(r" (\d+):", visit[0]).group(1)) for visit in results]
        if any(later <= earlier for earlier, later in zip(numbers, numbers[1:])):
            print("web-play: a visit did not go on from the save of the one before: levels " + str(numbers))
            return 1
        return 0
    finally:
        chrome.terminate()
        try:
            chrome.wait(10)
        except subprocess.TimeoutExpired:
            chrome.kill()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
