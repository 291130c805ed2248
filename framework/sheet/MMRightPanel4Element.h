// A page of the master maintenance panel: a title row, a reduced sheet tool bar (save, undo,
// redo) and, below them, the canvas the panel lends it: a plain canvas or the one table sheet,
// which moves from page to page and loads the page's master file from the master folder.
// Field and virtual order are a contract: the programs derive their pages from it.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"

class MMVoTableToolHeader;

class VOFC_API MMRightPanel4Element : public VoCanpusPanelX {
 public:
  static const int kNameSize = 64;
  static const int kPathSize = 260;

  MMRightPanel4Element(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys the tool bar's window and deletes it; the lent canvas is the host's.
  ~MMRightPanel4Element() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 523 (the bar saved the sheet) refreshes the list and goes up with the page as lParam;
  // everything else goes up unchanged.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw(HDC dc, RECT* r) override;
  void InitPanel() override;
  void InitSansyoControlFunc(VoCanpusPanelX* form) override;

  // Added virtual operations, in their contract order.
  // A page with the sheet opens its master file from the master folder in the sheet.
  virtual void PrepareBaseFolderAndFile();
  virtual void UpdateList();

  VoControl* GetListener() { return listener; }
  void SetListener(VoControl* c) { listener = c; }
  MMVoTableToolHeader* GetToolHeader() { return toolHeader; }
  VoCanpusPanelX* GetSetterVoCanpusPanelX() { return setterCanvas; }
  void SetVoCanpusPanelX(VoCanpusPanelX* canvas) { setterCanvas = canvas; }
  char* GetSetterCanpusName() { return setterCanpusName; }
  // "VoCanpusPanelX" or "VoTableCanpusPanelX": the canvas the page wants (cut to 63 bytes).
  void SetSetterCanpusName(const char* name);
  char* GetFileName() { return fileName; }
  // The master file's name in the master folder (cut to 259 bytes).
  void SetFileName(const char* name);
  VoListX* GetList() { return list; }
  void SetList(VoListX* l) { list = l; }
  VoPanelLabelElement* GetTitleLb() { return titleLb; }

 private:
  VoApliElement* application;         // not owned
  VoControl* listener;                // not owned
  VoPanelIconLabelElement* fileIcon;  // owned by the element list, as the title and rule
  VoPanelLabelElement* titleLb;
  VoPanelLineElement* rule;
  MMVoTableToolHeader* toolHeader;  // owned
  VoCanpusPanelX* setterCanvas;     // not owned: lent by the panel
  char setterCanpusName[kNameSize];
  char fileName[kPathSize];
  VoListX* list;  // not owned
};
