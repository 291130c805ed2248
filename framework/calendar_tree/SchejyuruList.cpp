// Schedule entries and the day's list. The list appends through the row's own last link, as
// the text lists do, so entries are numbered and counted like any other text of a row.
#include "base/VoCompat.h"
#include "calendar_tree/SchejyuruList.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include <string.h>

namespace {
const unsigned kListFormat = 0x8024;  // single line, end ellipsis, vertically centred, left
// Text colour of a disabled entry, which DrawSchejyuruLine reads through the fontable's enable
// colour.
const COLORREF kDisabledTextCr = RGB(198, 198, 198);
const COLORREF kKanryoCr = RGB(204, 0, 0);
const int kIconSize = 16;

}  // namespace

// All four objects are made before initialize runs, because it calls ResetLooks, which writes into
// fontable and popFontable.
SchejyuruElement::SchejyuruElement()
    : backGroundC(new Colorable()), penC(new Colorable()), fontable(new Fontable()), popFontable(new Fontable()) {
  initialize();
}

SchejyuruElement::~SchejyuruElement() {
  delete backGroundC;
  delete penC;
  delete fontable;
  delete popFontable;
}

// Only size, format, background mode, indent, the disabled text colour and the icon are reset; the
// colour sets keep what was set on them.
void SchejyuruElement::ResetLooks() {
  fontable->SetFontSize(9);
  fontable->SetFormat(kListFormat);
  fontable->SetMojiBKMode(OPAQUE);
  fontable->SetLeftIndent(3);
  fontable->GetFontC()->SetEnableCr(kDisabledTextCr);
  popFontable->SetFontSize(9);
  // With no icon, DrawSchejyuruLine starts the text at the line's left.
  defIcon = nullptr;
  defIconLeft = 1;
  defIconTop = 1;
  defIconWidth = kIconSize;
  defIconHeight = kIconSize;
}

void SchejyuruElement::initialize() {
  VoStringXKeyElement::initialize();
  ResetLooks();
  tempData[0] = time[0] = keikokubi[0] = keikokued[0] = koukaihani[0] = '\0';
  title[0] = tantou[0] = hiduke[0] = '\0';
  scFontColor = 0;
  scBuckColor = 0;
  kanryoColor = kKanryoCr;
  // The destructor does not free sqrow; it frees only the four look objects.
  sqrow = nullptr;
}

void SchejyuruElement::SetTempData(char* v) { VoStrCopyTo(tempData, v); }
void SchejyuruElement::SetTime(char* v) { VoStrCopyTo(time, v); }
void SchejyuruElement::SetKeikokubi(char* v) { VoStrCopyTo(keikokubi, v); }
void SchejyuruElement::SetKeikokued(char* v) { VoStrCopyTo(keikokued, v); }
void SchejyuruElement::SetKoukaihani(char* v) { VoStrCopyTo(koukaihani, v); }
void SchejyuruElement::SetTitle(char* v) { VoStrCopyTo(title, v); }
void SchejyuruElement::SetTantou(char* v) { VoStrCopyTo(tantou, v); }
void SchejyuruElement::SetHiduke(char* v) { VoStrCopyTo(hiduke, v); }

// ---- SchejyuruList ----

SchejyuruList::SchejyuruList() {}
SchejyuruList::~SchejyuruList() {}

SchejyuruElement* SchejyuruList::CreateSchejyuruElm() {
  SchejyuruElement* e = new SchejyuruElement();
  // On an empty list the last element is the dummy head, so the new entry links after it and gets
  // id 1. Otherwise ids run on from the last one: 1, 2, 3.
  VoStringXElement* last = GetLastElement();
  e->SetId(last == GetDummyElement() ? 1 : last->GetId() + 1);
  last->SetNextElement(e);
  e->SetPrevElement(last);
  e->SetNextElement(nullptr);
  SetLastElement(e);
  // The count is kept by hand here because the entry is linked directly rather than through an
  // append call.
  SetCount(GetCount() + 1);
  return e;
}

void SchejyuruList::Clear() {
  // Release and initialize reset every link of the list, including its own links as a row element.
  VoListXElement* next = GetNextElement();
  VoListXElement* prev = GetPrevElement();
  Release();
  initialize();
  // The list's own links (it is a row element too) survive emptying.
  SetNextElement(next);
  SetPrevElement(prev);
}

SchejyuruElement* SchejyuruList::GetFirstSchejyuru() { return static_cast<SchejyuruElement*>(GetFirstElement()); }

SchejyuruElement* SchejyuruList::NextSchejyuru(SchejyuruElement* e) {
  return e ? static_cast<SchejyuruElement*>(e->GetNextElement()) : nullptr;
}

int DrawSchejyuruLine(HDC hdc, SchejyuruElement* entry, const RECT& line, int disabled, COLORREF disabledBack) {
  Fontable* font = entry->GetFontable();
  VoGdiObject<HFONT> hfont(VoCreateFontFromFontable(hdc, font));
  VoSelectObject selectFont(hdc, hfont);
  // Any mode other than TRANSPARENT is drawn OPAQUE, so the entry's normal background colour shows
  // behind the text.
  int oldMode = SetBkMode(hdc, font->GetMojiBKMode() == TRANSPARENT ? TRANSPARENT : OPAQUE);
  // A disabled entry takes the caller's disabled background and the font's enable colour for its
  // text.
  COLORREF oldBack = SetBkColor(hdc, disabled ? disabledBack : entry->GetBackGroundC()->GetDefCr());
  COLORREF oldText = SetTextColor(hdc, disabled ? font->GetFontC()->GetEnableCr() : font->GetFontC()->GetDefCr());
  RECT r = line;
  if (entry->GetDefIcon()) {
    DrawIconEx(hdc, line.left + entry->GetDefIconLeft(), line.top + entry->GetDefIconTop(), entry->GetDefIcon(),
               entry->GetDefIconWidth(), entry->GetDefIconHeight(), 0, nullptr, DI_NORMAL);
    // With the default icon place, the text starts 1 + 16 = 17 pixels right of the line's left.
    r.left = line.left + entry->GetDefIconLeft() + entry->GetDefIconWidth();
  }
  char* text = entry->GetStr();
  DrawTextA(hdc, text, -1, &r, font->GetFormat());
  SIZE size = {0, 0};
  // The width is that of the whole text in the entry's font, not cut by the ellipsis or the clip,
  // so callers see how wide the entry would need to be.
  GetTextExtentPoint32A(hdc, text, (int)strlen(text), &size);
  // The DC's text colour, background colour and mode go back in reverse order of setting.
  SetTextColor(hdc, oldText);
  SetBkColor(hdc, oldBack);
  SetBkMode(hdc, oldMode);
  return size.cx;
}
