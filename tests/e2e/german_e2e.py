"""Reads the window of a program started under a German locale through the accessibility
tree, as a screen reader would: the menu titles, a menu item, the status pane, and the
Options sheet's caption, pages and buttons; then Datei > Beenden. Run by german_e2e.sh."""

import pyatspi

from atspi_driver import application, fail, find, need, press, press_and_go_on, \
    press_unanswered, wait_for

# Exit status 3 says the program never came up, which the calling script may try once more.
app = wait_for("the program on the accessibility bus", lambda: application("Melvore"), status=3)
frame = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME, "Melvore"))

menu_bar = need(frame, pyatspi.ROLE_MENU_BAR, "")
titles = [menu_bar.getChildAtIndex(index).name for index in range(menu_bar.childCount)]
if titles != ["Datei", "Bearbeiten", "Suchen", "Ansicht", "Extras", "Hilfe"]:
    fail(f"the menus are {titles}")
# The core's texts follow the window's language.
status = need(frame, pyatspi.ROLE_LABEL, "Status")
wait_for("the status pane in German", lambda: status.description.startswith(("Stimmung:", "Stg:")))

press_and_go_on(need(frame, pyatspi.ROLE_MENU_ITEM, "Optionen..."))
options = wait_for("the dialog 'Optionen'", lambda: find(app, pyatspi.ROLE_DIALOG, "Optionen"))
tabs = need(options, pyatspi.ROLE_PAGE_TAB_LIST, "Anzeige")
pages = [tabs.getChildAtIndex(index).name for index in range(tabs.childCount)
         if tabs.getChildAtIndex(index).getRole() == pyatspi.ROLE_PAGE_TAB]
expected = ["Anzeige", "Allgemein", "Stimmung", "Notizblock", "HTML", "Klang", "MIDI-Ausgang"]
if pages != expected:
    fail(f"the pages are {pages}")
need(options, pyatspi.ROLE_PUSH_BUTTON, "Übernehmen")
press(need(options, pyatspi.ROLE_PUSH_BUTTON, "Abbrechen"))
wait_for("the dialog 'Optionen' to close",
         lambda: find(app, pyatspi.ROLE_DIALOG, "Optionen") is None)

press_unanswered(need(frame, pyatspi.ROLE_MENU_ITEM, "Beenden"))
