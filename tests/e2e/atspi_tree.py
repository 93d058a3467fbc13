# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader reads of a running program, through AT-SPI.

    atspi_tree.py APPLICATION [SECONDS]

Waits up to SECONDS (default 20) for APPLICATION to show on the
accessibility bus with a window that holds something, then prints every
object of its windows (a table's cells left out), one a line,
tab-separated:

    role  name  description  focusable(0/1)  showing(0/1)  x  y  width  height

(the extents in the screen's coordinates). Line breaks and tabs in the
texts are printed as \\n and \\t. Exits 1 when the program never shows.
"""
import sys
import time

import pyatspi


def texts_of(accessible):
    name = accessible.name or ""
    description = accessible.description or ""
    return [t.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t") for t in (name, description)]


def extents_of(accessible):
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return [box.x, box.y, box.width, box.height]
    except NotImplementedError:
        return [0, 0, 0, 0]


def walk(accessible, lines, depth=0):
    if accessible is None or depth > 64:
        return
    states = accessible.getState()
    name, description = texts_of(accessible)
    role = accessible.getRoleName()
    lines.append("\t".join(str(v) for v in [role, name, description,
                                            1 if states.contains(pyatspi.STATE_FOCUSABLE) else 0,
                                            1 if states.contains(pyatspi.STATE_SHOWING) else 0]
                           + extents_of(accessible)))
    if role == "table":
        return  # its cells are the numbers, read as the table's own text
    for index in range(accessible.childCount):
        walk(accessible.getChildAtIndex(index), lines, depth + 1)


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == name and application.childCount > 0:
            return application
    return None


def main():
    name = sys.argv[1]
    deadline = time.monotonic() + (float(sys.argv[2]) if len(sys.argv) > 2 else 20.0)
    while True:
        lines = []
        try:
            application = find_application(name)
            if application is not None:
                walk(application, lines)
        except Exception:  # the tree changes while it is read: read it again
            lines = []
        if len(lines) > 2:
            print("\n".join(lines))
            return 0
        if time.monotonic() > deadline:
            print(f"{name} did not show on the accessibility bus", file=sys.stderr)
            return 1
        time.sleep(0.3)


if __name__ == "__main__":
    sys.exit(main())
