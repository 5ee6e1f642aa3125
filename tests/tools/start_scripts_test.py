"""./run, tools/play.sh and the host from outside, without a display: what they check before the window, and where the
library's output goes when the save folder's log cannot be written.

start_scripts_test.py, after the release build of the game.
"""
import os
import subprocess
import tempfile
import threading
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2]
RELEASE = SOURCES / "build/release"
NO_DISPLAY = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}


def start(*words, environment=NO_DISPLAY):
    return subprocess.run([SOURCES / words[0], *words[1:]], env=environment, capture_output=True, text=True,
                          timeout=60)


class StartScripts(unittest.TestCase):
    def test_run_answers_a_bad_seed_itself_and_before_anything_slow(self):
        for seed in ("abc", "-1", "4294967296", "", "0x10"):
            with self.subTest(seed=seed):
                started = start("run", "--seed", seed)
                self.assertEqual((started.returncode, started.stdout), (2, ""))
                self.assertEqual(started.stderr, "kestr: --seed needs a whole number from 0 to 4294967295, "
                                                 f"not '{seed}' (see ./run --help)\n")
        # A good one passes, and the display is checked next.
        for seed in ("0", "4294967295"):
            started = start("run", "--seed", seed)
            self.assertEqual((started.returncode, started.stderr),
                             (1, "kestr: no display to open the game on (DISPLAY is not set)\n"))

    def test_the_scripts_name_what_they_refuse_in_one_line(self):
        with tempfile.TemporaryDirectory() as folder:
            file = Path(folder) / "file"
            file.touch()
            locked = Path(folder) / "locked"
            locked.mkdir(mode=0o500)
            refused = [
                (("run", "--bogus"), "kestr: unknown option '--bogus' (see ./run --help)"),
                (("run", "saves"), "kestr: unknown option 'saves' (see ./run --help)"),
                (("test", "--bogus"), "kestr: unknown option '--bogus' (see ./test --help)"),
                (("run", "--save-dir", file), f"kestr: --save-dir needs a folder, and {file} is not one "
                                              "(see ./run --help)"),
                (("run", "--save-dir", file / "deeper"), f"kestr: --save-dir needs a folder, and {file} is not one "
                                                         "(see ./run --help)"),
                (("tools/play.sh", file), f"kestr: cannot make the save folder {file}"),
            ]
            if os.geteuid() != 0:  # root may write anywhere
                refused.append((("run", "--save-dir", locked / "saves"),
                                f"kestr: --save-dir needs a folder that can be written, and {locked} cannot "
                                "(see ./run --help)"))
            for words, line in refused:
                with self.subTest(words=words):
                    # Before the display is looked for, and so before anything is built.
                    started = start(*words)
                    self.assertEqual((started.returncode, started.stdout, started.stderr), (2, "", line + "\n"))
            self.assertEqual(list(locked.iterdir()), [])

    def test_run_takes_a_save_folder_whose_name_looks_like_an_option(self):
        started = start("run", "--save-dir", "-x")
        self.assertEqual((started.returncode, started.stdout, started.stderr),
                         (1, "", "kestr: no display to open the game on (DISPLAY is not set)\n"))

    def test_a_build_with_nothing_to_make_does_not_say_that_it_makes_the_assets(self):
        # As ./run builds; the first brings the assets up to date, should the tests have been started without a build.
        for _ in range(2):
            built = subprocess.run(["ninja", "-C", RELEASE, "kestr_assets"], capture_output=True, text=True,
                                   timeout=600, check=True)
        self.assertNotIn("Making pictures", built.stdout)

    def test_play_starts_the_game_when_the_log_cannot_be_written(self):
        # A pipe that nobody reads would hold the start for good.
        for kind, make in (("folder", os.mkdir), ("pipe", os.mkfifo)):
            with self.subTest(kind), tempfile.TemporaryDirectory() as folder:
                saves, temporary = Path(folder) / "saves", Path(folder) / "tmp"
                saves.mkdir()
                make(saves / "output.log")
                temporary.mkdir()
                # Should the start wait on the pipe after all, a reader lets it go on, so that the servers end with it.
                reader = threading.Timer(20, os.open, (saves / "output.log", os.O_RDONLY | os.O_NONBLOCK))
                reader.start()
                started = start("tools/play.sh", saves, environment={**NO_DISPLAY, "TMPDIR": str(temporary)})
                reader.cancel()
                lines = started.stderr.splitlines()
                logs = list(temporary.glob("kestr-output.*.log"))
                self.assertEqual(len(logs), 1, started.stderr)
                self.assertEqual(lines[0], f"kestr: cannot write {saves}/output.log; "
                                           f"the library's standard output goes to {logs[0]}")
                # The host got as far as its window.
                self.assertRegex(lines[1], "^kestr: no display")

    def test_the_host_reads_a_settings_file_with_a_byte_order_mark_and_says_why_it_refuses_a_line(self):
        with tempfile.TemporaryDirectory() as folder:
            settings = Path(folder) / "settings"
            for text, failure in (("\ufeffproxy.port = 1000\n", "^kestr: no display"),
                                  ("\ufeffproxy.port = 1000\nroom.ports = 80, 65536\n",
                                   f"^kestr: {settings}: line 2 is not a valid setting: out of range$")):
                settings.write_text(text, encoding="utf-8")
                started = subprocess.run(
                    ["java", f"-Djava.library.path={RELEASE}", "-cp", RELEASE / "host/classes",
                     "com.norvane.vistro.kestr.kestr", SOURCES / "build/assets", Path(folder) / "saves", settings],
                    env=NO_DISPLAY, capture_output=True, text=True, timeout=60)
                self.assertEqual(started.returncode, 1)
                self.assertRegex(started.stderr.strip(), failure)


if __name__ == "__main__":
    unittest.main()
