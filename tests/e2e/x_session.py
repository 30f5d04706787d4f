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


def poll(probe, timeout, interval=0.02, what="condition"):
    """Calls probe until it returns something truthy; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


class XSession:
    def __init__(self, width=1280, height=1024):
        self.width, self.height = width, height
        self.processes = []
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

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def stacks(self, process):
        """Every thread's stack of a process that hangs, to say where (best effort)."""
        result = subprocess.run(["gdb", "-p", str(process.pid), "-batch", "-ex",
                                 "thread apply all bt"], capture_output=True, text=True)
        return result.stdout

    def run(self, args, check_rc=True):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True)
        if check_rc and result.returncode != 0:
            raise Failure(f"{args[0]} failed: {result.stderr.strip()}")
        return result

    def start_program(self, binary, extra_env=None):
        env = dict(self.env)
        env.update(extra_env or {})
        process = subprocess.Popen([binary], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
        self.processes.append(process)
        return process

    def find_window(self, timeout=None, interval=0.05):
        timeout = timeout or LIMIT
        def probe():
            found = self.run(["xdotool", "search", "--onlyvisible", "--name", TITLE_PATTERN],
                            check_rc=False)
            ids = found.stdout.split()
            return ids[0] if ids else None
        return poll(probe, timeout, interval=interval, what="the calculator window")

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
