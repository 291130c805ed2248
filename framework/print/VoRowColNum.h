// List members that name a cell by row and column, or by page, row and column, and the lists
// that keep them in order of creation and find one by its numbers. Field and virtual order are
// a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

class VOFC_API VoRowColNum : public VoListXElement {
 public:
  VoRowColNum();
  ~VoRowColNum() override;
  void initialize() override;

  int GetRowNum() { return row; }
  void SetRowNum(int v) { row = v; }
  int GetColNum() { return col; }
  void SetColNum(int v) { col = v; }

 protected:
  int row;
  int col;
};

class VOFC_API VoPageRowColNum : public VoRowColNum {
 public:
  VoPageRowColNum();
  ~VoPageRowColNum() override;
  void initialize() override;

  int GetPageNum() { return page; }
  void SetPageNum(int v) { page = v; }

 protected:
  int page;
};

class VOFC_API VoRowColNumList : public VoListX {
 public:
  VoRowColNumList();
  ~VoRowColNumList() override;
  // A member with every number 0, appended as the last.
  VoRowColNum* CreateVoRowColNum();
  // The first member from the head with this row and column; null when there is none.
  VoRowColNum* GetIndexRowColNum(int row, int col);
};

class VOFC_API VoPageRowColNumList : public VoListX {
 public:
  VoPageRowColNumList();
  ~VoPageRowColNumList() override;
  VoPageRowColNum* CreateVoPageRowColNum();
  // The first member with this page, row and column; null when there is none.
  VoPageRowColNum* GetIndexPageRowColNum(int page, int row, int col);
};
