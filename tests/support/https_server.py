#!/usr/bin/env python3
"""A small HTTPS server on 127.0.0.1 for the game's tests.

Serves the files under ROOT (the query is ignored, but every request line is written to the
request log). Two kinds of path behave on purpose like a broken server:
  /silent/...   the connection is kept open and never answered;
  /to-http/...  answered with a redirect to the same path under a plain http address.
The port it listens on is written to PORT_FILE once it is ready.
"""
import argparse
import http.server
import os
import ssl
import threading
import time


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cert", required=True)
    ap.add_argument("--key", required=True)
    ap.add_argument("--root", required=True)
    ap.add_argument("--port-file", required=True)
    ap.add_argument("--request-log", required=True)
    args = ap.parse_args()
    lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *a):
            pass

        def do_GET(self):
            with lock, open(args.request_log, "a") as log:
                log.write(self.path + "\n")
            path = self.path.split("?", 1)[0]
            if path.startswith("/silent/"):
                time.sleep(60)
                return
            if path.startswith("/to-http/"):
                self.send_response(302)
                self.send_header("Location", "http://127.0.0.1:%d%s" % (port, path))
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            file = os.path.realpath(os.path.join(args.root, path.lstrip("/")))
            if not file.startswith(os.path.realpath(args.root) + os.sep) or not os.path.isfile(file):
                self.send_error(404)
                return
            with open(file, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    class Server(http.server.ThreadingHTTPServer):
        daemon_threads = True

        def handle_error(self, request, client_address):
            pass  # a client that hangs up early (an answer too large for it) is expected

    server = Server(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    port = server.server_address[1]
    with open(args.port_file + ".new", "w") as f:
        f.write(str(port))
    os.rename(args.port_file + ".new", args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
