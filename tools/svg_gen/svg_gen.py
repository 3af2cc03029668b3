#!/usr/bin/env python3
"""Writes the program's three SVG drawings, deterministically, into the given folder
(by default resources/SVG beside this tool)."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import launch_pad  # noqa: E402
import shuttle_cutaway  # noqa: E402
import wireframe  # noqa: E402

DRAWINGS = {
    "112-launch-pad-at-dusk.svg": launch_pad.build,
    "113-shuttle-cutaway.svg": shuttle_cutaway.build,
    "114-wireframe-planet.svg": wireframe.build,
}


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "resources" / "SVG"
    out.mkdir(parents=True, exist_ok=True)
    for name, build in DRAWINGS.items():
        text = build()
        (out / name).write_bytes(text.encode("utf-8"))
        print(f"{name}: {len(text.encode('utf-8'))} bytes")


if __name__ == "__main__":
    main()
