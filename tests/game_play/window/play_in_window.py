"""The real thing, from outside: the release library in a checked JVM, in a window, from login to a clean exit; then
with a damaged login layout, without the lobby's top bar, with the app package cut short, with a damaged animation, box
pictures and table pictures, with the room server lost mid-hand behind a relay, and with the proxy blinking mid-hand
and under a tap on a room.

play_in_window.py SCREENSHOT_FOLDER. It believes only the servers' journal and the pixels on the screen.
"""
import os
import re
import select
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from desktop import Desktop, wait_for

PLAY = Path(__file__).resolve().parents[3] / "tools/play.sh"
ASSETS = PLAY.parents[1] / "build/assets"
ACCOUNT, PASSWORD, SEED = "10001", "opensesame", "5"
WIDTH, HEIGHT = 1024, 640

ACCOUNT_FIELD, PASSWORD_FIELD, LOG_IN, QUIT = (500, 255), (500, 336), (400, 495), (330, 412)
GAME_CARD, FIRST_ROOM = (315, 330), (200, 330)
START, GO_ON = (435, 365), (590, 365)
DECLINE, PASS, HINT, PLAY_CARDS = (335, 365), (245, 365), (457, 365), (668, 365)
CORNER_MENU, CHAT, FIRST_PHRASE = (970, 70), (835, 115), (400, 300)
HAND_ROW = 520


def gold(r, g, b):
    return r > 200 and r > g > 90 and b < 130


def teal(r, g, b):
    return r < 110 and g > 120 and b > 120


def pale(r, g, b):
    return r > 230 and g > 210 and b > 160


def purple(r, g, b):
    return b > r > g


def felt(r, g, b):
    return r < 60 and g > r + 20 and g > b + 15


def covered(r, g, b):
    return not felt(r, g, b)


def brown(r, g, b):
    return r < 160 and g < 90 and b < 40


def runs(picture, points, matches):
    """The stretches of the line of points whose pixels match."""
    inside = [matches(*picture.getpixel(point)[:3]) for point in points]
    return sum(1 for left, right in zip([False, *inside], inside) if right and not left)


# Where the password field shows its dots, right of the lock.
PASSWORD_DOTS = [(x, PASSWORD_FIELD[1]) for x in range(330, 770)]


# What tells each screen from the others: the colours at a few points.
SCREENS = {
    "login": {LOG_IN: gold, (232, 410): pale},
    "games": {(565, 400): teal, (170, 460): pale, (512, 300): felt},
    "rooms": {(715, 200): purple, (60, 410): pale},
    "table": {START: gold, (232, 410): felt},
    "bidding": {DECLINE: teal},
    "own_turn": {PASS: covered, PLAY_CARDS: covered},
    "corner_menu": {(812, 110): teal},
    "chat": {(200, 220): pale, (652, 150): gold},
    "hand_over": {GO_ON: gold, (290, 365): gold},
    "quit_box": {QUIT: gold, (512, 320): pale},
}


class Game:
    """One start of the game, as ./run makes it."""

    def __init__(self, desktop, folder, name, variables):
        self.desktop = desktop
        self._saves = folder / "saves"
        self._journal = folder / f"{name}.journal"
        self._log = folder / f"{name}.log"
        self._seen = 0
        environment = {**os.environ, "DISPLAY": desktop.display, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy",
                       **variables}
        with self._log.open("w") as log:
            self.process = subprocess.Popen(
                [PLAY, self._saves, "--seed", SEED, "--robot-delay", "60", "--journal", self._journal],
                env=environment, stderr=log)

    def journal(self):
        return self._journal.read_text().split("\n")[:-1] if self._journal.exists() else []

    def has_seen(self, *starts):
        return any(line.startswith(starts) for line in self.journal())

    def next_event(self, pattern):
        """Waits for a journal line, later than the last one that was waited for, and answers its match."""
        def search():
            for number, line in list(enumerate(self.journal()))[self._seen:]:
                if match := re.match(pattern, line):
                    self._seen = number + 1
                    return match
        return wait_for(f"the servers to see '{pattern}'", search)

    def shows(self, screen):
        picture = self.desktop.look()
        return all(matches(*picture.getpixel(point)[:3]) for point, matches in SCREENS[screen].items())

    def await_screen(self, screen, settle=0.0):
        wait_for(f"the screen '{screen}'", lambda: self.shows(screen))
        time.sleep(settle)

    def reach(self, screen, action):
        """Repeats the action until the screen shows: while a scene slides or animates, the game drops input."""
        def attempt():
            action()
            deadline = time.monotonic() + 4
            while time.monotonic() < deadline:
                if self.shows(screen):
                    return True
                time.sleep(0.02)
        wait_for(f"the screen '{screen}'", attempt)
        time.sleep(0.8)

    def logs(self):
        files = [self._log, self._saves / "output.log", *self._saves.glob("noxhall*.log")]
        return "".join(path.read_text(errors="replace") for path in files if path.exists())

    def check_logs(self, expected=()):
        complaints = re.findall(r"^[EW]/.*|.*(?:WARNING|Warning|FATAL|Exception|\[ERROR\]).*", self.logs(), re.MULTILINE)
        assert complaints == list(expected), complaints
        assert PASSWORD not in self.logs()

    def stop(self):
        self.process.terminate()
        self.process.wait(20)


def type_login(desktop, checked=False):
    """Fills the login form and logs in; checked, it first waits for the password's dots and keeps a screenshot."""
    for field, text in ((ACCOUNT_FIELD, ACCOUNT), (PASSWORD_FIELD, PASSWORD)):
        desktop.click(field)
        time.sleep(0.3)
        desktop.type(text)
    if checked:
        # The last letter may still be on its way when the keys have been sent.
        wait_for("a dot for each letter of the password",
                 lambda: runs(desktop.look(), PASSWORD_DOTS, brown) == len(PASSWORD))
        desktop.save("1_login")
    desktop.click(LOG_IN)


def log_in(game):
    game.await_screen("login", settle=0.8)
    type_login(game.desktop, checked=True)
    game.next_event(f"login account={ACCOUNT} beans=10000")
    game.await_screen("games", settle=0.8)
    game.desktop.save("2_games")


def sit_down(game):
    desktop = game.desktop
    game.reach("rooms", lambda: desktop.click(GAME_CARD))
    desktop.save("3_rooms")
    game.reach("table", lambda: desktop.click(FIRST_ROOM))
    desktop.click(START)
    game.next_event("sit-down")
    game.next_event("deal")


def lowest_card(desktop):
    picture = desktop.look()
    return max(x for x in range(WIDTH) if pale(*picture.getpixel((x, HAND_ROW))[:3])) - 20, HAND_ROW - 60


def take_turn(game, kind):
    """Declines every bid, leads the lowest card, and follows by the hint or else passes."""
    desktop = game.desktop
    if kind not in ("lead", "follow"):
        time.sleep(0.3)  # The buttons of the bid before may still be showing.
        game.await_screen("bidding")
        desktop.save("4_bidding")
        desktop.click(DECLINE)
        return
    game.await_screen("own_turn", settle=0.05)
    if kind == "follow" and not teal(*desktop.look().getpixel(HINT)[:3]):
        desktop.click(PASS)
        return
    desktop.click(HINT if kind == "follow" else lowest_card(desktop))
    time.sleep(0.1)
    if not game.has_seen("play person"):
        desktop.save("5_play")
    desktop.click(PLAY_CARDS)


def grey(r, g, b):
    return 60 < r < 140 and max(r, g, b) - min(r, g, b) < 12


# The left seat's score, in its place for a moment after the banner, and the plate of a toast over the hand.
LEFT_SCORE = [(x, y) for x in range(130, 240) for y in range(285, 316)]
TOAST_ENDS = ((372, 490), (652, 490))


def shows_scores(picture):
    return (sum(gold(*picture.getpixel(point)[:3]) for point in LEFT_SCORE) > 300
            and not any(grey(*picture.getpixel(point)[:3]) for point in TOAST_ENDS))


def play_hand(game):
    """Answers the beans after the balance."""
    while not (event := game.next_event(r"turn person chair=\d (\w+)|balance .* beans=(\d+)"))[2]:
        started = time.monotonic()
        take_turn(game, event[1])
        game.next_event("(call|rob|double|play|pass) person")
        assert time.monotonic() - started < 12, f"the clock, not the click, answered '{event[0]}'"
    assert game.has_seen("play person")
    assert not game.has_seen("refused", "trustee person")
    wait_for("the scores of the hand, without the last turn's toast", lambda: shows_scores(game.desktop.look()))
    game.desktop.save("6_balance")
    game.await_screen("hand_over")
    return event[2]


def go_on(game):
    """The first click only cuts the balance short."""
    game.desktop.click(GO_ON)
    time.sleep(0.5)
    if game.shows("hand_over"):
        game.desktop.click(GO_ON)
    game.next_event("deal")


def chat(game):
    """While the bidding waits for the person."""
    desktop = game.desktop
    game.await_screen("bidding")
    game.reach("corner_menu", lambda: desktop.click(CORNER_MENU))
    game.reach("chat", lambda: desktop.click(CHAT))
    desktop.save("7_chat")
    desktop.click(FIRST_PHRASE)
    wait_for("the servers to see the chat", lambda: game.has_seen("chat person"))
    time.sleep(0.5)
    desktop.save("8_bubble")


def quit_by_back_key(game, *screens):
    """The back key leads through the screens given to the quit box, whose button quits."""
    desktop = game.desktop
    for screen in (*screens, "quit_box"):
        game.reach(screen, lambda: desktop.press("Escape"))
    desktop.click(QUIT)
    assert game.process.wait(20) == 0


def leave_and_quit(game):
    game.reach("rooms", lambda: game.desktop.press("Escape"))
    game.next_event("leave")
    quit_by_back_key(game, "games", "login")


def first_visit(game):
    log_in(game)
    sit_down(game)
    play_hand(game)
    go_on(game)
    chat(game)
    beans = play_hand(game)
    leave_and_quit(game)
    return beans


def second_visit(game, beans):
    """The account and its password are remembered, and the beans are as they were left."""
    game.await_screen("login", settle=0.8)
    game.desktop.click(LOG_IN)
    game.next_event(f"login account={ACCOUNT} beans={beans}$")
    game.await_screen("games")


# The login layout lacks its account field.
MISSING_FIELD = "E/engine: missing or damaged widget: Login_1.ExportJson: login_input_uin"


def damaged_assets(folder, name, damage):
    """The built assets, each file a link, but for the resource of that name, whose bytes damage makes from the built
    one's (None: the resource is missing)."""
    resources = folder / "assets/resources"
    resources.mkdir(parents=True)
    (resources.parent / "kestr.zip").symlink_to(ASSETS / "kestr.zip")
    for entry in (ASSETS / "resources").iterdir():
        if entry.name != name:
            (resources / entry.name).symlink_to(entry)
    data = damage((ASSETS / "resources" / name).read_bytes())
    if data is not None:
        (resources / name).write_bytes(data)
    return resources.parent


def cut_in_half(data):
    return data[:len(data) // 2]


def rename_account_field(data):
    """The login layout with its account field under another name."""
    assert data.count(b'"login_input_uin"') == 1
    return data.replace(b'"login_input_uin"', b'"login_input_account"')


def damaged_visit(game):
    """A new player's first start: the login screen is as without its layout and says that the files are damaged, and
    he can still quit."""
    desktop = game.desktop
    wait_for("the line that names the missing field", lambda: MISSING_FIELD in game.logs())
    wait_for("the box on the damaged files", lambda: shows_damaged_files(game))
    time.sleep(0.8)
    desktop.save("9_damaged_login")
    quit_by_back_key(game)


# The rooms screen without its top bar, whose layout is cut in the middle: the back key still leads back.
UNREADABLE_BAR = "E/engine: missing or damaged layout: CommonLayer_1.ExportJson"


def barless_visit(game):
    desktop = game.desktop
    game.await_screen("login", settle=0.8)
    type_login(desktop)
    game.await_screen("games", settle=0.8)
    game.reach("rooms", lambda: desktop.click(GAME_CARD))
    desktop.save("10_rooms_without_bar")
    quit_by_back_key(game, "games", "login")


# A package cut short: the hall cannot start, and the login says so at once.
BOX_OK = (440, 392)
DAMAGED_FILES_BOX = {BOX_OK: gold, (300, 250): pale}


def cut_package_assets(folder):
    """The built resources, as a link, beside a copy of the app package that has lost its second half."""
    assets = folder / "assets"
    assets.mkdir(parents=True)
    (assets / "resources").symlink_to(ASSETS / "resources")
    whole = (ASSETS / "kestr.zip").read_bytes()
    (assets / "kestr.zip").write_bytes(whole[:len(whole) // 2])
    return assets


def cut_package_lines(assets):
    """The package is named, and then each file that the hall needs from it, in the order in which it asks."""
    return [f"E/CFileMgr: cannot mount {assets / 'kestr.zip'}: it is no ZIP archive, or a damaged one",
            *(f"E/CFileMgr: missing or damaged file: NSDKConfig/{name}"
              for name in ("noxhall.xml", "lastestate.xml", "string.xml"))]


def shows_damaged_files(game):
    picture = game.desktop.look()
    return all(matches(*picture.getpixel(point)[:3]) for point, matches in DAMAGED_FILES_BOX.items())


def cut_package_visit(game):
    """A new player's first start: the box comes without a tap, a login reaches no server, and he can still quit."""
    desktop = game.desktop
    wait_for("the box on the damaged files", lambda: shows_damaged_files(game))
    time.sleep(0.8)
    desktop.save("11_damaged_files")
    desktop.click(BOX_OK)
    game.await_screen("login", settle=0.8)
    type_login(desktop)
    wait_for("the box again", lambda: shows_damaged_files(game))
    time.sleep(2)
    assert not game.has_seen("login"), game.journal()
    desktop.press("Escape")
    game.await_screen("login", settle=0.5)
    quit_by_back_key(game)


# Damaged pictures: a decoration holds up nothing, a box still answers, and the table says that the files are damaged.
def damaged_line(kind, name):
    return f"E/engine: missing or damaged {kind}: {name}"


def without_animation_visit(game):
    """The game tile leads to the rooms without its animation."""
    desktop = game.desktop
    log_in(game)
    game.reach("rooms", lambda: desktop.click(GAME_CARD))
    desktop.save("13_rooms_without_animation")
    quit_by_back_key(game, "games", "login")


def plain_box_visit(game):
    """The quit box, drawn without its pictures, is where it always is, and its button quits."""
    desktop = game.desktop
    game.await_screen("login", settle=0.8)
    game.reach("quit_box", lambda: desktop.press("Escape"))
    desktop.save("14_plain_box")
    desktop.click(QUIT)
    assert game.process.wait(20) == 0


def damaged_table_visit(game):
    """The table without its pictures says so once, before any hand, and the back key leads back to the quit box."""
    desktop = game.desktop
    log_in(game)
    game.reach("rooms", lambda: desktop.click(GAME_CARD))
    desktop.click(FIRST_ROOM)
    wait_for("the box on the damaged files", lambda: shows_damaged_files(game))
    time.sleep(0.8)
    desktop.save("15_damaged_table")
    desktop.click(BOX_OK)
    time.sleep(2)
    assert not shows_damaged_files(game)
    assert not game.has_seen("sit-down"), game.journal()
    quit_by_back_key(game, "rooms", "games", "login")


DAMAGED_PICTURES = ((without_animation_visit, "SelectGameAni0.ExportJson", "armature"),
                    (plain_box_visit, "MessageboxImages.png", "picture"),
                    (damaged_table_visit, "PlayGameImages.png", "picture"))


# A room server that is gone behind a relay, mid-hand. ----------------------------------------------------------------

# The game's protocol time-out T, from the game file that the hall reads at its start; the reconnect gives up within its
# limits (one and a half T for a link that is dropped at once, two T for one that stays silent).
PROTOCOL_TIMEOUT = 5
GAME_FILE = "242.xml"  # named after the game's id
LOST_BOX = {(450, 392): gold, (300, 330): pale}


class RoomRelay:
    """Stands on loopback between the game and the room server (or the server of another setting) and passes the bytes
    on, until it is told to take each link and close it at once, or to take each link and never answer. Either cuts the
    links that it passes. Mid-hand, "close_after_S" closes each link S seconds after the hand was asked back on it."""

    def __init__(self, folder, setting="room.ports"):
        self._listener = socket.create_server(("127.0.0.1", 0))
        self._server_port = folder / "room_port"
        self.edit = folder / "lead_to_relay"
        self.edit.write_text(f"#!/bin/sh\nsed -n 's/^{setting} = //p' \"$1\" > '{self._server_port}'\n"
                             f"echo '{setting} = {self._listener.getsockname()[1]}' >> \"$1\"\n")
        self.edit.chmod(0o755)
        self.mode = "pass"
        self.taken = []  # the moment of each link taken since the mode changed
        self._pairs = {}
        self._held = []
        self._asked_back = {}  # for each link of the game: its bytes, its frames so far, and when the hand was asked
        self._lock = threading.Lock()
        threading.Thread(target=self._serve, daemon=True).start()

    def change(self, mode):
        with self._lock:
            self.mode, self.taken = mode, []
            for link in self._pairs:
                link.close()
            self._pairs.clear()
            self._asked_back.clear()

    def _serve(self):
        while True:
            ready, _, _ = select.select([self._listener, *self._pairs], [], [], 0.05)
            with self._lock:
                for link in ready:
                    if link is self._listener:
                        self._take()
                    elif link in self._pairs:
                        self._pass_on(link)
                self._close_after_the_hand()

    def _take(self):
        link, _ = self._listener.accept()
        self.taken.append(time.monotonic())
        if self.mode == "hang_up":
            link.close()
        elif self.mode == "silent":
            self._held.append(link)
        else:
            server = socket.create_connection(("127.0.0.1", int(self._server_port.read_text())))
            self._pairs[link], self._pairs[server] = server, link
            self._asked_back[link] = [b"", 0, None]

    def _pass_on(self, link):
        other = self._pairs[link]
        try:
            data = link.recv(65536)
            if link in self._asked_back:
                self._count_frames(link, data)
            other.sendall(data)
        except OSError:
            data = b""
        if not data:
            self._close(link)

    # The game's link begins with its route, login, registration, entry and synchronisation; then, in a hand, it asks
    # for the hand back. Each frame begins with its whole length, 16 bits, big-endian.
    def _count_frames(self, link, data):
        watch = self._asked_back[link]
        watch[0] += data
        while len(watch[0]) >= 2 and len(watch[0]) >= (size := max(int.from_bytes(watch[0][:2], "big"), 2)):
            watch[0], watch[1] = watch[0][size:], watch[1] + 1
            if watch[1] == 6:
                watch[2] = time.monotonic()

    def _close_after_the_hand(self):
        if not self.mode.startswith("close_after_"):
            return
        after = float(self.mode.removeprefix("close_after_"))
        for link, (_, _, asked) in list(self._asked_back.items()):
            if asked is not None and time.monotonic() - asked > after and link in self._pairs:
                self._close(link)

    def _close(self, link):
        other = self._pairs.pop(link)
        del self._pairs[other]
        self._asked_back.pop(link, None)
        self._asked_back.pop(other, None)
        link.close()
        other.close()


def lost_room_visit(game, relay, mode, limit):
    """Mid-hand the room server's link goes; the table says at once that it is reconnecting, and within the limit that
    it cannot, and the game stops dialling."""
    desktop = game.desktop
    log_in(game)
    sit_down(game)
    game.next_event(r"turn person")
    relay.change(mode)
    cut = time.monotonic()
    wait_for("the box of the failed reconnection",
             lambda: all(matches(*desktop.look().getpixel(point)[:3]) for point, matches in LOST_BOX.items()))
    took = time.monotonic() - cut
    desktop.save(f"12_{mode}")
    assert took < limit, f"the box came after {took:.1f} s"
    links = len(relay.taken)
    assert links <= took + 2, f"{links} links in {took:.1f} s"
    time.sleep(2)
    assert len(relay.taken) == links, "the game dials on behind the box"
    desktop.click((450, 392))
    game.await_screen("login", settle=0.8)
    quit_by_back_key(game)


def lost_room(desktop, folder):
    for mode, limit in (("hang_up", 1.5 * PROTOCOL_TIMEOUT + 4), ("silent", 2 * PROTOCOL_TIMEOUT + 4)):
        place = folder / mode
        (place / "saves").mkdir(parents=True)
        timeout = f'<ProtocolTimeout value="{PROTOCOL_TIMEOUT * 1000}"/>'
        (place / "saves" / GAME_FILE).write_text(f'<?xml version="1.0" encoding="UTF-8"?>\n<NOX>{timeout}</NOX>\n')
        relay = RoomRelay(place)
        visit(desktop, place, lost_room_visit, relay, mode, limit, variables={"KESTR_SETTINGS_EDIT": str(relay.edit)})


# A room that gives the hand back and loses it again, and a proxy that hangs up for a moment. ------------------------

def hand_back_lost_visit(game, relay, mode, limit):
    """Each new link of the room gets the hand back and then is closed: the reconnection ends with its box within the
    limit, at about a link a second."""
    lost_room_visit(game, relay, mode, limit)
    resumed = sum(line.startswith("resume") for line in game.journal())
    assert resumed >= 3, f"the hand came back {resumed} times"


def hand_back_lost(desktop, folder):
    # Three hands got back and lost, each dialled a second or more after the last and then living as long as the
    # relay lets it. (A room that falls silent once the hand is back loses each to the heartbeat, a time-out after the
    # hand came back plus the answer's 20 s: that is left to the faults test, which runs on a clock of its own.)
    for after in (0.5, 0.9, 1.5, 3):
        mode, limit = f"close_after_{after}", 3 * (max(after, 1) + 1.5) + 4
        place = folder / mode
        (place / "saves").mkdir(parents=True)
        timeout = f'<ProtocolTimeout value="{PROTOCOL_TIMEOUT * 1000}"/>'
        (place / "saves" / GAME_FILE).write_text(f'<?xml version="1.0" encoding="UTF-8"?>\n<NOX>{timeout}</NOX>\n')
        relay = RoomRelay(place)
        visit(desktop, place, hand_back_lost_visit, relay, mode, limit,
              variables={"KESTR_SETTINGS_EDIT": str(relay.edit)})


def blinking_proxy_visit(game, relay):
    """Mid-hand, at the person's turn, the proxy hangs up on every link for a second: the hand comes back, and the
    person plays on."""
    desktop = game.desktop
    log_in(game)
    sit_down(game)
    game.next_event(r"turn person")
    relay.change("hang_up")
    cut = time.monotonic()
    time.sleep(1)
    relay.change("pass")
    game.next_event(r"resume")
    took = time.monotonic() - cut
    assert took < 8, f"the hand came back after {took:.1f} s"
    event = game.next_event(r"turn person chair=\d (\w+)")
    take_turn(game, event[1])
    game.next_event("(call|rob|double|play|pass) person")
    desktop.save("13_blinking_proxy")
    assert not all(matches(*desktop.look().getpixel(point)[:3]) for point, matches in LOST_BOX.items())
    print(f"blinking proxy: the hand back after {took:.1f} s, {len(relay.taken)} proxy links", file=sys.stderr)


def tap_in_blink_visit(game, relay):
    """On the rooms screen the proxy hangs up on every link for a second, and the person taps a room within it: the
    entry waits for the link made again and goes on to the table."""
    desktop = game.desktop
    log_in(game)
    game.reach("rooms", lambda: desktop.click(GAME_CARD))
    relay.change("hang_up")
    time.sleep(0.3)
    desktop.click(FIRST_ROOM)
    tapped = time.monotonic()
    time.sleep(0.7)
    relay.change("pass")
    game.await_screen("table")
    took = time.monotonic() - tapped
    desktop.save("14_tap_in_blink")
    assert took < 8, f"the table came {took:.1f} s after the tap"
    leave_and_quit(game)


def blinking_proxy(desktop, folder):
    for script in (blinking_proxy_visit, tap_in_blink_visit):
        place = folder / script.__name__
        (place / "saves").mkdir(parents=True)
        relay = RoomRelay(place, setting="proxy.port")
        visit(desktop, place, script, relay, variables={"KESTR_SETTINGS_EDIT": str(relay.edit)})


def visit(desktop, folder, script, *arguments, variables=None, complaints=()):
    game = Game(desktop, folder, script.__name__, {"JAVA_TOOL_OPTIONS": "-Xcheck:jni", **(variables or {})})
    try:
        result = script(game, *arguments)
        game.stop()
        game.check_logs(complaints)
        return result
    except BaseException:
        desktop.save("failure")
        game.stop()
        print(*game.journal()[-20:], game.logs()[-3000:], sep="\n")
        raise


def main(screenshots):
    shutil.rmtree(screenshots, ignore_errors=True)
    screenshots.mkdir(parents=True)
    desktop = Desktop(WIDTH, HEIGHT, screenshots)
    try:
        with tempfile.TemporaryDirectory() as folder:
            beans = visit(desktop, Path(folder), first_visit)
            visit(desktop, Path(folder), second_visit, beans)
            damaged = Path(folder) / "damaged"
            assets = damaged_assets(damaged, "Login_1.ExportJson", rename_account_field)
            visit(desktop, damaged, damaged_visit, variables={"KESTR_ASSETS": str(assets)},
                  complaints=[MISSING_FIELD])
            barless = Path(folder) / "barless"
            assets = damaged_assets(barless, "CommonLayer_1.ExportJson", cut_in_half)
            visit(desktop, barless, barless_visit, variables={"KESTR_ASSETS": str(assets)},
                  complaints=[UNREADABLE_BAR])
            cut = cut_package_assets(Path(folder) / "cut_package")
            visit(desktop, cut.parent, cut_package_visit, variables={"KESTR_ASSETS": str(cut)},
                  complaints=cut_package_lines(cut))
            for script, name, kind in DAMAGED_PICTURES:
                place = Path(folder) / script.__name__
                visit(desktop, place, script, variables={"KESTR_ASSETS": str(damaged_assets(place, name, cut_in_half))},
                      complaints=[damaged_line(kind, name)])
            lost_room(desktop, Path(folder) / "lost_room")
            blinking_proxy(desktop, Path(folder) / "blinking_proxy")
            hand_back_lost(desktop, Path(folder) / "hand_back_lost")
    finally:
        desktop.close()


if __name__ == "__main__":
    main(Path(sys.argv[1]))
