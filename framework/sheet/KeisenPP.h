// The cell page "その他の線": ruled lines of a chosen kind and colour on any of the six places
// of the sheet's selected block (outer edges and the lines between its rows and columns). A
// click on a place's sample switches it and gives it the chosen kind; "実行" (484) draws every
// place as its sample shows it, an off sample taking the line away, and records the lines in
// the sheet's history. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "window/VoCommands.h"

class VoColorPopup;
class VoPanelKeisenLineElement;
class VoStringPenElement;
class VoTableCanpusPanelX;

class VOFC_API KeisenPP : public VoPropertyPanelCanpusBase {
 public:
  KeisenPP(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys the palette pop-up's window and deletes it.
  ~KeisenPP() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The inner samples offered only where the sheet's block has lines between its cells.
  void InitPanel() override;

  void SetListenerCtrl(VoTableCanpusPanelX* sheet) { tableCanpus = sheet; }
  VoTableCanpusPanelX* GetListenerCtrl() { return tableCanpus; }
  VoPanelFontComboBoxElement* GetSensyuCm() { return sensyuCm; }
  VoPanelColorChoseElement* GetIroCho() { return iroCho; }
  VoPanelSelectButtonElement* GetIroArrow() { return iroArrow; }
  VoColorPopup* GetColorPopup() { return colorPopup; }
  VoPanelButtonElement* GetRunBt() { return runBt; }
  VoPanelKeisenLineElement* GetTopSen() { return topSen; }
  VoPanelKeisenLineElement* GetNakaHorizonSen() { return nakaHorizonSen; }
  VoPanelKeisenLineElement* GetBottomSen() { return bottomSen; }
  VoPanelKeisenLineElement* GetLeftSen() { return leftSen; }
  VoPanelKeisenLineElement* GetNakaVerticalSen() { return nakaVerticalSen; }
  VoPanelKeisenLineElement* GetRightSen() { return rightSen; }
  // The line kind the drop-down shows (its caption's entry; the first entry when none).
  VoStringPenElement* GetChosenPen();

 private:
  void TakeColour(COLORREF colour);
  void TakePen(VoPanelKeisenLineElement* sample);
  // Every place drawn as its sample shows it, then recorded.
  void DrawLines();

  VoApliElement* apliElement;            // not owned
  VoPanelButtonElement* runBt;           // owned by the element list, as every element here
  VoPanelLabelElement* iroLb;            // "線の色"
  VoPanelLabelElement* sensyuLb;         // "線の種類"
  VoPanelLabelElement* basyoLb;          // "線の場所"
  VoPanelFontComboBoxElement* sensyuCm;  // seven pen entries in its own list
  VoColorPopup* colorPopup;              // owned, with its palette
  VoPanelSelectButtonElement* iroArrow;
  VoPanelColorChoseElement* iroCho;
  VoPanelKeisenLineElement* topSen;
  VoPanelKeisenLineElement* nakaHorizonSen;
  VoPanelKeisenLineElement* bottomSen;
  VoPanelKeisenLineElement* leftSen;
  VoPanelKeisenLineElement* nakaVerticalSen;
  VoPanelKeisenLineElement* rightSen;
  VoTableCanpusPanelX* tableCanpus;  // not owned
};
