"""A private X display for end-to-end runs of the calculator: Xvfb with the openbox window
manager (without one X enforces no minimum size and nothing can ask a window to close), the
program started in it, and small polling helpers over xdotool, xwininfo, xprop and wmctrl.

Every wait polls with a time limit; nothing sleeps for a fixed long time.
"""
import os
import random
import re
import shutil
import subprocess
import tempfile
import time

TITLE = "KVTN\u8bed\u97f3\u8ba1\u7b97\u5668 V1.0"
TITLE_PATTERN = r"V1\.0$"  # xdotool cannot match the Chinese part of the title

# How long any one wait may take. Generous, because test machines are shared and at times
# heavily loaded; a wait that succeeds returns as soon as its condition holds.
LIMIT = 30


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def exit_status(run, *args):
    """Runs a test's body: 0 when every check holds; 1, with the failure printed, when one
    does not."""
    try:
        run(*args)
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    return 0


def poll(probe, timeout, interval=0.02, what="condition", seen=None):
    """Calls probe until it returns something truthy; fails after timeout seconds, saying what
    seen() tells of the last look where it is given."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            last = f"; last saw {seen()}" if seen else ""
            raise Failure(f"timed out after {timeout} s waiting for {what}{last}")
        time.sleep(interval)


class XSession:
    def __init__(self, width=1280, height=1024):
        self.width, self.height = width, height
        self.processes = []
        self.programs = []  # the programs under test, to report on when a check fails
        self.errors = {}  # their standard error by process id, once read
        self.tmp = tempfile.mkdtemp(prefix="kvtn-e2e-")

    def __enter__(self):
        number = self._start_xvfb()
        self.env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"):
            self.env.pop(name, None)
        self.env["DISPLAY"] = f":{number}"
        self.env["XDG_RUNTIME_DIR"] = self.tmp
        wm_log = open(os.path.join(self.tmp, "openbox.log"), "w+")
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                              stdout=wm_log, stderr=subprocess.STDOUT)
        self.processes.append(wm)
        try:
            poll(lambda: self.run(["wmctrl", "-m"], check_rc=False).returncode == 0, LIMIT,
                 what="the window manager")
        except Failure:
            wm_log.seek(0)
            print(f"openbox (status {wm.poll()}) said: {wm_log.read()}")
            raise
        return self

    def _start_xvfb(self):
        """Starts Xvfb on a display number of its own and returns the number once it serves.
        Numbers are drawn at random and taken only through the server's own lock (a number in
        use makes it exit), because several tests start displays at the same time."""
        for _ in range(20):
            number = random.randrange(100, 30000)
            xvfb = subprocess.Popen(
                ["Xvfb", f":{number}", "-screen", "0", f"{self.width}x{self.height}x24",
                 "-nolisten", "tcp", "-noreset"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            env = dict(os.environ, DISPLAY=f":{number}")

            def serving():
                if xvfb.poll() is not None:
                    return "gone"
                try:  # the lock names the server that holds the number: it must be ours
                    with open(f"/tmp/.X{number}-lock") as lock:
                        if int(lock.read().strip() or 0) != xvfb.pid:
                            return None
                except (OSError, ValueError):
                    return None
                probe = subprocess.run(["xdpyinfo"], env=env, capture_output=True)
                return "up" if probe.returncode == 0 else None

            if poll(serving, LIMIT, interval=0.02, what="Xvfb") == "up":
                self.processes.append(xvfb)
                return number
        raise Failure("no free display number for Xvfb")

    def __exit__(self, kind, failure, trace):
        states = [(program, program.poll()) for program in self.programs]
        self._stop_all()
        if isinstance(failure, Failure):
            # The program last started, and any other that did not end cleanly.
            reports = [self._report(program, status) for program, status in states
                       if program is self.programs[-1] or status != 0 or
                       self.errors.get(program.pid)]
            failure.args = (str(failure) + "".join(reports),)
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def _report(self, program, status):
        """How a program under test stood when a check failed, and its standard error."""
        if program.pid not in self.errors and not program.stderr.closed:
            try:  # it has been stopped by now
                self.errors[program.pid] = program.communicate(timeout=2)[1]
            except subprocess.TimeoutExpired:  # held open by a process it started
                pass
        err = self.errors.get(program.pid)
        state = "was still running" if status is None else f"had ended with status {status}"
        printed = "" if err is None else f", standard error {err.decode(errors='replace')[-2000:]!r}"
        return f"\n  the program (pid {program.pid}) {state}{printed}"

    def _stop_all(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def stacks(self, process):
        """Every thread's stack of a process that hangs, to say where (best effort)."""
        try:
            result = subprocess.run(["gdb", "-p", str(process.pid), "-batch", "-ex",
                                     "thread apply all bt"], capture_output=True, text=True,
                                    timeout=LIMIT)
        except subprocess.TimeoutExpired:
            return "(gdb did not answer)"
        return result.stdout

    def run(self, args, check_rc=True):
        try:
            result = subprocess.run(args, env=self.env, capture_output=True, text=True,
                                    timeout=LIMIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(args)} did not return within {LIMIT} s")
        if check_rc and result.returncode != 0:
            raise Failure(f"{args[0]} failed: {result.stderr.strip()}")
        return result

    def start_program(self, command, extra_env=None):
        """Starts the program under test (a path, or a command that runs it) on this display."""
        env = dict(self.env)
        env.update(extra_env or {})
        process = subprocess.Popen([command] if isinstance(command, str) else command, env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.processes.append(process)
        self.programs.append(process)
        return process

    def ended(self, process, timeout=LIMIT):
        """(standard output, standard error) of a program once it has ended; a failure, with
        every thread's stack printed, when it is still running after timeout seconds."""
        try:
            out, err = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            print(self.stacks(process))
            raise Failure(f"still running {timeout} s after its window was closed")
        self.errors[process.pid] = err
        return out, err

    def find_window(self, timeout=None, interval=0.05):
        timeout = timeout or LIMIT
        def probe():
            found = self.run(["xdotool", "search", "--onlyvisible", "--name", TITLE_PATTERN],
                            check_rc=False)
            ids = found.stdout.split()
            return ids[0] if ids else None
        def windows():
            listed = self.run(["wmctrl", "-l"], check_rc=False).stdout.strip()
            return f"these windows: {listed!r}"
        return poll(probe, timeout, interval=interval, what="the calculator window",
                    seen=windows)

    def window_name(self, window):
        return self.run(["xdotool", "getwindowname", window]).stdout.rstrip("\n")

    def geometry(self, window):
        """(x, y, width, height) of the window's inner area, on the root window."""
        info = self.run(["xwininfo", "-id", window]).stdout
        field = lambda name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def size_hints(self, window):
        return self.run(["xprop", "-id", window, "WM_NORMAL_HINTS"]).stdout

    def focus(self, window):
        self.run(["xdotool", "windowactivate", "--sync", window])

    def type_text(self, text):
        self.run(["xdotool", "type", "--delay", "0", text])

    def key(self, name):
        self.run(["xdotool", "key", name])

    def close(self, window):
        self.run(["wmctrl", "-i", "-c", window])
