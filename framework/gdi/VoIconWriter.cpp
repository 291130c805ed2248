// Icon descriptions per state; all handles start empty.
#include "base/VoCompat.h"
#include "gdi/VoIconWriter.h"

// The icon handle starts null and the icon rectangle empty at the origin.
IconWriter::IconWriter() : defIcon(nullptr), defIconLeft(0), defIconTop(0), defIconWidth(0), defIconHeight(0) {}
IconWriter::~IconWriter() {}

// A null r is left alone. For example, left 4 and width 16 give right 20.
void IconWriter::GetIconRect(RECT* r) {
  if (!r) return;
  r->left = defIconLeft;
  r->top = defIconTop;
  r->right = defIconLeft + defIconWidth;
  r->bottom = defIconTop + defIconHeight;
}

// Each derived level adds one more state icon, starting null. No destructor here destroys any
// handle.
IconOverWriter::IconOverWriter() : overIcon(nullptr) {}
IconOverWriter::~IconOverWriter() {}

IconSelectWriter::IconSelectWriter() : selectIcon(nullptr) {}
IconSelectWriter::~IconSelectWriter() {}

IconSelectOverWriter::IconSelectOverWriter() : selectOverIcon(nullptr) {}
IconSelectOverWriter::~IconSelectOverWriter() {}

IconEnableSelectWriter::IconEnableSelectWriter() : enableIcon(nullptr) {}
IconEnableSelectWriter::~IconEnableSelectWriter() {}
