// The colour palette: 70 preset swatches in 7 rows of 10, drawn as windowless elements into
// one bitmap area, and an "other colours" entry that opens the system colour dialog. Moving
// onto a swatch and clicking it are reported to the palette's listener; the popup carries one
// palette for the whole program.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"
#include "frame/VoPopupControl.h"
#include "input/VoColorItem.h"
#include "input/VoLabelX.h"
#include "window/VoBitMapControl.h"
#include "window/VoPanelColorChoseElement.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoPanelElementList.h"

class VOFC_API VoColorPanelArea : public VoBitMapControl {
 public:
  VoColorPanelArea(char* caption, int x, int y, int width, int height, VoPanelElementList* list);
  ~VoColorPanelArea() override;

  void Show(HWND parent, int id) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoBitMapControl::Draw;

  VoPanelControlWrapList* GetHitList() { return hitList; }
  VoPanelControlElement* GetMouseOnElement() { return mouseOnElement; }
  void SetDrawOffsets(int* left, int* top) {
    drawLeft = left;
    drawTop = top;
  }

 private:
  // Acts on one mouse move: hover change, notification and redraw.
  void TrackPoint(POINT pt);

  VoPanelControlWrapList* hitList;        // owned; entries only
  VoPanelControlElement* mouseOnElement;  // not owned
  VoPanelElementList* elementList;        // not owned: the palette's
  int* drawLeft;                          // not owned: the palette's offsets
  int* drawTop;
};

class VOFC_API VoColorPanel : public VoPanelX {
 public:
  static const int kRows = 7;
  static const int kColumns = 10;
  static const int kSwatchCommand = 372;
  static const int kChooserCommand = 370;

  VoColorPanel(char* caption, int x, int y, int width, int height);
  ~VoColorPanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetColorChoListener(VoControl* listener);
  VoPanelColorChoseElement* GetColorCho(int row, int column) { return colorCho[row * kColumns + column]; }
  VoPanelColorChoseElement* GetColorCho(VoPanelControlElement* element);
  VoColorItemChooser* GetSonotaCho() { return sonotaCho; }
  VoLabelX* GetSonotaLabel() { return sonotaLabel; }
  VoColorPanelArea* GetArea() { return area; }
  VoPanelColorChoseElement* CreateVoPanelColorChoseElement(char* name, int x, int y, int width, int height);

 private:
  VoPanelElementList* elementList;  // owned; owns the swatches
  VoColorPanelArea* area;           // owned
  int drawLeft;
  int drawTop;
  VoPanelColorChoseElement* colorCho[kRows * kColumns];  // owned by elementList
  VoLabelX* sonotaLabel;                                 // owned
  VoColorItemChooser* sonotaCho;                         // owned
};

class VOFC_API VoColorPopup : public VoPopupControl {
 public:
  VoColorPopup(char* caption, int x, int y, int width, int height);
  ~VoColorPopup() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  VoColorPanel* GetColorPanel() { return colorPanel; }

 private:
  VoColorPanel* colorPanel;  // owned
};
