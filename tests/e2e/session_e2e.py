"""A whole session driven through the accessibility tree, as a screen reader user would work:
a chord from the Chord Directory and one from the notes, paging, the scratch pad filled,
its attributes edited, undone and redone, the page saved, the pad cleared and the page loaded
back, printed to a PDF file, the toolbar's switches, a chord symbol, left-handed frames, every
page of the Options sheet with slash names ticked and a capo set, and File > Exit. Run by
session_e2e.sh, which starts the program and checks the files it wrote and what it said."""

import os
import subprocess

import pyatspi

from atspi_driver import application, choose_c_major, closed, dialog, find, need, page_view, \
    press, press_and_go_on, press_unanswered, view_says, wait_for

work = os.environ["WORK"]
page_path = os.path.join(work, "session.html")
print_path = os.path.join(work, "printed.pdf")


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def menu(name):
    return need(frame, pyatspi.ROLE_MENU_ITEM, name)


def mark_all():
    """Ctrl+A in the view marks every frame; keys go to the window that has the focus."""
    page_view(frame).queryComponent().grabFocus()
    subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
    wait_for("a mark", lambda: page_view(frame).description.endswith(" marked"))


def run_command(name):
    item = menu(name)
    wait_for(f"'{name}' enabled", lambda: enabled(item))
    press(item)


# Exit status 3 says the program never came up, which the calling script may try once more.
app = wait_for("the program on the accessibility bus", lambda: application("Melvore"), status=3)
frame = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME, "Melvore"))

# A chord from the Chord Directory, three pages of its list up.
choose_c_major(app, frame)

# Three chords to a row leave fewer to a page.
press_and_go_on(menu("Size..."))
size = dialog(app, "Size")
press(need(size, pyatspi.ROLE_RADIO_BUTTON, "3"))
press(need(size, pyatspi.ROLE_PUSH_BUTTON, "OK"))
closed(app, "Size")

# A chord from its notes, C E G Bb, named in the sheet's caption.
press_and_go_on(menu("Melvore..."))
sheet = dialog(app, "Melvore")
for note in ("C", "E", "G", "A#"):
    press(need(sheet, pyatspi.ROLE_CHECK_BOX, note))
wait_for("the caption 'Melvore - C seventh'", lambda: sheet.name == "Melvore - C seventh")
press(need(sheet, pyatspi.ROLE_PUSH_BUTTON, "OK"))
wait_for("the title 'C seventh - Melvore'", lambda: frame.name == "C seventh - Melvore")
view_says(frame, "C seventh, page 1 of 3, 23 chords")

for command, page in (("Next Page", 2), ("Last Page", 3), ("Previous Page", 2),
                      ("First Page", 1)):
    run_command(command)
    view_says(frame, f"C seventh, page {page} of 3, 23 chords")

# The first page's chords go to the scratch pad; there its attributes are edited.
mark_all()
run_command("Copy to Scratch Pad")
run_command("Scratch Pad")
view_says(frame, "9 chords")
mark_all()
press_and_go_on(menu("Attributes of Scratch Pad Chord..."))
attributes = dialog(app, "Scratch Pad Chord Attributes")
need(attributes, pyatspi.ROLE_TEXT, "Page Title").queryEditableText().setTextContents(
    "Session page")
need(attributes, pyatspi.ROLE_TEXT, "Upper line").queryEditableText().setTextContents("First")
press(need(attributes, pyatspi.ROLE_PUSH_BUTTON, "OK"))
closed(app, "Scratch Pad Chord Attributes")

# The edit undone and done again: the saved page below shows it.
run_command("Undo")
run_command("Redo")
wait_for("nothing left to redo", lambda: not enabled(menu("Redo")))

press_and_go_on(menu("Save As HTML..."))
save = dialog(app, "Save As HTML")
need(save, pyatspi.ROLE_TEXT, "File name:").queryEditableText().setTextContents(page_path)
press(need(save, pyatspi.ROLE_PUSH_BUTTON, "Save"))
closed(app, "Save As HTML")
wait_for("the saved page", lambda: os.path.exists(page_path))

run_command("Clear")
view_says(frame, "0 chords")
press_and_go_on(menu("Load HTML to Scratch Pad"))
load = dialog(app, "Load HTML to Scratch Pad")
need(load, pyatspi.ROLE_TEXT, "File name:").queryEditableText().setTextContents(page_path)
open_button = need(load, pyatspi.ROLE_PUSH_BUTTON, "Open")
wait_for("Open enabled", lambda: enabled(open_button))
press(open_button)
closed(app, "Load HTML to Scratch Pad")
view_says(frame, "9 chords")

# Without a printer the print dialog writes a PDF file.
press_and_go_on(menu("Print..."))
printing = dialog(app, "Print")
printer = need(printing, pyatspi.ROLE_COMBO_BOX, "Print to File (PDF)")
need(printing, pyatspi.ROLE_TEXT, "Output file:").queryEditableText().setTextContents(print_path)
press(need(printing, pyatspi.ROLE_PUSH_BUTTON, "Print"))
closed(app, "Print")
wait_for("the printed PDF", lambda: os.path.exists(print_path))

# The toolbar's checkable buttons run their commands when a screen reader toggles them.
def toolbar_button(name):
    return wait_for(f"the toolbar button '{name}'",
                    lambda: find(frame, pyatspi.ROLE_CHECK_BOX, name))


press(toolbar_button("Scratch Pad"))
view_says(frame, "C seventh, page 1 of 3, 23 chords")
# The reduced span is on from the start: the regular span shows more chords.
press(toolbar_button("Reduced Span"))
view_says(frame, "C seventh, page 1 of 7, 57 chords")
press(toolbar_button("Reduced Span"))
view_says(frame, "C seventh, page 1 of 3, 23 chords")
wait_for("the reduced span checked",
         lambda: toolbar_button("Reduced Span").getState().contains(pyatspi.STATE_CHECKED))
# Player shapes: muted strings and the root in the bass give another list, and back.
press(toolbar_button("Player Shapes"))
view_says(frame, "C seventh, page 1 of 5, 43 chords")
wait_for("player shapes checked",
         lambda: toolbar_button("Player Shapes").getState().contains(pyatspi.STATE_CHECKED))
press(toolbar_button("Player Shapes"))
view_says(frame, "C seventh, page 1 of 3, 23 chords")

# A chord symbol typed into the toolbar's box: a slash chord keeps the fingerings over its bass.
symbol = need(frame, pyatspi.ROLE_TEXT, "Chord symbol")
symbol.queryEditableText().setTextContents("C/E")
symbol.queryComponent().grabFocus()
subprocess.run(["xdotool", "key", "Return"], check=True)
view_says(frame, "C major, page 1 of 1, 5 chords")
wait_for("the symbol in the title", lambda: "C/E" in frame.name)

# View > Left-Handed is a check the menu item shows; a second press takes it back.
press(menu("Left-Handed"))
wait_for("left-handed checked",
         lambda: menu("Left-Handed").getState().contains(pyatspi.STATE_CHECKED))
press(menu("Left-Handed"))
wait_for("left-handed unchecked",
         lambda: not menu("Left-Handed").getState().contains(pyatspi.STATE_CHECKED))

press_and_go_on(menu("Options..."))
options = dialog(app, "Options")
tabs = need(options, pyatspi.ROLE_PAGE_TAB_LIST, "Display")
for index in range(tabs.childCount):
    tab = tabs.getChildAtIndex(index)
    if tab.getRole() != pyatspi.ROLE_PAGE_TAB:
        continue
    press(tab)
    wait_for(f"the page '{tab.name}'", lambda: tabs.name == tab.name)
# Slash names on the Display page: a check box a screen reader ticks.
press(need(tabs, pyatspi.ROLE_PAGE_TAB, "Display"))
wait_for("the page 'Display'", lambda: tabs.name == "Display")
slash_names = need(options, pyatspi.ROLE_CHECK_BOX, "Slash names")
press(slash_names)
wait_for("slash names ticked",
         lambda: slash_names.getState().contains(pyatspi.STATE_CHECKED))
# A capo on the Tuning page: the status pane names it after the tuning.
press(need(tabs, pyatspi.ROLE_PAGE_TAB, "Tuning"))
wait_for("the page 'Tuning'", lambda: tabs.name == "Tuning")
need(options, pyatspi.ROLE_SPIN_BUTTON, "Capo").queryValue().currentValue = 2
press(need(options, pyatspi.ROLE_PUSH_BUTTON, "OK"))
closed(app, "Options")
wait_for("the capo in the status pane",
         lambda: "Capo 2" in need(frame, pyatspi.ROLE_LABEL, "Status").description)

# File > Exit; the calling script checks how the program ended.
press_unanswered(menu("Exit"))
