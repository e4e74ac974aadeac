#!/usr/bin/env python3
"""A content server whose every answer is framing without end, and never reaches its end.

    endless-peer.py [--framing chunks|interim|trailers|extensions] [--all] [--listing FILE]

It answers the remote calls (POST), or with --all every request, with the framing chosen, and anything else
with 404; with --listing, the listing is that file, honestly. It prints "listening on URL", then for each answer "sent N PATH" with the bytes it managed to send
before the client stopped reading it.

chunks      chunks of 64 KiB of zeros
interim     "100 Continue" heads
trailers    the last chunk, then trailer lines of 8,000 bytes
extensions  chunks of one byte, each with an extension of 15,000 bytes
"""
import argparse
import socketserver

OK = b"HTTP/1.1 200 OK\r\nContent-Type: application/x-amf\r\n"
CHUNKED = OK + b"Transfer-Encoding: chunked\r\n\r\n"
CHUNK = b"\0" * 65536
FRAMINGS = {
    "chunks": (CHUNKED, b"%x\r\n" % len(CHUNK) + CHUNK + b"\r\n"),
    "interim": (b"", b"HTTP/1.1 100 Continue\r\n\r\n" * 64),
    "trailers": (CHUNKED + b"0\r\n", (b"X-Trailer: " + b"t" * 8000 + b"\r\n") * 8),
    "extensions": (CHUNKED, (b"1;" + b"e" * 15000 + b"\r\nx\r\n") * 4),
}


class Peer(socketserver.StreamRequestHandler):
    def handle(self):
        head = b""
        while b"\r\n\r\n" not in head:
            piece = self.request.recv(65536)
            if not piece:
                return
            head += piece
        path = head.split(b" ")[1].decode(errors="replace") if b" " in head else "?"
        if path == "/pl/" and self.server.listing is not None:
            self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % len(self.server.listing)
                             + self.server.listing)
            return
        if not head.startswith(b"POST ") and not self.server.everything:
            self.wfile.write(b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
            return
        start, again = FRAMINGS[self.server.framing]
        sent = 0
        try:
            self.wfile.write(start)
            sent += len(start)
            while True:
                self.wfile.write(again)
                sent += len(again)
        except OSError:
            pass
        print("sent", sent, path, flush=True)


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


parser = argparse.ArgumentParser()
parser.add_argument("--framing", choices=FRAMINGS, default="chunks")
parser.add_argument("--all", action="store_true", help="every request, not only the calls")
parser.add_argument("--listing", help="the listing to answer honestly")
options = parser.parse_args()
with Server(("127.0.0.1", 0), Peer) as server:
    server.framing = options.framing
    server.everything = options.all
    server.listing = open(options.listing, "rb").read() if options.listing else None
    print("listening on http://127.0.0.1:%d" % server.server_address[1], flush=True)
    server.serve_forever()
