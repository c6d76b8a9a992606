#!/usr/bin/env python3
"""The socket request server of the real program, driven by socket clients on the same machine.

Usage: socket_requests_test.py <quirelle> <figure folder>. Run on a display of its own with a fresh
settings folder (scripts/gui-test-launcher). The program is started with -s -port P on a free port,
its client folder a temporary one; every check that fails is listed, and the status is 1 then.
"""
import html.entities
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ElementTree
import zlib

PROGRAM, FIGURES = sys.argv[1], sys.argv[2]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, flush=True)


def request(kind, source="Maple", **attributes):
    more = "".join(' %s="%s"' % (name, value) for name, value in attributes.items())
    return '<command source="%s" type="%s"%s></command>' % (source, kind, more)


class Connection:
    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=30)

    def send(self, data):
        self.sock.sendall(data.encode("utf-8") if isinstance(data, str) else data)

    def read(self, expected=None, silence=1.0, limit=30.0, ends=None):
        """Reads until 1 s of silence; with an expected text (or the ending of a list or an
        element), until it has arrived and a short silence shows that nothing follows it."""
        data, end = b"", time.monotonic() + limit
        if expected is not None or ends is not None:
            wanted = len(expected.encode("latin-1", "replace")) if expected is not None else 0
            done = (lambda: len(data) >= wanted) if ends is None else (lambda: ends(data))
            self.sock.settimeout(limit)
            while not done() and time.monotonic() < end:
                chunk = self.sock.recv(65536)
                if not chunk:
                    return data
                data += chunk
            silence = 0.05
        self.sock.settimeout(silence)
        try:
            while True:
                chunk = self.sock.recv(65536)
                if not chunk:
                    break
                data += chunk
        except socket.timeout:
            pass
        return data

    def exchange(self, text, expected=None, silence=1.0, ends=None):
        self.send(text)
        return self.read(expected, silence, ends=ends)

    def closed(self, limit=20.0):
        self.sock.settimeout(limit)
        try:
            while True:
                chunk = self.sock.recv(65536)
                if not chunk:
                    return True
        except (socket.timeout, ConnectionResetError):
            return False

    def close(self):
        self.sock.close()


def expect(conn, text, reply, what=None):
    got = conn.exchange(text, reply)
    check(got == reply.encode("latin-1"), "%s: %r, wanted %r" % (what or text[:80], got, reply))
    return got


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def listening(port):
    """The listening sockets' local addresses at the port, in the IPv4 and IPv6 tables."""
    found = {}
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        found[table] = []
        with open(table) as lines:
            next(lines)
            for line in lines:
                parts = line.split()
                address, state = parts[1], parts[3]
                if state == "0A" and int(address.split(":")[1], 16) == port:
                    found[table].append(address)
    return found


def write_figure(path, text):
    """A figure file as the program writes one: zlib over the UTF-16LE text and its mark."""
    with open(path, "wb") as figure:
        figure.write(zlib.compress(b"\xff\xfe" + text.lstrip("\ufeff").encode("utf-16-le")))


def main():
    work = tempfile.mkdtemp(prefix="quirelle-socket-")
    folder = os.path.realpath(os.path.join(work, "figures"))
    outside = os.path.join(work, "outside")
    os.makedirs(folder)
    os.makedirs(outside)
    config = os.path.join(os.environ.get("XDG_CONFIG_HOME", os.path.expanduser("~/.config")), "Quirelle")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "Quirelle.conf"), "w") as settings:
        settings.write("Frame.Width=1024\nFrame.Height=768\nFrame.FullScreen=0\n"
                       "[Settings]\nSocketServer.Folder=%s\n" % folder)
    # The saved triangle whose sides are the inputs a, b, c, as the program's figure file.
    with open(os.path.join(FIGURES, "triangle_sides.xml"), "rb") as source:
        text = source.read().decode("utf-16")
    write_figure(os.path.join(folder, "triangle.vq"), text)
    write_figure(os.path.join(outside, "far.vq"), text)
    # The same triangle with the inputs a and alpha only.
    text = text.replace("<ci>b</ci>", "<ci>\u03b1</ci>").replace("<ci>c</ci>", "<ci>a</ci>")
    text = text.replace('name="b"', 'name="\u03b1"')
    text = "\n".join(line for line in text.split("\n") if 'variable name="c"' not in line)
    write_figure(os.path.join(folder, "greek.vq"), text)
    os.symlink(os.path.join(outside, "far.vq"), os.path.join(folder, "link.vq"))
    os.symlink(outside, os.path.join(folder, "linked"))
    with open(os.path.join(folder, "notes.vq"), "w") as notes:
        notes.write("my notes")
    marker = os.path.join(work, "marker.txt")
    with open(marker, "w") as secret:
        secret.write("MARKER-7f3a")

    port = free_port()
    program = subprocess.Popen([PROGRAM, "-s", "-port", str(port)])
    try:
        conn = None
        end = time.monotonic() + 120
        while time.monotonic() < end and program.poll() is None:
            try:
                conn = Connection(port)
                break
            except OSError:
                time.sleep(0.1)
        if conn is None:
            check(False, "the program never listened on port %d" % port)
            return
        run(conn, port, folder, outside, marker)
    finally:
        program.terminate()
        try:
            program.wait(timeout=30)
        except subprocess.TimeoutExpired:
            program.kill()
        shutil.rmtree(work, ignore_errors=True)


def a_list(data):
    return data.endswith(b"]") or data.endswith(b".")


def files(conn):
    return conn.exchange(request("Get Files"), ends=a_list).decode("latin-1")


def run(conn, port, folder, outside, marker):
    # The listener: loopback only, no IPv6 socket at the port.
    tables = listening(port)
    check(tables["/proc/net/tcp"] == ["0100007F:%04X" % port], "tcp: %r" % tables)
    check(tables["/proc/net/tcp6"] == [], "tcp6: %r" % tables)

    # Fixed replies, one connection, requests in turn; malformed ones make no figure.
    start = files(conn)
    got = expect(conn, request("New File"), "New file created.")
    check(len(got) == 17, "New File's reply is 17 bytes")
    expect(conn, request("New File", source="maple"), "Invalid Request")
    expect(conn, request("No Such"), "Invalid Request")
    expect(conn, "hello</command>", "Invalid XML")
    made = files(conn)
    expect(conn, '<command source="Maple" type="New File"><</command>', "Invalid XML")
    silent = Connection(port)
    silent.send('<command source="Maple" type="New File"/>')
    silence = threading.Thread(target=lambda: check(silent.read(silence=3.0) == b"",
                                                    "an empty-element request is answered"))
    silence.start()
    check(made != start, "New File made no figure")
    # A DOCTYPE naming a file: refused, the file's text in no reply.
    entity = ('<!DOCTYPE command [<!ENTITY m SYSTEM "file://%s">]>'
              '<command source="Maple" type="Get Input" exprname="&m;"></command>' % marker)
    got = conn.exchange(entity, "Invalid XML")
    check(got == b"Invalid XML" and b"MARKER" not in got, "DOCTYPE: %r" % got)
    # The empty-element request can never run: it has no end tag.
    check(files(conn) == made, "a malformed request made a figure")

    # Get Files of exactly a.vq and b.vq; a backslash in a name arrives doubled.
    while files(conn) != "No Files Found.":
        check(conn.exchange(request("Close File"), "File closed Successfully")
              == b"File closed Successfully", "closing the figures")
        if failures:
            return
    for name in ("a.vq", "b.vq"):
        expect(conn, request("New File"), "New file created.")
        expect(conn, request("Save File As", filename=name), "File saved Successfully")
    a, b = os.path.join(folder, "a.vq"), os.path.join(folder, "b.vq")
    expect(conn, request("Get Files"), '["%s","%s"]' % (a, b))
    expect(conn, request("Get Files", source="Mathematica"), '{"%s","%s"}' % (a, b))
    expect(conn, request("Save File As", filename="x\\y.vq"), "File saved Successfully")
    expect(conn, request("Get Files"), '["%s","%s"]' % (a, os.path.join(folder, "x\\\\y.vq")))
    check(os.path.exists(os.path.join(folder, "x\\y.vq")), "x\\y.vq saved")
    silence.join()

    # Confinement: each refused with its text, nothing outside opened or written.
    before = files(conn)
    for kind, name, reply in [
            ("Open File", "/etc/passwd", "File does not exist"),
            ("Open File", "../x.vq", "File does not exist"),
            ("Open File", os.path.join(outside, "far.vq"), "File does not exist"),
            ("Open File", "link.vq", "File does not exist"),
            ("Open File", "linked/far.vq", "File does not exist"),
            ("Open File", "missing.vq", "File does not exist"),
            ("Open File", folder, "File does not exist"),
            ("Save File As", "/etc/passwd", "File could not be saved."),
            ("Save File As", "../x.vq", "File could not be saved."),
            ("Save File As", os.path.join(outside, "x.vq"), "File could not be saved."),
            ("Save File As", "linked/x.vq", "File could not be saved."),
            ("Save File As", "notes.vq", "File could not be saved."),
            ("Get Image", "p.png", "Image could not be created."),
            ("Get Image", "../p.jpg", "Image could not be created."),
            ("Get Image", "linked/p.jpg", "Image could not be created."),
            ("Get Image", os.path.join(outside, "p.jpg"), "Image could not be created.")]:
        expect(conn, request(kind, filename=name), reply, "%s %s" % (kind, name))
    check(files(conn) == before, "a refused request changed the open figures")
    check(sorted(os.listdir(outside)) == ["far.vq"], "outside: %r" % os.listdir(outside))
    with open(os.path.join(folder, "notes.vq")) as notes:
        check(notes.read() == "my notes", "the text file was replaced")
    check(not os.path.exists(os.path.join(folder, "p.png")), "p.png written")
    expect(conn, request("Load XML"), "Invalid XML.")
    expect(conn, request("Get Image", filename="p.jpg"), "Image succesfully created.")
    with open(os.path.join(folder, "p.jpg"), "rb") as picture:
        check(picture.read(3) == b"\xff\xd8\xff", "p.jpg is no JPEG")

    # Inputs and outputs of the triangle.
    expect(conn, request("Open File", filename="triangle.vq"), "File loaded successfully")
    for bad in ("2,5", "2.5x", "1e999"):
        expect(conn, request("Set Input", exprname="a", value=bad), "Invalid Input Value.")
    expect(conn, request("Get Input", exprname="a"), "22.000000")
    expect(conn, request("Get Input", exprname="nope"), "Input not found.")
    outputs = conn.exchange(request("Get Outputs"), ends=a_list).decode("latin-1")
    check(outputs.startswith("[") and outputs.endswith("]"), "Get Outputs: %r" % outputs)
    angle = outputs[1:-1].split(",")[0]
    mathml = conn.exchange(request("Get Output", source="MathML", exprname=angle),
                           ends=lambda data: data.endswith(b"</math>")).decode("latin-1")
    try:
        # MathML's own entities, which a MathML reader knows and a bare XML reader does not.
        root = ElementTree.fromstring(re.sub(
            r"&(\w+);", lambda m: "&#%d;" % html.entities.name2codepoint.get(m.group(1), 38),
            mathml))
        strip = lambda tag: tag.split("}")[-1]
        children = list(root)
        check(strip(root.tag) == "math" and len(children) == 1
              and strip(children[0].tag) == "semantics", "MathML: %r" % mathml)
        parts = list(children[0])
        check(len(parts) == 2 and strip(parts[0].tag) != "annotation-xml"
              and strip(parts[1].tag) == "annotation-xml"
              and parts[1].get("encoding") == "MathML-Content", "MathML parts: %r" % mathml)
        check("<annotation-xml encoding='MathML-Content'>" in mathml, "annotation: %r" % mathml)
    except ElementTree.ParseError as error:
        check(False, "MathML does not parse (%s): %r" % (error, mathml))
    for name, value in (("a", 10), ("b", 8), ("c", 6), ("a", 4), ("b", 5)):
        expect(conn, request("Set Input", exprname=name, value=value), "Input updated")
    expect(conn, request("Get Input", exprname="a"), "4.000000")
    expect(conn, request("Set Input", exprname="a", value="2.5"), "Input updated")
    expect(conn, request("Get Input", exprname="a"), "2.500000")
    expect(conn, request("Set Input", exprname="a", value="4"), "Input updated")
    text = conn.exchange(request("Get Output", source="Mathematica", exprname=angle))
    read_angle(text.decode("latin-1"))

    # Load: many clients at once, long, packed, slow and hostile requests.
    load(conn, port)

    # Greek inputs: Maple's identifiers, Mathematica's refusal.
    expect(conn, request("Open File", filename="greek.vq"), "File loaded successfully")
    expect(conn, request("Get Inputs"), "[a,alpha]")
    expect(conn, request("Get Inputs", source="Mathematica"),
           "The requested value contains invalid characters.")
    expect(conn, request("Get Input", exprname="alpha"), "18.000000")


def read_angle(text):
    """sympy's Mathematica reader takes the angle's text; its value at (4, 5, 6) is acos(0.75)."""
    script = ("import sys\nfrom sympy import symbols\n"
              "from sympy.parsing.mathematica import parse_mathematica\n"
              "a, b, c = symbols('a b c')\n"
              "value = parse_mathematica(sys.argv[1]).subs({a: 4, b: 5, c: 6}).evalf(30)\n"
              "print(repr(float(value)))\n")
    done = subprocess.run(["/usr/bin/python3", "-c", script, text], capture_output=True, text=True)
    check(done.returncode == 0, "sympy cannot read %r: %s" % (text, done.stderr[-500:]))
    if done.returncode == 0:
        value = float(done.stdout.strip())
        check(abs(value - 0.7227342478134157) < 1e-12, "angle %r from %r" % (value, text))


def load(conn, port):
    # 50 clients at once, each answered with its own input.
    results = {}

    def ask(index):
        name = "ab"[index % 2]
        client = Connection(port)
        results[index] = client.exchange(request("Get Input", exprname=name), "4.000000")
        client.close()

    threads = [threading.Thread(target=ask, args=(i,)) for i in range(50)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    wanted = {i: (b"4.000000" if i % 2 == 0 else b"5.000000") for i in range(50)}
    check(results == wanted, "50 clients: %r" % sorted(set(results.values())))

    # A 3000-byte request.
    padded = request("Get Input", exprname="b")
    padded = padded.replace("></command>", ' pad="%s"></command>' % ("x" * (3000 - len(padded) - 7)))
    check(len(padded) == 3000, "the long request is %d bytes" % len(padded))
    expect(conn, padded, "5.000000", "3000 bytes")
    # Two requests in one packet, five in turn.
    expect(conn, request("Get Input", exprname="a") + request("Get Input", exprname="b"),
           "4.0000005.000000", "two in one packet")
    for _ in range(5):
        expect(conn, request("Get Input", exprname="b"), "5.000000", "five in turn")
    # A megabyte without an end tag closes only its own connection.
    flood = Connection(port)
    try:
        flood.send('<command source="Maple" type="' + "x" * (1 << 20) + "y" * 4096)
    except OSError:
        pass
    check(flood.closed(), "a megabyte without an end tag left the connection open")
    expect(conn, request("Get Input", exprname="a"), "4.000000", "after the flood")
    # One byte every 10 ms: answered, and others are answered meanwhile.
    slow = Connection(port)
    text = request("Get Input", exprname="a").encode()
    started = time.monotonic()
    answered = []
    for index, byte in enumerate(text):
        slow.send(bytes([byte]))
        time.sleep(0.01)
        if index == len(text) // 2:
            asked = time.monotonic()
            got = conn.exchange(request("Get Input", exprname="b"), "5.000000")
            answered.append((got, time.monotonic() - asked))
    check(slow.read("4.000000") == b"4.000000", "the slow request was not answered")
    check(answered and answered[0][0] == b"5.000000" and answered[0][1] < 5,
          "during the slow request: %r after %.1fs" % (answered, time.monotonic() - started))
    slow.close()
    # The 65th connection is closed at once.
    others = [Connection(port) for _ in range(63)]
    for other in others[:1]:
        expect(other, request("Get Input", exprname="a"), "4.000000", "the 64th connection")
    extra = Connection(port)
    check(extra.closed(), "the 65th connection stayed open")
    for other in others:
        other.close()
    extra.close()
    # Invalid UTF-8, NUL bytes, a very long attribute: some error or none, then the next request.
    def hostile(text):
        client = Connection(port)
        client.send(text)
        got = client.read(silence=1.0)
        check(got in (b"", b"Invalid XML", b"Invalid Request", b"Input not found."),
              "hostile %r: %r" % (text[:40], got))
        expect(client, request("Get Input", exprname="a"), "4.000000", "after %r" % text[:40])
        client.close()

    threads = [threading.Thread(target=hostile, args=(text,)) for text in (
        b'<command source="Maple" type="\xff\xfe"></command>',
        b'<command source="Maple" type="Get\x00Input"></command>',
        ('<command source="Maple" type="Get Input" exprname="%s"></command>'
         % ("q" * 100000)).encode())]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()


if __name__ == "__main__":
    main()
    if failures:
        print("%d checks failed" % len(failures))
        sys.exit(1)
    print("all socket checks passed")
