#!/usr/bin/env python3
"""End to end: with SDL's ALSA driver and no sound card to play on, keys are still taken and
standard error stays empty (the sound library's own complaints are not passed on).
Usage: quiet_audio_test.py PROGRAM"""
import sys
import time

from x_session import LIMIT, Failure, XSession, check, poll

# Long enough for a key's voice thread to try a device and give up, which takes milliseconds.
SETTLE = 1.0
CASES = [
    # This machine's own cards, of which a test machine has none.
    ("the machine's cards", {"SDL_AUDIODRIVER": "alsa"}),
    # A card name no machine has: the sound library fails as without a card, even where the
    # test machine has one.
    ("a card that does not exist", {"SDL_AUDIODRIVER": "alsa", "ALSA_CARD": "KvtnNoSuchCard"}),
]


def sound_library_loaded(pid):
    with open(f"/proc/{pid}/maps") as maps:
        return "libasound.so" in maps.read()


def keys_without_card(program, env):
    with XSession() as x:
        app = x.start_program(program, env)
        window = x.find_window()
        x.focus(window)

        # Keys count once SDL has given the window the keyboard focus; the first key that
        # counts starts the audio driver, which loads the sound library.
        def typed_key_reached_audio():
            x.type_text("5")
            return poll(lambda: sound_library_loaded(app.pid), 1.0, what="audio start")

        deadline = time.monotonic() + LIMIT
        while True:
            try:
                typed_key_reached_audio()
                break
            except Failure:
                if time.monotonic() > deadline:
                    raise
        for typed in ["1", "+", "2", "="]:
            x.type_text(typed)
            time.sleep(SETTLE / 4)
        time.sleep(SETTLE)

        check(app.poll() is None, "the program ended by itself")
        x.close(window)
        _, err = x.ended(app)
        check(app.returncode == 0, f"exit status {app.returncode}")
        check(err == b"", f"standard error {err.decode(errors='replace')!r}, expected nothing")


def main():
    program = sys.argv[1]
    failed = False
    for name, env in CASES:
        try:
            keys_without_card(program, env)
            print(f"ok: {name}: keys typed, standard error empty")
        except Failure as failure:
            print(f"FAILED: {name}: {failure}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
