// The sheet tool bar's elements and layout: one table names each icon button's caption, icons
// and command, so that building, showing and finding a button walk the same rows.
#include "base/VoCompat.h"
#include "sheet/VoTableToolHeader.h"

#include <commctrl.h>

#include "app/VoApliElement.h"
#include "base/VoTextArg.h"
#include "frame/VoComboPopup.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "input/VoColorPanel.h"
#include "input/VoYomikomiPopupX2.h"
#include "lists/VoFontIchiran.h"
#include "lists/VoStringList.h"
#include "sheet/VoTableCanpusPanelX.h"

namespace {
const int kIcon = 16;
const int kGap = 5;
const int kArrowWidth = 12;
const int kBorderPopupWidth = 120;
const int kFontPopupHeight = 300;

// The icon getters are called once, in the constructor. The id is both the number each button is
// shown under and the one OnCommand matches through GetToolButton.
struct ToolRow {
  const char* caption;
  HICON (*normal)();
  HICON (*over)();
  int id;
};

// Each array's size comes from the header's constants. Index i here must match alignBt, numberBt
// or cellBt index i, because OnCreate and GetToolButton pair them by position.
const ToolRow kAlignRows[VoTableToolHeader::kAlignButtons] = {
    {"左寄せ", GetToolbarMojiLeftIcon, GetToolbarMojiLeftOnIcon, vo_cmd::kToolAlignLeft},
    {"中央寄せ", GetToolbarMojiCenterIcon, GetToolbarMojiCenterOnIcon, vo_cmd::kToolAlignCenter},
    {"右寄せ", GetToolbarMojiRightIcon, GetToolbarMojiRightOnIcon, vo_cmd::kToolAlignRight},
    {"上寄せ", GetToolbarMojiVTopIcon, GetToolbarMojiVTopOnIcon, vo_cmd::kToolAlignTop},
    {"中央寄せ", GetToolbarMojiVCenterIcon, GetToolbarMojiVCenterOnIcon, vo_cmd::kToolAlignMiddle},
    {"下寄せ", GetToolbarMojiVBottomIcon, GetToolbarMojiVBottomOnIcon, vo_cmd::kToolAlignBottom},
};
const ToolRow kNumberRows[VoTableToolHeader::kNumberButtons] = {
    {"通貨", GetCoinIcon, GetCoinOnIcon, vo_cmd::kToolYen},
    {"カンマ", GetKanmaIcon, GetKanmaOnIcon, vo_cmd::kToolComma},
    {"小数点以下の表示桁数を増やす", GetSyousuutenfuyasuIcon, GetSyousuutenfuyasuOnIcon, vo_cmd::kToolMorePlaces},
    {"小数点以下の表示桁数を減らす", GetSyousuutenherasuIcon, GetSyousuutenherasuOnIcon, vo_cmd::kToolFewerPlaces},
};
const ToolRow kCellRows[VoTableToolHeader::kCellButtons] = {
    {"画像", GetGazouIcon, GetGazouOnIcon, vo_cmd::kToolPicture},
    {"日付形成", GetHidukeIcon, GetHidukeOnIcon, vo_cmd::kToolDateFormat},
    {"コンボボックス", GetControlIcon, GetControlOnIcon, vo_cmd::kToolDropDown},
    {"切り取り", GetKiritoriIcon, GetKiritoriOnIcon, vo_cmd::kToolCut},
    {"コピー", GetCopyIcon, GetCopyOnIcon, vo_cmd::kToolCopy},
    {"貼り付け", GetHaritukeIcon, GetHaritukeOnIcon, vo_cmd::kToolPaste},
    {"ページの設定", GetPagesetteiIcon, GetPagesetteiOnIcon, vo_cmd::kToolPageSetup},
    {"エクセルからインポート", GetExcelimportIcon, GetExcelimportOnIcon, vo_cmd::kToolImport},
    {"エクセルにエクスポート", GetExcelexportIcon, GetExcelexportOnIcon, vo_cmd::kToolExport},
};
const ToolRow kBoldRow = {"太字", GetToolbarFontBIcon, GetToolbarFontBOnIcon, vo_cmd::kToolBold};
const ToolRow kMergeRow = {"結合", GetToolbarConnectIcon, GetToolbarConnectOnIcon, vo_cmd::kToolMerge};
const ToolRow kWrapRow = {"折り返す", GetOrikaesiIcon, GetOrikaesiOnIcon, 1};
const ToolRow kUndoRow = {"元に戻す", GetMotonimodosuIcon, GetMotonimodosuOnIcon, vo_cmd::kToolUndo};
const ToolRow kRedoRow = {"やり直し", GetYarinaosiIcon, GetYarinaosiOnIcon, vo_cmd::kToolRedo};
const ToolRow kBordersRow = {"枠線", GetWakusenIcon, GetWakusenOnIcon, vo_cmd::kToolBorders};
const ToolRow kSaveRow = {"保存", GetToolbarOverWrite16Icon, GetToolbarOverWrite16OnIcon, vo_cmd::kToolSave};

// Each text must equal a kBorderEntries text exactly. ChosenRow hands this text to ApplyBorder,
// and an entry it cannot match applies nothing.
struct BorderRow {
  const char* text;
  HICON (*icon)();
};
// The border list; "その他の線" shows the grid.
const BorderRow kBorderRows[] = {
    {"下線", GetWakusensitaIcon},        {"上線", GetWakusenueIcon},           {"左線", GetWakusenhidariIcon},
    {"右線", GetWakusenmigiIcon},        {"線なし", GetWakusenwakunasiIcon},   {"格子", GetWakusenIcon},
    {"外枠", GetWakusensotowakuIcon},    {"太い外枠", GetWakusenfutowakuIcon}, {"下太線", GetWakusensitafutosenIcon},
    {"上太線", GetWakusenuefutosenIcon}, {"その他の線", GetWakusenkousiIcon},
};

// The size combo's list entries. ApplyFont reads the caption with atoi and ignores a size of 0 or
// less.
const char* const kFontSizes[] = {"6",  "8",  "9",  "10", "11", "12", "14", "16", "18",
                                  "20", "22", "24", "26", "28", "36", "48", "72"};

// Only the default state takes the given colour; hover, selection and press all use the shared
// grays.
void SetStates(Colorable* c, COLORREF normal) {
  c->SetDefCr(normal);
  c->SetOverCr(GetGray3Cr());
  c->SetSelectCr(GetGray4Cr());
  c->SetOnLbtDownCr(GetGray4Cr());
}

// A zero-sized rectangle keeps the element in the list but shows nothing.
void Hide(VoPanelControlElement* e) { e->Move(0, 0, 0, 0, 0); }
}  // namespace

// Every element is created at zero size here. OnCreate gives them windows and OnSize positions
// them, so neither may run before this constructor. The three pop-ups and the border list are
// released in the destructor.
VoTableToolHeader::VoTableToolHeader(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoSimpleTableToolHeader(caption, x, y, width, height, apli),
      tableSheet(nullptr),
      application(apli),
      fontPopup(new VoComboPopup(VoTextArg(""), 0, 0, 0, 0)),
      colorTarget(nullptr),
      colorPopup(new VoColorPopup(VoTextArg(""), 0, 0, 0, 0)),
      keisenPopup(new VoComboPopup(VoTextArg(""), 0, 0, 0, 0)),
      keisenList(new VoStringList()) {
  // Buttons take the bar's own background as their default colours, so only hover and press show a
  // frame.
  const COLORREF back = area->GetBackGroundC()->GetDefCr();
  // Without an application, the separators and rule fall back to the shared gray.
  const COLORREF inPanel = apli ? apli->GetPanelInPanelCr() : GetGray4Cr();
  auto button = [&](const ToolRow& row) {
    VoPanelIconButtonElement* b = CreateVoPanelIconButtonElement(VoTextArg(row.caption), 0, 0, kIcon, kIcon);
    b->SetDefIcon(row.normal());
    b->SetOverIcon(row.over());
    b->SetDefIconWidth(kIcon);
    b->SetDefIconHeight(kIcon);
    SetStates(b->GetBackGroundC(), back);
    SetStates(b->GetPenC(), back);
    return b;
  };
  auto arrow = [&]() {
    VoPanelSelectButtonElement* a = CreateVoPanelSelectButtonElement(VoTextArg(""), 0, 0, 0, 0);
    SetStates(a->GetBackGroundC(), back);
    SetStates(a->GetPenC(), back);
    return a;
  };
  auto combo = [&](const char* text) {
    VoPanelComboBoxElement* c = CreateVoPanelComboBoxElement(VoTextArg(text), 0, 0, 0, 0);
    c->GetFontable()->SetFormat(0x8024);
    c->GetFontable()->SetLeftIndent(2);
    c->SetComboPopHeight(kFontPopupHeight);
    // With the bar as listener, a changed face or size reaches OnCommand as kValueChanged, which
    // calls ApplyFont.
    c->SetListener(this);
    return c;
  };
  auto line = [&](int vertical) {
    VoPanelLineElement* l = CreateVoPanelLineElement(VoTextArg(""), 0, 0, 0, 0);
    l->SetVertical(vertical);
    l->SetPenStyle(PS_SOLID);
    l->SetPenWidth(1);
    l->SetMyPenCr(inPanel);
    return l;
  };

  fontCm = combo("ＭＳ Ｐ明朝");
  fontCm->SetPopUp(fontPopup);
  // FollowCell only shows a cell's face when it appears in this list.
  GetFontIchiran(fontCm->GetStringList());
  fontSizeCm = combo("11");
  for (const char* size : kFontSizes) fontSizeCm->GetStringList()->CreateStringElm(VoTextArg(size));

  fontSbt = arrow();
  fontIConCho = CreateVoPanelColorIConElement(VoTextArg("フォント色"), 0, 0, 0, 0);
  fontIConCho->SetDefIcon(GetToolbarFontAIcon());
  // These are the starting swatches. ApplyColour replaces each icon's colour with the last one
  // applied.
  fontIConCho->SetMyCR(RGB(255, 0, 0));
  haikeiSbt = arrow();
  haikeiIConCho = CreateVoPanelColorIConElement(VoTextArg("背景色"), 0, 0, 0, 0);
  haikeiIConCho->SetDefIcon(GetToolbarPenkiIcon());
  haikeiIConCho->SetMyCR(RGB(255, 255, 0));
  for (VoPanelColorIConElement* icon : {fontIConCho, haikeiIConCho}) {
    icon->SetDefIconWidth(kIcon);
    icon->SetDefIconHeight(kIcon);
    SetStates(icon->GetBackGroundC(), back);
    SetStates(icon->GetPenC(), back);
  }
  // Both arrows share one colour pop-up. TakeColourTarget, run when an arrow reports it is
  // opening, picks which icon the chosen colour goes to.
  for (VoPanelSelectButtonElement* a : {fontSbt, haikeiSbt}) {
    // The arrow tells its listener that it opens: the palette then serves its icon.
    a->SetListener(this);
    a->SetPopUp(colorPopup);
    if (apli) {
      a->SetComboPopWidth(apli->GetColorPopWidth());
      a->SetComboPopHeight(apli->GetColorPopHeight());
    }
  }
  area->SetColorPop(colorPopup);

  boldBt = button(kBoldRow);
  // All five separators are vertical lines. OnSize places the first three and hides the last two.
  for (VoPanelLineElement*& s : separators) s = line(1);
  for (int i = 0; i < kAlignButtons; ++i) alignBt[i] = button(kAlignRows[i]);
  mergeBt = button(kMergeRow);
  wrapBt = button(kWrapRow);
  for (int i = 0; i < kNumberButtons; ++i) numberBt[i] = button(kNumberRows[i]);
  undoBt = button(kUndoRow);
  redoBt = button(kRedoRow);
  keisenBt = button(kBordersRow);
  // The border arrow reports a choice as kValueChanged. Unless it closed without a choice,
  // OnCommand applies the list row under the pointer.
  keisenSbt = arrow();
  keisenSbt->SetPopUp(keisenPopup);
  keisenSbt->SetComboPopWidth(kBorderPopupWidth);
  keisenSbt->SetListener(this);
  // List order follows kBorderRows, because ChosenRow finds the chosen text by row index.
  for (const BorderRow& row : kBorderRows) keisenList->CreateIconStringElm(VoTextArg(row.text), row.icon());
  keisenPopup->SetStringList(keisenList);
  for (int i = 0; i < kCellButtons; ++i) cellBt[i] = button(kCellRows[i]);
  saveBt = button(kSaveRow);
  // The rule is horizontal (vertical 0); OnSize stretches it under the top row.
  rule = line(0);
}

// Each pop-up's window is destroyed before its object is deleted. Elements made with the Create
// calls are not deleted here.
VoTableToolHeader::~VoTableToolHeader() {
  VoDestroyOwnWindow(colorPopup);
  VoDestroyOwnWindow(fontPopup);
  VoDestroyOwnWindow(keisenPopup);
  delete colorPopup;
  delete fontPopup;
  delete keisenPopup;
  delete keisenList;
}

void VoTableToolHeader::Show(HWND parent, int id) { ShowAs("VoTableToolHeader", parent, id); }

int VoTableToolHeader::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base creates the area first, because every element below is shown inside the area's
  // window. The pop-ups belong to the bar's own window.
  VoSimpleTableToolHeader::OnCreate(hwnd, wParam, lParam);
  HWND areaWnd = area->GetHWND();
  fontPopup->Show(hwnd, 1);
  // The face combo's row height is copied only once the pop-up has a window to measure.
  fontCm->SetComboPopRowHeight(fontPopup->GetRowHeight());
  fontCm->Show(areaWnd, 1);
  fontSizeCm->Show(areaWnd, 1);
  colorPopup->Show(hwnd, 1);
  colorPopup->GetColorPanel()->SetColorChoListener(this);
  fontSbt->Show(areaWnd, 1);
  haikeiSbt->Show(areaWnd, 1);
  // Each button is shown under its command id, the number OnCommand looks up through
  // GetToolButton.
  fontIConCho->Show(areaWnd, vo_cmd::kToolFontColour);
  haikeiIConCho->Show(areaWnd, vo_cmd::kToolBackColour);
  boldBt->Show(areaWnd, vo_cmd::kToolBold);
  for (VoPanelLineElement* s : separators) s->Show(areaWnd, 1);
  for (int i = 0; i < kAlignButtons; ++i) alignBt[i]->Show(areaWnd, kAlignRows[i].id);
  mergeBt->Show(areaWnd, vo_cmd::kToolMerge);
  wrapBt->Show(areaWnd, 1);
  for (int i = 0; i < kNumberButtons; ++i) numberBt[i]->Show(areaWnd, kNumberRows[i].id);
  undoBt->Show(areaWnd, vo_cmd::kToolUndo);
  redoBt->Show(areaWnd, vo_cmd::kToolRedo);
  keisenBt->Show(areaWnd, vo_cmd::kToolBorders);
  for (int i = 0; i < kCellButtons; ++i) cellBt[i]->Show(areaWnd, kCellRows[i].id);
  saveBt->Show(areaWnd, vo_cmd::kToolSave);
  keisenPopup->Show(hwnd, 1);
  // The list's row height is known once its window exists.
  keisenSbt->SetComboPopHeight(keisenList->GetElmCount() * keisenPopup->GetRowHeight());
  keisenSbt->Show(areaWnd, 1);
  rule->Show(areaWnd, 1);
  VoEdit* field = GetCellEd()->GetVoEdit();
  // The subclass is installed only if the formula field already has a window. FieldEnterProc
  // removes it at WM_NCDESTROY.
  if (field && field->GetHWND()) SetWindowSubclass(field->GetHWND(), FieldEnterProc, 1, (DWORD_PTR)this);
  return 1;
}

// The three tables are searched before the single buttons. Ids outside them, such as the wrap
// button's 1, return null, which makes OnCommand ignore the command.
VoPanelIconButtonElement* VoTableToolHeader::GetToolButton(int id) {
  for (int i = 0; i < kAlignButtons; ++i)
    if (kAlignRows[i].id == id) return alignBt[i];
  for (int i = 0; i < kNumberButtons; ++i)
    if (kNumberRows[i].id == id) return numberBt[i];
  for (int i = 0; i < kCellButtons; ++i)
    if (kCellRows[i].id == id) return cellBt[i];
  switch (id) {
    case vo_cmd::kToolBold:
      return boldBt;
    case vo_cmd::kToolMerge:
      return mergeBt;
    case vo_cmd::kToolUndo:
      return undoBt;
    case vo_cmd::kToolRedo:
      return redoBt;
    case vo_cmd::kToolBorders:
      return keisenBt;
    case vo_cmd::kToolSave:
      return saveBt;
    default:
      return nullptr;
  }
}

// Lays out two rows left to right from the scroll origin: face, size and colour pickers, then the
// icon row, then the formula row under the rule.
int VoTableToolHeader::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoSimpleTableToolHeader::OnSize(hwnd, wParam, lParam);
  RECT c = {0, 0, 0, 0};
  if (hwnd) GetClientRect(hwnd, &c);
  // Canvas coordinates start at the scroll offsets.
  const int x0 = DrawLeft - 1, y0 = DrawTop - 1;
  Hide(wrapBt);
  // An open pop-up keeps its place; only hidden ones are collapsed.
  if (fontPopup->GetHWND() && !IsWindowVisible(fontPopup->GetHWND())) fontPopup->Move(0, 0, 0, 0, 0);
  if (keisenPopup->GetHWND() && !IsWindowVisible(keisenPopup->GetHWND())) keisenPopup->Move(0, 0, 0, 0, 0);

  // Combos and colour icons sit 5 below the origin and are 20–25 high. The 16-pixel icons sit 10
  // below, which roughly centres them on that row.
  const int top = y0 + 5;
  fontCm->Move(x0 + 10, top, 200, 20, 0);
  fontSizeCm->Move(fontCm->GetRight() + 2, top, 50, 20, 0);
  fontIConCho->Move(fontSizeCm->GetRight() + 5, top, 25, 25, 0);
  fontSbt->Move(fontIConCho->GetRight() + 1, top, kArrowWidth, 25, 0);
  haikeiIConCho->Move(fontSbt->GetRight() + 10, top, 25, 25, 0);
  haikeiSbt->Move(haikeiIConCho->GetRight() + 1, top, kArrowWidth, 25, 0);

  int x = haikeiSbt->GetRight() + kGap;
  const int iconTop = y0 + 10;
  // Starting at x = 100, a 16-wide element takes 100..116 and the next starts at 121.
  auto place = [&](VoPanelControlElement* e, int width) {
    e->Move(x, iconTop, width, kIcon, 0);
    x += width + kGap;
  };
  // Separators are 1 wide and 19 high, 3 below the background arrow's top, followed by the usual
  // gap.
  auto separator = [&](VoPanelLineElement* s) {
    s->Move(x, haikeiSbt->GetTop() + 3, 1, 19, 0);
    x += 1 + kGap;
  };
  place(boldBt, kIcon);
  separator(separators[0]);
  // The first three alignment buttons are horizontal and the rest vertical, with a separator
  // between the groups.
  for (int i = 0; i < 3; ++i) place(alignBt[i], kIcon);
  separator(separators[1]);
  for (int i = 3; i < kAlignButtons; ++i) place(alignBt[i], kIcon);
  separator(separators[2]);
  Hide(separators[3]);
  Hide(separators[4]);
  place(mergeBt, kIcon);
  for (VoPanelIconButtonElement* b : numberBt) place(b, kIcon);
  // The borders arrow sits flush against its button with no gap; the gap follows the arrow.
  keisenBt->Move(x, iconTop, kIcon, kIcon, 0);
  keisenSbt->Move(keisenBt->GetRight(), iconTop, kArrowWidth, kIcon, 0);
  x = keisenSbt->GetRight() + kGap;
  for (VoPanelIconButtonElement* b : cellBt) place(b, kIcon);

  // Measured from the right edge, save starts 60 pixels in and ends 44 in. Undo then spans 39..23
  // and redo 18..2, so redo stops 2 pixels short.
  saveBt->Move(x0 + c.right - 60, iconTop, kIcon, kIcon, 0);
  undoBt->Move(saveBt->GetRight() + kGap, iconTop, kIcon, kIcon, 0);
  redoBt->Move(undoBt->GetRight() + kGap, iconTop, kIcon, kIcon, 0);

  // The rule spans the full client width, 5 below the face combo.
  rule->Move(x0, fontCm->GetBottom() + 5, c.right, 1, 0);

  // The formula bar's row under the rule.
  const int second = rule->GetBottom() + 5;
  VoPanelLabelElement* cellLb = GetCellLb();
  cellLb->Move(fontCm->GetLeft(), second, 80, 25, 0);
  VoPanelIconButtonElement* kansu = GetKansuBt();
  VoPanelSelectButtonElement* kansuArrow = GetKansuArrow();
  kansu->Move(cellLb->GetRight() + 10, second + 5, 20, 25, 0);
  kansuArrow->Move(kansu->GetRight(), second, kArrowWidth, 25, 0);
  int fieldLeft = kansuArrow->GetRight() + 2;
  int fieldRight = x0 + c.right - 4;
  // The field runs to 4 pixels short of the right edge. A window too narrow for it gets width 0
  // rather than a negative width.
  GetCellEd()->Move(fieldLeft, second, fieldRight > fieldLeft ? fieldRight - fieldLeft : 0, 25, 0);
  RedrawArea();
  return 1;
}

void VoTableToolHeader::Draw(HDC dc, RECT* r) { VoSimpleTableToolHeader::Draw(dc, r); }

// ApplyCellFormat and ApplyColour call this to repaint the bar after changing a button or swatch.
void VoTableToolHeader::RedrawTools() { RedrawArea(); }
