#!/usr/bin/env python3
"""Start-up figures of the calculator window beside the floor of its stack (a bare SDL2 window
of the same size with an OpenGL 3 context and one textured quad, bench/bare_window.cpp), in the
same run on the same private Xvfb display:

- time from start to the window shown (its MapNotify on the root window; both programs map
  their window only after drawing their first frame), as a ratio to the floor;
- resident memory one second after the window is shown, as a ratio to the floor;
- CPU time used over the next 5 idle seconds (nothing is typed or moved).

Runs alternate between the two programs; medians of RUNS runs. Figures, not a test.
Usage: window_figures.py CALCULATOR BARE_WINDOW [RUNS]
"""
import contextlib
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

IDLE_SECONDS = 5
SETTLE_SECONDS = 1


def start_display():
    """Xvfb on a display number drawn at random; ours once its lock names it and it answers."""
    for _ in range(20):
        number = random.randrange(100, 30000)
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while xvfb.poll() is None and time.monotonic() < deadline:
            try:
                with open(f"/tmp/.X{number}-lock") as lock:
                    ours = int(lock.read().strip() or 0) == xvfb.pid
            except (OSError, ValueError):
                ours = False
            if ours and subprocess.run(["xdpyinfo"], env=dict(os.environ, DISPLAY=f":{number}"),
                                       capture_output=True).returncode == 0:
                return xvfb, f":{number}"
            time.sleep(0.02)
        xvfb.kill()
        xvfb.wait()
    sys.exit("no display for Xvfb")


@contextlib.contextmanager
def figures_display():
    """The environment for programs on a display of their own, without sound."""
    xvfb, display = start_display()
    runtime_dir = tempfile.mkdtemp(prefix="kvtn-figures-")
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime_dir,
               SDL_AUDIODRIVER="dummy")
    env.pop("WAYLAND_DISPLAY", None)
    try:
        yield env
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime_dir, ignore_errors=True)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def one_run(program, env):
    watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                               stdout=subprocess.PIPE, text=True, env=env)
    time.sleep(0.3)  # let xev select its events before anything is mapped
    start = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    shown = None
    for line in watcher.stdout:
        if line.startswith("MapNotify"):
            shown = time.monotonic() - start
            break
    watcher.terminate()
    watcher.wait()
    time.sleep(SETTLE_SECONDS)
    rss = resident_kib(process.pid)
    cpu_before = cpu_seconds(process.pid)
    time.sleep(IDLE_SECONDS)
    idle_cpu = cpu_seconds(process.pid) - cpu_before
    stop(process)
    return shown, rss, idle_cpu


def stop(process):
    process.send_signal(signal.SIGTERM)  # SDL turns it into a quit request
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    calculator, floor = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    results = {"floor": [], "calculator": []}
    with figures_display() as env:
        for _ in range(runs):
            results["floor"].append(one_run(floor, env))
            results["calculator"].append(one_run(calculator, env))

    def median(name, index):
        return statistics.median(r[index] for r in results[name])

    print(f"medians of {runs} runs each, alternating, one Xvfb display")
    print(f"{'':28}{'floor':>12}{'calculator':>12}{'ratio':>8}{'goal':>10}")
    shown_f, shown_c = median("floor", 0), median("calculator", 0)
    rss_f, rss_c = median("floor", 1), median("calculator", 1)
    cpu_f, cpu_c = median("floor", 2), median("calculator", 2)
    print(f"{'start to window shown (ms)':28}{shown_f * 1000:12.1f}{shown_c * 1000:12.1f}"
          f"{shown_c / shown_f:8.2f}{'<= 1.05':>10}")
    print(f"{'resident memory (MiB)':28}{rss_f / 1024:12.1f}{rss_c / 1024:12.1f}"
          f"{rss_c / rss_f:8.2f}{'<= 1.10':>10}")
    print(f"{'CPU over 5 idle s (ms)':28}{cpu_f * 1000:12.1f}{cpu_c * 1000:12.1f}"
          f"{'':>8}{'0':>10}")


if __name__ == "__main__":
    main()
