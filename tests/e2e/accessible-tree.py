"""What a screen reader finds in the running program, through AT-SPI.

Run by accessibility.sh with Debian's own Python (pyatspi comes from Debian):
    /usr/bin/python3 accessible-tree.py
It waits for the application "quenvalle", walks its accessible tree and
checks every control's name and role, that no never-shown "test" button is
there, that the countdown display announces each change of its text, and
that the popup is announced as an alert with its title and body when it
appears. Prints one line per check; exits 1 on the first failure.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30  # seconds for anything to show; polled, so a fast machine waits less

EXPECTED = [  # name, role
    ("Quenvalle", "frame"),
    ("番茄时间", "text"),
    ("工作安排", "text"),
    ("我的番茄工作记录", "text"),
    ("倒计时： 00 ：00", "text"),
    ("开始", "push button"),
    ("结束", "push button"),
    ("暂停", "push button"),
    ("清空", "push button"),
    ("导出", "push button"),
    ("6分钟提醒记录 一次工作", "check box"),
    ("工作时间超时，是否记录？", "check box"),
]

POPUP_TITLE = "友情提醒"
POPUP_BODY_START = "恭喜您，完成了一个番茄的工作时间！"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find_application(name):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    fail("no application %r on the accessibility bus" % name)


def walk(accessible):
    """Every object a reader reaches from accessible, itself included."""
    found = [accessible]
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            found.extend(walk(child))
    return found


def named(objects, name, role):
    return [o for o in objects if o.name == name and o.getRoleName() == role]


def run_until(condition):
    """Runs the event loop until condition() holds or TIMEOUT has passed."""
    deadline = time.monotonic() + TIMEOUT
    result = {"met": False}

    def poll():
        if condition():
            result["met"] = True
            pyatspi.Registry.stop()
            return False
        if time.monotonic() > deadline:
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(50, poll)
    pyatspi.Registry.start()
    return result["met"]


def main():
    app = find_application("quenvalle")
    objects = walk(app)

    for name, role in EXPECTED:
        if len(named(objects, name, role)) != 1:
            seen = ", ".join("%s %r" % (o.getRoleName(), o.name) for o in objects)
            fail("no single %s named %r; the tree holds: %s" % (role, name, seen))
        print("ok %s %s" % (role, name))
    if any(o.name == "test" for o in objects):
        fail('the never-shown button "test" is reachable')
    print('ok no "test" button')

    heard = []

    def listen(event):
        source = event.source
        heard.append((event.type, source.getRoleName() if source else "", source.name if source else ""))

    pyatspi.Registry.registerEventListener(
        listen, "object:property-change:accessible-name", "object:state-changed:showing", "window:create")

    def button(name):
        return named(walk(app), name, "push button")[0]

    def press(name):
        # Qt presses a button for a reader as a short animated click: the
        # click itself lands a moment later.
        if not run_until(lambda: button(name).getState().contains(pyatspi.STATE_ENABLED)):
            fail("%s stays disabled" % name)
        button(name).queryAction().doAction(0)

    def set_minutes(text):
        entry = named(walk(app), "番茄时间", "text")[0]
        entry.queryEditableText().setTextContents(text)

    # One minute: the display counts down and says so at every second.
    set_minutes("1")
    press("开始")
    counted = run_until(lambda: any(
        t == "object:property-change:accessible-name" and r == "text" and n.startswith("倒计时： 00 ：5")
        for t, r, n in heard))
    if not counted:
        fail("the display announced no countdown; heard %r" % heard)
    print("ok the display announces the countdown")
    press("结束")

    # No minutes: the period ends at the first second and the popup appears.
    set_minutes("0")
    press("开始")

    def popup_announced():
        return any(r == "alert" and n == POPUP_TITLE and t in ("object:state-changed:showing", "window:create")
                   for t, r, n in heard)

    if not run_until(popup_announced):
        fail("the popup was not announced as an alert; heard %r" % heard)
    alerts = named(walk(app), POPUP_TITLE, "alert")
    if len(alerts) != 1:
        fail("no single alert %r in the tree" % POPUP_TITLE)
    if not alerts[0].description.startswith(POPUP_BODY_START):
        fail("the alert's description is %r" % alerts[0].description)
    print("ok the popup is announced as an alert: %s / %s" % (alerts[0].name, alerts[0].description))


main()
