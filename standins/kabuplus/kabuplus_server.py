#!/usr/bin/env python3
"""Stand-in for the KABU+ price service: HTTPS on 127.0.0.1 with Basic authentication, serving
one Shift-JIS all-stock CSV file per day at
/kabu.plus/csv/japan-all-stock-prices/daily/japan-all-stock-prices_YYYYMMDD.csv.

With --market FOLDER (the run command's), the files are those of the made-up market that
standins/dataserver/make_market.py wrote into FOLDER (its traded.csv): every code and index
that traded that day with the day's prices as traded (the Nikkei average under the service's
own code "0001"), the same the data server's market and the quote programs give; a day the
market did not trade has no file (404). Without it (the tests' fixture), every date has a file
of six made-up rows whose prices follow the date.

Accounts are folders: <work>/users/<id>/password holds the password (one line). A request
with no account, an unknown one or a wrong password gets 401 with an HTML page, as the real
service answers. Every request is appended to <work>/requests.log and, for a known account,
to <work>/users/<id>/requests.log, as "path<TAB>Authorization header" lines.

<work>/users/<id>/faults (read at every request) chooses other answers per date:
"YYYYMMDD mode" lines, "*" for every date not listed. Modes:
  ok        the CSV file (the default)
  401       401 with a plain-text body      401html  401 with an HTML page
  404       404 with a plain-text body      404html  404 with an HTML page
  html      200 with an HTML page instead of the file
  cut       the file's length announced, half of it sent, the connection closed
  slow:S    the file sent in ten pieces over S seconds (default 3)
  trickle:S the file sent a few bytes every quarter second, spread over S seconds (default 60)
  chunkcut  no length announced (chunked), the file's first half sent, the connection closed
            without the last chunk
  chunked   no length announced (chunked), the whole file and the last chunk
  linecut   no length announced (chunked), the title and the first half of the rows sent, the
            connection closed at that line end without the last chunk; each later request of
            the day by the account gets one row fewer (at least one), as a connection dropped
            at another moment would
  linecutonce  as linecut for the account's first request of the day, the whole file (chunked)
            for every later one
  oversized a length past twice the largest body the chart program takes announced, the rows
            then sent at a network's pace until the client goes away
  endless   no length announced (chunked), the file's rows sent again and again until the
            client goes away (or, at most, 64 MB have gone)

The server binds the port it is given (0: any free one) and writes the port it got to
--port-file once it listens.
"""
import argparse
import base64
import hashlib
import http.server
import os
import re
import signal
import socket
import ssl
import sys
import time

# The endless mode's body ends here: twice the largest body the chart program takes.
ENDLESS_LIMIT = 64 * 1024 * 1024
PATH_RE = re.compile(r"^/kabu\.plus/csv/japan-all-stock-prices/daily/japan-all-stock-prices_(\d{8})\.csv$")
HTML_PAGE = (
    "<!DOCTYPE html>\r\n<html lang=\"ja\"><head><meta charset=\"Shift_JIS\"><title>KABU+</title></head>"
    "<body><p>ログインしてください。</p></body></html>\r\n"
).encode("cp932")
TITLE = "SC,名称,市場,業種,日時,株価,前日比,前日比（％）,前日終値,始値,高値,安値,VWAP,出来高"
# Code, name, market, sector, base price.
STOCKS = [
    ("0001", "日経平均株価", "指数", "指数", 33000.0),
    ("1301", "極洋", "東証Ｐ", "水産・農林業", 3900.0),
    ("6758", "ソニーグループ", "東証Ｐ", "電気機器", 12800.0),
    ("7203", "トヨタ自動車", "東証Ｐ", "輸送用機器", 2650.0),
    ("8306", "三菱ＵＦＪフィナンシャル・グループ", "東証Ｐ", "銀行業", 1300.0),
    ("9984", "ソフトバンクグループ", "東証Ｐ", "情報・通信業", 6200.0),
]


def day_file(day):
    """The CSV file of one day (YYYYMMDD), Shift-JIS with CR LF line ends; prices follow the
    date so that every day's file differs and can be recognised."""
    lines = [TITLE]
    slash = "%s/%s/%s" % (day[0:4], day[4:6], day[6:8])
    for code, name, market, sector, base in STOCKS:
        h = int(hashlib.sha1((code + day).encode()).hexdigest()[:8], 16)
        step = 1.0 if base < 10000 else 10.0
        prev = base + (h % 101 - 50) * step
        close = prev + ((h >> 8) % 41 - 20) * step
        open_ = prev + ((h >> 16) % 21 - 10) * step
        high = max(open_, close) + ((h >> 20) % 10) * step
        low = min(open_, close) - ((h >> 24) % 10) * step
        change = close - prev
        volume = 100000 + (h % 900000) * 10
        lines.append("%s,%s,%s,%s,%s,%.1f,%.1f,%.2f,%.1f,%.1f,%.1f,%.1f,%.1f,%d" % (
            code, name, market, sector, slash, close, change, change / prev * 100, prev, open_, high, low,
            (high + low + close) / 3, volume))
    return ("\r\n".join(lines) + "\r\n").encode("cp932")


def load_market(folder):
    """The market's rows by day (YYYYMMDD), each as the file's cells after the date."""
    days = {}
    with open(os.path.join(folder, "traded.csv"), encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\r\n").split(",")
            if len(cells) != 11:
                continue
            days.setdefault(cells[0].replace("-", ""), []).append(cells[1:])
    return days


# The service's own code of an index of the market: the service lists the Nikkei average as
# "0001", a code no quote program and no collector uses; the chart program tells by it how far
# the service's files were registered.
SERVICE_CODES = {"NIKKEI225": "0001"}


def market_day_file(rows, day):
    """The day's file of the market's rows, in the service's layout."""
    lines = [TITLE]
    slash = "%s/%s/%s" % (day[0:4], day[4:6], day[6:8])
    for code, name, market, sector, open_, high, low, close, volume, prev in rows:
        code = SERVICE_CODES.get(code, code)
        vwap = "%.1f" % ((float(high) + float(low) + float(close)) / 3)
        if prev:
            change = float(close) - float(prev)
            change_text, pct_text = "%.1f" % change, "%.2f" % (change / float(prev) * 100)
        else:
            change_text = pct_text = prev = "-"
        lines.append(",".join((code, name, market, sector, slash, close, change_text, pct_text, prev, open_, high,
                               low, vwap, volume)))
    return ("\r\n".join(lines) + "\r\n").encode("cp932")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "KabuPlusStandin/1"

    def log_message(self, fmt, *args):
        sys.stderr.write("%s %s\n" % (self.address_string(), fmt % args))

    def _send(self, status, body, content_type, extra=None):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(body)

    def _start_sized(self, length):
        """The head of a CSV answer whose body the mode then sends in its own way."""
        self.send_response(200)
        self.send_header("Content-Type", "text/csv")
        self.send_header("Content-Length", str(length))
        self.end_headers()

    def _send_paced(self, body, pieces, seconds):
        """A sized CSV answer whose body comes in that many pieces (at least one), each followed
        by an equal share of the seconds."""
        self._start_sized(len(body))
        pieces = max(1, pieces)
        size = max(1, -(-len(body) // pieces))
        for i in range(0, len(body), size):
            self.wfile.write(body[i:i + size])
            self.wfile.flush()
            time.sleep(seconds / pieces)

    def _start_chunked(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/csv")
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()

    def _chunk(self, data):
        self.wfile.write(b"%x\r\n" % len(data) + data + b"\r\n")
        self.wfile.flush()

    def _account(self):
        """(user folder or None, whether the credentials are right)."""
        auth = self.headers.get("Authorization", "")
        if not auth.startswith("Basic "):
            return None, False
        try:
            user, _, password = base64.b64decode(auth[6:].strip()).decode("latin-1").partition(":")
        except Exception:
            return None, False
        if not re.fullmatch(r"[A-Za-z0-9_.-]+", user):
            return None, False
        folder = os.path.join(self.server.work, "users", user)
        try:
            with open(os.path.join(folder, "password"), encoding="latin-1") as f:
                expected = f.readline().rstrip("\r\n")
        except OSError:
            return None, False
        return folder, password == expected

    def _mode(self, folder, day):
        mode = "ok"
        try:
            with open(os.path.join(folder, "faults"), encoding="utf-8") as f:
                for line in f:
                    parts = line.split()
                    if len(parts) == 2 and parts[0] == day:
                        return parts[1]
                    if len(parts) == 2 and parts[0] == "*":
                        mode = parts[1]
        except OSError:
            pass
        return mode

    def _asked_before(self, folder):
        """How many requests of this path the account made before this one."""
        try:
            with open(os.path.join(folder, "requests.log"), encoding="utf-8") as f:
                return sum(1 for line in f if line.split("\t", 1)[0] == self.path) - 1
        except OSError:
            return 0

    def _send_chunked_rows(self, body, rows):
        """The title and that many rows of the body in chunks; the rest is the caller's."""
        lines = body.split(b"\r\n")
        part = b"".join(line + b"\r\n" for line in lines[: 1 + rows])
        for i in range(0, len(part), 256):
            self._chunk(part[i:i + 256])

    def _drop(self):
        """The connection closed with no last chunk and no TLS close_notify."""
        self.close_connection = True
        self.connection.shutdown(socket.SHUT_RDWR)

    def _record(self, folder):
        line = "%s\t%s\n" % (self.path, self.headers.get("Authorization", ""))
        targets = [os.path.join(self.server.work, "requests.log")]
        if folder:
            targets.append(os.path.join(folder, "requests.log"))
        for t in targets:
            with open(t, "a", encoding="utf-8") as f:
                f.write(line)

    def do_GET(self):
        folder, good = self._account()
        self._record(folder)
        if not good:
            self._send(401, HTML_PAGE, "text/html; charset=Shift_JIS", {"WWW-Authenticate": 'Basic realm="KABU+"'})
            return
        m = PATH_RE.match(self.path)
        if not m:
            self._send(404, HTML_PAGE, "text/html; charset=Shift_JIS")
            return
        day = m.group(1)
        mode = self._mode(folder, day)
        if self.server.market is None:
            body = day_file(day)
        elif day in self.server.market:
            body = market_day_file(self.server.market[day], day)
        else:
            self._send(404, b"Not Found\r\n", "text/plain")
            return
        if mode == "401":
            self._send(401, b"Unauthorized\r\n", "text/plain", {"WWW-Authenticate": 'Basic realm="KABU+"'})
        elif mode == "401html":
            self._send(401, HTML_PAGE, "text/html; charset=Shift_JIS", {"WWW-Authenticate": 'Basic realm="KABU+"'})
        elif mode == "404":
            self._send(404, b"Not Found\r\n", "text/plain")
        elif mode == "404html":
            self._send(404, HTML_PAGE, "text/html; charset=Shift_JIS")
        elif mode == "html":
            self._send(200, HTML_PAGE, "text/html; charset=Shift_JIS")
        elif mode == "cut":
            self._start_sized(len(body))
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
            # Closed without a TLS close_notify: the client sees the connection end mid-body.
            self.connection.shutdown(socket.SHUT_RDWR)
        elif mode.startswith("trickle"):
            seconds = float(mode.split(":", 1)[1]) if ":" in mode else 60.0
            # A few bytes every quarter second, so that the client always has something coming.
            self._send_paced(body, int(seconds * 4), seconds)
        elif mode == "chunkcut":
            self._start_chunked()
            half = body[: len(body) // 2]
            for i in range(0, len(half), 256):
                self._chunk(half[i:i + 256])
            self._drop()
        elif mode == "chunked":
            self._start_chunked()
            self._send_chunked_rows(body, body.count(b"\r\n") - 1)
            self._chunk(b"")
        elif mode in ("linecut", "linecutonce"):
            rows = body.count(b"\r\n") - 1
            before = self._asked_before(folder)
            self._start_chunked()
            if mode == "linecutonce" and before > 0:
                self._send_chunked_rows(body, rows)
                self._chunk(b"")
            else:
                self._send_chunked_rows(body, max(1, rows // 2 - before))
                self._drop()
        elif mode == "oversized":
            rows = body[body.index(b"\r\n") + 2:] * 64
            self._start_sized(ENDLESS_LIMIT + len(body))
            self.wfile.write(body)
            try:
                for _ in range(ENDLESS_LIMIT // len(rows)):
                    self.wfile.write(rows)
                    self.wfile.flush()
                    time.sleep(0.01)
            except OSError:
                self.close_connection = True
        elif mode == "endless":
            self._start_chunked()
            rows = body[body.index(b"\r\n") + 2:] * 64
            self._chunk(body)
            # Wine's WinINet, closing a request whose body is still coming, reads on while data
            # is waiting: a stream that never let the client's socket run dry would hold the
            # close for ever. So the rows come at a network's pace, not loopback's, and end
            # (with the last chunk) at twice the largest body the client takes.
            sent = len(body)
            try:
                while sent < ENDLESS_LIMIT:
                    self._chunk(rows)
                    sent += len(rows)
                    time.sleep(0.01)
                self._chunk(b"")
            except OSError:
                self.close_connection = True
        elif mode.startswith("slow"):
            seconds = float(mode.split(":", 1)[1]) if ":" in mode else 3.0
            self._send_paced(body, 10, seconds)
        else:
            self._send(200, body, "text/csv")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def get_request(self):
        # The TLS handshake runs in the connection's own thread (at its first read), so that a
        # slow or failing client holds up no other.
        sock, address = self.socket.accept()
        return self.tls.wrap_socket(sock, server_side=True, do_handshake_on_connect=False), address

    def handle_error(self, request, client_address):
        # A client that goes away mid-answer (a cancelled download) is no fault of the server.
        sys.stderr.write("connection from %s ended: %s\n" % (client_address, sys.exc_info()[1]))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--work", required=True)
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--port", type=int, default=0)
    p.add_argument("--port-file", required=True)
    p.add_argument("--market")
    a = p.parse_args()
    os.makedirs(os.path.join(a.work, "users"), exist_ok=True)
    server = Server(("127.0.0.1", a.port), Handler)
    server.work = a.work
    server.market = load_market(a.market) if a.market else None
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(a.cert, a.key)
    server.tls = ctx
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    tmp = a.port_file + ".tmp"
    with open(tmp, "w") as f:
        f.write("%d\n" % server.server_address[1])
    os.replace(tmp, a.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
