// What printing tests need of the "cups" fixture: its cupsd's PDF queue (which Wine offers as a
// printer), the folder cups-pdf writes into, the page-count files, a folder for the tests' own
// files, and its reader, which runs poppler-utils and Ghostscript on printed files (a test under
// Wine cannot start Linux programs). Paths given to the reader are Linux paths.
#pragma once
#include "base/VoCompat.h"
#include <string>
// EnsurePdfPrinter(queue, why): the printer "Microsoft Print to PDF", as the run command has it.
#include "PdfPrinter.h"
#include <vector>

// A grey rendering of one page (0 black .. 255 white), from pdftoppm.
struct GrayPage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  int At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

// A colour rendering of one page, from pdftoppm.
struct ColourPage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;  // three bytes a pixel, row by row
  COLORREF At(int x, int y) const {
    const unsigned char* p = &rgb[((size_t)y * width + x) * 3];
    return RGB(p[0], p[1], p[2]);
  }
};

// The n x n grid of average greys, row by row.
std::vector<int> GrayGrid(const GrayPage& page, int n);
// The same of a rectangle of a 32-bit top-down DIB (BGRX).
std::vector<int> DibGrayGrid(const unsigned char* bgrx, int stride, int width, int height, int n);

class PrintPeers {
 public:
  // Reads the fixture's state and connects to its reader; false with error(). Another fixture
  // that runs a cupsd and the reader keeps their keys under a prefix (the "demo" fixture's,
  // "printer_": its queue, out and port).
  bool Load(const char* fixture = "cups", const std::string& prefix = "");
  const std::string& error() const { return error_; }

  const std::string& Queue() const { return queue_; }
  // The same PDF printer at 600 dpi, and one whose queue refuses every job.
  const std::string& Queue600() const { return queue600_; }
  const std::string& RefusingQueue() const { return refusing_; }
  // Linux folders.
  const std::string& OutDir() const { return out_; }
  const std::string& PdfsDir() const { return pdfs_; }
  const std::string& TestsDir() const { return tests_; }

  // The PDF cups-pdf wrote for a document whose name starts with prefix, once complete: its
  // Linux path, "" after the time.
  std::string WaitPrinted(const std::string& prefix, int seconds = 60);
  // Names in OutDir starting with prefix.
  std::vector<std::string> Printed(const std::string& prefix);
  int Pages(const std::string& pdf);
  // The document's title as pdfinfo reads it, UTF-8.
  std::string Title(const std::string& pdf);
  // The first page's size in PostScript points as it shows (its rotation applied).
  bool PageSize(const std::string& pdf, double* width, double* height);
  bool Render(const std::string& pdf, int page, int dpi, GrayPage* out);
  bool RenderColour(const std::string& pdf, int page, int dpi, ColourPage* out);
  bool PsToPdf(const std::string& ps, const std::string& pdf);

 private:
  bool Request(const std::vector<std::string>& fields, std::string* body);

  std::string error_;
  std::string queue_, queue600_, refusing_, out_, pdfs_, tests_;
  int port_ = 0;
};

// "Z:\a\b" -> "/a/b".
std::string LinuxPathOf(const std::string& winePath);
