// The styling functions: what each writes from the theme, that a second call changes nothing
// more, and that a theme colour changed between calls is taken up; and the folder list a combo
// box can be filled with.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "input/VoComboBoxX.h"
#include "app/VoControlStyling.h"
#include "input/VoEditComboBox.h"
#include "input/VoColorEditBox.h"
#include "frame/VoComboPopup.h"
#include "gdi/VoSharedResources.h"
#include "input/VoBitmap.h"
#include "input/VoButtonX.h"
#include "input/VoCheckBoxX.h"
#include "TestPaths.h"
#include "ThemedApli.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace VoControlStyling_test {

namespace {
// A non-const array because the control constructors take a char pointer.
char kEmpty[] = "";
const COLORREF kTheme1 = RGB(10, 20, 30);
const COLORREF kTheme2 = RGB(40, 50, 60);
// The panel and white colours differ from both theme colours and from each other, so each
// expectation shows which source a field was taken from.
const COLORREF kPanel = RGB(70, 80, 90);
const COLORREF kWhite = RGB(250, 251, 252);

// Every colour of a set, in one text, to compare whole sets.
std::string Colours(Colorable* c) {
  // Seven colours of six hex digits, six spaces and the terminator need 49 bytes, well inside 160.
  char text[160];
  wsprintfA(text, "%06x %06x %06x %06x %06x %06x %06x", c->GetDefCr(), c->GetOverCr(), c->GetSelectCr(),
            c->GetOnLbtDownCr(), c->GetEnableCr(), c->GetFocusCr(), c->GetSelectionCr());
  return text;
}

// String list indices run from 1 through GetElmCount inclusive; an empty list gives an empty
// vector.
std::vector<std::string> Texts(VoStringList* list) {
  std::vector<std::string> out;
  for (int i = 1; i <= list->GetElmCount(); ++i) out.push_back(list->GetIndexStringElm(i)->GetStr());
  return out;
}

// Folds the four colour sets, the font size, the indent, the popup size and every list text into
// one string, so comparing two combos compares all of them at once; each text is followed by a
// comma.
std::string ComboState(VoComboBoxX& c) {
  std::string s = Colours(c.GetBackGroundC()) + "|" + Colours(c.GetPenC()) + "|" + Colours(c.GetPolpenC()) + "|" +
                  Colours(c.GetPolbuckC()) + "|" + std::to_string(c.GetFontable()->GetFontSize()) + "|" +
                  std::to_string(c.GetFontable()->GetLeftIndent()) + "|" + std::to_string(c.GetComboPopWidth()) + "|" +
                  std::to_string(c.GetComboPopHeight()) + "|";
  for (const std::string& t : Texts(c.GetStringList())) s += t + ",";
  return s;
}
}  // namespace

class Styling : public testing::Test {
 protected:
  // Panel and white are set before every test so that checks of kPanel and kWhite have a value to
  // match.
  void SetUp() override {
    apli.SetPanelCr(kPanel);
    apli.SetWhiteCr(kWhite);
  }
  // themed is declared before apli because apli is a reference into it and members are initialised
  // in declaration order.
  ThemedApli themed{kTheme1, kTheme2};
  VoApliElement& apli = themed.apli;
};

TEST_F(Styling, ComboBoxTakesTheThemeTheSampleTextsAndTheSharedList) {
  VoComboBoxX combo(kEmpty, 0, 0, 170, 24);
  InitComboBox(&apli, &combo);
  // The combo shows the application's shared popup rather than one of its own.
  EXPECT_EQ(apli.GetComboPop(), combo.GetPopUp());
  EXPECT_EQ((std::vector<std::string>{"テスト1", "テスト2", "テスト3", "テスト4", "テスト5", "テスト6"}),
            Texts(combo.GetStringList()));
  // The popup height is fixed at 360 while the popup width follows the combo's own width of 170.
  EXPECT_EQ(360, combo.GetComboPopHeight());
  EXPECT_EQ(170, combo.GetComboPopWidth());
  EXPECT_EQ(kWhite, combo.GetBackGroundC()->GetDefCr());
  EXPECT_EQ(kWhite, combo.GetBackGroundC()->GetOverCr());
  EXPECT_EQ(kTheme2, combo.GetBackGroundC()->GetSelectCr());
  EXPECT_EQ(0xE0E0E0u, combo.GetPenC()->GetDefCr());
  EXPECT_EQ(kTheme1, combo.GetPenC()->GetOverCr());
  EXPECT_EQ(kTheme1, combo.GetPolbuckC()->GetSelectCr());
  EXPECT_EQ(10, combo.GetFontable()->GetFontSize());
  EXPECT_EQ(5, combo.GetFontable()->GetLeftIndent());
}

// The check combo takes the application's check popup, and its sample items start unchecked.
TEST_F(Styling, CheckComboUsesTheCheckListWithUncheckedItems) {
  VoComboBoxX combo(kEmpty, 0, 0, 120, 24);
  InitComboCheckBox(&apli, &combo);
  // The check popup is cast to VoComboPopup so it can be compared with what GetPopUp returns.
  EXPECT_EQ((VoComboPopup*)apli.GetComboCheckPop(), combo.GetPopUp());
  EXPECT_EQ(260, combo.GetComboPopHeight());
  ASSERT_EQ(6, combo.GetStringList()->GetElmCount());
  // dynamic_cast gives null when the first item is a plain string item, and the ASSERT stops
  // before that null is read.
  auto* first = dynamic_cast<VoStringCheckElement*>(combo.GetStringList()->GetIndexStringElm(1));
  ASSERT_NE(nullptr, first) << "a check item";
  EXPECT_EQ(0, first->GetChecked());
}

// One combo and one check box are styled once, their twins twice; equal states show a second call
// adds nothing, for example no second set of six sample texts.
TEST_F(Styling, TwiceIsOnceAndAChangedThemeIsTakenUp) {
  VoComboBoxX once(kEmpty, 0, 0, 170, 24);
  VoComboBoxX twice(kEmpty, 0, 0, 170, 24);
  InitComboBox(&apli, &once);
  InitComboBox(&apli, &twice);
  InitComboBox(&apli, &twice);
  EXPECT_EQ(ComboState(once), ComboState(twice));

  VoCheckBoxX boxOnce(kEmpty, 0, 0, 20, 20), boxTwice(kEmpty, 0, 0, 20, 20);
  InitCheckBox(&apli, &boxOnce);
  InitCheckBox(&apli, &boxTwice);
  InitCheckBox(&apli, &boxTwice);
  EXPECT_EQ(Colours(boxOnce.GetFuchiC()), Colours(boxTwice.GetFuchiC()));
  EXPECT_EQ(Colours(boxOnce.GetBackGroundC()), Colours(boxTwice.GetBackGroundC()));

  // Only the first theme colour changes, and both checks read fields that the earlier tests show
  // come from it.
  apli.SetApliThema1Cr(RGB(1, 2, 3));
  InitComboBox(&apli, &twice);
  InitCheckBox(&apli, &boxTwice);
  EXPECT_EQ(RGB(1, 2, 3), twice.GetPenC()->GetOverCr());
  EXPECT_EQ(RGB(1, 2, 3), boxTwice.GetCheckC()->GetSelectCr());
}

TEST_F(Styling, CheckAndRadioBoxes) {
  VoCheckBoxX box(kEmpty, 0, 0, 20, 20);
  // The selection is set first so the next check can show that InitCheckBox clears it.
  box.isSelect(1);
  InitCheckBox(&apli, &box);
  EXPECT_EQ(0, box.isSelect()) << "selection cleared";
  EXPECT_EQ(kPanel, box.GetBackGroundC()->GetOnLbtDownCr());
  EXPECT_EQ(kPanel, box.GetPenC()->GetSelectCr());
  EXPECT_EQ(kTheme1, box.GetFuchiC()->GetOverCr());
  EXPECT_EQ(kTheme1, box.GetFuchiC()->GetOnLbtDownCr());
  EXPECT_EQ(kTheme2, box.GetNakaC()->GetOnLbtDownCr());
  EXPECT_EQ(2, box.GetFontable()->GetLeftIndent());

  VoRadioButtonX radio(kEmpty, 0, 0, 20, 20);
  radio.isSelect(1);
  // The radio button is given the same starting selection, and unlike the check box it keeps it.
  InitRadioButton(&apli, &radio);
  EXPECT_EQ(1, radio.isSelect()) << "a radio button keeps its selection";
  EXPECT_EQ(kPanel, radio.GetBackGroundC()->GetEnableCr());
  EXPECT_EQ(9, radio.GetFontable()->GetFontSize());
  EXPECT_EQ(kTheme1, radio.GetCheckC()->GetSelectCr());
}

TEST_F(Styling, ButtonAndPictureBox) {
  VoButtonX button(kEmpty, 0, 0, 80, 24);
  InitButtonPanel(&apli, &button);
  EXPECT_EQ(kPanel, button.GetBackGroundC()->GetDefCr());
  EXPECT_EQ(kTheme1, button.GetFuchiC()->GetFocusCr());
  // RGB(211, 211, 211) is neither a theme, panel nor white colour, so it is the button's own
  // value, left untouched by the styling.
  EXPECT_EQ(RGB(211, 211, 211), button.GetFuchiC()->GetDefCr()) << "untouched";

  VoBitmap picture(kEmpty, 0, 0, 80, 80);
  InitVoBitmap(&apli, &picture);
  EXPECT_EQ(kWhite, picture.GetBackGroundC()->GetSelectCr());
  EXPECT_EQ(kTheme2, picture.GetBackGroundC()->GetFocusCr());
  EXPECT_EQ(kPanel, picture.GetBackGroundC()->GetEnableCr());
  EXPECT_EQ(kTheme2, picture.GetPenC()->GetSelectCr());
  EXPECT_EQ(kTheme1, picture.GetPenC()->GetFocusCr());
}

TEST_F(Styling, FramedFieldsAndTheEditCombo) {
  VoColorEditBox field(kEmpty, 0, 0, 100, 24);
  InitColorEditBox(&apli, &field);
  EXPECT_EQ(0xE0E0E0u, field.GetPenC()->GetDefCr());
  EXPECT_EQ(kTheme1, field.GetPenC()->GetOverCr());
  EXPECT_EQ(kTheme1, field.GetPenC()->GetFocusCr());
  EXPECT_EQ(kPanel, field.GetBackGroundC()->GetEnableCr());

  // The multi-line field is framed with the first theme colour on focus and gets the same format
  // as the single-line edit element.
  VoEditBoxSen lines(kEmpty, 0, 0, 100, 60);
  InitEditBoxSen(&apli, &lines);
  EXPECT_EQ(kTheme1, lines.GetPenC()->GetFocusCr());
  EXPECT_EQ(0x8024u, lines.GetFontable()->GetFormat());

  VoEditComboBox combo(kEmpty, 0, 0, 140, 24);
  // Styled twice on purpose: the list must still hold exactly six texts, so the second call
  // replaces the sample texts rather than appending six more.
  InitVoEditComboBox(&apli, &combo);
  InitVoEditComboBox(&apli, &combo);
  EXPECT_EQ(apli.GetComboPop(), combo.GetPopUp());
  EXPECT_EQ(260, combo.GetComboPopHeight());
  EXPECT_EQ(140, combo.GetComboPopWidth());
  EXPECT_EQ((std::vector<std::string>{"テスト1", "テスト2", "テスト3", "テスト4", "テスト5", "テスト6"}),
            Texts(combo.GetStringList()));
  EXPECT_EQ(kTheme1, combo.GetPolpenC()->GetSelectCr());
  EXPECT_EQ(10, combo.GetFontable()->GetFontSize());
}

// The folder list a combo box can be filled with: sub-folders only, in the order found.
namespace {
// Each "\\." step is two bytes and names the same folder, so the result still points at the
// temporary folder; the loop stops once the length reaches 280, after 140 steps.
std::string LongSelfPath() {
  std::string s;
  while (s.size() < 280) s += "\\.";
  return s;
}
}  // namespace

// One folder-list case: what is made under a fresh temporary folder, what is added to its path for
// the call, and the sorted names expected.
struct FolderCase {
  const char* id;
  std::vector<std::string> folders;  // made under the temporary folder
  std::vector<std::string> files;
  std::string suffix;                 // appended to the temporary folder for the call
  std::vector<std::string> expected;  // sorted
};
// Prints the case id in failure messages.
inline void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.id; }

class FolderList : public testing::TestWithParam<FolderCase> {};

TEST_P(FolderList, ListsSubFoldersOnly) {
  const FolderCase& c = GetParam();
  ScopedTempDir dir("vocombo");
  // Folders and files are made first so the listing sees them; the result of CreateDirectoryA is
  // not checked.
  for (const std::string& f : c.folders) CreateDirectoryA(dir.File(f.c_str()).c_str(), nullptr);
  for (const std::string& f : c.files) {
    // CREATE_ALWAYS makes an empty file, closed at once, which is there only to show that files
    // are left out of the list.
    HANDLE file = CreateFileA(dir.File(f.c_str()).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);
  }
  VoComboBoxX box(kEmpty, 0, 0, 100, 20);
  // An empty suffix lists the temporary folder itself; a suffix names a path below it or a longer
  // spelling of it.
  std::string path = dir.path() + c.suffix;
  SetComboxFolderList(&box, const_cast<char*>(path.c_str()));
  std::vector<std::string> got = Texts(box.GetStringList());
  // Sorted because listing order is not fixed, while the expected names are written in sorted
  // order.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(c.expected, got);
}

// The last case has one real sub-folder, yet the list must be empty, because the path is longer
// than the 260-byte pattern buffer and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderList,
    testing::Values(FolderCase{"sub_folders_not_files", {"alpha", "beta"}, {"file.txt"}, "", {"alpha", "beta"}},
                    FolderCase{"no_sub_folders_empty", {}, {"a.csv"}, "", {}},
                    FolderCase{"missing_path_empty", {}, {}, "\\nothing_here", {}},
                    // "\\." steps that name the folder itself, past the pattern's 260 bytes.
                    FolderCase{"path_beyond_pattern_refused", {"alpha"}, {}, LongSelfPath(), {}}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.id); });

}  // namespace VoControlStyling_test
