#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks what Orca said in a listening session (speech-pl.txt or speech-en.txt, one
utterance a line) against what a blind listener must hear of the night's job, item by
item. Prints each check heard or missing; exits 1 when one is missing.

    heard.py pl|en SPEECH_FILE"""
import re
import sys

# (item, what it checks, Polish, English): each a regular expression one utterance
# must match.
CHECKS = [
    ("1", "a summary cell read with its band", r"\b40M: 0\b", r"\b40M: 0\b"),
    ("1", "the summary's Copy button by Tab", r"^Kopiuj push button", r"^Copy push button"),
    ("1", "the summary's Save as PNG button by Tab", r"^Zapisz jako PNG… push button",
     r"^Save as PNG… push button"),
    ("1", "the summary's Close button by Tab", r"^Zamknij push button", r"^Close push button"),
    ("1", "the summary's facts by Tab", r"^Pierwszy raport: 2003-04-05 15:00 / ",
     r"^First report: 2003-04-05 15:00 / "),
    ("2", "the hours chart in words", r"godz\. 15 UTC: 20M 2, 15M 2", r"15h UTC: 20M 2, 15M 2"),
    ("2", "the continents chart in words", r"^Europa 4, ", r"^Europe 4, "),
    ("3", "the ADIF export button in the Tab ring", r"^Eksport ADIF push button",
     r"^ADIF export push button"),
    ("3", "the Summary button in the Tab ring", r"^Podsumuj push button", r"^Summary push button"),
    ("4", "the first report added", r"^Dodano raport 13: SP9XYZ 59 1, OK1ABC 59 123, 20M SSB, 15:00",
     r"^Added report 13: SP9XYZ 59 1, OK1ABC 59 123, 20M SSB, 15:00"),
    ("4", "the fifth report added", r"^Dodano raport 17: ", r"^Added report 17: "),
    ("4", "the correction", r"^Poprawiono wiersz 14: DL1AB 59 2", r"^Edited line 14: DL1AB 59 2"),
    ("4", "the deleted line", r"^Usunięto wiersz 16: ", r"^Deleted line 16: "),
    ("4", "the undo", r"^Cofnięto: ", r"^Undone: "),
    ("4", "the redo", r"^Ponowiono: ", r"^Redone: "),
    ("4", "the saved Cabrillo file", r"^Zapisano plik .*sp9abc\.cbr", r"^Saved file .*sp9abc\.cbr"),
    ("4", "the saved ADIF file", r"^Zapisano plik ADIF .*sp9abc\.adi", r"^Saved ADIF file .*sp9abc\.adi"),
    ("5", "the band stepped by Alt+B", r"^Pasmo 15M\.?$", r"^Band 15M\.?$"),
    ("5", "the time stepped by PgUp", r"^Czas 15:01\.?$", r"^Time 15:01\.?$"),
    ("5", "a call's country as it is typed", r"^Węgry, Europa", r"^Hungary, Europe"),
    ("5", "the not-in-the-call-list mark and the offered calls",
     r"nie ma w spisie znaków; podpowiedzi: Ctrl\+1 OK1ABC", r"not in the call list; suggestions: Ctrl\+1 OK1ABC"),
    ("5", "the call taken by Ctrl+1", r"^Wstawiono znak OK1ABC", r"^Call OK1ABC put in"),
    ("5", "the duplicate hint", r"^Uwaga: duplikat wiersza 15", r"^Note: duplicate of line 15"),
    ("6", "the read-back key", r"^Pasmo 15M, emisja SSB, data 2003-04-05, czas 15:0\d\. Ostatni raport, wiersz 17: ",
     r"^Band 15M, mode SSB, date 2003-04-05, time 15:0\d\. Last report, line 17: "),
    ("7", "a log line in words", r"^DL1AA 59 2, G4BBB 59 45, 20M SSB, 2003-04-05 15:01",
     r"^DL1AA 59 2, G4BBB 59 45, 20M SSB, 2003-04-05 15:01"),
    ("7", "the raw line by Ctrl+L", r"^QSO: 14000 PH 2003-04-05 1501 DL1AA ", r"^QSO: 14000 PH 2003-04-05 1501 DL1AA "),
    ("8", "why a line is marked", r"^Te same dwie stacje, pasmo i emisja", r"^The same two calls, band and mode"),
    ("9", "the header's required fields", r"^pole wymagane\.?$", r"^required field\.?$"),
    ("10", "the list of every key", r"Ctrl\+I – odczytuje pasmo, emisję, datę, czas i ostatni raport",
     r"Ctrl\+I – reads out the band, mode, date, time and the last report"),
]


def main():
    language, path = sys.argv[1], sys.argv[2]
    with open(path, encoding="utf-8") as f:
        said = f.read().splitlines()
    missing = 0
    for item, what, polish, english in CHECKS:
        pattern = re.compile(polish if language == "pl" else english)
        found = next((line for line in said if pattern.search(line)), None)
        if found is None:
            missing += 1
            print(f"MISSING {language} item {item}: {what}")
        else:
            print(f"heard   {language} item {item}: {what}: {found[:110]}")
    return 1 if missing else 0


sys.exit(main())
