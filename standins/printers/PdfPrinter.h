// The printer "Microsoft Print to PDF", which Windows has and Wine lacks: registered in the
// prefix on the driver Wine made for a CUPS queue, with the port "FILE:", so that a document
// printed on it goes into the file the program names (Wine writes PostScript there).
#pragma once
#include <string>

// Registers the printer when the prefix lacks it; false with the reason in *why.
bool EnsurePdfPrinter(const std::string& queue, std::string* why);
