// Row and column numbers of a table selection. The row table links its row lists through their
// element part, so a walk over it casts each element back to the row list it belongs to.
#include "base/VoCompat.h"
#include "lists/VoTableRowColList.h"

VoTableRowNumElementList::VoTableRowNumElementList() {}

VoTableRowNumElementList::~VoTableRowNumElementList() {}

void VoTableRowNumElementList::initialize() { VoIdListX::initialize(); }

VoTableColNumElement* VoTableRowNumElementList::CreateVoTableColNumElement() {
  VoTableColNumElement* e = new VoTableColNumElement();
  AppendElement(e);
  return e;
}

VoTableRowColList::VoTableRowColList() {}

VoTableRowColList::~VoTableRowColList() {}

VoTableRowNumElementList* VoTableRowColList::CreateVoTableRowNumElementList() {
  VoTableRowNumElementList* row = new VoTableRowNumElementList();
  AppendElement(static_cast<VoIdListXElement*>(row));
  return row;
}
