#!/usr/bin/env python3
"""A content server that answers every call with an endless chunked answer, and everything else with 404.

It prints "listening on URL", then for each call "sent N" with the bytes it managed to send before the
client stopped reading it.
"""
import socket
import socketserver
import sys

CHUNK = b"\0" * 65536
FRAMED_CHUNK = b"%x\r\n" % len(CHUNK) + CHUNK + b"\r\n"


class Peer(socketserver.StreamRequestHandler):
    def handle(self):
        head = b""
        while b"\r\n\r\n" not in head:
            piece = self.request.recv(65536)
            if not piece:
                return
            head += piece
        if not head.startswith(b"POST "):
            self.wfile.write(b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
            return
        self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: application/x-amf\r\n"
                         b"Transfer-Encoding: chunked\r\n\r\n")
        sent = 0
        try:
            while True:
                self.wfile.write(FRAMED_CHUNK)
                sent += len(FRAMED_CHUNK)
        except OSError:
            pass
        print("sent", sent, flush=True)


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


with Server(("127.0.0.1", 0), Peer) as server:
    print("listening on http://127.0.0.1:%d" % server.server_address[1], flush=True)
    server.serve_forever()
