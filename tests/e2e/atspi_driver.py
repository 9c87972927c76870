"""Finding and pressing the program's controls through the accessibility tree, as a screen
reader would; shared by the end-to-end scripts."""

import sys
import threading
import time

import pyatspi
from gi.repository import GLib


def fail(message, status=1):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(status)


def wait_for(what, probe, timeout=20.0, status=1):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    fail(f"gave up waiting for {what}", status)


def find(node, role, name):
    """The first node below `node` with this role and name, searched breadth first. A node
    that goes away while it is searched, as a closing dialog's do, is passed over: it fails
    to answer, or counts its children as -1."""
    queue = [node]
    while queue:
        current = queue.pop(0)
        try:
            if current is None:
                continue
            if current.getRole() == role and current.name == name:
                return current
            queue.extend(current)
        except (GLib.GError, ValueError):
            continue
    return None


def need(node, role, name):
    """As find, but the node must be there."""
    found = find(node, role, name)
    if found is None:
        fail(f"no control named '{name}'")
    return found


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def press(node):
    node.queryAction().doAction(0)


def press_unanswered(node):
    """Presses where the answer may never come: the command that ends the program."""
    try:
        press(node)
    except GLib.GError:
        pass


def press_and_go_on(node):
    """A command that opens a modal dialog answers only when the dialog closes."""
    threading.Thread(target=press_unanswered, args=(node,), daemon=True).start()


def dialog(app, caption):
    return wait_for(f"the dialog '{caption}'", lambda: find(app, pyatspi.ROLE_DIALOG, caption))


def closed(app, caption):
    wait_for(f"the dialog '{caption}' to close",
             lambda: find(app, pyatspi.ROLE_DIALOG, caption) is None)


def page_view(frame):
    """The view of the main window: it is named after its mode."""
    return find(frame, pyatspi.ROLE_FILLER, "Chord display") or \
        find(frame, pyatspi.ROLE_FILLER, "Scratch pad")


def view_says(frame, text):
    wait_for(f"the view to say '{text}'",
             lambda: page_view(frame) is not None and page_view(frame).description == text)


def choose_c_major(app, frame):
    """Search > Chord Directory..., its list paged up from A to C, and C major chosen."""
    press_and_go_on(need(frame, pyatspi.ROLE_MENU_ITEM, "Chord Directory..."))
    dialog = wait_for("the Chord Directory",
                      lambda: find(app, pyatspi.ROLE_DIALOG, "Chord Directory"))
    chord_list = need(dialog, pyatspi.ROLE_LIST, "Chord types")
    up = need(dialog, pyatspi.ROLE_PUSH_BUTTON, "UP")
    # A button pressed this way is released a moment later, and pressed again before that it
    # would count once: wait for each page.
    for page in ("Bb major", "B  major", "C  major"):
        press(up)
        wait_for(f"the page of {page}", lambda: chord_list.getChildAtIndex(0).name == page)
    chord_list.queryTable().addRowSelection(0)
    press(need(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the title 'C major - Melvore'", lambda: frame.name == "C major - Melvore")
