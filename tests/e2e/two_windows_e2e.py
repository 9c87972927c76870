"""Works two windows of the program that run at once on the same settings and user directory,
told apart by their process ids (the first and second argument). "prepare": each files C D F#
in its user directory under its own name ("Alpha", "Beta") and sets its own chord size (4
and 3 to a row); "exit N": File > Exit in window N (1 or 2). Run by two_windows_e2e.sh, which
checks the files after each window closes."""

import sys

import pyatspi

from atspi_driver import closed, dialog, fail, find, need, press, press_and_go_on, press_unanswered, \
    wait_for

pids = [int(pid) for pid in sys.argv[1:3]]


def window(pid):
    """The program of this process id and its main window, once it is up."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Melvore" and app.get_process_id() == pid:
            frames = [node for node in app if node.getRole() == pyatspi.ROLE_FRAME]
            return (app, frames[0]) if frames else None
    return None


def prepare(app, frame, chord_name, per_row):
    press_and_go_on(need(frame, pyatspi.ROLE_MENU_ITEM, "Size..."))
    size = dialog(app, "Size")
    press(need(size, pyatspi.ROLE_RADIO_BUTTON, str(per_row)))
    press(need(size, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    closed(app, "Size")

    press_and_go_on(need(frame, pyatspi.ROLE_MENU_ITEM, "Melvore..."))
    sheet = dialog(app, "Melvore")
    for note in ("C", "D", "F#"):
        press(need(sheet, pyatspi.ROLE_CHECK_BOX, note))
    press_and_go_on(need(sheet, pyatspi.ROLE_PUSH_BUTTON, "Add"))
    entry = dialog(app, "Add New Chord to User Directory")
    need(entry, pyatspi.ROLE_TEXT, "Chord Name").queryEditableText().setTextContents(chord_name)
    press(need(entry, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for(f"the caption 'Melvore - {chord_name}'",
             lambda: sheet.name == f"Melvore - {chord_name}")
    press(need(sheet, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for(f"the title '{chord_name} - Melvore'", lambda: frame.name == f"{chord_name} - Melvore")


# Exit status 3 says the programs never came up, which the calling script may try once more.
if sys.argv[3] == "prepare":
    first = wait_for("the first program", lambda: window(pids[0]), status=3)
    second = wait_for("the second program", lambda: window(pids[1]), status=3)
    prepare(*first, "Alpha", 4)
    prepare(*second, "Beta", 3)
elif sys.argv[3] == "exit":
    app, frame = wait_for("the window", lambda: window(pids[int(sys.argv[4]) - 1]))
    press_unanswered(need(frame, pyatspi.ROLE_MENU_ITEM, "Exit"))
else:
    fail(f"unknown step {sys.argv[3]}")
