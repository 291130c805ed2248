// Message-row cells and the list of one row's cells.
#include "base/VoCompat.h"
#include "canvas/VoMessageRowListX.h"

#include <cstring>

#include "base/VoSjis.h"
#include "window/VoPanelControlElement.h"

namespace {
// Defaults for a fresh cell: normal weight, 8 points, and white for both the line and background
// colours.
const int kDefaultWeight = FW_NORMAL;
const int kDefaultPoints = 8;
const COLORREF kDefaultLine = 0xFFFFFF;
}  // namespace

VoMessageRowElement::VoMessageRowElement() {
  // The icon placement is set only here, so initialize leaves it as it is.
  defIcon = nullptr;
  defIconLeft = defIconTop = defIconWidth = defIconHeight = 0;
  initialize();
}

VoMessageRowElement::~VoMessageRowElement() {}

void VoMessageRowElement::initialize() {
  // The base part is reset first, then every cell field except the icon placement.
  VoListXElement::initialize();
  str[0] = '\0';
  icon = 0;
  left = 0;
  width = 0;
  format = kDefaultFormat;
  fontWeight = kDefaultWeight;
  fontSize = kDefaultPoints;
  defColor = 0;
  fix = 0;
  leftIndent = 0;
  penColor = kDefaultLine;
  buckColor = kDefaultLine;
  header = nullptr;
}

void VoMessageRowElement::SetStr(const char* text) { VoStrCopyTo(str, text); }

VoMessageRowListX::VoMessageRowListX() {}

VoMessageRowListX::~VoMessageRowListX() {}

VoMessageRowElement* VoMessageRowListX::CreateElm() {
  // The constructor already ran initialize, so the cell has the default look.
  VoMessageRowElement* cell = new VoMessageRowElement();
  AppendElement(cell);
  return cell;
}

VoMessageRowElement* VoMessageRowListX::GetHeaderElementHeaderStr(char* caption) {
  if (caption == nullptr) return nullptr;
  // A linear scan that skips cells without a header; the caption must match exactly, and the first
  // match wins.
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoMessageRowElement* cell = static_cast<VoMessageRowElement*>(e);
    if (cell->GetHeader() && strcmp(cell->GetHeader()->GetCaption(), caption) == 0) return cell;
  }
  return nullptr;
}
