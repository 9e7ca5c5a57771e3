#!/usr/bin/python3
"""What a screen reader hears of the running program over the accessibility bus.

The reader is long-lived and reads through libatspi's cache, as Orca does: it walks the window
once, keeps the objects it found and learns of every change from the program's events only. The
program is driven by real keys through the X server.

    screen_reader_test.py PROGRAM     (on a desktop of its own: on_accessibility_bus.sh)
"""
import os
import subprocess
import sys
import traceback

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 10  # seconds for the program to answer a step; it normally takes a fraction of one
KEYSYMS = {"Tab": 0xFF09, "Return": 0xFF0D, "BackSpace": 0xFF08, "F2": 0xFFBF, "F6": 0xFFC3,
           "space": 0x20}
KEY_INTERVAL = 0.05

failures = []
focus_heard = []  # every object that the reader was told has the focus, in order
heard = []  # (event type, source) of every focus, caret and showing event, in order
notifications = []  # the name of every notification that the reader was told is showing


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, flush=True)
    return condition


def press(name):
    keysym = KEYSYMS[name] if name in KEYSYMS else ord(name)
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def key(*names):
    """Presses each key in turn at a fast typist's pace, yielding to the reader's main loop."""
    for name in names:
        press(name)
        yield KEY_INTERVAL



def type_text(text):
    yield from key(*text)


def wait_until(condition, timeout=TIMEOUT):
    """Yields to the reader's main loop until `condition` holds; gives whether it came to."""
    for _ in range(int(timeout / 0.05)):
        try:
            if condition():
                return True
        except GLib.Error:
            pass  # the object is not there yet, or no longer
        yield 0.05
    return condition()


def children(accessible):
    found = (accessible.get_child_at_index(i) for i in range(accessible.get_child_count()))
    return [child for child in found if child is not None]


def cell_names(table):
    return [table.get_child_at_index(column).get_name() for column in range(5)]


def last_focus():
    return focus_heard[-1] if focus_heard else None


def focused_cell_of(table, column):
    focus = last_focus()
    return (focus is not None and focus.get_role() == Atspi.Role.TABLE_CELL
            and focus.get_parent() == table and focus.get_index_in_parent() == column)


def script(program):
    desktop = Atspi.get_desktop(0)
    app = None

    def find_app():
        nonlocal app
        for candidate in children(desktop):
            if candidate is not None and candidate.get_process_id() == program.pid:
                app = candidate
        return app is not None and app.get_child_count() > 0

    if not check((yield from wait_until(find_app)), "the program's window is on the bus"):
        return
    frame = app.get_child_at_index(0)
    tables = {child.get_name(): child for child in children(frame)
              if child.get_role() == Atspi.Role.TABLE}
    source, result = tables.get("Исходный массив"), tables.get("Искомый массив")
    if not check(source and result, "both grids are tables named after their labels"):
        return

    # Starting, the source grid's first cell has the focus.
    check((yield from wait_until(lambda: focused_cell_of(source, 0))),
          "at start the first cell of the source grid is announced as focused")

    # The cell that took the focus as it entered the grid tells the way out, the others their
    # column alone; every empty cell is named as empty, so that a row with gaps is heard whole.
    way_out = source.get_description()
    first = source.get_child_at_index(0)
    check("F6" in way_out and first.get_description() == f"столбец 1 из 5. {way_out}",
          f"the first cell, focused on entry, tells the way out, not {first.get_description()!r}")
    check(cell_names(source) == ["пусто"] * 5 and cell_names(result) == ["пусто"] * 5,
          f"empty cells are named as empty, not {cell_names(source)} / {cell_names(result)}")
    yield from key("Tab")
    yield from wait_until(lambda: focused_cell_of(source, 1))
    check((yield from wait_until(lambda: first.get_description() == "столбец 1 из 5")),
          "once the focus moves on, the first cell tells its column alone, not "
          f"{first.get_description()!r}")
    yield from key("Tab", "Tab", "Tab", "Tab")
    yield from wait_until(lambda: focused_cell_of(source, 0))

    # Every cell knows its place: row and column in its table, and the column in words.
    for table in (source, result):
        for column, cell in enumerate(children(table)):
            check(cell.get_role() == Atspi.Role.TABLE_CELL and cell.get_parent() == table,
                  f"{table.get_name()}: child {column} is a cell of the table")
            check((Atspi.Table.get_row_at_index(table, column),
                   Atspi.Table.get_column_at_index(table, column)) == (0, column),
                  f"{table.get_name()}: cell {column} is in row 0, column {column}")
            check(cell.get_description() == f"столбец {column + 1} из 5",
                  f"{table.get_name()}: cell {column} describes its column, "
                  f"not {cell.get_description()!r}")
            # The result grid takes no typing: its cells are read-only, the source grid's
            # editable.
            states = cell.get_state_set()
            editable = table == source
            check((states.contains(Atspi.StateType.EDITABLE),
                   states.contains(Atspi.StateType.READ_ONLY)) == (editable, not editable),
                  f"{table.get_name()}: cell {column} is "
                  f"{'editable' if editable else 'read-only'}, "
                  f"not {[state.value_nick for state in states.get_states()]}")

    def find(row, results):
        # The focus is in the source grid with column 0 current.
        # Each key once the program has shown what the last one did, as a screen reader's user
        # hears each before the next.
        for column, text in enumerate(row):
            yield from type_text(text)
            yield from wait_until(lambda: source.get_child_at_index(column).get_name() == text)
            yield from key("Tab" if column < 4 else "Return")
            yield from wait_until(lambda: focused_cell_of(source, min(column + 1, 4)))
        yield from key("F6")
        entered = yield from wait_until(lambda: focused_cell_of(result, 0))
        check(entered, "F6 into the result grid announces its current cell as focused")
        yield from key("F6")
        yield from wait_until(lambda: last_focus().get_role() == Atspi.Role.PUSH_BUTTON)
        notifications.clear()
        yield from key("space")
        held = yield from wait_until(lambda: cell_names(result) == results)
        check(held, f"after {row} / Найти the reader holds the results {results}, "
                    f"not {cell_names(result)}")
        # The focus stays on the button: the results are announced where the reader presents
        # them wherever the focus is, once for the command.
        announced = "Искомый массив: " + ", ".join(results)
        check((yield from wait_until(lambda: notifications == [announced])),
              f"after {row} / Найти the reader is told {announced!r}, not {notifications}")
        check(cell_names(source) == row,
              f"the reader holds the typed {row}, not {cell_names(source)}")
        # Back to the source grid, whose current cell is the last one; Tab moves on to the first.
        yield from key("Tab")
        yield from wait_until(lambda: focused_cell_of(source, 4))
        yield from key("Tab")
        check((yield from wait_until(lambda: focused_cell_of(source, 0))),
              "Tab in the source grid announces the next cell as focused")

    yield from find(["1", "2", "3", "4", "5"], ["6", "2", "8", "4", "10"])
    yield from find(["3", "7", "3", "4", "5"], ["8", "12", "8", "4", "10"])

    # The open editor is named after its grid and column and controls the cell it writes.
    heard.clear()
    yield from key("F2")
    opened = yield from wait_until(lambda: last_focus().get_role() == Atspi.Role.TEXT)
    if check(opened, "F2 moves the focus to the cell's editor"):
        editor = last_focus()
        # A reader that hears of a caret in the editor before its focus takes it for the focus
        # in silence, and never announces the editor: its focus must come first.
        about_editor = [kind for kind, source in heard if source == editor]
        before_focus = about_editor[:about_editor.index("focus:")] if "focus:" in about_editor \
            else about_editor
        check("focus:" in about_editor
              and not [kind for kind in before_focus if kind.startswith("object:text-")],
              f"the reader hears of the editor's focus before its caret, not {about_editor[:4]}")
        check(editor.get_name() == "Исходный массив, столбец 1 из 5",
              f"the editor is named after its grid and column, not {editor.get_name()!r}")
        check(editor.get_parent() == source, "the editor is in the source grid")
        cell = source.get_child_at_index(0)
        controllers = [relation.get_target(0) for relation in cell.get_relation_set()
                       if relation.get_relation_type() == Atspi.RelationType.CONTROLLED_BY]
        check(controllers == [editor], "the edited cell is controlled by the editor")
    yield from type_text("2")
    check((yield from wait_until(lambda: source.get_child_at_index(0).get_name() == "32")),
          "each keystroke reaches the reader: the cell holds 32, not "
          f"{source.get_child_at_index(0).get_name()!r}")
    yield from key("Return")

    # A bad cell: the error box is an alert whose text is one label.
    yield from key("BackSpace")
    yield from key("Return")
    yield from key("F6")
    yield from key("F6")
    yield from wait_until(lambda: last_focus().get_role() == Atspi.Role.PUSH_BUTTON)
    yield from key("space")
    alerts = []

    def alert_shown():
        alerts[:] = [window for window in children(app) if window.get_role() == Atspi.Role.ALERT]
        return bool(alerts)

    if check((yield from wait_until(alert_shown)), "the error box is on the bus as an alert"):
        alert = alerts[0]
        check(alert.get_name() == "arrays", f"the alert bears the title, not {alert.get_name()!r}")
        labels = [child.get_name() for child in children(alert)
                  if child.get_role() == Atspi.Role.LABEL and child.get_name()]
        check(labels == ["'' is not a valid integer value."],
              f"the alert's text is one label, not {labels}")
        yield from key("Return")
        check((yield from wait_until(lambda: not alert_shown())), "Enter closes the error box")
    check(cell_names(result) == ["8", "12", "8", "4", "10"],
          f"a failed Find leaves the results the reader holds, not {cell_names(result)}")



def late_reader(program):
    """A program started while the desktop's accessibility was off, then a reader starting."""
    set_accessibility(True)  # as Orca does as it starts
    desktop = Atspi.get_desktop(0)

    def on_bus():
        return any(app.get_process_id() == program.pid and app.get_child_count() > 0
                   for app in children(desktop))

    if not check((yield from wait_until(on_bus)),
                 "a program started while accessibility was off is on the bus once a reader "
                 "starts"):
        return
    focus_heard.clear()
    yield from key("F6")
    check((yield from wait_until(lambda: last_focus() is not None
                                 and last_focus().get_role() == Atspi.Role.TABLE_CELL)),
          "the late reader hears the focus move")


def set_accessibility(enabled):
    """Sets the desktop's accessibility status, as a desktop's settings and Orca do."""
    subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                    "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set",
                    "org.a11y.Status", "IsEnabled", f"<{'true' if enabled else 'false'}>"],
                   check=True, stdout=subprocess.DEVNULL)


def run(steps):
    def resume():
        try:
            GLib.timeout_add(int(next(steps) * 1000), resume)
        except StopIteration:
            Atspi.event_quit()
        except Exception:  # a fault in the reader itself fails the test as well
            traceback.print_exc()
            failures.append("the reader failed")
            Atspi.event_quit()
        return False

    GLib.idle_add(resume)
    Atspi.event_main()  # the main loop with which libatspi keeps its cache


def end(program):
    """The session ends, as at logging off."""
    program.terminate()
    try:
        code = program.wait(timeout=TIMEOUT)
        check(code == 0, f"the program ends with exit code 0, not {code}")
    except subprocess.TimeoutExpired:
        check(False, "the program ends when the session asks it to")
        program.kill()


def wait_for_window(program):
    """Waits, without the accessibility bus, until the program's window is mapped."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                            str(program.pid)], timeout=TIMEOUT, stdout=subprocess.DEVNULL)
    return found.returncode == 0


listeners = []


def listen():
    """The reader's listeners, as a screen reader registers them as it starts."""
    def on_event(event):
        heard.append((event.type, event.source))
        if event.type == "focus:":
            focus_heard.append(event.source)
        elif (event.type.startswith("object:state-changed:showing") and event.detail1
              and event.source.get_role() == Atspi.Role.NOTIFICATION):
            notifications.append(event.source.get_name())

    for kind in ("focus:", "object:text-caret-moved", "object:text-selection-changed",
                 "object:state-changed:showing"):
        listener = Atspi.EventListener.new(on_event)
        listener.register(kind)
        listeners.append(listener)
    renamed = Atspi.EventListener.new(lambda event: None)
    renamed.register("object:property-change:accessible-name")
    described = Atspi.EventListener.new(lambda event: None)
    described.register("object:property-change:accessible-description")
    listeners.extend([renamed, described])


def main():
    # The program decides for itself whether it keeps the accessibility bridge ready.
    os.environ.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    os.environ.update(QT_QPA_PLATFORM="xcb")

    # First a program started while the desktop's accessibility is off and no reader runs: Qt
    # asks once, as it starts, whether to join the accessibility bus.
    set_accessibility(False)
    program = subprocess.Popen([sys.argv[1]])
    if check(wait_for_window(program), "the program's window maps"):
        listen()
        run(late_reader(program))
    end(program)

    # Then the reader is there before the program.
    program = subprocess.Popen([sys.argv[1]])
    run(script(program))
    end(program)

    if failures:
        print(f"{len(failures)} check(s) failed", flush=True)
        return 1
    print("All checks passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
