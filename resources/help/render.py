"""Writes the help page of one language.

template.htm is filled with the texts of LANGUAGE.ini. In both, [[English label]] stands for that label as the windows
show it, taken from the language's catalogue; a label that the catalogue lacks is an error.
"""

import argparse
import configparser
import gettext
import html
import os
import re
from pathlib import Path
from string import Template

SOURCES = Path(__file__).parent
SOURCE_LANGUAGE = "en"
LABEL = re.compile(r"\[\[(.+?)\]\]")
LABEL_PUNCTUATION = ".:： \N{NO-BREAK SPACE}"


class MissingLabel(gettext.NullTranslations):
    def gettext(self, message):
        raise LookupError(f"the catalogue has no label {message!r}")


def load_catalogue(language, resource_folder):
    if language == SOURCE_LANGUAGE:
        return gettext.NullTranslations()
    catalogue = gettext.translation("message", resource_folder / "locale", [language])
    catalogue.add_fallback(MissingLabel())
    return catalogue


def load_texts(language):
    texts = configparser.ConfigParser(interpolation=None)
    texts.read(SOURCES / f"{language}.ini", encoding="utf-8")
    return {name: html.escape(text) for name, text in texts["help"].items()}


def fill_labels(page, catalogue):
    return LABEL.sub(lambda label: f"<b>{html.escape(catalogue.gettext(label[1]).rstrip(LABEL_PUNCTUATION))}</b>", page)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("language")
    parser.add_argument("resource_folder", type=Path)
    parser.add_argument("target", type=Path)
    arguments = parser.parse_args()

    page = Template((SOURCES / "template.htm").read_text(encoding="utf-8")).substitute(
        load_texts(arguments.language),
        language=arguments.language.replace("_", "-"),
        pictures=os.path.relpath(arguments.resource_folder, arguments.target.parent))
    page = fill_labels(page, load_catalogue(arguments.language, arguments.resource_folder))
    arguments.target.parent.mkdir(parents=True, exist_ok=True)
    arguments.target.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
