"""Stores WAV data under Sounds/, in the format that the file's name asks for."""
import subprocess

ENCODERS = {
    ".ogg": lambda path: ["oggenc", "--quiet", "--serial=1", "--quality=3", "--output", path, "-"],
    ".mp3": lambda path: ["lame", "--quiet", "-b", "64", "-", path],
}


def run(command, data=None):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def write_sound(out, name, wav):
    path = out / "Sounds" / name
    path.parent.mkdir(exist_ok=True)
    if path.suffix == ".wav":
        path.write_bytes(wav)
    else:
        run(ENCODERS[path.suffix](path), wav)
