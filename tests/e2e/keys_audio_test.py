#!/usr/bin/env python3
"""End to end: keys typed into the window are computed and spoken. SDL's disk audio driver
writes what is played into a file, which is compared with the voice clips' samples.
Usage: keys_audio_test.py PROGRAM ASSETS_DIR"""
import os
import pathlib
import sys
import time

from x_session import LIMIT, Failure, XSession, check, exit_status, poll

WAV_HEADER = 44
CLIP = {str(d): d for d in range(10)}
CLIP.update({"plus": 12, "times": 14, "equals": 16, "clear": 17})
SILENCE_WAIT = 0.6  # a key that opens an audio device does so well within this


def trim_silence(pcm):
    """The 16-bit samples from the first non-zero one to the last. A device may play a short
    silence between its opening and the first queued samples, and pads with silence after."""
    samples = [pcm[i:i + 2] for i in range(0, len(pcm) - 1, 2)]
    loud = [i for i, s in enumerate(samples) if s != b"\0\0"]
    return b"".join(samples[loud[0]:loud[-1] + 1]) if loud else b""


def capture_state(pid, path):
    """What the audio capture file looked like, for a wait on it that timed out."""
    size = path.stat().st_size if path.exists() else None
    return f"the capture file at {size} bytes, open: {holds_open(pid, path)}"


def holds_open(pid, path):
    """Whether the process has the file open, i.e. its audio device is still playing."""
    fd_dir = pathlib.Path(f"/proc/{pid}/fd")
    for fd in fd_dir.iterdir():
        try:
            if os.readlink(fd) == str(path):
                return True
        except OSError:
            pass  # closed meanwhile
    return False


class Speech:
    def __init__(self, x, app, assets, capture):
        self.x = x
        self.app = app
        self.pid = app.pid
        self.capture = capture
        self.samples = {i: (assets / f"clip-{i:02d}.wav").read_bytes()[WAV_HEADER:]
                        for i in CLIP.values()}

    def expect(self, typed, clips, key=False):
        """Types one key and waits until exactly these clips have been played."""
        want = b"".join(self.samples[CLIP[c]] for c in clips)
        self.capture.unlink(missing_ok=True)
        self.x.key(typed) if key else self.x.type_text(typed)

        def finished():
            # Played in real time, then padded with silence until the device is closed; a
            # second device opened before that would write into the same file.
            return (self.capture.exists() and not holds_open(self.pid, self.capture) and
                    self.capture.stat().st_size >= len(want))

        try:
            poll(finished, LIMIT, what=f"the speech of {typed!r}",
                 seen=lambda: capture_state(self.pid, self.capture))
        except Failure:
            print(self.x.stacks(self.app))
            raise
        heard = self.capture.read_bytes()
        if os.environ.get("KVTN_E2E_KEEP"):
            pathlib.Path(os.environ["KVTN_E2E_KEEP"]).write_bytes(heard)
        check(trim_silence(heard) == trim_silence(want),
              f"{typed!r}: heard {len(heard)} bytes that are not the clips {clips}")

    def wait_until_typing_counts(self):
        """SDL takes typed text only once it has given the window the keyboard focus, a moment
        after the window manager did. Types a digit until it is heard, then clears."""
        deadline = time.monotonic() + LIMIT
        while True:
            self.capture.unlink(missing_ok=True)
            self.x.type_text("5")
            try:
                poll(self.capture.exists, 1.0, what="a first key to be heard")
                break
            except Failure:
                if time.monotonic() > deadline:
                    raise
        poll(lambda: not holds_open(self.pid, self.capture), LIMIT, what="the first key's end")
        self.expect("Escape", ["clear"], key=True)

    def expect_silence(self, typed, key=False):
        self.capture.unlink(missing_ok=True)
        self.x.key(typed) if key else self.x.type_text(typed)
        time.sleep(SILENCE_WAIT)
        check(not self.capture.exists(), f"{typed!r} was spoken, expected silence")


def check_typed_keys(program, assets):
    with XSession() as x:
        capture = pathlib.Path(x.tmp) / "played.raw"
        app = x.start_program(program, {"SDL_AUDIODRIVER": "disk",
                                        "SDL_DISKAUDIOFILE": str(capture)})
        window = x.find_window()
        x.focus(window)
        speech = Speech(x, app, assets, capture)
        speech.wait_until_typing_counts()

        # Strictly left to right: (1 + 2) * 3 = 9.
        for typed, clips in [("1", ["1"]), ("+", ["plus"]), ("2", ["2"]),
                             ("*", ["times"]), ("3", ["3"]), ("=", ["equals", "9"])]:
            speech.expect(typed, clips)
        print("1+2*3= heard as digit, operator and result clips, ending with equals and 9")

        # Escape clears, and so do the arrow keys while their switch is on (it is at start).
        for key in ["Escape", "Left", "Right", "Up", "Down"]:
            speech.expect("5", ["5"])
            speech.expect(key, ["clear"], key=True)
        print("Escape and the four arrows speak the clear clip")

        # Enter is "=": 4 + 5 Enter gives 9.
        for typed, clips in [("4", ["4"]), ("+", ["plus"]), ("5", ["5"])]:
            speech.expect(typed, clips)
        speech.expect("Return", ["equals", "9"], key=True)

        # v switches the voice off and on again; the switch itself is silent.
        speech.expect_silence("v")
        speech.expect_silence("7")
        speech.expect_silence("V")
        speech.expect("8", ["8"])
        print("Enter computes; v and V switch the voice off and on")

        # Ctrl stops both typed text and struck keys; Delete is spoken as zero; Backspace
        # is silent and takes the last digit (1 + 1 = 2, not 12 + 1); Shift+Enter is "=".
        speech.expect_silence("ctrl+v", key=True)
        speech.expect("9", ["9"])  # the voice is still on
        speech.expect_silence("ctrl+Escape", key=True)
        speech.expect_silence("ctrl+Delete", key=True)
        speech.expect("Delete", ["0"], key=True)
        for typed, clips in [("1", ["1"]), ("2", ["2"])]:
            speech.expect(typed, clips)
        speech.expect_silence("BackSpace", key=True)
        for typed, clips in [("+", ["plus"]), ("1", ["1"])]:
            speech.expect(typed, clips)
        speech.expect("shift+Return", ["equals", "2"], key=True)
        print("Ctrl blocks keys, Delete speaks zero, Backspace is silent, Shift+Enter is =")

        check(app.poll() is None, "the program ended by itself")
        x.close(window)
        x.ended(app)
        check(app.returncode == 0, f"exit status {app.returncode}")


def main():
    return exit_status(check_typed_keys, sys.argv[1], pathlib.Path(sys.argv[2]))


if __name__ == "__main__":
    sys.exit(main())
