// The timer page.
#include "base/VoCompat.h"
#include "UploadTimerPP.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "SidePageParts.h"
#include "app/VoControlStyling.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorSettings.h"
#include "base/VoTextArg.h"

namespace {
// Shown in the result label only after SaveSchedulerSettings succeeds; a failed save returns
// before this and leaves the label as it was.
const char kSaved[] = "タイマーの設定を保存しました";
// Index 0 is Sunday and 6 is Saturday, the same order as weekdayCh and as the scheduler keys
// counted from kFirstWeekdayKey.
const char* const kWeekdayNames[UploadTimerPP::kWeekdays] = {"日", "月", "火", "水", "木", "金", "土"};
// The application object's weekday texts in kSchedulerKeys: sun_ch is the fourth key.
const int kFirstWeekdayKey = 3;
// The seven weekday keys take 3 to 9 (3 + 7 = 10), so the hour key comes right after them and the
// minute key after the hour.
const int kHourKey = 10;
const int kMinuteKey = 11;
// Both number boxes and their drop-down lists use this width, so each list opens exactly as wide
// as its box.
const int kBoxWidth = 50;

// Only the exact text "1" reads as on; null or any other text reads as off.
bool IsOn(const char* text) { return text && strcmp(text, "1") == 0; }

// Any nonzero selection is written as "1", so IsOn reads a saved value back as on.
const char* OnOff(int selected) { return selected ? "1" : "0"; }

void SetInitialSelect(VoPanelControlElement* e, const char* text) { e->SetInitSelect(IsOn(text) ? 1 : 0); }

// The box shows the stored text, and the same text is recorded as its initial caption, as Save
// does again after a successful save.
void SetInitialText(VoPanelControlElement* e, const char* text) {
  e->SetCaption(VoTextArg(text));
  e->SetInitCaption(VoTextArg(text));
}
}  // namespace

// Every element is created with a zero rectangle and gets its place only in OnSize; only the timer
// box and the two radios get this page as listener, so only they reach OnCommand as value changes.
UploadTimerPP::UploadTimerPP(char* caption, int x, int y, int width, int height, CollectorApliElement* application)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, application), app(application) {
  daimeiLb->SetCaption(VoTextArg("タイマーのセット"));
  setsumeiLb->SetCaption(VoTextArg("株価の更新を自動で実行します"));
  saveBt = CreatePageButton(this, app, "保存", kSaveCommand);

  timerSectionLb = CreateBandLabel(this, app, "タイマーのセット");
  activeCh = CreateVoPanelCheckBoxElement(VoTextArg("0"), 0, 0, 0, 0);
  InitCheckBoxElm(app, activeCh);
  VoOnPageColour(this, activeCh);
  activeCh->SetCheckBoxTitle(VoTextArg("タイマーを利用する"));

  intervalSectionLb = CreateBandLabel(this, app, "間隔");
  dayRadio = CreateVoPanelRadioButtonElement(VoTextArg("毎日"), 0, 0, 0, 0);
  youbiRadio = CreateVoPanelRadioButtonElement(VoTextArg("曜日"), 0, 0, 0, 0);
  // Each radio lists both radios, itself included, as its others, which ties "毎日" and "曜日" into
  // one group.
  for (VoPanelRadioButtonElement* r : {dayRadio, youbiRadio}) {
    InitRadioButtonElm(app, r);
    VoOnPageColour(this, r);
    r->GetOtherRadioWrapList()->AddVoPanelControlWrapElement(dayRadio);
    r->GetOtherRadioWrapList()->AddVoPanelControlWrapElement(youbiRadio);
  }
  for (int d = 0; d < kWeekdays; ++d) {
    weekdayCh[d] = CreateVoPanelCheckBoxElement(VoTextArg("0"), 0, 0, 0, 0);
    InitCheckBoxElm(app, weekdayCh[d]);
    VoOnPageColour(this, weekdayCh[d]);
    weekdayCh[d]->SetCheckBoxTitle(VoTextArg(kWeekdayNames[d]));
  }

  timeSectionLb = CreateBandLabel(this, app, "時間");
  // A count of 24 fills "00" to "23"; a count of 60 fills "00" to "59".
  hourCb = CreateNumberBox(24);
  hourLb = CreatePageLabel(this, "時");
  minuteCb = CreateNumberBox(60);
  minuteLb = CreatePageLabel(this, "分");
  resultLb = CreateResultLabel(this);

  // What the page reacts to reports to it; what the user changes counts as an unsaved edit.
  VoPanelControlElement* edited[] = {activeCh,     dayRadio,     youbiRadio,   weekdayCh[0], weekdayCh[1], weekdayCh[2],
                                     weekdayCh[3], weekdayCh[4], weekdayCh[5], weekdayCh[6], hourCb,       minuteCb};
  for (VoPanelControlElement* e : edited) GetCanpusPanelArea()->GetUpdElmList()->AddVoPanelControlWrapElement(e);
  activeCh->SetListener(this);
  dayRadio->SetListener(this);
  youbiRadio->SetListener(this);
  SetViewWidth(kSidePageWidth);
  SetViewHeight(kSidePageHeight);
}

// A drop-down of the two-digit numbers from "00" below count, its list as wide as the box.
VoPanelComboBoxElement* UploadTimerPP::CreateNumberBox(int count) {
  VoPanelComboBoxElement* box = CreateVoPanelComboBoxElement(VoTextArg(""), 0, 0, kBoxWidth, kSideRowHeight);
  InitComboBoxElm(app, box);
  VoStringList* items = box->GetStringList();
  // Release and initialize empty whatever the box's list already held, so the box shows only the
  // numbers added below.
  items->Release();
  items->initialize();
  for (int n = 0; n < count; ++n) {
    char text[8];
    // For example, n = 7 gives "07"; the 8-byte buffer holds every two-digit value and its
    // terminator.
    snprintf(text, sizeof(text), "%02d", n);
    items->CreateStringElm(text);
  }
  box->SetComboPopWidth(kBoxWidth);
  return box;
}

void UploadTimerPP::Show(HWND parent, int id) { ShowAs("UploadTimerPP", parent, id); }

int UploadTimerPP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  return 1;
}

int UploadTimerPP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  // Everything below is indented 40 pixels from the client rectangle's left edge and is placed
  // top-down from the section label's bottom.
  const RECT c = PlaceSidePageHead(hwnd, setsumeiLb, saveBt, timerSectionLb);
  const int x = c.left + 40;
  activeCh->Move(x, timerSectionLb->GetBottom() + 10, 200, kSideRowHeight, 0);
  PlaceSectionLabel(c, activeCh->GetBottom() + 20, intervalSectionLb);
  dayRadio->Move(x, intervalSectionLb->GetBottom() + 10, 80, kSideRowHeight, 0);
  youbiRadio->Move(dayRadio->GetRight() + 10, dayRadio->GetTop(), 80, kSideRowHeight, 0);
  for (int d = 0; d < kWeekdays; ++d) {
    // Each weekday box is 45 wide and starts 50 pixels after the one before it: Saturday (d = 6)
    // starts at x + 300 and ends at x + 345.
    weekdayCh[d]->Move(x + d * 50, dayRadio->GetBottom() + 10, 45, kSideRowHeight, 0);
  }
  PlaceSectionLabel(c, weekdayCh[0]->GetBottom() + 20, timeSectionLb);
  hourCb->Move(x, timeSectionLb->GetBottom() + 10, kBoxWidth, kSideRowHeight, 0);
  hourLb->Move(hourCb->GetRight() + 5, hourCb->GetTop(), 25, kSideRowHeight, 0);
  minuteCb->Move(hourLb->GetRight() + 10, hourCb->GetTop(), kBoxWidth, kSideRowHeight, 0);
  minuteLb->Move(minuteCb->GetRight() + 5, hourCb->GetTop(), 25, kSideRowHeight, 0);
  // The label is two rows high because its text may break onto a second line, and it stops 40
  // pixels short of the right edge.
  resultLb->Move(x, hourCb->GetBottom() + 20, c.right - x - 40, kSideRowHeight * 2, 0);
  FinishSideLayout(this);
  return 1;
}

int UploadTimerPP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kVoElementValueChanged: {
      VoPanelControlElement* source = (VoPanelControlElement*)lParam;
      // Only these three elements change what is enabled; value changes from any other element go
      // straight on to the parent.
      if (source == activeCh || source == dayRadio || source == youbiRadio) {
        EnableControlCheck();
        // The page is laid out again after enabling; this is skipped when no window handle is
        // given.
        if (hwnd) OnSize(hwnd, 0, 0);
        return 1;
      }
      return PassPageCommand(hwnd, wParam, lParam);
    }
    case kSaveCommand:
      // Save runs before the command is passed on, so the parent sees the saved scheduler values
      // when it restarts its timer.
      Save();
      return PassPageCommand(hwnd, wParam, lParam);
    default:
      return ServePageCommand(this, hwnd, wParam, lParam);
  }
}

void UploadTimerPP::InitPanel() {
  // The result label is cleared first, so a message from an earlier save is not shown when the
  // page opens again.
  SetPageText(this, resultLb, "");
  SetInitialSelect(activeCh, app->active_ch);
  SetInitialSelect(dayRadio, app->day_radio);
  SetInitialSelect(youbiRadio, app->youbi_radio);
  // Weekday d reads key 3 + d; for example, Saturday (d = 6) reads key 9.
  for (int d = 0; d < kWeekdays; ++d) SetInitialSelect(weekdayCh[d], SchedulerText(app, kFirstWeekdayKey + d));
  SetInitialText(hourCb, app->ji_cb);
  SetInitialText(minuteCb, app->pun_cb);
  // The base InitPanel runs last, after every element has taken its stored value.
  VoPropertyPanelCanpusBase::InitPanel();
}

void UploadTimerPP::EnableControlCheck() {
  bool on = activeCh->isSelect() != 0;
  EnablePageElement(this, dayRadio, on);
  EnablePageElement(this, youbiRadio, on);
  // For example, with the timer on and "毎日" chosen, the radios and number boxes are enabled but
  // the weekday boxes are disabled.
  bool weekdays = on && youbiRadio->isSelect();
  for (VoPanelCheckBoxElement* box : weekdayCh) EnablePageElement(this, box, weekdays);
  EnablePageElement(this, hourCb, on);
  EnablePageElement(this, minuteCb, on);
}

void UploadTimerPP::Save() {
  // The array is indexed by scheduler key: 0 is the timer, 1 and 2 are the two radios, 3 to 9 are
  // Sunday to Saturday, 10 is the hour and 11 is the minute.
  std::string values[kSchedulerKeyCount];
  values[0] = OnOff(activeCh->isSelect());
  values[1] = OnOff(dayRadio->isSelect());
  values[2] = OnOff(youbiRadio->isSelect());
  for (int d = 0; d < kWeekdays; ++d) values[kFirstWeekdayKey + d] = OnOff(weekdayCh[d]->isSelect());
  values[kHourKey] = hourCb->GetCaption();
  values[kMinuteKey] = minuteCb->GetCaption();
  // A settings database that cannot take the keys leaves the timer as it was, without a word.
  if (!SaveSchedulerSettings(app, values)) return;
  // Once the keys are stored, each element's current state becomes its initial state.
  VoPanelControlElement* selects[] = {activeCh,     dayRadio,     youbiRadio,   weekdayCh[0], weekdayCh[1],
                                      weekdayCh[2], weekdayCh[3], weekdayCh[4], weekdayCh[5], weekdayCh[6]};
  for (VoPanelControlElement* e : selects) e->SetInitSelect(e->isSelect());
  hourCb->SetInitCaption(hourCb->GetCaption());
  minuteCb->SetInitCaption(minuteCb->GetCaption());
  SetPageText(this, resultLb, kSaved);
}
