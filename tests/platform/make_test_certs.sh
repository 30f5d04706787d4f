#!/bin/sh
# Makes throw-away certificates for the download tests in DIR: a test authority and a server
# certificate it signed for localhost and 127.0.0.1, one it signed for another name only, and a
# server certificate from a second authority that the tests never trust.
set -eu
dir=$1
cd "$dir"

authority() { # name
    openssl req -x509 -new -nodes -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 \
        -keyout "$1.key" -out "$1.pem" -days 2 -subj "/CN=KVTN test authority $1" \
        -addext "basicConstraints=critical,CA:TRUE" \
        -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
}

server() { # name authority subjectAltName
    openssl req -new -nodes -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 \
        -keyout "$1.key" -out "$1.csr" -subj "/CN=$1" 2>/dev/null
    printf 'basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=%s\n' "$3" \
        > "$1.ext"
    openssl x509 -req -in "$1.csr" -CA "$2.pem" -CAkey "$2.key" -set_serial "0x$(openssl rand -hex 8)" \
        -days 2 -extfile "$1.ext" -out "$1.pem" 2>/dev/null
}

authority ca
authority rogue-ca
server good ca "DNS:localhost,IP:127.0.0.1"
server wrong-name ca "DNS:other.example"
server rogue rogue-ca "DNS:localhost,IP:127.0.0.1"
