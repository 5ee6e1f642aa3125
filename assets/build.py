"""Makes the resources and the app package from the sources beside this file: build.py OUTPUT_FOLDER."""
import hashlib
import importlib
import os
import shutil
import sys
import zipfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from tools.look import FONT_FILE

SOURCES = Path(__file__).resolve().parent


def files_under(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file() and "__pycache__" not in path.parts)


def is_recipe(path):
    return path.suffix == ".py" and b"\ndef build(" in path.read_bytes()


def fingerprint(paths):
    digest = hashlib.sha256()
    for path in paths:
        digest.update(str(path.relative_to(SOURCES)).encode() + path.read_bytes())
    return digest.hexdigest()[:16]


def recipe_outputs(made):
    """Maps each recipe's module to its output folder, whose name changes with anything the recipe may read."""
    outputs = {}
    for kind in ("pictures", "sounds"):
        files = files_under(SOURCES / kind)
        shared = files_under(SOURCES / "tools") + [path for path in files if not is_recipe(path)]
        for recipe in filter(is_recipe, files):
            module = ".".join(recipe.relative_to(SOURCES).with_suffix("").parts)
            outputs[module] = made / f"{module}-{fingerprint([recipe, *shared])}"
    return outputs


def run_recipe(module, output):
    partial = output.with_name(output.name + ".partial")
    shutil.rmtree(partial, ignore_errors=True)
    partial.mkdir(parents=True)
    importlib.import_module(module).build(partial)
    partial.rename(output)


def gather(folders, resources):
    shutil.rmtree(resources, ignore_errors=True)
    for folder in folders:
        for path in files_under(folder):
            target = resources / path.relative_to(folder)
            if target.exists():
                sys.exit(f"two sources make {path.relative_to(folder)}")
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(path, target)


def write_package(resources, package):
    """The hall reads entries in place, so they are stored, not compressed. It looks each name up with .png added."""
    with zipfile.ZipFile(package, "w", zipfile.ZIP_STORED) as archive:
        for path in files_under(resources):
            archive.write(path, f"assets/{path.relative_to(resources)}.png")


def main(output):
    outputs = recipe_outputs(output / "made")
    own_sources = [SOURCES / "build.py", *files_under(SOURCES / "static")]
    state = "\n".join([fingerprint(own_sources), *(folder.name for folder in outputs.values())])
    stamp = output / "stamp"
    if not (stamp.exists() and stamp.read_text() == state):
        make(output, outputs)
        stamp.write_text(state)
    write_depfile(stamp)


def write_depfile(stamp):
    """Names every source and every folder of sources (a file added to one changes its time), and renews the stamp,
    which a source touched but not changed would otherwise leave older than itself."""
    sources = [SOURCES, *(path for path in SOURCES.rglob("*") if "__pycache__" not in path.parts)]
    escaped = (str(path).replace(" ", "\\ ").replace("$", "$$") for path in sources)
    stamp.with_name(stamp.name + ".d").write_text(f"{stamp}: " + " ".join(escaped) + "\n")
    stamp.touch()


def make(output, outputs):
    for stale in set((output / "made").glob("*")) - set(outputs.values()):
        shutil.rmtree(stale)
    missing = {module: folder for module, folder in outputs.items() if not folder.exists()}
    with ProcessPoolExecutor() as pool:
        list(pool.map(run_recipe, missing.keys(), missing.values()))

    resources = output / "resources"
    gather([SOURCES / "static", *outputs.values()], resources)
    (resources / "fonts").mkdir(parents=True, exist_ok=True)
    write_package(resources, output / "kestr.zip")
    os.symlink(FONT_FILE, resources / "fonts/default.ttc")


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve())
