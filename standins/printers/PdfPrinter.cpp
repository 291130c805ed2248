/*
 * Registers the printer named by VO_PDF_PRINTER when it does not open yet. It reuses the driver of
 * an existing CUPS queue, read from that queue's level 2 information, and uses the port FILE:.
 */
#include "base/VoCompat.h"
#include "PdfPrinter.h"

#include <winspool.h>

#include "print/VoPrintable.h"

#include <cstring>
#include <vector>

bool EnsurePdfPrinter(const std::string& queue, std::string* why) {
  char name[] = VO_PDF_PRINTER;
  HANDLE h = nullptr;
  if (OpenPrinterA(name, &h, nullptr)) {
    ClosePrinter(h);
    return true;
  }
  // The queue's own printer carries the driver Wine made from the queue's description.
  std::string queueName = queue;
  if (!OpenPrinterA(&queueName[0], &h, nullptr)) {
    *why = "Wine offers no printer " + queue + ": is CUPS_SERVER set to the server's socket?";
    return false;
  }
  // The first call only reports the size needed. The buffer gets at least one byte so that data()
  // is usable.
  DWORD need = 0;
  GetPrinterA(h, 2, nullptr, 0, &need);
  std::vector<BYTE> info(need ? need : 1);
  BOOL got = GetPrinterA(h, 2, info.data(), need, &need);
  ClosePrinter(h);
  if (!got) {
    *why = "no printer information for " + queue;
    return false;
  }
  PRINTER_INFO_2A added;
  memset(&added, 0, sizeof added);
  char port[] = "FILE:";
  char processor[] = "WinPrint";
  char dataType[] = "RAW";
  added.pPrinterName = name;
  added.pPortName = port;
  // The driver name points into info, which stays alive until AddPrinterA returns.
  added.pDriverName = reinterpret_cast<PRINTER_INFO_2A*>(info.data())->pDriverName;
  added.pPrintProcessor = processor;
  added.pDatatype = dataType;
  HANDLE made = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&added));
  if (!made) {
    *why = "AddPrinter failed, error " + std::to_string(GetLastError());
    return false;
  }
  ClosePrinter(made);
  return true;
}
