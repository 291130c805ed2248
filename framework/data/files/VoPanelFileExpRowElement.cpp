// File-list row element, and the form's and list's factories of it.
#include "base/VoCompat.h"
#include "data/files/VoPanelFileExpRowElement.h"

#include <cstdio>
#include <vector>

#include "base/VoScopeGuard.h"
#include "base/VoShellFiles.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelElementHit.h"
#include "canvas/VoPanelFileElements.h"
#include "lists/VoFileListXElement.h"
#include "lists/VoIntListX.h"
#include "lists/VoTypedListElements.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoPanelElementList.h"
#include "gdi/VoSharedResources.h"

namespace {
const int kSmallIcon = 16;
const int kIconTopGap = 2;
const int kScreenDivisor = 72;
const int kNamePoints = 9;
const int kDatePoints = 7;
const int kSizePoints = 8;
const unsigned kNameFormat = 0x8024;     // left, vertically centred, one line, end ellipsis
const unsigned kCentredFormat = 0x8025;  // centred both ways, one line, end ellipsis
const unsigned __int64 kBytesPerKb = 1024;
}  // namespace

// Divides by 1024 with integer division, so the value is rounded down: 1536 bytes gives "1 kb" and
// 1023 gives "0 kb". The 64-bit print keeps sizes above 4 GB whole, and snprintf cuts the text to
// fit outSize. A null buffer or a size of zero or less writes nothing.
void VoFileRowSizeText(unsigned __int64 bytes, char* out, int outSize) {
  if (out == nullptr || outSize <= 0) return;
  snprintf(out, (size_t)outSize, "%llu kb", (unsigned long long)(bytes / kBytesPerKb));
}

// The row owns the disabled-item list from the start. The file entry stays null until
// SetVoFileListXElement gives it one, and all column widths start at 0.
VoPanelFileExpRowElement::VoPanelFileExpRowElement()
    : rMenu(0), unenableMenuList(new VoIntListX()), fileElement(nullptr), nameWidth(0), kousinWidth(0), sizeWidth(0) {}

VoPanelFileExpRowElement::~VoPanelFileExpRowElement() { delete unenableMenuList; }

void VoPanelFileExpRowElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelFileExpRowElement");
}

void VoPanelFileExpRowElement::SetRMenu(int menu) { rMenu = menu; }
void VoPanelFileExpRowElement::SetNameWidth(int x) { nameWidth = x; }
void VoPanelFileExpRowElement::SetKousinWidth(int w) { kousinWidth = w; }
void VoPanelFileExpRowElement::SetSizeWidth(int w) { sizeWidth = w; }

// The state box is drawn first so the text goes on top of it. A row with no file entry shows only
// that box.
void VoPanelFileExpRowElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  Fontable* font = GetFontable();
  COLORREF textCr;
  RECT r = VoDrawFileBox(this, dc, &textCr);
  if (fileElement == nullptr) return;
  if (fileElement->GetIcon()) {
    DrawIconEx(dc, r.left, r.top + kIconTopGap, fileElement->GetIcon(), kSmallIcon, kSmallIcon, 0, nullptr, DI_NORMAL);
  }
  // 64 bytes is more than the largest text the size formatter can produce.
  char size[64];
  VoFileRowSizeText(fileElement->GetFileSizeInt64(), size, sizeof(size));
  // The columns sit side by side. With nameWidth 200, kousinWidth 120 and sizeWidth 80, the date
  // fills x 200 to 320 and the size fills 320 to 400. The name starts after the indent and the
  // 16-pixel icon, and ends at nameWidth.
  struct Column {
    const char* text;
    int points;
    unsigned format;
    RECT rect;
  } columns[] = {
      {fileElement->GetFileName(),
       kNamePoints,
       kNameFormat,
       {r.left + font->GetLeftIndent() + kSmallIcon, r.top, nameWidth, r.bottom}},
      {fileElement->GetKousinbi(), kDatePoints, kCentredFormat, {nameWidth, r.top, nameWidth + kousinWidth, r.bottom}},
      {size,
       kSizePoints,
       kCentredFormat,
       {nameWidth + kousinWidth, r.top, nameWidth + kousinWidth + sizeWidth, r.bottom}},
  };
  SetBkMode(dc, font->GetMojiBKMode());
  SetTextColor(dc, textCr);
  // Each column writes its point size and format into the shared font description before the font
  // is built. That is why the last column's values remain there once drawing ends.
  for (Column& c : columns) {
    font->SetFontSize(c.points);
    font->SetFormat(c.format);
    // A separate font is made for each column and freed when the loop step ends. The selection
    // guard is declared after it, so it is destroyed first and deselects the font before the font
    // is deleted.
    VoGdiObject<HFONT> hfont(VoCreateElementFont(dc, font, c.points, kScreenDivisor));
    VoSelectObject selectFont(dc, hfont);
    DrawTextA(dc, c.text, -1, &c.rect, c.format);
  }
}

int VoPanelFileExpRowElement::OnLButtonUp(HWND area, WPARAM, LPARAM) {
  // The release counts only when the cursor is strictly inside the row, so letting go on its edge
  // reports nothing. Every path returns 1.
  if (isEnable() && VoCursorStrictlyInside(this, area)) SendToForm(kVoFileRowClicked);
  return 1;
}

int VoPanelFileExpRowElement::OnLbuttonDclick(HWND area, WPARAM, LPARAM) {
  // The path is checked again here, so an entry removed from disk after the list was built does
  // nothing.
  if (!isEnable() || fileElement == nullptr || !VoPathExists(fileElement->GetFilePath())) return 1;
  if (fileElement->isFolder()) {
    SendToForm(kVoFileRowFolderOpened);
  } else {
    VoShellOpenFile(area, fileElement->GetFilePath());
  }
  return 1;
}

int VoPanelFileExpRowElement::OnRButtonUp(HWND area, WPARAM, LPARAM) {
  // The disabled item numbers are copied into one contiguous array, because the menu call takes a
  // pointer and a count.
  std::vector<int> greyed;
  for (VoListXElement* e = unenableMenuList->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    greyed.push_back(static_cast<VoIntXElement*>(e)->GetNum());
  }
  VoTrackElementMenu(area, rMenu, greyed.data(), (int)greyed.size());
  return 1;
}

// The panel element list's factory for the row, built through its generic element creator.
VoPanelFileExpRowElement* VoPanelElementList::CreateVoPanelFileExpRowElement(char* name, int x, int y, int width,
                                                                             int height) {
  return CreateElementOf<VoPanelFileExpRowElement>(name, x, y, width, height);
}

// The canvas makes the row as a mouse element, so it receives the click handlers above.
VoPanelFileExpRowElement* VoCanpusPanelX::CreateVoPanelFileExpRowElement(char* name, int x, int y, int w, int h) {
  return CreateMouseElement<VoPanelFileExpRowElement>(name, x, y, w, h);
}
