// The data import tab ("データ取込"): above, the file panel with the registration folder
// ("createcsv") in a file explorer that takes dropped ".csv" files, beside the four command
// buttons; below, the layout panel. "データを登録" previews the first file of the folder
// through ParseCsvKabukaRows before the main panel opens the registration page. The panels are
// self-contained: any parent can host them. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"

#include <string>
#include <vector>

#include "shell/import/CsvyomikomiPanel.h"
#include "canvas/VoCanpusPanelX.h"
#include "data/files/VoFileExproler.h"
#include "frame/VoPanelX.h"
#include "lists/VoStringListX.h"

class ChartApliElement;
class VoApliElement;

// The upper part: the registration folder and the four buttons.
class CsvFilePanel : public VoCanpusPanelX {
 public:
  CsvFilePanel(VoApliElement* apli, const char* folder);
  // Destroys and deletes the explorer.
  ~CsvFilePanel() override;

  // Class "CsvFilePanel".
  void Show(HWND parent, int id) override;
  // The buttons with their commands, the label and the explorer on the folder.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every command goes to the parent unchanged.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // The folder read again into the explorer, its rows rebuilt and redrawn.
  void ReloadFolder();
  // The files (not folders) of the explorer's list, with their full paths, in its order.
  std::vector<std::string> GetFiles();

  VoFileExproler* GetExproler() { return exproler; }
  VoPanelButtonElement* GetTourokuButton() { return tourokuBt; }
  VoPanelButtonElement* GetFukugenButton() { return fukugenBt; }
  VoPanelButtonElement* GetOldDataButton() { return oldDataBt; }
  VoPanelButtonElement* GetDownloadButton() { return downloadBt; }

 protected:
  VoApliElement* apliElm;           // not owned
  VoPanelButtonElement* tourokuBt;  // owned by the element list, as the label
  VoPanelButtonElement* fukugenBt;
  VoPanelButtonElement* oldDataBt;
  VoPanelButtonElement* downloadBt;
  VoPanelLabelElement* sectionLb;
  VoFileExproler* exproler;  // owned
  char folder[260];
};

class DataTorikomi : public VoPanelX {
 public:
  DataTorikomi(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  // Destroys and deletes the two panels; deletes the preview rows.
  ~DataTorikomi() override;

  // Class "DataTorikomi".
  void Show(HWND parent, int id) override;
  // The layout panel and the file panel, with id 1.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The layout panel gets the bottom 500 pixels, the file panel the rest.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 149 previews the first file (or says the folder is empty and stops); 156 is refused while
  // the KABU+ account is not set; everything goes on to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The layout panel loads the stored layout.
  void InitPanel() override;

  // Added virtual operation: appends the file's rows (seven texts each, in place) to rows,
  // read with the layout the panel shows now.
  virtual void ParseCsvKabukaRows(const char* path, VoStringListXList* rows);

  CsvyomikomiPanel* GetCsvyomikomiPanel() { return layoutPanel; }
  CsvFilePanel* GetCsvFilePanel() { return filePanel; }
  VoStringListXList* GetPreviewRows() { return previewRows; }

 protected:
  ChartApliElement* apliElm;       // not owned
  CsvyomikomiPanel* layoutPanel;   // owned
  CsvFilePanel* filePanel;         // owned
  VoStringListXList* previewRows;  // owned
};
