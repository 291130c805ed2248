// The master-maintenance table: a grid that keeps beside each row a record with the row's key
// and its state (stored, to be updated, to be deleted). A right click on the row header of a
// stored row offers "修正" and "削除"; the choice marks the row's header and cells and sets the
// record's flags, which the owner reads when it writes the changes back. The holder control
// carries one table. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "table/VoTableControlX.h"
#include "window/VoBitMapControl.h"

const int kMasterMenteMenu = 254;
const int kMasterMenteModify = 255;
const int kMasterMenteDelete = 256;

class VOFC_API MMRowElm {
 public:
  static const int kStrSize = 256;

  MMRowElm();
  virtual ~MMRowElm();
  virtual void SetNextElement(MMRowElm* e) { next = e; }
  virtual MMRowElm* GetNextElement() { return next; }
  virtual void SetPrevElement(MMRowElm* e) { prev = e; }
  virtual MMRowElm* GetPrevElement() { return prev; }
  virtual void initialize();

  char* GetStr() { return str; }
  void SetStr(char* text);
  char* GetUpdateStr() { return updateStr; }
  void SetUpdateStr(char* text);
  int GetWrited() { return writed; }
  void SetWrited(int v) { writed = v; }
  int GetUpdate() { return update; }
  void SetUpdate(int v) { update = v; }
  int GetDeleted() { return deleted; }
  void SetDeleted(int v) { deleted = v; }

 private:
  MMRowElm* next;  // not owned
  MMRowElm* prev;  // not owned
  char str[kStrSize];
  char updateStr[kStrSize];
  int writed;
  int update;
  int deleted;
};

class VOFC_API MMRowList {
 public:
  MMRowList();
  // Deletes every record and the sentinel.
  virtual ~MMRowList();
  virtual void Release();
  virtual void initialize();

  MMRowElm* CreateRowElm(char* key, int stored);
  MMRowElm* GetFirstElement() { return head->GetNextElement(); }
  MMRowElm* GetLastElement() { return last; }
  void SetLastElement(MMRowElm* e) { last = e; }
  // The n-th record from 1; null past the end.
  MMRowElm* GetIndexElement(int n);
  // Position of the record from 1; 0 when it is not in the list.
  int GetIndex(MMRowElm* e);

 private:
  MMRowElm* head;  // owned: the sentinel
  MMRowElm* last;  // not owned
};

class VOFC_API MasterMenteTable : public VoTableControlX {
 public:
  static const int kHeaderNameSize = 64;

  MasterMenteTable(char* caption, int x, int y, int w, int h);
  // Deletes the master row list before the grid's own teardown.
  ~MasterMenteTable() override;
  void Show(HWND parent, int id) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A right click in the row header: the menu for a stored row.
  int OnRButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  MMRowList* GetMMRowList() { return mmRowList; }
  MMRowElm* GetSelectRow() { return selectRow; }

 private:
  // Marks the chosen record's row for change (255) or deletion (256).
  void MarkChosenRow(int command);

  MMRowList* mmRowList;  // owned
  MMRowElm* selectRow;   // not owned: a record of mmRowList
};

class VOFC_API MasterMenteTableControl : public VoBitMapControl {
 public:
  MasterMenteTableControl(char* caption, int x, int y, int w, int h);
  // Destroys the table's window and deletes it.
  ~MasterMenteTableControl() override;
  void Show(HWND parent, int id) override;

  MasterMenteTable* GetTable() { return table; }

 private:
  MasterMenteTable* table;  // owned
};
