"""Writes every SVG source, rig and stage of the menus from the drawing scripts beside it."""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import board  # noqa: E402

OUT = HERE.parent


def main():
    board.write(OUT)
    stages = ["# The menus as the game composes them, drawn at true proportion (written by draw/all.py).",
              board.stage(179, "board-lower"), board.stage(-179, "board-upper")]
    for name in ("title", "story"):
        try:
            mod = __import__(name)
        except ModuleNotFoundError:
            continue
        mod.write(OUT)
        stages += getattr(mod, "stages", lambda: [])()
    (OUT / "stage.tsv").write_text("\n".join(stages))


if __name__ == "__main__":
    main()
