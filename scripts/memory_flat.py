"""Changes the chord and edits the scratch pad of the running program many times through the
accessibility tree and reads its resident memory before and after each run of changes.
Run by bench-memory-flat.sh; the first argument is the number of changes of each kind."""

import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from atspi_driver import application, fail, find, need, press, press_and_go_on, \
    press_unanswered, wait_for  # noqa: E402

count = int(sys.argv[1])
# The growth in kB that still counts as flat: the allocator's own bookkeeping moves a little.
limit_kb = 2048


def resident_kb():
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    fail("no resident size")


def menu(name):
    return need(frame, pyatspi.ROLE_MENU_ITEM, name)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def choose_directory_chord(row, title):
    press_and_go_on(menu("Chord Directory..."))
    directory = wait_for("the Chord Directory",
                         lambda: find(app, pyatspi.ROLE_DIALOG, "Chord Directory"))
    need(directory, pyatspi.ROLE_LIST, "Chord types").queryTable().addRowSelection(row)
    press(need(directory, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for(f"the title '{title}'", lambda: frame.name == title)


app = wait_for("the program on the accessibility bus", lambda: application("Melvore"), status=3)
frame = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME, "Melvore"))
pid = app.get_process_id()

# Two chords in the history; Back and Forward change between them.
choose_directory_chord(0, "A major - Melvore")
choose_directory_chord(1, "A minor - Melvore")
back, forward = menu("Back"), menu("Forward")
titles = ("A major - Melvore", "A minor - Melvore")


def change_chords(times):
    for change in range(times):
        press(back if change % 2 == 0 else forward)
        if frame.name != titles[change % 2]:
            fail(f"chord change {change} shows '{frame.name}'")


# Each edit copies the marked chords to the scratch pad or takes them back with Undo; the
# Undo takes the mark away, and Ctrl+A in the view marks the chords again.
view = need(frame, pyatspi.ROLE_FILLER, "Chord display")
copy, undo = menu("Copy to Scratch Pad"), menu("Undo")


def edit_pad(times):
    view.queryComponent().grabFocus()
    for edit in range(0, times, 2):
        subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
        wait_for("the mark", lambda: enabled(copy))
        press(copy)
        press(undo)
        if enabled(undo):
            fail(f"edit {edit}: the copy was not taken back")


# A first round warms up the caches of fonts, glyphs and pictures.
change_chords(50)
edit_pad(50)
start_kb = resident_kb()
change_chords(count)
changed_kb = resident_kb()
edit_pad(count)
edited_kb = resident_kb()
print(f"resident memory: {start_kb} kB at start, {changed_kb} kB after {count} chord changes, "
      f"{edited_kb} kB after {count} scratch pad edits (limit of growth {limit_kb} kB)")
press_unanswered(menu("Exit"))
if changed_kb - start_kb > limit_kb or edited_kb - changed_kb > limit_kb:
    fail("resident memory grows")
