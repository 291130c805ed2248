// The run command's printers: "VoPdfPrinter.exe QUEUE" registers "Microsoft Print to PDF" on the
// CUPS queue's driver and makes the queue the default printer, so that a print button that
// takes the default prints a PDF into the queue's folder. Exit code 0 on success; the reason of
// a failure on standard error.
#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <string>

#include "PdfPrinter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: VoPdfPrinter.exe QUEUE\n");
    return 2;
  }
  std::string why;
  if (!EnsurePdfPrinter(argv[1], &why)) {
    fprintf(stderr, "%s\n", why.c_str());
    return 1;
  }
  if (!SetDefaultPrinterA(argv[1])) {
    fprintf(stderr, "the default printer could not be set to %s, error %lu\n", argv[1], GetLastError());
    return 1;
  }
  return 0;
}
