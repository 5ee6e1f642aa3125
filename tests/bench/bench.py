"""The benchmark: plays the real game beside the baseline and prints the table of docs/performance.md."""
import os
import subprocess
import tempfile
import time
from contextlib import closing
from pathlib import Path
from statistics import mean, median, quantiles

from desktop import Desktop, wait_for
from play_in_window import HEIGHT, WIDTH, covered, log_in, lowest_card, sit_down, take_turn
from probed import PROGRAMS, Baseline, Product

FRAME_SECONDS = 1 / 60
STARTS = 7
STILL_SECONDS = 15
WHOLE_REDRAWS = 7
# The lobby's settings, and the knob of their music volume: where it starts, and off at the left end.
SETTINGS, MUSIC_KNOB, MUSIC_OFF = (975, 33), (578, 152), (430, 152)
# Until his first play the landlord is offered to show his cards, which shifts the other buttons.
ROB, NO_DOUBLE, FIRST_PLAY = (630, 365), (455, 365), (885, 365)
MS, US, MIB = ("ms", 1e-3), ("µs", 1e-6), ("MiB", 2**20)


def amount(value, unit):
    name, size = unit
    return f"{value / size:.{2 if value < 10 * size else 0}f} {name}"


def print_row(*cells):
    print("|", " | ".join(cells), "|", flush=True)


def verdict(met):
    return "met" if met else "**missed**"


def report(figure, game, baseline, unit, limit):
    ratio = game / baseline
    shown = (f"{ratio:.2f}", f"{limit:g}") if limit >= 1 else (f"{ratio * 100:.2f} %", f"{limit * 100:g} %")
    print_row(figure, amount(game, unit), amount(baseline, unit), *shown, verdict(ratio <= limit))


def measure_starts(desktop, scratch):
    starts = []
    for _ in range(STARTS):
        with Product(desktop, scratch) as product:
            game_start = product.start_up()
            jvm_options = product.jvm_options()
        with Baseline(desktop, scratch, jvm_options) as baseline:
            starts.append((*game_start, *baseline.start_up()))
    wall, cpu, bare_wall, bare_cpu = map(median, zip(*starts))
    report("start to the first frame, by the clock", wall, bare_wall, MS, 2)
    report("start to the first frame, processor time", cpu, bare_cpu, MS, 2)


class Visit:
    """One visit to the table. The baseline runs all the while, so each figure has one from the same seconds."""

    def __init__(self, product, baseline):
        self.product, self.baseline, self.game = product, baseline, product.game

    def measure(self):
        log_in(self.game)
        self.measure_still_screen()
        sit_down(self.game)
        dealt = time.monotonic()
        self.become_landlord()
        self.measure_full_table()
        plays = self.play_hand()
        self.report_hand(dealt)
        self.report_taps(plays)

    def measure_still_screen(self):
        time.sleep(2)
        self.report_still_screen("a still screen")
        self.drag_music_knob(MUSIC_KNOB, MUSIC_OFF)
        self.report_still_screen("a still screen with the music off")
        self.drag_music_knob(MUSIC_OFF, MUSIC_KNOB)

    def report_still_screen(self, figure):
        """All threads, and then each kind, over the same seconds. A thread that ends meanwhile is left out."""
        since, before = time.monotonic(), self.product.thread_seconds()
        time.sleep(STILL_SECONDS)
        seconds, after = time.monotonic() - since, self.product.thread_seconds()
        assert not any(frame.pixels for frame in self.product.frames(since)), "the screen was not still"
        used = {"main": 0.0, "sound": 0.0, "jvm": 0.0}
        for thread, (kind, spent) in after.items():
            used[kind] += spent - before.get(thread, (kind, 0.0))[1]
        report(f"{figure}, against one core", sum(used.values()), seconds, MS, 0.005)
        report("… of which the main thread", used["main"], seconds, MS, 0.0015)
        for kind, threads in (("sound", "the sound thread"), ("jvm", "the JVM's own threads")):
            print_row(f"… of which {threads}", amount(used[kind], MS), amount(seconds, MS),
                      f"{used[kind] / seconds * 100:.2f} %", "", "")

    def drag_music_knob(self, start, end):
        """Opens the settings, drags the knob and closes them, then lets the screen come to rest again."""
        desktop = self.game.desktop
        desktop.click(SETTINGS)
        time.sleep(1)
        desktop.drag(start, end)
        time.sleep(0.3)
        desktop.press("Escape")
        time.sleep(2)

    def become_landlord(self):
        while self.game.next_event(r"turn person chair=\d (\w+)")[1] != "double":
            self.game.await_screen("bidding", settle=0.3)
            self.game.desktop.click(ROB)
        assert self.game.has_seen("landlord person")
        self.await_button(NO_DOUBLE)
        self.game.desktop.click(NO_DOUBLE)
        self.game.next_event("turn person .* lead")
        self.await_button(FIRST_PLAY)

    def await_button(self, point):
        wait_for(f"a button at {point}", lambda: covered(*self.game.desktop.look().getpixel(point)[:3]))
        time.sleep(0.3)

    def measure_full_table(self):
        """All 108 cards are still held. Closing the box that the back key opens has every pixel drawn again."""
        since = time.monotonic()
        time.sleep(1.5)
        self.report_memory("resident memory at the full table")
        waited = time.monotonic()
        closings = []
        for _ in range(WHOLE_REDRAWS):
            self.press_back()
            closings.append(self.press_back())
        assert not self.game.has_seen("play person"), "the player's clock ran out"
        self.report_frames("full table as it is played: what changed is redrawn", since, self.drawn(since, waited))
        whole = [frame for span in closings for frame in self.drawn(*span) if frame.pixels == WIDTH * HEIGHT]
        self.report_frames("full table, worst case: the whole screen is redrawn", waited, whole)

    def press_back(self):
        since = time.monotonic()
        self.game.desktop.press("Escape")
        time.sleep(0.2)
        return since, time.monotonic()

    def play_hand(self):
        """Answers, for each play after the first, the frame that took the turn's last tap."""
        plays = []
        self.game.desktop.click(lowest_card(self.game.desktop))
        self.game.desktop.click(FIRST_PLAY)
        while turn := self.game.next_event(r"turn person chair=\d (\w+)|balance")[1]:
            since = time.monotonic()
            take_turn(self.game, turn)
            if self.game.next_event("(play|pass) person")[1] == "play":
                plays.append((since, time.monotonic()))
        self.game.await_screen("hand_over")
        return [[frame for frame in self.product.frames(*span) if frame.tapped][-1] for span in plays]

    def report_hand(self, since):
        drawn = self.drawn(since)
        self.report_frames("a whole hand, deal to balance: every frame that draws", since, drawn, mean)
        self.report_memory("resident memory after the hand")
        frames = self.product.frames(since)
        gaps = [frame.start - before.start for before, frame in zip(frames, frames[1:]) if not frame.idled]
        slow = quantiles((frame.cpu for frame in drawn), n=100)[-1]
        report("the hand's 99th-percentile frame, against 1/60 s", slow, FRAME_SECONDS, MS, 1)
        report("the hand's slowest frame, against 1/60 s", max(frame.cpu for frame in drawn), FRAME_SECONDS, MS, 1)
        rate = 1 / mean(gaps)
        print_row("frames a second while anything moves", f"mean {rate:.1f}, median {1 / median(gaps):.1f}", "", "",
                  "60", verdict(round(rate) >= 60))

    def report_taps(self, plays):
        delays = [frame.sent - frame.tapped for frame in plays if frame.sent]
        print_row('taps on "play" that are on the wire in the same frame',
                  f"{len(delays)} of {len(plays)}, after {amount(median(delays or [0]), US)}", "", "", "all",
                  verdict(delays and len(delays) == len(plays)))

    def drawn(self, *span):
        return [frame for frame in self.product.frames(*span) if frame.pixels]

    def report_frames(self, figure, since, frames, average=median):
        bare = self.baseline.frames(since)
        report(figure, average(frame.cpu for frame in frames), average(frame.cpu for frame in bare), MS, 1.5)

    def report_memory(self, figure):
        report(figure, self.product.resident_bytes(), self.baseline.resident_bytes(), MIB, 2)


def measure_visit(desktop, scratch):
    with closing(Desktop(WIDTH, HEIGHT, scratch)) as other_desktop, Product(desktop, scratch) as product:
        product.start_up()
        with Baseline(other_desktop, scratch, product.jvm_options()) as baseline:
            Visit(product, baseline).measure()


def measure_routines():
    hint, *ciphers = map(str.split, subprocess.check_output(PROGRAMS / "bench_routines", text=True).splitlines())
    report("the worst hint search, against 1/60 s", float(hint[1]), FRAME_SECONDS, US, 0.01)
    for direction, size, packet, chained, _ in ciphers:
        report(f"{direction} a packet of {size} bytes, against chained TEA", float(packet), float(chained), US, 1.3)
    for direction, size, packet, _, unchained in ciphers:
        report(f"{direction} a packet of {size} bytes, against unchained TEA", float(packet), float(unchained), US, 1.3)


def main():
    print(f"On {os.cpu_count()} cores, with a load of {os.getloadavg()[0]:.1f} at the start:\n")
    print_row("figure", "game", "baseline", "ratio", "limit", "verdict")
    print_row(*["---"] * 6)
    with tempfile.TemporaryDirectory() as folder, closing(Desktop(WIDTH, HEIGHT, Path(folder))) as desktop:
        measure_starts(desktop, Path(folder))
        measure_visit(desktop, Path(folder))
    measure_routines()


if __name__ == "__main__":
    main()
