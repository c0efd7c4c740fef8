"""Fails when a text of the source code is missing from a catalogue, untranslated, or has lost a placeholder."""

import argparse
import gettext
import re
import subprocess
import sys
from pathlib import Path

PLACEHOLDER = re.compile(r"%%|%ProductName|\{\d+\}|%(?:\d+\$)?[-+#0]*\d*(?:\.\d+)?[hlz]*[a-zA-Z]")
PRINTF_POSITION = re.compile(r"\d+\$")


def source_texts(xgettext, folder):
    """Every text that the code marks for translation."""
    files = sorted(path for pattern in ("*.cpp", "*.h") for path in folder.rglob(pattern))
    command = [xgettext, "--language=C++", "--from-code=UTF-8", "--keyword", "--keyword=_", "--keyword=wxTRANSLATE",
               "--no-location", "--properties-output", "--output=-", *files]
    # This output format has one line "!text=" for each text, with the backslash as its escape character.
    listing = subprocess.run(command, stdout=subprocess.PIPE, check=True, encoding="ascii").stdout
    escaped = re.findall(r"^!([^=].*)=$", listing, re.MULTILINE)
    return [re.sub(r"\\([ :=#!])", r"\1", text).encode().decode("unicode_escape") for text in escaped]


class Untranslated(gettext.NullTranslations):
    """Makes a catalogue answer None, and not the English text, for what it lacks."""

    def gettext(self, message):
        return None


def placeholders(text):
    return sorted(PRINTF_POSITION.sub("", found) for found in PLACEHOLDER.findall(text))


def faults(texts, catalogue_path):
    with catalogue_path.open("rb") as file:
        catalogue = gettext.GNUTranslations(file)
    catalogue.add_fallback(Untranslated())
    for text in texts:
        translation = catalogue.gettext(text)
        if translation is None:
            yield f"no translation of {text!r}"
        elif placeholders(translation) != placeholders(text):
            yield f"the placeholders of {translation!r} are not those of {text!r}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("xgettext")
    parser.add_argument("sources", type=Path)
    parser.add_argument("catalogues", type=Path, nargs="+", help="compiled, as LANGUAGE/LC_MESSAGES/message.mo")
    arguments = parser.parse_args()

    texts = source_texts(arguments.xgettext, arguments.sources)
    if not texts:
        sys.exit(f"{arguments.sources}: no text is marked for translation")
    report = [f"{path.parents[1].name}.po: {fault}" for path in arguments.catalogues for fault in faults(texts, path)]
    if report:
        sys.exit("\n".join(report))


if __name__ == "__main__":
    main()
