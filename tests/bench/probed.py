"""The game and the baseline as running programs, each a JVM with the probe in it."""
import os
import plistlib
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

from PIL import Image

from desktop import wait_for
from play_in_window import Game

BUILD = Path(__file__).resolve().parents[2] / "build"
PROGRAMS = BUILD / "release/tests/bench"
RESOURCES = BUILD / "assets/resources"


class Frame(NamedTuple):
    """A line of the probe. Moments are those of time.monotonic(), and 0 stands for never."""
    start: float
    end: float
    cpu: float
    process_cpu: float  # taken only in frames with pixels, 0 in the others
    idled: float
    pixels: float
    tapped: float
    sent: float


class Probed:
    def __init__(self, scratch):
        self.folder = Path(tempfile.mkdtemp(dir=scratch))
        self._trace = self.folder / "trace"
        probe = PROGRAMS / "libbench_probe.so"
        self.environment = {"LD_PRELOAD": str(probe), "JAVA_TOOL_OPTIONS": f"-agentpath:{probe}={self._trace}"}

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()

    def frames(self, since=0, until=float("inf")):
        frames = (Frame(*map(float, line.split())) for line in self._lines()[1:])
        return [frame for frame in frames if since <= frame.start < until]

    def start_up(self):
        """The seconds from the launch of the JVM to the end of the first frame that shows something: wall, processor."""
        first = wait_for("the first frame", lambda: next((frame for frame in self.frames() if frame.pixels), None))
        return first.end - float(self._lines()[0].split()[1]), first.process_cpu

    def resident_bytes(self):
        return int(self._process_file("statm").split()[1]) * os.sysconf("SC_PAGE_SIZE")

    def thread_seconds(self):
        """Processor seconds so far of each thread by its id, and its kind: "main", which runs the frames; "sound",
        SDL's; or "jvm", the JVM's own and its other Java threads."""
        process = self._lines()[0].split()[0]
        threads = {}
        for task in Path("/proc", process, "task").iterdir():
            try:
                name, used = (task / "comm").read_text().strip(), int((task / "schedstat").read_text().split()[0])
            except (FileNotFoundError, ProcessLookupError):
                continue  # a thread that has just ended
            kind = "main" if name == "java" and task.name != process else "sound" if name.startswith("SDLAudio") else "jvm"
            threads[task.name] = (kind, used / 1e9)
        return threads

    def jvm_options(self):
        return [word for word in self._process_file("cmdline").split("\0") if word.startswith("-X")]

    def _process_file(self, name):
        return Path("/proc", self._lines()[0].split()[0], name).read_text()

    def _lines(self):
        return self._trace.read_text().split("\n")[:-1] if self._trace.exists() else []


class Product(Probed):
    """A first start, with no saves."""

    def __init__(self, desktop, scratch):
        super().__init__(scratch)
        self.game = Game(desktop, self.folder, "bench", self.environment)
        self.process = self.game.process


class Baseline(Probed):
    def __init__(self, desktop, scratch, jvm_options):
        super().__init__(scratch)
        self._copy_pictures()
        environment = {**os.environ, **self.environment, "DISPLAY": desktop.display, "SDL_VIDEODRIVER": "x11"}
        with (self.folder / "log").open("w") as log:
            self.process = subprocess.Popen(
                ["java", *jvm_options, f"-Djava.library.path={PROGRAMS}", "-cp", PROGRAMS, "Baseline"],
                cwd=self.folder, env=environment, stderr=log)

    def _copy_pictures(self):
        (self.folder / "background.png").symlink_to(RESOURCES / "CommonBg.png")
        sheet = Image.open(RESOURCES / "PlayGameImages.png")
        areas = plistlib.loads((RESOURCES / "PlayGameImages.plist").read_bytes())["frames"]
        for name, frame in (("hand_card.png", "card_fg.png"), ("open_card.png", "outcard_fg.png")):
            x, y, width, height = areas[frame]
            sheet.crop((x, y, x + width, y + height)).save(self.folder / name)
