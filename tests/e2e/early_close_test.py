#!/usr/bin/env python3
"""End to end: the window closed right after it shows, while the notice download is still
starting, and a server that accepts the connection and never says anything. Every run must end
promptly with status 0 and print nothing; the download is never waited for.

Usage: early_close_test.py PROGRAM NOTICE_HOST
PROGRAM is a build whose notice host is NOTICE_HOST (a loopback name and port, "localhost:PORT").
"""
import random
import socket
import sys
import threading
import time

from x_session import Failure, XSession, check, exit_status

RUNS = 50
# The close comes this long after the window is seen, in seconds: while the download thread
# loads libcurl, looks the host up, connects and starts TLS.
CLOSE_DELAY = (0.0, 0.040)
# How often the window is looked for, so that the close follows its showing closely.
SHOWN_POLL = 0.005
# Closing takes about 0.04 s; a few seconds leaves room for a loaded machine, never for a
# wait on the download (the server never answers).
CLOSE_LIMIT = 5.0


class SilentServer:
    """Accepts every connection on the port and keeps it open without sending a byte."""

    def __init__(self, port):
        try:
            self.listener = socket.create_server(("127.0.0.1", port), backlog=64)
        except OSError as error:
            raise Failure(f"the notice port {port} cannot be listened on: {error}")
        self.accepted = []
        threading.Thread(target=self._serve, daemon=True).start()

    def _serve(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            self.accepted.append(connection)  # kept open, never written to


def close_early(program, port):
    server = SilentServer(port)
    slowest = 0.0
    with XSession() as x:
        for run in range(1, RUNS + 1):
            app = x.start_program(program, {"SDL_AUDIODRIVER": "dummy"})
            window = x.find_window(interval=SHOWN_POLL)
            time.sleep(random.uniform(*CLOSE_DELAY))
            x.close(window)
            closed_at = time.monotonic()
            try:
                out, err = x.ended(app, CLOSE_LIMIT)
            except Failure as failure:
                raise Failure(f"run {run}: {failure}")
            slowest = max(slowest, time.monotonic() - closed_at)
            check(app.returncode == 0 and out == b"" and err == b"",
                  f"run {run}: exit status {app.returncode}, printed {out!r} / {err!r}")
    # Without a connection the download was never under way at any close.
    check(server.accepted, "the program never connected to the notice server")
    print(f"{RUNS} early closes: status 0, nothing printed, slowest close {slowest:.3f} s; "
          f"{len(server.accepted)} connections to the silent server")


def main():
    program, notice_host = sys.argv[1], sys.argv[2]
    port = int(notice_host.rsplit(":", 1)[1])
    return exit_status(close_early, program, port)


if __name__ == "__main__":
    sys.exit(main())
