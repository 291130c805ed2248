// The drawing-object style page.
#include "base/VoCompat.h"
#include "shell/pages/CtrlProp.h"

#include <cstring>

#include "app/VoControlStyling.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "canvas/VoPanelIconElements.h"
#include "frame/VoOwnedWindow.h"
#include "graph/DrawingTools.h"
#include "graph/GraphSettei.h"
#include "lists/VoFontIchiran.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ChartCommands.h"

namespace {
// The font sizes offered, as texts, in rising order.
const char* const kSizes[] = {"6",  "8",  "9",  "10", "11", "12", "14", "16", "18",
                              "20", "22", "24", "26", "28", "36", "48", "72"};
// Radio index i stands for position i + 1. Position 0 means no radio is checked.
const char* const kPositions[CtrlProp::kPositionCount] = {"左", "中央", "固定"};
// Face and size that Reset puts back for tools that write text.
const char kResetFace[] = "メイリオ";
const char kResetSize[] = "9";

// The look of a tool in a record, as the page's values.
void ReadLook(const GraphSettei* s, DrawingToolId id, CtrlStyleValues* v) {
  auto copy = [](char* to, size_t cap, const char* from) { VoStrCopy(to, cap, from); };
  // Everything is cleared first, so a tool kind with no face, size or style leaves that text empty
  // and the colour at 0.
  v->face[0] = v->size[0] = v->lineStyle[0] = '\0';
  v->color = 0;
  switch (id) {
    case kToolCrosshair:
    case kToolPriceTime: {
      // The crosshair and the price-time tool share one line-look type; only the field read
      // differs.
      const GraphToolLineLook& l = id == kToolCrosshair ? s->crosshair : s->priceTime;
      v->color = l.penCr;
      copy(v->face, sizeof(v->face), l.face);
      copy(v->size, sizeof(v->size), l.size);
      copy(v->lineStyle, sizeof(v->lineStyle), l.lineStyle);
      break;
    }
    case kToolDayCount:
    case kToolPriceRange: {
      const GraphToolSpanLook& l = id == kToolDayCount ? s->dayCount : s->priceRange;
      v->color = l.penCr;
      copy(v->face, sizeof(v->face), l.face);
      copy(v->size, sizeof(v->size), l.size);
      copy(v->lineStyle, sizeof(v->lineStyle), l.lineStyle);
      break;
    }
    case kToolHighLow:
    case kToolText:
    case kToolMemo: {
      const GraphToolTextLook& l = id == kToolHighLow ? s->highLow : id == kToolText ? s->text : s->memo;
      // Text tools report their text colour and have no line style.
      v->color = l.textCr;
      copy(v->face, sizeof(v->face), l.face);
      copy(v->size, sizeof(v->size), l.size);
      break;
    }
    case kToolLine:
      // The straight line has a colour and a line style but no face or size.
      v->color = s->line.penCr;
      copy(v->lineStyle, sizeof(v->lineStyle), s->line.lineStyle);
      break;
    // Tools with no look of their own, and unknown ids, keep the cleared values.
    default:
      break;
  }
}

VoPanelComboBoxElement* CreateCombo(VoCanpusPanelX* page, VoApliElement* app, const char* text) {
  VoPanelComboBoxElement* combo = page->CreateVoPanelComboBoxElement(VoTextArg(text), 0, 0, 0, 0);
  InitComboBoxElm(app, combo);
  // The styling leaves sample rows in the list; the page fills its own.
  SetComboItems(combo, nullptr, 0);
  // Each combo stays disabled until a tool with that part is chosen.
  combo->isEnable(0);
  return combo;
}
}  // namespace

// homePanel starts null, and ToHome sends nothing while it stays null.
CtrlProp::CtrlProp(char* name, int x, int y, int width, int height, ChartApliElement* application, GraphSettei* daily,
                   GraphSettei* weekly, GraphSettei* monthly, GraphSettei* yearly)
    : VoPropertyPanelCanpusBase(name, x, y, width, height, application),
      app(application),
      records{daily, weekly, monthly, yearly},
      homePanel(nullptr),
      palette(new PagePalette()),
      toolButton(nullptr),
      initColour(0),
      initSize(),
      initFace(),
      initStyle(),
      initPosition(0),
      changed(0),
      colourChosen(0) {
  daimeiLb->SetCaption(VoTextArg("コントロールの編集"));
  setsumeiLb->SetCaption(VoTextArg("コントロールの色、フォント、線種を編集します。"));
  fontLb = CreateBandLabel(this, app, "フォント");
  sizeLb = CreateBandLabel(this, app, "フォントサイズ");
  colourLb = CreateBandLabel(this, app, "色");
  styleLb = CreateBandLabel(this, app, "線種");
  positionLb = CreateBandLabel(this, app, "横位置");
  fontCombo = CreateCombo(this, app, "メイリオ");
  // The font list is filled into the combo's list after CreateCombo has emptied it.
  GetFontIchiran(fontCombo->GetStringList());
  sizeCombo = CreateCombo(this, app, "11");
  // The count comes from the array's size, 17 entries.
  SetComboItems(sizeCombo, kSizes, (int)(sizeof(kSizes) / sizeof(kSizes[0])));
  swatch = CreateVoPanelColorChoseElement(VoTextArg(""), 0, 0, 0, 0);
  colourBt = CreatePaletteButton(this, app, palette, "フォント色");
  // The colour button stays disabled until a tool is chosen.
  colourBt->isEnable(0);
  styleCombo = CreateCombo(this, app, kGraphLineStyleTexts[0]);
  SetComboItems(styleCombo, kGraphLineStyleTexts, 3);
  for (int i = 0; i < kPositionCount; ++i) {
    positionRbs[i] = CreateVoPanelRadioButtonElement(VoTextArg(kPositions[i]), 0, 0, 0, 0);
    InitRadioButtonElm(app, positionRbs[i]);
    VoOnPageColour(this, positionRbs[i]);
    // The page listens to each radio, so a click arrives as kValueChanged with the radio as
    // lParam.
    positionRbs[i]->SetListener(this);
  }
  for (int i = 0; i < kPositionCount; ++i) {
    for (int j = 0; j < kPositionCount; ++j) {
      // Each radio is given the other two, so the three form one group with two entries each.
      if (i != j) positionRbs[i]->GetOtherRadioWrapList()->AddVoPanelControlWrapElement(positionRbs[j]);
    }
  }
  resetBt = CreatePageButton(this, app, "初期値に戻す", chart_cmd::kPageDefaults);
  SetViewWidth(450);
  SetViewHeight(750);
}

CtrlProp::~CtrlProp() { VoDestroyAndDelete(palette); }

void CtrlProp::Show(HWND parent, int id) { ShowAs("CtrlProp", parent, id); }

int CtrlProp::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  // Runs after the base's OnCreate, so hwnd exists when the palette's window is made.
  CreatePalettePage(this, palette, hwnd);
  return 1;
}

int CtrlProp::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  const RECT c = LayOutPalettePageHead(this, setsumeiLb, hwnd, 450);
  const int left = c.left + 10;
  const int width = c.right - 30;
  // The sections stack from the top: size, font, colour, line style, position. Each control is
  // right-aligned to its band's right edge, 20 below the previous control.
  sizeLb->Move(left, daimeiLb->GetBottom() + 10, width, kPageRowHeight, 0);
  sizeCombo->Move(sizeLb->GetRight() - 40, sizeLb->GetBottom() + 10, 40, kPageRowHeight, 0);
  fontLb->Move(left, sizeCombo->GetBottom() + 20, width, kPageRowHeight, 0);
  fontCombo->Move(fontLb->GetRight() - 150, fontLb->GetBottom() + 10, 150, kPageRowHeight, 0);
  colourLb->Move(left, fontCombo->GetBottom() + 20, width, kPageRowHeight, 0);
  // Keeps 13 + 25 + 12 from the band's right edge, so the 12-wide button placed right after the
  // swatch ends 13 short of that edge.
  swatch->Move(colourLb->GetRight() - 13 - 25 - 12, colourLb->GetBottom() + 10, 25, 25, 0);
  colourBt->Move(swatch->GetRight(), swatch->GetTop(), 12, kPageRowHeight, 0);
  styleLb->Move(left, swatch->GetBottom() + 20, width, kPageRowHeight, 0);
  styleCombo->Move(styleLb->GetRight() - 100, styleLb->GetBottom() + 10, 100, kPageRowHeight, 0);
  positionLb->Move(left, styleCombo->GetBottom() + 20, width, kPageRowHeight, 0);
  // The radios are 70 wide with gaps of 10, starting 20 in: at left + 20, left + 100 and left +
  // 180.
  int x = positionLb->GetLeft() + 20;
  for (VoPanelRadioButtonElement* radio : positionRbs) {
    radio->Move(x, positionLb->GetBottom() + 10, 70, kPageRowHeight, 0);
    x = radio->GetRight() + 10;
  }
  resetBt->Move(left + 10, positionRbs[0]->GetBottom() + 30, 120, kPageRowHeight, 0);
  SetViewWidth(450);
  SetViewHeight(750);
  AdjustControl();
  return 1;
}

const DrawingTool* CtrlProp::ChosenTool() {
  // There is no tool when no button has been given or when it is not selected.
  if (!toolButton || !toolButton->isSelect()) return nullptr;
  // The button's HMenu holds the tool's command, which FindDrawingTool looks up in the
  // drawing-tool table.
  return FindDrawingTool((int)(INT_PTR)toolButton->GetHMenu());
}

int CtrlProp::CheckedPosition() {
  for (int i = 0; i < kPositionCount; ++i) {
    // Returns the 1-based position of the first checked radio, or 0 when none is checked.
    if (positionRbs[i]->isSelect()) return i + 1;
  }
  return 0;
}

void CtrlProp::CheckPosition(int position) {
  // Checks only the radio that matches. Position 0, or any value outside 1 to 3, unchecks all
  // three.
  for (int i = 0; i < kPositionCount; ++i) positionRbs[i]->isSelect(i + 1 == position ? 1 : 0);
}

void CtrlProp::EnableLook(bool font, bool line, bool colour, bool reset, bool positions) {
  // The font flag governs both the face and the size combos.
  fontCombo->isEnable(font);
  sizeCombo->isEnable(font);
  colourBt->isEnable(colour);
  styleCombo->isEnable(line);
  resetBt->isEnable(reset);
  for (VoPanelRadioButtonElement* radio : positionRbs) radio->isEnable(positions);
}

void CtrlProp::InitPanel() {
  VoPropertyPanelCanpusBase::InitPanel();
  const DrawingTool* tool = ChosenTool();
  // Both a chosen tool and a daily record are needed; otherwise everything is cleared and
  // disabled.
  if (tool && records[0]) {
    CtrlStyleValues v = {};
    ReadLook(records[0], tool->id, &v);
    const bool font = (tool->lookParts & kLookFont) != 0;
    const bool line = (tool->lookParts & kLookLine) != 0;
    const bool position = (tool->lookParts & kLookPosition) != 0;
    // The selection tool restyles the selected objects: every control is open to it, but it
    // has no reset of its own.
    const bool select = tool->lookParts == 0;
    // A chosen tool always gets the colour button. Only tools with a look of their own get the
    // reset, and only tools with kLookPosition get the radios.
    EnableLook(font || select, line || select, true, !select, position);
    fontCombo->SetCaption(v.face);
    sizeCombo->SetCaption(v.size);
    styleCombo->SetCaption(v.lineStyle);
    swatch->SetMyCR(v.color);
    // Tools without a position show no radio checked.
    CheckPosition(position ? records[0]->newRangeLabelPos : 0);
  } else {
    EnableLook(false, false, false, false, false);
    fontCombo->SetCaption(VoTextArg(""));
    sizeCombo->SetCaption(VoTextArg(""));
    styleCombo->SetCaption(VoTextArg(""));
    swatch->SetMyCR(0);
    // With no tool, position 1 stays checked even though every radio is disabled.
    CheckPosition(1);
  }
  // What is shown becomes the initial state, so IsUpdate returns 0 right after InitPanel.
  TakeShownAsInitial();
  RedrawArea();
}

void CtrlProp::TakeShownAsInitial() {
  initColour = swatch->GetMyCR();
  VoStrCopy(initSize, sizeof(initSize), sizeCombo->GetCaption());
  VoStrCopy(initFace, sizeof(initFace), fontCombo->GetCaption());
  VoStrCopy(initStyle, sizeof(initStyle), styleCombo->GetCaption());
  initPosition = CheckedPosition();
  changed = 0;
  // Also clears both flags, so an earlier choice no longer counts.
  colourChosen = 0;
}

int CtrlProp::IsUpdate() {
  const DrawingTool* tool = ChosenTool();
  // With no tool chosen the page never reports a change.
  if (!tool) return 0;
  // For the selection tool, any colour choice counts even when it equals the initial colour,
  // because the selected objects may differ from what the swatch shows.
  return swatch->GetMyCR() != initColour || (tool->lookParts == 0 && colourChosen) ||
                 strcmp(sizeCombo->GetCaption(), initSize) != 0 || strcmp(fontCombo->GetCaption(), initFace) != 0 ||
                 strcmp(styleCombo->GetCaption(), initStyle) != 0 || CheckedPosition() != initPosition
             ? 1
             : 0;
}

void CtrlProp::GetValues(CtrlStyleValues* out) {
  const DrawingTool* tool = ChosenTool();
  // The tool's command, or 0 when there is none.
  out->tool = tool ? tool->command : 0;
  out->color = swatch->GetMyCR();
  VoStrCopy(out->face, sizeof(out->face), fontCombo->GetCaption());
  VoStrCopy(out->size, sizeof(out->size), sizeCombo->GetCaption());
  VoStrCopy(out->lineStyle, sizeof(out->lineStyle), styleCombo->GetCaption());
  // A tool's own look takes every part.
  out->parts = kStyleAll;
  if (tool && tool->lookParts == 0) {
    // The selected objects have looks of their own, which the page does not show.
    out->parts = 0;
    // For the selection tool, only the changed parts are sent. For example, changing only the font
    // face gives parts of kStyleFace, which is 2.
    if (colourChosen || out->color != initColour) out->parts |= kStyleColour;
    if (strcmp(out->face, initFace) != 0) out->parts |= kStyleFace;
    if (strcmp(out->size, initSize) != 0) out->parts |= kStyleSize;
    if (strcmp(out->lineStyle, initStyle) != 0) out->parts |= kStyleLine;
  }
}

void CtrlProp::Reset() {
  const DrawingTool* tool = ChosenTool();
  // The selection tool and the no-tool case have no reset.
  if (!tool || tool->lookParts == 0) return;
  // All radios are unchecked first; position 1 is checked again below only for tools with a
  // position.
  CheckPosition(0);
  const bool font = (tool->lookParts & kLookFont) != 0;
  // Parts the tool lacks get empty texts, matching what ReadLook leaves for them.
  fontCombo->SetCaption(VoTextArg(font ? kResetFace : ""));
  sizeCombo->SetCaption(VoTextArg(font ? kResetSize : ""));
  styleCombo->SetCaption(VoTextArg((tool->lookParts & kLookLine) != 0 ? kGraphLineStyleTexts[0] : ""));
  // The tool's own reset colour from the drawing-tool table.
  swatch->SetMyCR(tool->resetCr);
  if ((tool->lookParts & kLookPosition) != 0) CheckPosition(1);
  // The initial values are not changed, so IsUpdate then compares the reset values with what the
  // page opened with.
  RedrawArea();
}

void CtrlProp::ToHome(WPARAM wParam, LPARAM lParam) {
  // Forwards the command only while the home panel's window exists.
  if (homePanel && homePanel->GetHWND()) SendMessageA(homePanel->GetHWND(), WM_COMMAND, wParam, lParam);
}

int CtrlProp::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const int command = LOWORD(wParam);
  if (IsFormCommand(command)) return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (command) {
    case chart_cmd::kProperty:
      // The workspace tells the page its palette's tool before the main panel opens it.
      SetToolButton(reinterpret_cast<VoPanelIconButtonElement*>(lParam));
      return 1;
    case chart_cmd::kPageDefaults:
      Reset();
      return 1;
    case vo_cmd::kPageBack:
      // changed is set before leaving, and the command carries this page as lParam.
      if (IsUpdate()) changed = 1;
      return PassPageCommand(hwnd, wParam, (LPARAM)this);
    case chart_cmd::kPaletteOther:
      // PagePalette::OnCommand has already hidden the pop-up. The colour counts as chosen even if
      // it is unchanged.
      swatch->SetMyCR(palette->ChosenColour());
      colourChosen = 1;
      RedrawArea();
      // The same command goes on to the home panel.
      ToHome(wParam, lParam);
      return 1;
    case chart_cmd::kPaletteSwatch:
      // A move over a swatch reports it too; only the click chooses.
      if (HIWORD(wParam) == VoPanelColorChoseElement::kClickCode) {
        swatch->SetMyCR(reinterpret_cast<VoPanelColorChoseElement*>(lParam)->GetMyCR());
        colourChosen = 1;
        ClosePalette(palette);
        RedrawArea();
        ToHome(wParam, lParam);
      }
      return 1;
    case vo_cmd::kValueChanged:
      for (int i = 0; i < kPositionCount; ++i) {
        if (lParam != (LPARAM)positionRbs[i]) continue;
        // The label's place acts at once, in all four charts, without confirmation.
        for (GraphSettei* r : records) {
          // Each radio writes its 1-based position into every record present. For example, the
          // third radio sets newRangeLabelPos to 3.
          if (r) r->newRangeLabelPos = i + 1;
        }
        // The initial position follows the change, so IsUpdate does not report what has already
        // been applied.
        initPosition = i + 1;
        return 1;
      }
      // Value changes from anything other than the radios go to the home panel.
      ToHome(wParam, lParam);
      return 1;
    default:
      // Every unhandled command is forwarded to the home panel and reported as handled.
      ToHome(wParam, lParam);
      return 1;
  }
}
