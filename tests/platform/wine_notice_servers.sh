#!/usr/bin/env bash
# Local HTTPS notice servers for the Windows internet layer's tests under Wine, and the test
# authority trusted inside the Wine prefix while they run.
#
#   wine_notice_servers.sh start DIR PYTHON WINE-RUN...   certificates, servers, trust
#   wine_notice_servers.sh stop DIR WINE-RUN...           servers stopped, trust removed
#
# start writes DIR/NAME.port for every server below and DIR/closed.port, a port that nothing
# listens on. Wine checks neither IP addresses in certificates nor its time-outs against a
# server that never answers, so the tests use https://localhost and servers that answer.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
action="$1" dir="$2"
shift 2

# name mode certificate
SERVERS=(
    "notice notice good"
    "error-page error-page good"
    "rogue notice rogue"
    "wrong-name notice wrong-name"
)

# The authority goes into LocalMachine\Root as Windows stores it in the registry: under its
# SHA-1 thumbprint, a "Blob" holding the certificate as property 32 (the encoded certificate).
trust_file() { # python add|remove
    "$1" - "$dir/ca.pem" "$2" <<'PY'
import hashlib, ssl, struct, sys
der = ssl.PEM_cert_to_DER_cert(open(sys.argv[1]).read())
key = ("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\SystemCertificates\\Root\\Certificates\\"
       + hashlib.sha1(der).hexdigest().upper())
if sys.argv[2] == "add":
    blob = struct.pack("<III", 32, 1, len(der)) + der
    print(f'REGEDIT4\n\n[{key}]\n"Blob"=hex:' + ",".join(f"{b:02x}" for b in blob) + "\n")
else:
    print(f"REGEDIT4\n\n[-{key}]\n")
PY
}

regedit() { # file wine-run...
    local file="$1"
    shift
    # The file as Wine sees it: the root of the Unix file system is drive Z:.
    "$@" regedit /S "Z:${file//\//\\}"
}

case "$action" in
start)
    python="$1"
    shift
    # A run that was interrupted left its authority trusted: take that back first.
    if [ -f "$dir/distrust.reg" ]; then
        regedit "$dir/distrust.reg" "$@"
    fi
    rm -rf "$dir"
    mkdir -p "$dir"
    sh "$here/make_test_certs.sh" "$dir"
    for server in "${SERVERS[@]}"; do
        read -r name mode cert <<<"$server"
        # Detached from this script's output, so that ctest does not wait for the servers, and
        # ended after ten minutes should the stop step never run.
        setsid timeout 600 "$python" "$here/notice_server.py" "$mode" "$dir/$cert.pem" "$dir/$cert.key" \
            </dev/null >"$dir/$name.log" 2>&1 &
        echo $! >>"$dir/pids"
    done
    for server in "${SERVERS[@]}"; do
        read -r name _ <<<"$server"
        for _ in $(seq 100); do
            port="$(sed -n 's/^port //p' "$dir/$name.log")"
            [ -n "$port" ] && break
            sleep 0.1
        done
        [ -n "$port" ] || { echo "server $name did not start" >&2; exit 1; }
        echo "$port" >"$dir/$name.port"
    done
    "$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])' \
        >"$dir/closed.port"
    trust_file "$python" add >"$dir/trust.reg"
    trust_file "$python" remove >"$dir/distrust.reg"
    regedit "$dir/trust.reg" "$@"
    ;;
stop)
    status=0
    if [ -f "$dir/pids" ]; then
        while read -r pid; do
            kill "$pid" 2>/dev/null || true
        done <"$dir/pids"
    fi
    if [ -f "$dir/distrust.reg" ]; then
        regedit "$dir/distrust.reg" "$@" || status=1
    fi
    rm -rf "$dir"
    exit "$status"
    ;;
*)
    echo "usage: $0 start DIR PYTHON WINE-RUN... | stop DIR WINE-RUN..." >&2
    exit 2
    ;;
esac
