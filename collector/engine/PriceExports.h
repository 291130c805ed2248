// The collector's three exports: every price of one day, the whole history of one code, and
// the log rows of a period. Each builds its text in memory, asks for the file (the save
// dialog in the program, a chooser of the test's in tests), writes it byte for byte and
// gives the text for the page's result label. Typed texts reach SQL only as bound values.
#pragma once
#include "base/VoCompat.h"

#include <functional>
#include <string>

class CollectorApliElement;

enum ExportFileKind { kExportPricesCsv, kExportLogText };

// Asks for the file to write, proposing a name; false when the user cancelled.
typedef std::function<bool(ExportFileKind kind, const std::string& proposed, std::string* path)> ExportFileChooser;

// The save dialog (GetSaveFileNameA) owned by the window, with the kind's filters, title and
// default extension, asking before it replaces a file.
ExportFileChooser SaveDialogChooser(HWND owner);

struct ExportOutcome {
  bool show = false;  // false: the save dialog was cancelled and the label keeps its text
  std::string text;   // the result label's text (Shift-JIS)
};

// "%s_export_%s.csv" / "%s_log_%s.txt" of the title and the text.
std::string ProposedExportName(ExportFileKind kind, const char* title, const char* text);

// The prices of every code on the date ("%Y-%m-%d"): code,date,open,high,low,close,volume
// lines with whole-number prices; a placeholder's missing values are empty fields.
ExportOutcome ExportDayCsv(CollectorApliElement* app, const char* date, const ExportFileChooser& choose);
// The history of the code named by the text: the code itself, or the first code whose name
// contains the text; date,open,high,low,close,volume lines with six decimals.
ExportOutcome ExportCodeCsv(CollectorApliElement* app, const char* text, const ExportFileChooser& choose);
// The log rows from the first date through the second: date,time,text lines.
ExportOutcome ExportLog(CollectorApliElement* app, const char* from, const char* to, const ExportFileChooser& choose);
