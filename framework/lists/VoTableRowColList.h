// Row and column numbers of a table selection: a VoTableRowColList holds one
// VoTableRowNumElementList per row, and each row list holds the column numbers of that row as
// VoTableColNumElement ids. A row list is a list and at the same time an element of the row
// table, linked through its element part; each list owns what it holds.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoIdListX.h"
#include "lists/VoTypedListElements.h"

class VOFC_API VoTableRowNumElementList : public VoIdListX, public VoIdListXElement {
 public:
  VoTableRowNumElementList();
  // Deletes its column elements.
  ~VoTableRowNumElementList() override;
  // Empties the list without deleting and forgets the cached element, as VoIdListX.
  void initialize() override;

  // Appends a column element with id 0; the caller stores the column number with SetId.
  VoTableColNumElement* CreateVoTableColNumElement();
};

class VOFC_API VoTableRowColList : public VoIdListX {
 public:
  VoTableRowColList();
  // Deletes the row lists with their column elements.
  ~VoTableRowColList() override;

  // Appends a new empty row list (through its element part) and returns the row list.
  VoTableRowNumElementList* CreateVoTableRowNumElementList();
};
