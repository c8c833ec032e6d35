#!/usr/bin/python3
"""A bad-input session against the real program, with real X keyboard and
mouse events (xdotool). Each text of the table is typed into each of the
three fields and the field is left by Tab, by a click on another field, by a
click on Calculate and by Alt+S. After each: the expected message appears
once (or none), the field shows the expected text, the program still runs
and no button is left pressed. Messages and field texts are read from the
accessibility tree. Run under with_x_display.sh and dbus-run-session.

    bad_input_session.py PROGRAM [TEXT ...]   (only the rows of these texts)
    bad_input_session.py PROGRAM --shard K/N  (every Nth row from the Kth, from 1)
"""
import os
import subprocess
import sys
import time
from decimal import Decimal, ROUND_HALF_EVEN, InvalidOperation

import pyatspi

FLOW = 'Térfogatáram [m3/óra]'
TEMPERATURE = 'Áramló közeg hőmérséklete'
LENGTH = 'Csővezeték hossza [m]'
TITLE = 'Hibás bemenő adat'

NOT_A_NUMBER = 'Kérem adjon meg számot!'
FLOW_RANGE = 'A térfogatáram 0,01 és 100 m3/h között lehet!'
TEMPERATURE_RANGE = 'A hőmérséklet 0 és 100°C között lehet!'
LENGTH_NOT_POSITIVE = 'A csőhossz pozitív kell legyen!'

# Places in the window, in its pixels.
PLACES = {
    FLOW: (207, 260), TEMPERATURE: (207, 288), LENGTH: (207, 232),
    'calculate': (310, 356), 'pipe type': (267, 169), 'pipe size': (217, 201),
}
OTHER_FIELD = {FLOW: TEMPERATURE, TEMPERATURE: FLOW, LENGTH: FLOW}

N, F, T, L = NOT_A_NUMBER, FLOW_RANGE, TEMPERATURE_RANGE, LENGTH_NOT_POSITIVE
LONG_NUMBER = '1' + '0' * 9999  # 10 000 digits, beyond the double range
# text, how to enter it, and the message for the flow, temperature and length
# fields (None: accepted, the text stays as typed)
TABLE = [
    ('', 'type', N, N, N),
    ('   ', 'type', N, N, N),
    ('abc', 'type', N, N, N),
    (',', 'type', N, N, N),
    ('1,2,3', 'type', N, N, N),
    ('1e400', 'type', N, N, N),
    ('1e-400', 'type', F, None, L),
    ('-0', 'type', F, None, L),
    ('0,005', 'type', F, None, None),
    ('100,0001', 'type', F, T, None),
    ('0,01', 'type', None, None, None),
    ('100', 'type', None, None, None),
    ('101', 'type', F, T, None),
    ('-1', 'type', F, T, L),
    ('0', 'type', F, None, L),
    ('-5', 'type', F, T, L),
    (LONG_NUMBER, 'paste', N, N, N),
    ('1\n2', 'keys', N, N, None),  # the single-line length field ignores Enter: "12"
    ('1.5', 'type', N, N, N),
    ('inf', 'type', N, N, N),
    ('nan', 'type', N, N, N),
    ('0x10', 'type', N, N, N),
    ('١٢', 'type', N, N, N),
    ('őű', 'type', N, N, N),
]
METHODS = ['Tab', 'click on another field', 'click on Calculate', 'Alt+S']


class Failure(Exception):
    pass


def xdotool(*args):
    subprocess.run(['xdotool', *args], check=True)


def type_text(text):
    # From standard input, so that a text starting with a minus sign is not an option.
    subprocess.run(['xdotool', 'type', '--delay', '20', '--file', '-'], input=text.encode(), check=True)


def wait(condition, seconds=5.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.03)
    return condition()


def box_windows():
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^' + TITLE + '$'],
                           capture_output=True, text=True).stdout.split()
    return found


# Numbers as the program reads and writes them, with the comma.
def read_decimal(text):
    text = text.strip(' \t\r\n').replace(',', '.')
    try:
        return Decimal(text)
    except InvalidOperation:
        return None


def plain(value):
    text = format(value.normalize(), 'f')
    return '0' if text in ('-0', '') else text.replace('.', ',')


def fixed4_text(text):
    return plain(read_decimal(text).quantize(Decimal('0.0001'), rounding=ROUND_HALF_EVEN))


def double_text(text):
    return plain(Decimal(format(float(read_decimal(text)), '.15g')))


class Session:
    def __init__(self, program):
        env = dict(os.environ, LANG='hu_HU.UTF-8', LC_ALL='hu_HU.UTF-8', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1')
        self.process = subprocess.Popen([program], env=env)
        out = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Sorvane - Flow$'],
                             capture_output=True, text=True, timeout=20).stdout.split()
        self.window = out[0]
        xdotool('windowactivate', '--sync', self.window)
        self.app = wait(self.find_app, 10)
        if not self.app:
            raise Failure('the program does not appear in the accessibility tree')
        self.nodes = {}
        for name in (FLOW, TEMPERATURE, LENGTH):
            self.nodes[name] = self.find(self.app, lambda n, name=name: n.getRoleName() == 'text' and n.name == name)
        self.calculate = self.find(self.app, lambda n: n.getRoleName() == 'push button' and n.name == 'Számítás')
        self.reynolds = self.find(self.app, lambda n: n.getRoleName() == 'label' and n.name == 'Reynolds szám')

    @staticmethod
    def find_app():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == 'sorvane-flow':
                return app
        return None

    @staticmethod
    def find(node, predicate, depth=0):
        if node is None or depth > 10:
            return None
        try:
            if predicate(node):
                return node
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:  # a node that went away
            return None
        for child in children:
            found = Session.find(child, predicate, depth + 1)
            if found is not None:
                return found
        return None

    def text_of(self, field):
        text = self.nodes[field].queryText()
        return text.getText(0, -1)

    def message(self):
        for i in range(self.app.childCount):
            top = self.app.getChildAtIndex(i)
            if top is None or top.name != TITLE:
                continue
            if not top.getState().contains(pyatspi.STATE_SHOWING):
                continue
            label = self.find(top, lambda n: n.getRoleName() == 'label' and n.name not in ('', TITLE))
            if label is not None:
                return label.name
        return None

    def click(self, place, hold=0.0):
        x, y = PLACES[place]
        xdotool('mousemove', '--window', self.window, str(x), str(y))
        if hold:
            xdotool('mousedown', '1')
            time.sleep(hold)
            xdotool('mouseup', '1')
        else:
            xdotool('click', '1')

    def choose(self, place, key):
        self.click(place)
        time.sleep(0.3)
        xdotool('key', key, 'Return')
        time.sleep(0.2)

    def enter(self, text, how):
        xdotool('key', '--clearmodifiers', 'ctrl+a', 'BackSpace')
        if how == 'paste':
            subprocess.run(['xclip', '-selection', 'clipboard'], input=text.encode(), check=True)
            xdotool('key', '--clearmodifiers', 'ctrl+v')
        elif how == 'keys':
            first, second = text.split('\n')
            type_text(first)
            xdotool('key', 'Return')
            type_text(second)
        elif text:
            type_text(text)

    def leave(self, field, method):
        if method == 'Tab':
            xdotool('key', 'Tab')
        elif method == 'click on another field':
            self.click(OTHER_FIELD[field])
        elif method == 'click on Calculate':
            self.click('calculate', hold=0.2)
        else:
            xdotool('key', '--clearmodifiers', 'alt+s')

    def alive(self):
        return self.process.poll() is None

    def close(self):
        if self.alive():
            self.process.terminate()
            self.process.wait(10)


def main():
    session = Session(sys.argv[1])
    # The largest galvanised pipe: no admitted flow is too high for it, so
    # a calculation after a check opens no box of its own.
    session.choose('pipe type', 'End')
    session.choose('pipe size', 'End')
    good = {FLOW: session.text_of(FLOW), TEMPERATURE: session.text_of(TEMPERATURE), LENGTH: '0'}
    calculated_length = '0'
    failures = []
    cases = 0
    if len(sys.argv) > 3 and sys.argv[2] == '--shard':
        k, n = (int(part) for part in sys.argv[3].split('/'))
        rows = TABLE[k - 1::n]
    else:
        rows = [row for row in TABLE if len(sys.argv) < 3 or row[0] in sys.argv[2:]]
    for text, how, *messages in rows:
        for field, expected in zip((FLOW, TEMPERATURE, LENGTH), messages):
            for method in METHODS:
                cases += 1
                shown = repr(text if len(text) < 20 else text[:8] + '…')
                case = f'{field} ← {shown} left by {method}'
                try:
                    session.click(field)
                    remembered = good[field]
                    session.enter(text, how)
                    typed = wait(lambda: session.text_of(field) if session.text_of(field) != remembered
                                 or text == remembered else None, 2) or session.text_of(field)
                    session.leave(field, method)
                    if expected:
                        if not wait(lambda: len(box_windows()) >= 1):
                            raise Failure('no message')
                        if len(box_windows()) != 1:
                            raise Failure(f'{len(box_windows())} messages at once')
                        said = wait(session.message, 2)
                        if said != expected:
                            raise Failure(f'the message reads {said!r}, not {expected!r}')
                        xdotool('key', 'Return')
                        if not wait(lambda: not box_windows()):
                            raise Failure('the message did not close')
                    time.sleep(0.3)
                    if box_windows():
                        raise Failure(f'an unexpected message: {session.message()!r}')
                    if not session.alive():
                        raise Failure('the program ended')
                    if field == FLOW:
                        restored = double_text(remembered)
                    elif field == TEMPERATURE:
                        restored = fixed4_text(remembered)
                    else:
                        restored = fixed4_text(calculated_length)
                    want = typed if expected is None else restored
                    now = session.text_of(field)
                    if now != want:
                        raise Failure(f'the field shows {now!r}, not {want!r}')
                    good[field] = now
                    if method in ('click on Calculate', 'Alt+S'):
                        calculated_length = session.text_of(LENGTH)
                        if wait(lambda: session.reynolds.description not in ('', '0'), 2) is None:
                            raise Failure('Calculate did not run')
                    if session.calculate.getState().contains(pyatspi.STATE_PRESSED):
                        raise Failure('Calculate is left pressed')
                except Exception as failure:  # pylint: disable=broad-except
                    failures.append(f'{case}: {failure}')
                    print('FAIL', failures[-1], flush=True)
                    while box_windows():
                        xdotool('key', 'Return')
                        time.sleep(0.2)
                    if not session.alive():
                        break
                    good[field] = session.text_of(field)
    session.close()
    print(f'{cases - len(failures)} passed, {len(failures)} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
