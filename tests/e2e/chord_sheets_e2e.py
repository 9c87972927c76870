"""Chord sheets through the accessibility tree, as a screen reader user would work them: the
page of C major exported with File > Export Chords... twice under one typed name, the type
chosen in the file dialog deciding the format, ChordPro, then MusicXML; the ChordPro file read
back into the scratch pad with File > Import ChordPro Chords...; View > Clear Diagrams checked
and unchecked and checked again; File > Exit. Run by chord_sheets_e2e.sh, which checks the
files written and how the program ended."""

import os
import subprocess

import pyatspi

from atspi_driver import application, choose_c_major, closed, dialog, find, need, press, \
    press_and_go_on, press_unanswered, view_says, wait_for

work = os.environ["WORK"]
# Typed without an extension: the file type chosen in the dialog gives it.
sheet_path = os.path.join(work, "chords")
chordpro_path = sheet_path + ".cho"
musicxml_path = sheet_path + ".musicxml"
chordpro_files = "ChordPro files (*.cho *.chopro *.chordpro *.crd)"
musicxml_files = "MusicXML files (*.musicxml *.xml)"


def has_state(node, state):
    return node.getState().contains(state)


def menu(name):
    return need(frame, pyatspi.ROLE_MENU_ITEM, name)


def choose_file(caption, path, button):
    """Types the path into the file dialog's name field and presses its Save or Open button."""
    chooser = dialog(app, caption)
    need(chooser, pyatspi.ROLE_TEXT, "File name:").queryEditableText().setTextContents(path)
    accept = need(chooser, pyatspi.ROLE_PUSH_BUTTON, button)
    wait_for(f"'{button}' enabled", lambda: has_state(accept, pyatspi.STATE_ENABLED))
    press(accept)
    closed(app, caption)


def choose_type(chooser, current, wanted):
    """The file type box takes no focus from the tree; its list, opened, takes the keys."""
    types = need(chooser, pyatspi.ROLE_COMBO_BOX, current)
    types_list = types.getChildAtIndex(0)
    press(types)
    wait_for("the list of file types", lambda: has_state(types_list, pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "key", "Down", "Return"], check=True)
    wait_for(f"the type '{wanted}'", lambda: types.name == wanted)


def toggle(name, checked):
    press(menu(name))
    wait_for(f"'{name}' {'checked' if checked else 'unchecked'}",
             lambda: has_state(menu(name), pyatspi.STATE_CHECKED) == checked)


# Exit status 3 says the program never came up, which the calling script may try once more.
app = wait_for("the program on the accessibility bus", lambda: application("Melvore"), status=3)
frame = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME, "Melvore"))

# All twelve fingerings of C major fit on its one page; with the scratch pad empty, they are
# what Export Chords writes.
choose_c_major(app, frame)
view_says(frame, "C major, page 1 of 1, 12 chords")

press_and_go_on(menu("Export Chords..."))
choose_file("Export Chords", sheet_path, "Save")
wait_for("the ChordPro file", lambda: os.path.exists(chordpro_path))

press_and_go_on(menu("Export Chords..."))
choose_type(dialog(app, "Export Chords"), chordpro_files, musicxml_files)
choose_file("Export Chords", sheet_path, "Save")
wait_for("the MusicXML file", lambda: os.path.exists(musicxml_path))

# The ChordPro file read back fills the empty scratch pad with the page's chords.
press(menu("Scratch Pad"))
view_says(frame, "0 chords")
press_and_go_on(menu("Import ChordPro Chords..."))
choose_file("Import ChordPro Chords", chordpro_path, "Open")
view_says(frame, "12 chords")

# Clear Diagrams is a check the menu item shows; left on, the calling script finds it saved.
toggle("Clear Diagrams", True)
toggle("Clear Diagrams", False)
toggle("Clear Diagrams", True)

press_unanswered(menu("Exit"))
