#!/usr/bin/python3
"""Who draws the window's frame on Wayland, seen from outside the running program.

Where the compositor draws the frames (sway), the window and its error box have the compositor's
frame and the program maps none of Qt's EGL integration, Mesa or LLVM; what the user sets about
Qt's frames and buffers holds. Where it draws none (weston), Qt loads its EGL integration and draws
the frame itself. The error box is reached with real keys (wtype, through sway's virtual
keyboard); what the program asks of the compositor is read from libwayland's own log.

    compositor_frames_test.py sway|weston PROGRAM   (on a compositor: on_sway.sh, on_weston.sh)
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

COMPOSITOR, PROGRAM = sys.argv[1], sys.argv[2]
TIMEOUT = 20  # seconds for the window to show; it normally takes a fraction of one
QT_EGL_INTEGRATION = "libqt-plugin-wayland-egl.so"
OPENGL_DRIVER = re.compile(r"libLLVM|/dri/|libEGL_mesa|libgallium")


def wait_for(condition, what):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class Program:
    """The program started with `settings` added to a clean environment, logging its requests."""

    def __init__(self, settings):
        env = {name: value for name, value in os.environ.items()
               if not name.startswith("QT_WAYLAND_") and name != "DISPLAY"}
        if COMPOSITOR == "sway":
            env.pop("QT_QPA_PLATFORM", None)  # Qt picks Wayland by itself, as on a desktop
        env.update(settings, WAYLAND_DEBUG="client")
        self.log = tempfile.NamedTemporaryFile(mode="w+", prefix="wayland-", suffix=".log")
        self.process = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL,
                                        stderr=self.log)
        # The first buffer of the main window: its frame, if Qt draws one, is in it.
        wait_for(lambda: self.process.poll() is not None or "attach(" in self.requests(),
                 "the window's first buffer")
        assert self.process.poll() is None, f"the program ended with {self.process.returncode}"

    def requests(self):
        with open(self.log.name, encoding="utf-8", errors="replace") as log:
            return log.read()

    def mappings(self):
        with open(f"/proc/{self.process.pid}/maps", encoding="utf-8") as maps:
            return maps.read()

    def close(self):
        self.process.terminate()
        self.process.wait(TIMEOUT)
        self.log.close()


def sway_windows(pid):
    """The windows of process `pid` in sway's tree."""
    tree = json.loads(subprocess.run(["swaymsg", "-t", "get_tree"], check=True,
                                     capture_output=True, text=True).stdout)
    found = []

    def walk(node):
        if node.get("pid") == pid:
            found.append(node)
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            walk(child)

    walk(tree)
    return found


def settled_sway_window(pid, title):
    """The window titled `title` of process `pid` in sway's tree once sway has given it its border,
    which comes a moment after the window shows there; else as it stands at the time limit."""
    deadline = time.monotonic() + TIMEOUT
    window = None
    while time.monotonic() < deadline:
        window = next((w for w in sway_windows(pid) if w["name"] == title), window)
        if window and window["border"] != "none":
            break
        time.sleep(0.05)
    return window


class CompositorFrames(unittest.TestCase):
    def start(self, settings=None):
        program = Program(settings or {})
        self.addCleanup(program.close)
        return program

    @unittest.skipUnless(COMPOSITOR == "sway", "the compositor draws no frames")
    def test_compositor_frames_the_window_and_no_opengl_is_loaded(self):
        program = self.start()
        mappings = program.mappings()
        self.assertNotIn(QT_EGL_INTEGRATION, mappings)
        self.assertIsNone(OPENGL_DRIVER.search(mappings), "an OpenGL driver is mapped")
        # Qt asks the compositor to choose and is answered: the compositor draws the frame.
        self.assertRegex(program.requests(), r"zxdg_toplevel_decoration_v1@\d+\.configure\(2\)")
        window = settled_sway_window(program.process.pid, "Form1")
        self.assertIsNotNone(window, "the window is not in sway's tree")
        self.assertEqual(window["border"], "normal")  # sway's title bar and border
        self.assertEqual(window["name"], "Form1")
        self.assertEqual(window["app_id"], "io.github.arrays.Arrays")

    @unittest.skipUnless(COMPOSITOR == "sway", "the compositor draws no frames")
    def test_error_box_has_the_compositors_frame_and_the_window_for_its_parent(self):
        program = self.start()
        self.assertIsNotNone(settled_sway_window(program.process.pid, "Form1"))
        # A letter in the first cell, then the button (F6 twice), pressed.
        subprocess.run(["wtype", "x", "-k", "F6", "-k", "F6", "-k", "Return"], check=True)
        box = settled_sway_window(program.process.pid, "arrays")
        self.assertIsNotNone(box, "the error box is not in sway's tree")
        self.assertEqual((box["border"], box["type"], box["app_id"]),
                         ("normal", "floating_con", "io.github.arrays.Arrays"))
        toplevels = re.findall(r"get_toplevel\(new id xdg_toplevel@(\d+)\)", program.requests())
        self.assertEqual(len(toplevels), 2)
        self.assertIn(f"xdg_toplevel@{toplevels[1]}.set_parent(xdg_toplevel@{toplevels[0]})",
                      program.requests())
        self.assertNotIn(QT_EGL_INTEGRATION, program.mappings())

    @unittest.skipUnless(COMPOSITOR == "sway", "the compositor draws no frames")
    def test_what_the_user_sets_holds(self):
        for settings in ({"QT_WAYLAND_DISABLE_WINDOWDECORATION": "0"},
                         {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION": "wayland-egl"},
                         {"QT_WAYLAND_DECORATION": "bradient"}):
            with self.subTest(settings=settings):
                program = self.start(settings)
                self.assertIn(QT_EGL_INTEGRATION, program.mappings())

    @unittest.skipUnless(COMPOSITOR == "weston", "the compositor draws the frames")
    def test_qt_draws_the_frame_where_the_compositor_draws_none(self):
        program = self.start()
        self.assertIn(QT_EGL_INTEGRATION, program.mappings())
        self.assertNotIn("zxdg_decoration_manager_v1", program.requests())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
