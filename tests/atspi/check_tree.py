#!/usr/bin/python3
"""What a screen reader meets: the running program's accessibility tree, read
over the AT-SPI bus as Orca reads it.

Starts the program (argv[1]) on the X display and D-Bus session it is given
(run.sh makes private ones), opens every window the way a user does, through
the buttons and menus, and checks that
  - each menu of the menu bar, opened, lists its items by name;
  - each drop-down list has its items as children and is announced by its
    current item, its caption tied to it by a labelled-by relation;
  - every field is labelled, by its name or a labelled-by relation;
  - every control a user operates has a name;
  - the program's windows are frames and its dialogs dialogs;
  - Snarenset's construction editor is a dialog named after its string,
    with its fields labelled.
With --dump it also prints the Help menu and the fret window's temperament
list as the bus shows them.
"""
import os
import subprocess
import tempfile
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
import pyatspi
from gi.repository import Atspi, GLib

TIMEOUT = 20.0
failures = []
passes = 0


def check(ok, what):
    global passes
    if ok:
        passes += 1
    else:
        failures.append(what)
        print("FAIL: " + what, flush=True)


def wait_for(predicate, what, explain=None, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while True:
        try:
            value = predicate()
        except Exception:  # the tree changes under us while windows open
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise SystemExit("timed out waiting for %s%s" % (what, ": " + explain() if explain else ""))
        time.sleep(0.1)


def children(acc):
    acc.clearCache()
    out = []
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            out.append(c)
    return out


def descendants(acc, depth=0, into_views=False):
    """Every accessible below acc; rows and cells of tables, lists and trees
    only when into_views (they are data, not controls)."""
    if depth > 40:
        return
    for c in children(acc):
        yield c
        if not into_views and c.getRole() in VIEWS:
            continue
        yield from descendants(c, depth + 1, into_views)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def labelled_by(acc):
    names = []
    for r in acc.getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(r.getNTargets()):
                names.append(r.getTarget(i).name)
    return [n for n in names if n and n.strip()]


def do_action(acc, *names):
    ai = acc.queryAction()
    available = [ai.getName(i) for i in range(ai.nActions)]
    for i, n in enumerate(available):
        if n in names:
            ai.doAction(i)
            return
    raise SystemExit("%s %r has none of the actions %s (it has %s)" %
                     (acc.getRoleName(), acc.name, names, available))


def path_of(acc):
    parts = []
    while acc is not None and acc.getRole() != pyatspi.ROLE_APPLICATION:
        parts.append("%s %r" % (acc.getRoleName(), acc.name))
        acc = acc.parent
    return " / ".join(reversed(parts))


VIEWS = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
         pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU}
FIELDS = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON,
          pyatspi.ROLE_PASSWORD_TEXT}
OPERATED = FIELDS | {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON,
                     pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
                     pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER,
                     pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM,
                     pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
                     pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST,
                     pyatspi.ROLE_IMAGE, pyatspi.ROLE_CHART}


def find_app():
    for a in children(pyatspi.Registry.getDesktop(0)):
        if a.name == "mensurio" and any(w.name == "Mensurio" for w in children(a)):
            return a
    return None


def window_named(app, name):
    for w in children(app):
        if w.name == name and showing(w):
            return w
    return None


ITEM_ROLES = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM,
              pyatspi.ROLE_MENU)


def menu_items(menu):
    """The entries of a menu, a submenu's own entry included."""
    return [c for c in children(menu) if c.getRole() in ITEM_ROLES]


DUTCH_MENUS = {"Extra": ["Fretmal…", "Snarenset…", "Fretten meten…"],
               "Help": ["Help onderwerpen", "Taal", "Info"],
               "Taal": ["Nederlands", "English", "Automatisch"]}
ENGLISH_MENUS = {"Tools": ["Fret template…", "String set…", "Measure frets…"],
                 "Help": ["Help topics", "Language", "About"],
                 "Language": ["Nederlands", "English", "Automatic"]}


def check_submenu(entry, expected):
    """Opens a submenu from its entry and reads its items and which is checked."""
    key = entry.name
    do_action(entry, "Press", "ShowMenu", "Toggle")
    popup = wait_for(lambda: next((c for c in children(entry) if showing(c)), None),
                     "the submenu %r to open" % key)
    items = menu_items(popup)
    names = [i.name for i in items]
    check(names == expected.get(key), "the submenu %r lists %s, not %s" % (key, expected.get(key), names))
    checked = [i.name for i in items if i.getState().contains(pyatspi.STATE_CHECKED)]
    check(len(checked) == 1, "one entry of the submenu %r is announced as checked, not %s" % (key, checked))


def check_menus(main, dump, expected=DUTCH_MENUS):
    """Opens each menu of the menu bar and reads its items."""
    bar = next(d for d in descendants(main) if d.getRole() == pyatspi.ROLE_MENU_BAR)
    titles = [c for c in children(bar)]
    check(len(titles) == 2, "the menu bar holds two menus, not %d" % len(titles))
    for title in titles:
        key = title.name.strip()
        do_action(title, "ShowMenu", "Toggle", "Press")
        popup = wait_for(lambda: next((c for c in children(title) if showing(c)), None),
                         "the menu %r to open" % key)
        check(popup.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU),
              "the opened menu %r is announced as a menu, not %s" % (key, popup.getRoleName()))
        names = [i.name for i in menu_items(popup)]
        check(names == expected.get(key),
              "the opened menu %r lists %s, not %s" % (key, expected.get(key), names))
        for sub in menu_items(popup):
            if sub.getRole() == pyatspi.ROLE_MENU:
                check_submenu(sub, expected)
        if dump and key == "Help":
            print("Help menu, opened:")
            print("  %s %r" % (title.getRoleName(), title.name))
            print("    %s %r, %d children" % (popup.getRoleName(), popup.name, popup.childCount))
            for i in menu_items(popup):
                print("      %s %r" % (i.getRoleName(), i.name))
        do_action(title, "ShowMenu", "Toggle", "Press")
        wait_for(lambda: not any(showing(c) for c in children(title)), "the menu %r to close" % key)
    return {t.name.strip(): menu_items(children(t)[0]) for t in titles}


def open_windows(app, main, items):
    """Every window, opened as a user opens it."""
    def press(window, role, name):
        target = wait_for(lambda: next((d for d in descendants(window)
                                        if d.getRole() == role and d.name == name), None),
                          "%s %r" % (role, name))
        do_action(target, "Press")

    press(main, pyatspi.ROLE_PUSH_BUTTON, "Frets")
    press(main, pyatspi.ROLE_PUSH_BUTTON, "Grafiek")
    for name in ["Fretmal…", "Snarenset…", "Fretten meten…"]:
        do_action(next(i for i in items["Extra"] if i.name == name), "Press")
    do_action(next(i for i in items["Help"] if i.name == "Help onderwerpen"), "Press")
    # The About box is modal: the program answers the action only once the
    # box closes, so the call is left to time out while the box opens.
    Atspi.set_timeout(1000, -1)
    try:
        do_action(next(i for i in items["Help"] if i.name == "Info"), "Press")
    except GLib.GError:
        pass
    Atspi.set_timeout(25000, -1)
    frames = ["Mensurio", "Fretafstanden in cm en Inch", "Verhouding  Snaarspanning/Snaarlengte",
              "Fretmal", "Snarenset", "Fretten meten", "Mensurio - Help onderwerpen"]
    shown = lambda: [w for w in children(app) if showing(w)]
    wait_for(lambda: all(any(w.name == n for w in shown()) for n in frames) and
             any(w.getRole() == pyatspi.ROLE_DIALOG for w in shown()),
             "every window to show",
             lambda: "showing %s" % ["%s %r" % (w.getRoleName(), w.name) for w in shown()])
    windows = shown()
    for w in windows:
        if w.getRole() == pyatspi.ROLE_DIALOG:
            check(w.name == "Mensurio", "the one dialog is the About box, not %r" % w.name)
        else:
            check(w.getRole() == pyatspi.ROLE_FRAME and w.name in frames,
                  "window %r is announced as a frame, not %s" % (w.name, w.getRoleName()))
    check(len(windows) == len(frames) + 1,
          "%d windows show, not %d" % (len(windows), len(frames) + 1))
    return windows


def check_window(window, dump):
    for acc in descendants(window):
        if not showing(acc):
            continue
        r = acc.getRole()
        where = path_of(acc)
        if r == pyatspi.ROLE_COMBO_BOX:
            check_list(acc, where, dump and window.name == "Fretafstanden in cm en Inch")
        elif r in FIELDS:
            check(bool(acc.name.strip()) or bool(labelled_by(acc)),
                  "field %s has neither a name nor a label" % where)
        elif r in OPERATED:
            check(bool(acc.name.strip()), "control %s has no name" % where)


def check_list(box, where, dump):
    items = [d for d in descendants(box, into_views=True)
             if d.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM)]
    names = [i.name for i in items]
    check(len(items) > 0, "drop-down list %s has its items as children" % where)
    editable = box.getState().contains(pyatspi.STATE_EDITABLE)
    check(bool(box.name) and (box.name in names or editable),
          "drop-down list %s is announced by its current item, not %r" % (where, box.name))
    labels = labelled_by(box)
    check(bool(labels), "drop-down list %s is labelled by its caption" % where)
    if dump:
        print("Fret window, temperament list:")
        print("  %s %r, labelled by %s, actions %s" %
              (box.getRoleName(), box.name, labels,
               [box.queryAction().getName(i) for i in range(box.queryAction().nActions)]))
        for c in children(box):
            print("    %s %r, %d children" % (c.getRoleName(), c.name, c.childCount))
            for i in children(c):
                print("      %s %r" % (i.getRoleName(), i.name))


def check_construction(app):
    """Snarenset's construction editor: a string added (it becomes the
    current one), its editor opened by its button, announced as a dialog
    named after the string, its fields labelled; then cancelled."""
    window = window_named(app, "Snarenset")
    check(window is not None, "the Snarenset window is open")
    if window is None:
        return

    def press(name):
        target = wait_for(lambda: next((d for d in descendants(window)
                                        if d.getRole() == pyatspi.ROLE_PUSH_BUTTON and d.name == name), None),
                          "the button %r" % name)
        do_action(target, "Press")

    press("Snaar toevoegen")
    press("Constructie…")
    dialog = wait_for(lambda: next((w for w in children(app)
                                    if w.name == "Constructie van snaar 2" and showing(w)), None),
                      "the construction editor to open",
                      lambda: "showing %s" % ["%s %r" % (w.getRoleName(), w.name)
                                              for w in children(app) if showing(w)])
    check(dialog.getRole() == pyatspi.ROLE_DIALOG,
          "the construction editor is announced as a dialog, not %s" % dialog.getRoleName())
    check_window(dialog, False)
    names = [d.name for d in descendants(dialog) if showing(d)]
    for name in ["Eigen dichtheid (kg/m³)", "Diameter (kern)", "OK", "Annuleren"]:
        check(name in names, "the construction editor shows %r" % name)
    cancel = next(d for d in descendants(dialog)
                  if d.getRole() == pyatspi.ROLE_PUSH_BUTTON and d.name == "Annuleren")
    do_action(cancel, "Press")
    wait_for(lambda: not any(w.name == "Constructie van snaar 2" and showing(w) for w in children(app)),
             "the construction editor to close")


def check_english(program, env):
    """Under an English desktop the same program announces English menus and
    controls, and its numbers keep the numeric locale's decimal comma."""
    proc = subprocess.Popen([program], env=env)
    try:
        app = wait_for(find_app, "the English program on the accessibility bus")
        main_window = window_named(app, "Mensurio")
        check_menus(main_window, False, ENGLISH_MENUS)
        names = {d.name for d in descendants(main_window) if d.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        for name in ("Calculate", "Print", "Chart", "Frets"):
            check(name in names, "the English main window has the button %r (has %s)" % (name, sorted(names)))
        values = [d.queryText().getText(0, -1) for d in descendants(main_window)
                  if d.getRole() in FIELDS and d.name.startswith("Length")]
        check(values == ["64,8"], "the English length field reads 64,8, not %s" % values)
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()


def main():
    program = sys.argv[1]
    dump = "--dump" in sys.argv[2:]
    # A Dutch desktop, and no language picked earlier in the Help menu.
    config = tempfile.mkdtemp()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               LC_ALL="nl_NL.UTF-8", XDG_CONFIG_HOME=config)
    env.pop("LANGUAGE", None)
    proc = subprocess.Popen([program], env=env)
    try:
        app = wait_for(find_app, "the program on the accessibility bus")
        main_window = window_named(app, "Mensurio")
        items = check_menus(main_window, dump)
        windows = open_windows(app, main_window, items)
        for w in windows:
            check_window(w, dump)
        check_construction(app)
        # The help's search panel shows once its tab is chosen.
        helpviewer = window_named(app, "Mensurio - Help onderwerpen")
        check(helpviewer is not None, "the help window is open")
        if helpviewer is not None:
            tab = next(d for d in descendants(helpviewer)
                       if d.getRole() == pyatspi.ROLE_PAGE_TAB and d.name == "Zoeken")
            do_action(tab, "Press", "Toggle", "SetFocus")
            wait_for(lambda: any(d.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(d)
                                 for d in descendants(helpviewer) if d.name == "Zoeken"), "the search panel")
            check_window(helpviewer, False)
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
    check_english(program, dict(env, LANGUAGE="en_GB"))
    print("%d passed, %d failed" % (passes, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
