"""Reads the trainer's names and descriptions through AT-SPI, as a screen reader does.

Run inside a D-Bus session on an X display (atspi_test.sh sets both up):
    atspi_check.py PATH/TO/tarvenkolm
Starts the trainer, presses Enter to draw the first exercise and Enter again in the empty
answer box to check it (wrong), and compares what AT-SPI reports with what the pupil sees.
Every wait is bounded. Exit status 0 when everything matched, 1 otherwise.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what, seen):
    status = "ok  " if condition else "FAIL"
    print(f"{status} {what}: {seen!r}", flush=True)
    if not condition:
        failures.append(what)


def pump():
    """Lets pyatspi deliver the events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, seconds=15.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        try:
            value = condition()
        except Exception:  # the tree may change under us while the window builds
            value = None
        if value:
            return value
        time.sleep(0.1)
    return None


def walk(root, limit=2000):
    """Every accessible below root, breadth first, at most limit of them."""
    queue, seen = [root], 0
    while queue and seen < limit:
        node = queue.pop(0)
        seen += 1
        yield node
        try:
            queue.extend(node[i] for i in range(node.childCount))
        except Exception:
            continue


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop[i]
        if app is not None and (app.name or "").lower() == "tarvenkolm":
            return app
    return None


def named(app, name, role=None):
    for node in walk(app):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


def answer_boxes(app):
    return [node for node in walk(app) if node.getRoleName() == "text"]


def light_events(events):
    return sum(1 for source, _ in events if source == "Ergebnis")


def xdotool(*args):
    subprocess.run(["xdotool", *args], timeout=10, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    program = sys.argv[1]
    pyatspi.Registry.getDesktop(0)  # brings up the accessibility bus before the trainer
    events = []

    def on_description(event):
        events.append((event.source.name if event.source else None, str(event.type)))

    pyatspi.Registry.registerEventListener(
        on_description, "object:property-change:accessible-description")

    trainer = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        app = wait_for(find_app, 20)
        check(app is not None, "trainer on the AT-SPI bus", app and app.name)
        if app is None:
            return
        light = wait_for(lambda: named(app, "Ergebnis"))
        score = named(app, "Punktestand")
        image1 = named(app, "Aufgabe")
        image2 = named(app, "Graph")
        frame = next((n for n in walk(app) if n.getRoleName() == "frame"), None)
        for what, node in (("light", light), ("score", score), ("Image1", image1),
                           ("Image2", image2), ("window", frame)):
            check(node is not None, f"{what} found by its name", node and node.name)
        if None in (light, score, image1, image2, frame):
            return
        roles = [node.getRoleName() for node in (image1, image2, light)]
        check(roles == ["image"] * 3, "pictures and light are images", roles)
        check(light.description == "noch nicht geprüft", "light before any check",
              light.description)
        check(score.description == "0/0", "score at start", score.description)
        check(all(k in frame.description for k in ("Strg++", "Strg+-", "Strg+0")),
              "window names the zoom keys", frame.description)

        # No window manager: give the trainer's window the keyboard focus ourselves.
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(trainer.pid)], capture_output=True, text=True, timeout=10)
        for window in found.stdout.split():
            xdotool("windowfocus", window)
        time.sleep(0.5)

        # Enter on "Nächste Aufgabe", which has the focus at start, draws the first exercise.
        xdotool("key", "Return")
        task = wait_for(lambda: image1.description)
        check(bool(task) and task.startswith(
            "Gegeben ist eine Funktion mit der Funktionsgleichung:"),
            "Image1 describes the exercise", task)
        lines = (task or "").split("\n")
        check(any(re.fullmatch(r"y = .*", line) for line in lines) and
              not any(c in (task or "") for c in "\\{}~"),
              "its formula line reads linearly", lines[1:2])
        # The first exercise asks for parameters read off the graph: the description gives
        # what the picture shows (points such as "(0|-2)"), never the equation.
        graph = wait_for(lambda: image2.description)
        check(bool(graph) and graph.startswith(
            "Koordinatensystem, x von -6 bis 6, y von -4 bis 5\nDer Graph "),
            "Image2 describes the graph", graph)
        check(re.search(r"\(-?\d+(,\d+)?\|-?\d+(,\d+)?\)", graph or "") is not None and
              "^" not in (graph or "") and
              not any(line.startswith("y =") for line in (graph or "").split("\n")),
              "it names points, not the function", graph)
        boxes = wait_for(lambda: answer_boxes(app))
        names = [box.name for box in boxes or []]
        check(len(names) == 2 and all(re.fullmatch(r"[abcd]=", n) for n in names),
              "answer boxes named after their labels", names)
        check(wait_for(lambda: score.description == "0/1") is True, "score after drawing",
              score.description)

        # Enter in the empty first box checks the exercise: wrong.
        events.clear()
        xdotool("key", "Return")
        result = wait_for(lambda: light.description == "falsch" and light.description)
        check(result == "falsch", "light after a wrong check", light.description)
        announced = wait_for(lambda: light_events(events) >= 1, 5)
        time.sleep(0.5)
        pump()
        check(announced and light_events(events) == 1, "the result is announced by one event",
              events)
        check(light.name == "Ergebnis", "light keeps its name", light.name)
        check(score.description == "0/1", "score after the wrong check", score.description)

        # Checking again, through the button's action as a screen reader user may, gives the
        # same result, and it is announced again.
        button = named(app, "Überprüfen", "push button")
        check(button is not None, "check button found by its name", button and button.name)
        if button is not None:
            button.queryAction().doAction(0)
            again = wait_for(lambda: light_events(events) >= 2, 5)
            check(bool(again) and light.description == "falsch",
                  "a second wrong check is announced again", (light.description, events))

        # "Lösung zeigen" gives the answers away, and with them the graph's function.
        solve = named(app, "Lösung zeigen", "push button")
        check(solve is not None, "solution button found by its name", solve and solve.name)
        if solve is not None:
            solve.queryAction().doAction(0)
            solved = wait_for(lambda: "\ny = " in (image2.description or "") and
                              image2.description, 5)
            check(bool(solved) and solved.startswith(graph + "\ny = ") and "^" in solved,
                  "after the solution the graph names its function", solved or image2.description)

        # The menu opens from the keyboard: F10, and Alt+A through its mnemonic.
        def menu_open():
            item = named(app, "Parameterbestimmung bei Graphen")
            return item is not None and item.getState().contains(pyatspi.STATE_SHOWING)

        check(not menu_open(), "the menu is closed before", False)
        for key in ("F10", "alt+a"):
            xdotool("key", key)
            check(wait_for(menu_open, 10) is True, f"{key} opens the menu", key)
            xdotool("key", "Escape")
            check(wait_for(lambda: not menu_open(), 10) is True, "Escape closes it", key)
            # The popup reports hidden before it lets go of the keyboard: a key sent at once
            # could still land in it; a busy machine needs the longer pause.
            time.sleep(1.5)
    finally:
        trainer.terminate()
        try:
            trainer.wait(timeout=10)
        except subprocess.TimeoutExpired:
            trainer.kill()
            trainer.wait(timeout=10)


if __name__ == "__main__":
    try:
        main()
    except Exception as error:  # any surprise is a failure, reported, never a hang
        failures.append(f"unexpected {type(error).__name__}: {error}")
        print("FAIL", failures[-1], flush=True)
    print("atspi: all names and descriptions read as expected" if not failures
          else f"atspi: {len(failures)} mismatch(es): {failures}", flush=True)
    sys.exit(1 if failures else 0)
