#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca said, one utterance a line, from its debug log: its echo of the keys
pressed one by one and of selected text is left out. An utterance of several lines
(a label's text) is joined into one with " / "."""
import re
import sys

ECHO = re.compile(r"^(.|left shift|right shift|left alt|left control|tab|return|space|"
                  r"page up|page down|up|down|delete|escape|f1|selected\.?|Text unselected\.|"
                  r"Selection deleted\.|.* selected\.)\s*$")
START = re.compile(r"SPEECH OUTPUT: '(.*)$")
END = re.compile(r"^(.*)'\s*(\{.*\})?\s*$")


def utterances(lines):
    said = None
    for line in lines:
        line = line.rstrip("\n")
        if said is None:
            start = START.search(line)
            if not start:
                continue
            said, rest = [], start.group(1)
        else:
            rest = line.strip()
        end = END.match(rest)
        said.append(end.group(1) if end else rest)
        if end:
            yield " / ".join(said)
            said = None


with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
    for text in utterances(log):
        if not ECHO.match(text):
            print(text)
