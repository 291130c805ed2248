// The canvas form that is a table of formula cells: it keeps the lists that give its cells their
// table shape (the header lists of HeaderListable, one list of cells per column, the formula
// cells and the second names of columns) and hands them to its drawing area, a
// VoSimpleTableCPXArea. The table sheet derives from it. Field and virtual order are a
// contract: the programs derive from it.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "lists/SecondNameList.h"
#include "table/HeaderListable.h"

class VoApliElement;
class VoSimpleTableToolHeader;
class VoPanelTableSansyoEditElement;

class VOFC_API VoSimpleTableCanpusPanelX : public VoCanpusPanelX, public HeaderListable {
 public:
  VoSimpleTableCanpusPanelX(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Deletes the second names, the formula-cell list and the column lists (never the cells).
  ~VoSimpleTableCanpusPanelX() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32918 from a formula cell makes it the one selected cell; 32915 redraws an element and the
  // formulas over it.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The form's InitControl, then the header lists, column lists, formula cells and second
  // names are emptied.
  void InitControl() override;
  // Replaces the area by a VoSimpleTableCPXArea that reads this form's lists.
  void CreateVoSimpleTableCPXArea() override;

  // Added virtual operation: the formula bar this table reports its edited cell to (not owned).
  virtual void SetToolHeader(VoSimpleTableToolHeader* header);

  // Selects exactly the selectable elements lying wholly inside r (canvas coordinates).
  void SelectionRect(RECT r);
  // Links the formula field to the cell at (row, column), or to none when the table shows no
  // cell there.
  void RecyncToolCell(VoPanelTableSansyoEditElement* field, char* row, char* column);

  VoPanelControlWrapListList* GetEditListList() { return editListList; }
  VoPanelControlWrapList* GetSuusikiList() { return suusikiList; }
  SecondNameList* GetRowSecondNameList() { return secondNameList; }
  VoSimpleTableToolHeader* GetToolHeader() { return toolHeader; }

 protected:
  // Hands the area the lists it reads: formula cells, headers and columns of cells.
  void WireSimpleTableArea();

  VoApliElement* application;                // not owned
  VoPanelControlWrapListList* editListList;  // owned (lists and entries only)
  VoSimpleTableToolHeader* toolHeader;       // not owned
  VoPanelControlWrapList* suusikiList;       // owned (entries only)
  SecondNameList* secondNameList;            // owned
};
