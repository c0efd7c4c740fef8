"""Renders every picture of the plug-in into its resource folder.

A picture is a frame (frames/*.svg) whose group "content" is filled with one or more drawings, coloured by
palette.css. So a drawing exists once, however many states or cursors show it.
"""

import argparse
import subprocess
from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

SOURCES = Path(__file__).parent
SVG = "http://www.w3.org/2000/svg"

# A button's file name is its stem and the suffix of a state. The states are classes of palette.css.
SPOT_BUTTONS = {"UB0001": "dot", "UB0002": "line", "UB0003": "inside", "UB0004": "outside", "UB0005": "erase"}
SPOT_STATES = {"1n": "", "1r": "hover", "2n": "selected", "2r": "selected hover"}
RESHAPE_BUTTONS = {"UP0016": "move-anchor", "UP0017": "add-delete-anchor", "UP0018": "convert-anchor"}
RESHAPE_STATES = {"2n": "", "2r": "hover", "4n": "selected", "4r": "selected hover"}

# file: (frame, drawing)
SINGLE_PICTURES = {
    "Icon_menu_gray": ("plain", "buttons/menu"),
    "UB0013-n": ("plain", "buttons/add-color"),
    "UB0014-n": ("plain", "buttons/delete-color"),
    "UB0014-d": ("disabled", "buttons/delete-color"),
    "UG0001": ("about", "about/japanese"),
    "UG0002": ("about", "about/english"),
    "UG0002n": ("guidance", "guidance/area"),
    "UG0003n": ("guidance", "guidance/marks"),
    "UG0004n": ("guidance", "guidance/object"),
    "bitmaps/110": ("plain", "toolbar/free-shape"),
    "bitmaps/111": ("plain", "toolbar/object"),
    "bitmaps/112": ("plain", "toolbar/whole-page"),
    "bitmaps/113": ("plain", "toolbar/change-color"),
    "bitmaps/114": ("plain", "toolbar/reshape"),
    "bitmaps/115": ("plain", "toolbar/delete-all"),
    "bitmaps/142": ("plain", "toolbar/spot"),
}


class Layer(NamedTuple):
    """A drawing, and where in the picture its origin lies."""

    drawing: str
    x: float = 0
    y: float = 0


# resource id: (pointer, badge...). A pointer is drawn with its tip at its origin, which makes its place the hotspot.
CURSORS = {
    102: (Layer("pen", 15, 8),),
    103: (Layer("pen", 15, 8), Layer("badge-close", 26, 11)),
    104: (Layer("marker", 10, 8), Layer("badge-plus", 25, 8)),
    105: (Layer("marker", 10, 8), Layer("badge-minus", 25, 8)),
    106: (Layer("eraser", 10, 8),),
    107: (Layer("forbidden", 15, 15),),
    108: (Layer("brush", 21, 22), Layer("badge-drop", 25, 9)),
    109: (Layer("brush", 21, 22),),
    117: (Layer("lasso", 11, 23),),
    118: (Layer("lasso", 11, 23), Layer("badge-close", 23, 23)),
    122: (Layer("arrow", 12, 9),),
    123: (Layer("corner", 11, 10),),
    124: (Layer("pen", 10, 5),),
    125: (Layer("pen", 6, 5), Layer("badge-plus", 19, 10)),
    126: (Layer("pen", 6, 5), Layer("badge-minus", 19, 10)),
}


def load(name):
    return ElementTree.parse(SOURCES / f"{name}.svg").getroot()


def compose(frame, layers, state=""):
    """The frame with the layers in it. A frame without a size of its own takes that of its first drawing."""
    picture = load(f"frames/{frame}")
    picture.set("class", state)
    content = picture.find(".//*[@id='content']")
    for layer in layers:
        drawing = load(layer.drawing)
        picture.attrib.setdefault("viewBox", drawing.get("viewBox"))
        placed = ElementTree.SubElement(content, f"{{{SVG}}}g", transform=f"translate({layer.x} {layer.y})")
        placed.extend(drawing)
    return picture


def compose_cursor(pointer, *badges):
    tip_in_pixel_centre = pointer._replace(x=pointer.x + 0.5, y=pointer.y + 0.5)
    layers = [layer._replace(drawing=f"cursors/{layer.drawing}") for layer in (tip_in_pixel_centre, *badges)]
    return compose("cursor", layers)


def pictures():
    """Yields every picture with the stem of its file."""
    for buttons, states in (SPOT_BUTTONS, SPOT_STATES), (RESHAPE_BUTTONS, RESHAPE_STATES):
        for stem, drawing in buttons.items():
            for suffix, state in states.items():
                yield f"{stem}-{suffix}", compose("button", [Layer(f"buttons/{drawing}")], state)
    for stem, (frame, drawing) in SINGLE_PICTURES.items():
        yield stem, compose(frame, [Layer(drawing)])
    for resource_id, layers in CURSORS.items():
        yield f"cursors/{resource_id}", compose_cursor(*layers)


def hotspots():
    return "".join(f"{resource_id} {pointer.x} {pointer.y}\n" for resource_id, (pointer, *_) in CURSORS.items())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("rsvg_convert")
    parser.add_argument("folder", type=Path)
    arguments = parser.parse_args()

    ElementTree.register_namespace("", SVG)
    for stem, picture in pictures():
        target = arguments.folder / f"{stem}.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        command = [arguments.rsvg_convert, "--stylesheet", SOURCES / "palette.css", "--output", target]
        subprocess.run(command, input=ElementTree.tostring(picture), check=True)
    (arguments.folder / "cursors/hotspots.txt").write_text(hotspots())


if __name__ == "__main__":
    main()
