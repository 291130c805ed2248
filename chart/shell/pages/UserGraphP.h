// The side page "ユーザーグラフの作成": a price CSV file of the user's own, dropped onto the
// drop field, is registered for the code the workspace shows (158) or the registration removed
// (159); the main panel runs both. The page's drawing area is the target of dropped files.
#pragma once
#include "base/VoCompat.h"

#include "shell/pages/ChartPageParts.h"
#include "canvas/VoPanelFileElements.h"

class ChartApliElement;
struct GraphSettei;

class UserGraphP : public VoPropertyPanelCanpusBase {
 public:
  UserGraphP(char* name, int x, int y, int width, int height, ChartApliElement* app, GraphSettei* daily,
             GraphSettei* weekly, GraphSettei* monthly, GraphSettei* yearly);

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 158, 159 and 302 go to the parent with the page; the rest with their own lParam.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The current code's registered path (empty for none) into the drop field.
  void InitPanel() override;

  VoPanelFileDroperElement* GetDropField() { return dropField; }
  // The path the drop field proposes.
  const char* GetPath() { return dropField->GetCaption(); }
  VoPanelButtonElement* GetRegisterButton() { return registerBt; }
  VoPanelButtonElement* GetDeleteButton() { return deleteBt; }

 protected:
  ChartApliElement* app;           // not owned
  GraphSettei* records[4];         // not owned
  VoPanelLabelElement* sectionLb;  // owned by the element list, as every element here
  VoPanelLabelElement* fileLb;
  VoPanelFileDroperElement* dropField;
  VoPanelLabelElement* explanationLb;
  VoPanelButtonElement* registerBt;
  VoPanelButtonElement* deleteBt;
};
