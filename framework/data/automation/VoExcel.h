// Automation of the spreadsheet application "Excel.Application": one object holds the
// automation objects of one connection (application, workbooks, workbook, sheets, selected
// sheet, window, selected range and its font, page setup) and offers one member per operation,
// each acting on what was selected last. The table sheet's records (SQLList rows) are read from
// and written to the selected range by the record members further down.
#pragma once
#include "base/VoCompat.h"
#include <oaidl.h>
#include <cstring>

class SQLList;
class SQLListRow;
class VoPanelHeaderLabelElement;
class VoPanelTableEditElement;

// Spreadsheet constants the members use.
enum {
  kXlHAlignGeneral = 1,
  kXlHAlignLeft = -4131,
  kXlHAlignCenter = -4108,
  kXlHAlignRight = -4152,
  kXlVAlignTop = -4160,
  kXlVAlignCenter = -4108,
  kXlVAlignBottom = -4107,
  kXlLineNone = -4142,
  kXlContinuous = 1,
  kXlDash = -4115,
  kXlDashDot = 4,
  kXlHairline = 1,
  kXlThin = 2,
  kXlMedium = -4138,
  kXlThick = 4,
  kXlEdgeLeft = 7,
  kXlEdgeTop = 8,
  kXlEdgeBottom = 9,
  kXlEdgeRight = 10,
  kXlPaperA3 = 8,
  kXlPaperA4 = 9,
  kXlPaperB4 = 12,
  kXlPaperB5 = 13,
  kXlPortrait = 1,
  kXlLandscape = 2,
};

// No base class and no virtual operations; the programs construct it with new. Field order is
// fixed.
class VOFC_API VoExcel {
 public:
  // Initialises COM for the thread, creates the application as a local server and gets its
  // workbooks. A missing application leaves the object empty: every member then fails quietly.
  VoExcel();
  // Releases what is held and ends COM when it was begun here. Neither closes the workbook nor
  // quits the application.
  ~VoExcel();

  // A path of 256 bytes or more, or a password of 64 or more, is refused (the field is
  // emptied), never cut: a cut path could open another file.
  void SetFilePath(char* path) {
    if (path != nullptr && strlen(path) < sizeof(filePath)) {
      strcpy(filePath, path);
    } else {
      filePath[0] = '\0';
    }
  }
  void SetPassword(char* text) {
    if (text != nullptr && strlen(text) < sizeof(password)) {
      strcpy(password, text);
    } else {
      password[0] = '\0';
    }
  }
  void SetReadOnly(int on) { readOnly = on; }

  // The held automation objects (not owned by the caller), for calls the members do not make.
  IDispatch* GetApplication() { return pXlApp; }
  IDispatch* GetWorkBook() { return pXlBook; }
  IDispatch* GetWorkSheet() { return pXlSheet; }
  IDispatch* GetRange() { return pXlRange; }

  // Workbooks and windows.
  int OpenFile();
  int OpenPasswordFile();
  int AddBook();
  void Save();
  void CloseFile(int quit);
  void MaxsizeWindow();
  long GetSheetCount();
  int SelectSheet(int n);
  int SelectSheet(char* name);
  int SetSheetName(char* out);

  // Selections: the new range (and its font) replaces and releases the previous one.
  int SelectCell(char* address);
  int SelectCell(int column, int row);
  int SelectCell(int column1, int row1, int column2, int row2);
  int SelectCell2(char* address);
  int SelectCell2(int column, int row);

  // The selected range's value: a number goes to number, a text (at most 255 bytes, cut at a
  // character boundary) to text; an empty cell changes neither.
  void SetCellStr(char* text, double* number);
  void SetFormula(char* text);
  void PutCellStr(char* text);
  void SetNumberFormat(char* format);
  void SetHorizontalAlignment(int value);
  void SetVerticalAlignment(int value);
  void SetFontMenu(char* face);
  void SetFontSize(int points);
  void SetFontColor(int colour);
  void SetFontBold(int bold);
  void SetBorder(int edge, int lineStyle, int weight, int colour);
  void SetColumnWidth(double width);
  void SetRowHeight(double height);
  void MergeCells(int unused);
  void SetShrinkToFit();
  // The range's number format, at most 255 bytes.
  void SetStyle(char* out);
  void SetRangeBuckColor(int colour);
  void SetPageBreak(int column, int row, long value);
  // The inserted picture (the caller releases it), or null.
  IDispatch* PictureInsert(char* path);
  // The selected sheet's page setup (the caller releases it), or null.
  IDispatch* GetPageSetup();
  void SetDisplayPageBreaks(int on);
  void SetPageZoom(IDispatch* pageSetup, int zoom);
  void SetPageLeftMargin(IDispatch* pageSetup, double points);
  void SetPageTopMargin(IDispatch* pageSetup, double points);
  void SetPageRightMargin(IDispatch* pageSetup, double points);
  void SetPageBottomMargin(IDispatch* pageSetup, double points);
  void SetPageHeaderMargin(IDispatch* pageSetup, double points);
  void SetPageFooterMargin(IDispatch* pageSetup, double points);
  void SetPictureSize(IDispatch* picture, double left, double top, double width, double height);
  int ViewTopLeft();
  long GetHWND();
  int IsVisible();
  void SetVisible(int on);

  // Import of table-sheet records from the range, worksheet or page setup selected last. Every
  // cell record carries every key in the order of the sheet's insert statement (defaults where
  // the workbook has nothing), because the statement binds by position. 1, or 0 when a read
  // failed (what was appended stays).
  int SetCellStr(SQLList* cells, SQLList* references, SQLList* merges, int column, int row, int updnum);
  int SetBorder(SQLListRow* record, int edge, IDispatch* range, int column, int row);
  int SetColumnWidth(SQLList* list, int column, int updnum);
  int SetRowHeight(SQLList* list, int row, int updnum);
  int SetPageSetup(SQLList* list, int updnum);
  // Import into canvas elements.
  int SetColumnWidth(VoPanelHeaderLabelElement* label);
  int SetRowHeight(VoPanelHeaderLabelElement* label);
  int SetStyle(VoPanelTableEditElement* element);
  int SetFontStyle(VoPanelTableEditElement* element);
  int SetBorder(VoPanelTableEditElement* element, int edge, IDispatch* range);

  // Export of table-sheet records, looked up by key.
  int ConvertCellToTableData(SQLListRow* record);
  int ConvertCellToTableDataBorderMyRange(SQLListRow* record);
  int ConvertCellToTableDataBorder(SQLListRow* record, int edge, IDispatch* range);
  int ConvertCellToTableDataColumnWidth(SQLListRow* record);
  int ConvertCellToTableDataRowHeight(SQLListRow* record);
  int ConvertCellToTableDataConnect(SQLListRow* record);

 private:
  int OpenWith(int withPassword);
  int TakeBookParts();
  int Select(char* address, int withFont);

  IDispatch* pXlApp;        // owned (one reference)
  IDispatch* pXlBooks;      // owned
  IDispatch* pXlBook;       // owned
  IDispatch* pXlSheets;     // owned
  IDispatch* pXlSheet;      // owned
  IDispatch* pXlWindows;    // owned
  IDispatch* pXlWindow;     // owned
  IDispatch* pXlRange;      // owned
  IDispatch* pXlFont;       // owned
  IDispatch* pXlPageSetup;  // owned
  char filePath[256];
  int updateLinks;
  int readOnly;
  CLSID clsid;
  char password[64];
  int comBegun;  // 1 when this object's CoInitialize succeeded, so only then is COM ended
};
