#!/usr/bin/env python3
"""A small HTTPS server for the download tests, on 127.0.0.1 and a port the system picks.

Usage: notice_server.py MODE CERT KEY

It prints "port N" once it listens, then one line per event ("request PATH AGENT", "sent-all",
"cut N"), and serves connections one after another until it is terminated.
"""
import socket
import ssl
import sys
import time

NOTICE = b'{"text":"Hello from the test server","link":"more","url":"https://a.example/x"}'
PATH = "/data/info_yin.json"
AGENT = "KVTN-numiq"
BIG_BYTES = 10 * 1024 * 1024
HOLD_SECONDS = 60
TRICKLE_GAP_SECONDS = 1.2
BYTE_GAP_SECONDS = 0.5
BODY_PIECE_BYTES = 20


def say(line):
    print(line, flush=True)


def read_request(conn):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = conn.recv(4096)
        if not chunk:
            return None, None
        data += chunk
    head = data.split(b"\r\n\r\n", 1)[0].decode("latin-1").split("\r\n")
    path = head[0].split(" ")[1]
    agent = ""
    for line in head[1:]:
        name, _, value = line.partition(":")
        if name.strip().lower() == "user-agent":
            agent = value.strip()
    return path, agent


def answer(conn, status, body, extra=""):
    head = f"HTTP/1.1 {status}\r\nContent-Length: {len(body)}\r\n{extra}Connection: close\r\n\r\n"
    conn.sendall(head.encode("latin-1") + body)


def send_big(conn):
    head = f"HTTP/1.1 200 OK\r\nContent-Length: {BIG_BYTES}\r\nConnection: close\r\n\r\n"
    conn.sendall(head.encode("latin-1"))
    body = NOTICE + b" " * (BIG_BYTES - len(NOTICE))
    sent = 0
    try:
        while sent < len(body):
            conn.sendall(body[sent:sent + 65536])
            sent += min(65536, len(body) - sent)
    except (OSError, ssl.SSLError):
        say(f"cut {sent}")
        return
    say("sent-all")


def serve_tls(conn, mode, port):
    path, agent = read_request(conn)
    if path is None:
        return
    say(f"request {path} {agent}")
    if mode == "silent-tls":
        time.sleep(HOLD_SECONDS)
    elif mode == "stall-after-notice":
        # Promises more than it sends, then says nothing more.
        conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + NOTICE)
        time.sleep(HOLD_SECONDS)
    elif mode == "trickle":
        # The whole answer takes longer than one time-out, but no gap between pieces does.
        body = NOTICE
        conn.sendall(f"HTTP/1.1 200 OK\r\nContent-Length: {len(body)}\r\n\r\n".encode("latin-1"))
        step = len(body) // 4 + 1
        for start in range(0, len(body), step):
            time.sleep(TRICKLE_GAP_SECONDS)
            conn.sendall(body[start:start + step])
    elif mode == "trickle-head":
        # Status line and headers one byte at a time, the body in small pieces at the same
        # pace: a header line takes longer than one time-out to complete, but no gap between
        # bytes does. The body ends when the connection does.
        for byte in b"HTTP/1.1 200 OK\r\n\r\n":
            conn.sendall(bytes([byte]))
            time.sleep(BYTE_GAP_SECONDS)
        for start in range(0, len(NOTICE), BODY_PIECE_BYTES):
            conn.sendall(NOTICE[start:start + BODY_PIECE_BYTES])
            time.sleep(BYTE_GAP_SECONDS)
    elif mode == "big":
        send_big(conn)
    elif mode == "error-page":
        answer(conn, "500 Internal Server Error",
               b"<html><body><p>busy</p><!-- " + NOTICE + b" --></body></html>",
               "Content-Type: text/html\r\n")
    elif mode == "redirect" and path == PATH:
        answer(conn, "302 Found", b"", f"Location: https://127.0.0.1:{port}/moved.json\r\n")
    elif mode == "redirect" and path == "/moved.json":
        answer(conn, "200 OK", NOTICE)
    elif mode == "notice" and path == PATH and agent == AGENT:
        answer(conn, "200 OK", NOTICE, "Content-Type: application/json\r\n")
    else:
        answer(conn, "404 Not Found", b"wrong request")


def main():
    mode, cert, key = sys.argv[1:4]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    port = listener.getsockname()[1]
    say(f"port {port}")
    while True:
        raw, _ = listener.accept()
        if mode == "silent-tcp":
            # Accepts the connection and never starts the TLS handshake.
            time.sleep(HOLD_SECONDS)
            raw.close()
            continue
        try:
            with context.wrap_socket(raw, server_side=True) as conn:
                serve_tls(conn, mode, port)
        except (OSError, ssl.SSLError) as error:
            say(f"failed {type(error).__name__}")


if __name__ == "__main__":
    main()
