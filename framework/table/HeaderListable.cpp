// A title is 60 pixels wide and a label 20 high until the panel says otherwise.
#include "base/VoCompat.h"
#include "table/HeaderListable.h"

namespace {
const int kDefaultTitleWidth = 60;
const int kDefaultLabelHeight = 20;
}  // namespace

HeaderListable::HeaderListable()
    : rowHeaderList(new VoPanelControlWrapList()),
      rowHeaderWidth(kDefaultTitleWidth),
      columnHeaderList(new VoPanelControlWrapList()),
      columnHeaderHeight(kDefaultLabelHeight) {}

// Wrappers only: the panel's element list owns the headers.
HeaderListable::~HeaderListable() {
  delete rowHeaderList;
  delete columnHeaderList;
}
