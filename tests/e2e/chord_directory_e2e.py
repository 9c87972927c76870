"""Drives the running program through the accessibility tree, as a screen reader would:
Search > Chord Directory..., C major chosen in the dialog, the title and the status text read
back; Search > Melvore..., C E G ticked and named in the sheet's caption, C D F# filed as
"Mystery" with Add and shown under that name; then File > Exit. Run by chord_directory_e2e.sh,
which starts the program and checks what it wrote."""

import pyatspi

from atspi_driver import application, choose_c_major, fail, find, press, press_and_go_on, \
    press_unanswered, wait_for


# Exit status 3 says the program never came up, which the calling script may try once more.
app = wait_for("the program on the accessibility bus", lambda: application("Melvore"), status=3)
frame = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME, "Melvore"))
status = find(frame, pyatspi.ROLE_LABEL, "Status")
if status is None:
    fail("no status pane")

choose_c_major(app, frame)
expected = "Tuning: Standard (E A D G B E)  Inv: 12   Page 1 of 1"
if status.description != expected:
    fail(f"status is '{status.description}'")
view = find(frame, pyatspi.ROLE_FILLER, "Chord display")
if view is None or view.description != "C major, page 1 of 1, 12 chords":
    fail(f"the view says '{view.description if view else None}'")

# The note-entry sheet names the ticked notes in its caption.
press_and_go_on(find(frame, pyatspi.ROLE_MENU_ITEM, "Melvore..."))
sheet = wait_for("the note-entry sheet", lambda: find(app, pyatspi.ROLE_DIALOG, "Melvore"))


def tick(*notes):
    for note in notes:
        box = find(sheet, pyatspi.ROLE_CHECK_BOX, note)
        if box is None:
            fail(f"no check box {note}")
        press(box)


tick("C", "E", "G")
wait_for("the caption 'Melvore - C major'", lambda: sheet.name == "Melvore - C major")
tick("E", "G", "D", "F#")
wait_for("the caption 'Melvore'", lambda: sheet.name == "Melvore")
add = find(sheet, pyatspi.ROLE_PUSH_BUTTON, "Add")
if add is None or not add.getState().contains(pyatspi.STATE_ENABLED):
    fail("Add is not enabled for a set without a name")
press_and_go_on(add)
entry = wait_for("the entry dialog",
                 lambda: find(app, pyatspi.ROLE_DIALOG, "Add New Chord to User Directory"))
name = find(entry, pyatspi.ROLE_TEXT, "Chord Name")
if name is None:
    fail("the entry dialog has no name field")
name.queryEditableText().setTextContents("Mystery")
press(find(entry, pyatspi.ROLE_PUSH_BUTTON, "OK"))
wait_for("the entry dialog to close",
         lambda: find(app, pyatspi.ROLE_DIALOG, "Add New Chord to User Directory") is None)
wait_for("the caption 'Melvore - Mystery'", lambda: sheet.name == "Melvore - Mystery")
press(find(sheet, pyatspi.ROLE_PUSH_BUTTON, "OK"))
wait_for("the title 'Mystery - Melvore'", lambda: frame.name == "Mystery - Melvore")

# File > Exit writes the settings and the user directory; the script that started the program
# checks them.
press_unanswered(find(frame, pyatspi.ROLE_MENU_ITEM, "Exit"))
