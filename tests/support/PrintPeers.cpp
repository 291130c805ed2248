// The printing tests' side of the "cups" fixture: its state, its reader over loopback, and the
// PDF printer registered in the test's Wine prefix.
#include "base/VoCompat.h"
#include "PrintPeers.h"

#include "FixtureState.h"
#include "print/VoPrintable.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <winsock2.h>
#include <winspool.h>

namespace {
// send may take only part of the buffer, so the loop resends the rest; zero or an error ends it
// with false.
bool SendAll(SOCKET s, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    int n = send(s, data.data() + sent, (int)(data.size() - sent), 0);
    if (n <= 0) return false;
    sent += (size_t)n;
  }
  return true;
}

// Reads one byte at a time so nothing after the newline is consumed; the body that follows stays
// in the socket for ReadBytes.
bool ReadLine(SOCKET s, std::string* line) {
  line->clear();
  char c;
  while (recv(s, &c, 1, 0) == 1) {
    if (c == '\n') return true;
    *line += c;
  }
  return false;
}

bool ReadBytes(SOCKET s, size_t n, std::string* out) {
  out->resize(n);
  size_t got = 0;
  while (got < n) {
    // recv may return fewer bytes than asked, so the loop continues until exactly n have arrived;
    // a closed socket or error gives false.
    int r = recv(s, &(*out)[got], (int)(n - got), 0);
    if (r <= 0) return false;
    got += (size_t)r;
  }
  return true;
}

// "Pages:           12" and "Page size:       595 x 842 pts (A4)" from pdfinfo.
std::string InfoValue(const std::string& info, const char* key) {
  // The value is the text after "key:" and its spaces, up to the line's end; a missing key gives
  // "", which atoi reads as 0.
  size_t at = info.find(std::string(key) + ":");
  if (at == std::string::npos) return "";
  size_t start = info.find_first_not_of(' ', at + strlen(key) + 1);
  size_t end = info.find('\n', at);
  return start == std::string::npos ? "" : info.substr(start, end - start);
}
}  // namespace

std::vector<int> GrayGrid(const GrayPage& page, int n) {
  // Cells start white (255); a cell that covers no pixel, as when n exceeds the page size, keeps
  // that value.
  std::vector<int> grid((size_t)n * n, 255);
  for (int gy = 0; gy < n; ++gy)
    for (int gx = 0; gx < n; ++gx) {
      long long sum = 0, count = 0;
      // Integer division splits the page into near-equal cells: a 10-pixel height with n = 3 gives
      // rows 0..2, 3..5 and 6..9.
      for (int y = gy * page.height / n; y < (gy + 1) * page.height / n; ++y)
        for (int x = gx * page.width / n; x < (gx + 1) * page.width / n; ++x) {
          sum += page.At(x, y);
          ++count;
        }
      if (count) grid[(size_t)gy * n + gx] = (int)(sum / count);
    }
  return grid;
}

std::vector<int> DibGrayGrid(const unsigned char* bgrx, int stride, int width, int height, int n) {
  GrayPage page;
  page.width = width;
  page.height = height;
  page.pixels.resize((size_t)width * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = bgrx + (size_t)y * stride + (size_t)x * 4;
      // Luma weights per thousand for B, G and R sum to 1000, so the grey stays within 0..255:
      // pure red (B 0, G 0, R 255) gives 255 * 299 / 1000 = 76.
      page.pixels[(size_t)y * width + x] = (unsigned char)((p[0] * 114 + p[1] * 587 + p[2] * 299) / 1000);
    }
  return GrayGrid(page, n);
}

std::string LinuxPathOf(const std::string& winePath) {
  // Only paths on drive Z: (Wine's mapping of the Linux root) are converted; any other path is
  // returned unchanged.
  if (winePath.size() < 2 || (winePath[0] != 'Z' && winePath[0] != 'z') || winePath[1] != ':') return winePath;
  std::string path = winePath.substr(2);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

bool PrintPeers::Load(const char* fixture, const std::string& prefix) {
  FixtureState state;
  if (!state.Load(fixture)) {
    error_ = state.error();
    return false;
  }
  // Each key is looked up under the prefix, so with prefix "printer_" the queue is read from
  // "printer_queue".
  auto get = [&](const char* key) { return state.Get((prefix + key).c_str()); };
  queue_ = get("queue");
  queue600_ = get("queue600");
  refusing_ = get("refusing");
  out_ = get("out");
  pdfs_ = get("pdfs");
  tests_ = get("tests");
  port_ = atoi(get("port").c_str());
  // WSAStartup runs once per process; if it fails, started stays false and the next Load tries
  // again.
  static bool started = false;
  if (!started) {
    WSADATA wsa;
    started = WSAStartup(MAKEWORD(2, 2), &wsa) == 0;
  }
  // The queue and port are the least a test needs; the folders and other queues may be empty.
  if (queue_.empty() || port_ == 0) {
    error_ = std::string("the ") + fixture + " fixture's state lacks its queue or reader";
    return false;
  }
  return true;
}

bool PrintPeers::Request(const std::vector<std::string>& fields, std::string* body) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) {
    error_ = "socket failed";
    return false;
  }
  sockaddr_in addr;
  memset(&addr, 0, sizeof addr);
  addr.sin_family = AF_INET;
  addr.sin_port = htons((u_short)port_);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string line;
  // One request is the fields joined by tabs and ended by a newline; each request uses its own
  // connection to the reader.
  for (size_t i = 0; i < fields.size(); ++i) line += (i ? "\t" : "") + fields[i];
  line += "\n";
  bool ok = connect(s, (sockaddr*)&addr, sizeof addr) == 0 && SendAll(s, line);
  std::string head;
  ok = ok && ReadLine(s, &head);
  // The reader replies "ok N" and then exactly N body bytes; any other first line is its error
  // text, kept in error_.
  if (ok && head.compare(0, 3, "ok ") == 0) {
    ok = ReadBytes(s, (size_t)atoll(head.c_str() + 3), body);
    if (!ok) error_ = "reader closed early";
  } else {
    error_ = ok ? head : "reader unreachable";
    ok = false;
  }
  closesocket(s);
  return ok;
}

std::string PrintPeers::WaitPrinted(const std::string& prefix, int seconds) {
  std::string path;
  if (!Request({"wait", out_, prefix, std::to_string(seconds)}, &path)) return "";
  return path;
}

std::vector<std::string> PrintPeers::Printed(const std::string& prefix) {
  std::string list;
  std::vector<std::string> names;
  if (!Request({"files", out_, prefix}, &list)) return names;
  size_t start = 0;
  for (size_t nl; (nl = list.find('\n', start)) != std::string::npos; start = nl + 1)
    names.push_back(list.substr(start, nl - start));
  return names;
}

int PrintPeers::Pages(const std::string& pdf) {
  std::string info;
  // -1 means the reader failed; a reply without a Pages line gives 0.
  if (!Request({"info", pdf}, &info)) return -1;
  return atoi(InfoValue(info, "Pages").c_str());
}

std::string PrintPeers::Title(const std::string& pdf) {
  std::string info;
  // The failure is returned in angle brackets, so a test comparing titles shows why it failed.
  if (!Request({"info", pdf}, &info)) return "<" + error_ + ">";
  return InfoValue(info, "Title");
}

bool PrintPeers::PageSize(const std::string& pdf, double* width, double* height) {
  std::string info;
  if (!Request({"info", pdf}, &info)) return false;
  std::string size = InfoValue(info, "Page size");
  if (sscanf(size.c_str(), "%lf x %lf", width, height) != 2) return false;
  // A landscape page may be a portrait sheet turned by the page's /Rotate.
  int rotation = atoi(InfoValue(info, "Page rot").c_str());
  // A /Rotate of 90 or 270 swaps the sides: "595 x 842" with "Page rot: 90" gives 842 x 595. A
  // missing rotation line reads as 0.
  if (rotation % 180 != 0) std::swap(*width, *height);
  return true;
}

bool PrintPeers::Render(const std::string& pdf, int page, int dpi, GrayPage* out) {
  std::string pgm;
  if (!Request({"gray", pdf, std::to_string(page), std::to_string(dpi)}, &pgm)) return false;
  int w = 0, h = 0, maxv = 0, used = 0;
  // %n records how far the header went; "P5 10 20 255\n" gives used = 12.
  if (sscanf(pgm.c_str(), "P5 %d %d %d%n", &w, &h, &maxv, &used) != 3 || w <= 0 || h <= 0) {
    error_ = "not a PGM";
    return false;
  }
  // The one whitespace byte after the maximum value is skipped, so in that example pixels start at
  // 13 and need 200 more bytes.
  size_t at = (size_t)used + 1;
  if (pgm.size() < at + (size_t)w * h) {
    error_ = "short PGM";
    return false;
  }
  out->width = w;
  out->height = h;
  out->pixels.assign(pgm.begin() + at, pgm.begin() + at + (size_t)w * h);
  return true;
}

bool PrintPeers::RenderColour(const std::string& pdf, int page, int dpi, ColourPage* out) {
  std::string ppm;
  if (!Request({"rgb", pdf, std::to_string(page), std::to_string(dpi)}, &ppm)) return false;
  int w = 0, h = 0, maxv = 0, used = 0;
  if (sscanf(ppm.c_str(), "P6 %d %d %d%n", &w, &h, &maxv, &used) != 3 || w <= 0 || h <= 0) {
    error_ = "not a PPM";
    return false;
  }
  // As in Render, but with three bytes a pixel: a 10 x 20 page needs at + 600 bytes.
  size_t at = (size_t)used + 1;
  if (ppm.size() < at + (size_t)w * h * 3) {
    error_ = "short PPM";
    return false;
  }
  out->width = w;
  out->height = h;
  out->rgb.assign(ppm.begin() + at, ppm.begin() + at + (size_t)w * h * 3);
  return true;
}

bool PrintPeers::PsToPdf(const std::string& ps, const std::string& pdf) {
  std::string none;
  return Request({"ps2pdf", ps, pdf}, &none);
}
