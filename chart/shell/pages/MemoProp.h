// The side page "メモの編集": the text of a chart's memo object, edited here and saved by the
// main panel into a new undo step, or written to "memo.txt" in the temporary folder and opened
// in Notepad. The page keeps which memo it shows by period and id, not by pointer: an undo,
// a reload or a code switch frees the objects, and the main panel finds the memo again at
// the save.
#pragma once
#include "base/VoCompat.h"

#include "canvas/VoPanelMultiLineEditElement.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "workspace/ChartCommands.h"

class ChartApliElement;
struct GraphSettei;
class GraphDrawElement;

class MemoProp : public VoPropertyPanelCanpusBase {
 public:
  static const int kExportCommand = chart_cmd::kMemoExport;
  static const int kTextSize = 4096;

  MemoProp(char* name, int x, int y, int width, int height, ChartApliElement* app, GraphSettei* daily,
           GraphSettei* weekly, GraphSettei* monthly, GraphSettei* yearly);

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 148 writes "memo.txt"; 302 sets the changed flag and goes to the parent with the page.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The memo's text into the edit, the changed flag cleared.
  void InitPanel() override;
  // 1 while the edit's text differs from the memo's.
  int IsUpdate() override;

  // The memo the page edits (its text is copied now), the chart's period letter ("d", "w",
  // "m", "y") and the code it belongs to; null for none.
  void SetMemo(const char* period, const char* code, GraphDrawElement* memo);
  const char* GetCode() { return code; }
  const char* GetPeriod() { return period; }
  // The period as 0 (daily) to 3 (yearly), -1 without a memo.
  int GetPeriodIndex();
  int GetMemoId() { return memoId; }
  bool HasMemo() { return memoId >= 0; }
  // The edit's text, at most size - 1 bytes, cut at a character boundary.
  void GetEditText(char* out, size_t size);
  int GetChanged() { return changed; }
  // After a save the saved text is the memo's.
  void TakeSaved();
  // Writes the edit's text unchanged into "memo.txt" of the temporary folder and opens it in
  // Notepad; false when the file could not be written (nothing is opened then).
  bool ExportToNotepad();
  VoPanelMultiLineEditElement* GetEdit() { return edit; }
  VoPanelButtonElement* GetExportButton() { return exportBt; }

 protected:
  ChartApliElement* app;           // not owned
  GraphSettei* records[4];         // not owned
  VoPanelLabelElement* sectionLb;  // owned by the element list, as every element here
  VoPanelMultiLineEditElement* edit;
  VoPanelButtonElement* exportBt;
  char period[64];
  char code[64];
  int memoId;                // the memo's id in its period's drawing list; -1 for none
  char memoText[kTextSize];  // the memo's text when it was given to the page
  int changed;
};
