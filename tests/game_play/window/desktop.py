"""A virtual display that a test looks at and works by mouse and keys, from outside the program on it."""
import os
import subprocess
import time

from PIL import ImageGrab

PATIENCE_SECONDS = 40


def wait_for(what, condition):
    """Answers the condition's first true value."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.02)
    return value


class Desktop:
    def __init__(self, width, height, screenshots):
        self._screenshots = screenshots
        read_end, write_end = os.pipe()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
             "-noreset"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as number:
            self.display = ":" + number.readline().strip()

    def close(self):
        self._server.terminate()
        self._server.wait()

    def look(self):
        return ImageGrab.grab(xdisplay=self.display)

    def save(self, name):
        self.look().save(self._screenshots / f"{name}.png")

    def click(self, point):
        self._xdotool("mousemove", *map(str, point), "sleep", "0.03", "click", "1")

    def drag(self, start, end):
        self._xdotool("mousemove", *map(str, start), "sleep", "0.03", "mousedown", "1", "sleep", "0.1",
                      "mousemove", *map(str, end), "sleep", "0.1", "mouseup", "1")

    def type(self, text):
        self._xdotool("type", "--delay", "30", text)

    def press(self, key):
        self._xdotool("key", key)

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env={**os.environ, "DISPLAY": self.display}, check=True)
