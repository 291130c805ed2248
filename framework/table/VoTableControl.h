// The older, window-per-part table: a fixed and a movable header over a fixed and a movable
// data panel, with two scroll bars; scrolling moves the container shown inside each panel.
// The family also holds one concrete use, the rows and two-level headers of a table that edits
// the column layout of a list (number, name and shown name fixed; shown state, width rule,
// pixel width, order, fixed columns and alignment movable). Field and virtual order are a
// contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoContaner.h"
#include "frame/VoScrollControl.h"
#include "frame/VoTableInButton.h"
#include "input/VoTableInEdit.h"
#include "window/VoControl.h"

class VOFC_API VoTablePanel : public VoControl {
 public:
  VoTablePanel(char* caption, int x, int y, int w, int h);
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Moves the container to its own stored place again: this is how scrolling takes effect.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Added virtual operation: empty.
  virtual void Draw() {}
  using VoControl::Draw;

  VoContaner* GetContaner() { return contaner; }
  void SetContaner(VoContaner* c) { contaner = c; }

 protected:
  void ShowPanel(const char* className, HWND parent, int id);

  VoContaner* contaner;  // not owned
};

#define VO_TABLE_PANEL_KIND(Name, Base)              \
  class VOFC_API Name : public Base {                \
   public:                                           \
    Name(char* caption, int x, int y, int w, int h); \
    void Show(HWND parent, int id) override;         \
  };
VO_TABLE_PANEL_KIND(VoTableHeader, VoTablePanel)
VO_TABLE_PANEL_KIND(VoTableFixHeader, VoTableHeader)
VO_TABLE_PANEL_KIND(VoTableMovableHeader, VoTableHeader)
VO_TABLE_PANEL_KIND(VoTableData, VoTablePanel)
VO_TABLE_PANEL_KIND(VoTableFixData, VoTableData)
VO_TABLE_PANEL_KIND(VoTableMovableData, VoTableData)
#undef VO_TABLE_PANEL_KIND

class VOFC_API VoTableControl : public VoControl {
 public:
  static const int kBar = 17;

  VoTableControl(char* caption, int x, int y, int w, int h);
  // Destroys and deletes movable data, fixed data, movable header, fixed header, then the bars.
  ~VoTableControl() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoTableFixHeader* GetFixHeader() { return fixHeader; }
  VoTableMovableHeader* GetMovableHeader() { return movableHeader; }
  VoTableFixData* GetFixData() { return fixData; }
  VoTableMovableData* GetMovableData() { return movableData; }
  int GetFixWidth() { return fixWidth; }
  void SetFixWidth(int v) { fixWidth = v; }
  int GetFixHeight() { return fixHeight; }
  void SetFixHeight(int v) { fixHeight = v; }
  VoVerticalScroll* GetVScroll() { return vScroll; }
  VoHorizonScroll* GetHScroll() { return hScroll; }

 private:
  VoTableFixHeader* fixHeader;          // owned
  VoTableMovableHeader* movableHeader;  // owned
  VoTableFixData* fixData;              // owned
  VoTableMovableData* movableData;      // owned
  int fixWidth;
  int fixHeight;
  VoVerticalScroll* vScroll;  // owned
  VoHorizonScroll* hScroll;   // owned
};

// The two-level column headers of the column-layout table, always 280 x 38 and 650 x 38.
class VOFC_API VoTableBasicColumnHeader : public VoContaner {
 public:
  VoTableBasicColumnHeader(char* caption, int x, int y, int w, int h);
  void Show(HWND parent, int id) override;
  // Keeps its own size; without a window it shows the missing-window box.
  void Move(int x, int y, int w, int h, int repaint) override;
  void Draw(HDC hdc, RECT* rect) override;
  // Added virtual operation: draws the captions into the window now.
  virtual void Draw();
};

class VOFC_API VoTableBasicMovableColumnHeader : public VoContaner {
 public:
  VoTableBasicMovableColumnHeader(char* caption, int x, int y, int w, int h);
  void Show(HWND parent, int id) override;
  void Move(int x, int y, int w, int h, int repaint) override;
  void Draw(HDC hdc, RECT* rect) override;
  virtual void Draw();
};

// One row of the fixed part: number, column name (both read-only) and shown name.
class VOFC_API VoTableBasicFixRow : public VoControl {
 public:
  VoTableBasicFixRow(char* caption, int x, int y, int w, int h);
  // Destroys and deletes its edits.
  ~VoTableBasicFixRow() override;
  void Show(HWND parent, int id) override;
  void Move(int x, int y, int w, int h, int repaint) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw(HDC hdc, RECT* rect) override;
  virtual void Draw();

  VoTableInEdit* GetNumEdit() { return numEdit; }
  VoTableInEdit* GetRetsuEdit() { return retsuEdit; }
  VoTableInEdit* GetRetsuViewEdit() { return retsuViewEdit; }

 private:
  VoTableInEdit* numEdit;        // owned
  VoTableInEdit* retsuEdit;      // owned
  VoTableInEdit* retsuViewEdit;  // owned
  int editCount;
};

// One row of the movable part: shown check box, width rule radios and pixel width, order,
// fixed-column check box and the three alignment radios.
class VOFC_API VoTableBasicMovableRow : public VoControl {
 public:
  static const int kViewCheck = 32852;
  static const int kFixCheck = 32853;
  static const int kAutoRadio = 32854;
  static const int kMineRadio = 32855;

  VoTableBasicMovableRow(char* caption, int x, int y, int w, int h);
  // Destroys and deletes its controls.
  ~VoTableBasicMovableRow() override;
  void Show(HWND parent, int id) override;
  void Move(int x, int y, int w, int h, int repaint) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw(HDC hdc, RECT* rect) override;
  virtual void Draw();
  virtual void OnViewCheckBTON(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual void OnViewCheckBTOFF(HWND hwnd, WPARAM wParam, LPARAM lParam);

  VoTableInEdit* GetPixelEdit() { return pixelEdit; }
  VoTableInEdit* GetRetsuNumEdit() { return retsuNumEdit; }
  VoTableInCheckbox* GetViewCheckbt() { return viewCheckbt; }
  VoTableInCheckbox* GetfixCheckbt() { return fixCheckbt; }
  VoTableInRadioButton* GetAutoRario() { return autoRario; }
  VoTableInRadioButton* GetMineRario() { return mineRario; }
  VoTableInRadioButton* GetSelectRario() { return selectRario; }
  VoTableInRadioButton* GetLeftRario() { return leftRario; }
  VoTableInRadioButton* GetCenterRario() { return centerRario; }
  VoTableInRadioButton* GetRightRario() { return rightRario; }

 private:
  VoTableInEdit* pixelEdit;           // owned
  VoTableInEdit* retsuNumEdit;        // owned
  VoTableInCheckbox* viewCheckbt;     // owned
  VoTableInCheckbox* fixCheckbt;      // owned
  VoTableInRadioButton* autoRario;    // owned
  VoTableInRadioButton* mineRario;    // owned
  VoTableInRadioButton* selectRario;  // not owned: one of the two above
  VoTableInRadioButton* leftRario;    // owned
  VoTableInRadioButton* centerRario;  // owned
  VoTableInRadioButton* rightRario;   // owned
  int editCount;
};
