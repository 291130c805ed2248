// The stand-in application's state: its open workbooks, which one is shown, and its window.
// One application per process, as the real one: each creation starts a process of its own.
#pragma once
#include "XlsxBook.h"

#include <memory>
#include <vector>

struct OpenBook {
  std::unique_ptr<XlsxBook> book;
  bool closed = false;
};
using BookRef = std::shared_ptr<OpenBook>;

struct ExcelApp {
  std::vector<BookRef> books;
  BookRef shown;  // the workbook the window shows
  int shownSheet = 0;
  int scrollRow = 1;
  int scrollColumn = 1;
  bool visible = false;
  int newBooks = 0;
  HWND window = nullptr;
};

extern ExcelApp g_app;

// Saves a workbook: to its own file, or a new one as "BookN.xlsx" in the user's Documents.
bool SaveBook(OpenBook* book, std::wstring* error);
// Redraws the window after a change.
void ExcelAppChanged();
// Ends the process's message loop (Quit, or the last reference gone while invisible).
void ExcelAppEnd();

// The application object that the class factory hands out.
IDispatch* CreateExcelApplication();
