#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca said, one utterance a line, from its debug log: its echo of the keys
pressed one by one and of selected text is left out."""
import re
import sys

ECHO = re.compile(r"^(.|left shift|right shift|left alt|left control|tab|return|space|"
                  r"page up|page down|up|down|delete|escape|f1|selected\.?|Text unselected\.|"
                  r"Selection deleted\.|.* selected\.)\s*$")
SAID = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")

with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
    for line in log:
        said = SAID.search(line)
        if said and not ECHO.match(said.group(1)):
            print(said.group(1))
