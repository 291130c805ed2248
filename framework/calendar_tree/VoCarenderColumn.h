// The weekday header of the calendar views: seven cells "日" to "土", Sunday red and Saturday
// blue; the day grid takes each in-month day's text colour from the cell of its weekday.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/CarenderColumnElement.h"
#include "window/VoControl.h"

class VOFC_API VoCarenderColumn : public VoControl {
 public:
  VoCarenderColumn(char* caption, int x, int y, int width, int height);
  ~VoCarenderColumn() override;
  void Show(HWND parent, int id) override;
  // Splits the width into equal cells (the last one takes the rest) and draws each name centred.
  void Draw(HDC hdc, RECT* rect) override;

  CarenderColumnList* GetColumnList() { return columnList; }

 private:
  CarenderColumnList* columnList;  // owned
};
