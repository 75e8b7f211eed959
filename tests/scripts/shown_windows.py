#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows of a running program as a screen reader finds them (AT-SPI): their texts,
# and their buttons to press.
#   shown_windows.py APP wait-text TEXT SECONDS   exit 0 once a window shows the text, in
#                                                  which * stands for any part of a line
#   shown_windows.py APP press WINDOW BUTTON       presses the button of that window
#   shown_windows.py APP show                      every window's title and texts
import re
import sys
import time

import pyatspi

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_WINDOW}
# Read past: a log list holds a line per report, and none of them is a message.
UNREAD_ROLES = {pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE}


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # the window went while it was read
        return []


def descendants(node):
    for child in children(node):
        if child is None:
            continue
        yield child
        if child.getRole() not in UNREAD_ROLES:
            yield from descendants(child)


def windows(app):
    return [w for w in children(app) if w is not None and w.getRole() in WINDOW_ROLES]


def texts(window):
    return [node.name for node in descendants(window) if node.getRole() == pyatspi.ROLE_LABEL and node.name]


def show(app):
    for window in windows(app):
        print("== " + window.name)
        for text in texts(window):
            print(text)


def wait_text(name, text, seconds):
    pattern = re.compile("[^\n]*".join(re.escape(part) for part in text.split("*")))
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        app = application(name)
        if app is not None:
            for window in windows(app):
                if any(pattern.fullmatch(shown) for shown in texts(window)):
                    return 0
        time.sleep(0.2)
    app = application(name)
    if app is not None:
        show(app)
    return 1


def press(name, window_name, button_name):
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        app = application(name)
        for window in windows(app) if app is not None else []:
            if window.name != window_name:
                continue
            for node in descendants(window):
                if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == button_name:
                    node.queryAction().doAction(0)
                    return 0
        time.sleep(0.2)
    print("no button \"%s\" in a window \"%s\"" % (button_name, window_name))
    return 1


def main(argv):
    name, command = argv[1], argv[2]
    if command == "wait-text":
        return wait_text(name, argv[3], float(argv[4]))
    if command == "press":
        return press(name, argv[3], argv[4])
    if command == "show":
        app = application(name)
        if app is not None:
            show(app)
        return 0
    print("unknown command " + command)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
