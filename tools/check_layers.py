#!/usr/bin/env python3
"""Fails on an include that goes against the layer table of docs/architecture.md."""
import re
import sys
from pathlib import Path

# A folder includes only itself and the folders before it.
LAYERS = ["common/", "platform/", "service/transport/", "service/business/", "service/engine/", "hall/api/",
          "hall/runtime/", "hall/transport/", "hall/core/", "game/", "ui/base/", "ui/popups/", "ui/table/", "ui/shell/"]

# Folders held to a list of their own.
ONLY = {
    "game/cards/": ("common/", "game/cards/"),
    "practice/": ("common/", "game/cards/", "practice/"),
}

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def allowed_folders(source):
    for folder, allowed in ONLY.items():
        if source.startswith(folder):
            return allowed
    for index, layer in enumerate(LAYERS):
        if source.startswith(layer):
            return tuple(LAYERS[:index + 1])
    return ()


def objection(source, bracket, header):
    if "SDL" in header and not source.startswith("platform/engine/"):
        return "only platform/engine sees SDL"
    if bracket == "<":
        return None
    if header.startswith("platform/engine/") and source.startswith(("hall/", "service/")):
        return "the hall and the service stack do not know the engine"
    if not header.startswith(allowed_folders(source)):
        return "not in a layer that this one may use, or not written from the repository's root"
    return None


def main(root):
    faults = 0
    for top in sorted({folder.split("/")[0] for folder in [*LAYERS, *ONLY]}):
        for path in sorted([*(root / top).rglob("*.h"), *(root / top).rglob("*.cpp")]):
            source = path.relative_to(root).as_posix()
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                include = INCLUDE.match(line)
                if include and (reason := objection(source, *include.groups())):
                    print(f"{source}:{number}: {include[2]}: {reason}")
                    faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent))
