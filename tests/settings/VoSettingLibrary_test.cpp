// The library's entry leftovers, and what the library exports: every exported name belongs to
// one of the classes and functions the programs are given, and each of them is there.
#include "base/VoCompat.h"
#include "VoSetting.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace VoSettingLibrary_test {

namespace {

// Uses the exported function, the exported variable and the class's default construction and copy
// assignment, so the test program imports these entry names from the library.
TEST(VoSettingEntry, TheTemplateLeftoversAnswerAsBefore) {
  EXPECT_EQ(fnVoSetting(), 42);
  EXPECT_EQ(nVoSetting, 0);
  CVoSetting a;
  CVoSetting b;
  a = b;
}

// Reads the export table of an already loaded image by hand. It goes from the DOS header through
// e_lfanew to the NT headers, then to the export data directory, then to the array of name RVAs.
// Each RVA is added to the module base to reach a NUL-terminated name.
std::vector<std::string> ExportNames(HMODULE module) {
  std::vector<std::string> names;
  auto base = reinterpret_cast<const unsigned char*>(module);
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  // A zero RVA means the image has no export table, so the list comes back empty and the caller's
  // ASSERT_FALSE fails.
  if (dir.VirtualAddress == 0) return names;
  auto exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
  auto nameRvas = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  // Only named exports are counted, NumberOfNames of them. Names are taken as stored, which is why
  // the test below matches by substring rather than equality.
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) names.push_back(reinterpret_cast<const char*>(base + nameRvas[i]));
  return names;
}

TEST(VoSettingExports, OnlyThePagesPanelsPagePartsFiscalYearsAndEntryAreExported) {
  // GetModuleHandleA does not load the library. It is found only because this test program imports
  // from it, as the entry test above does.
  HMODULE module = GetModuleHandleA("VoSetting.dll");
  ASSERT_NE(module, nullptr);
  const std::vector<std::string> allowed = {"VoSetteiPanelElement",
                                            "VoSetteiRightPanel",
                                            "VoSetteiPanel",
                                            "VoSetteiCreateData2",
                                            "VoSetteiCreateData",
                                            "VoSetteiMasterDrive",
                                            "VoSetteiKaisyaJyouhou",
                                            "VoSetteiKaisyaNendoJyouhou",
                                            "VoSetteiUserJyouhou2",
                                            "VoSetteiUserJyouhou",
                                            "VoSetteiUserNinsyo",
                                            "VoSetteiZeseiHoukoku",
                                            "VoSetteiCodePanel",
                                            "CodeTablePanel",
                                            "VoCodeListRefusalText",
                                            "KaisyaNendoElement",
                                            "KaisyaNendoList",
                                            "SetKaisyanendoJyouhouFilePath",
                                            "SELECTSQL_kaisyanendojyouhou",
                                            "SetKaisyanendoJyouhouSQLList",
                                            "SetListKaisyanendo",
                                            "SetStringListKaisyanendo",
                                            "CVoSetting",
                                            "fnVoSetting",
                                            "nVoSetting"};
  // The page parts the programs' own pages are built and saved with.
  const std::vector<std::string> pageParts = {"CreateSetteiHead",   "PlaceSetteiHead",    "SetLabelColours",
                                              "SetteiAreaBack",     "SetteiClientOf",     "SetSetteiExplanation",
                                              "CreateSetteiPage",   "AddToTabOrder",      "AddToEdited",
                                              "FinishSetteiLayout", "SaveSetteiKoumoku",  "SaveSetteiPage",
                                              "ShowSetteiStatus",   "MarkSaved",          "kVoSetteiSaveFailed",
                                              "kVoSetteiSavedText", "SetteiLoadingPopup", "ServeSetteiPageCommand",
                                              "IsSetteiFormCommand"};
  // Both groups are checked the same way; keeping them in two lists only groups them for the
  // reader.
  std::vector<std::string> exported = allowed;
  exported.insert(exported.end(), pageParts.begin(), pageParts.end());
  std::vector<std::string> names = ExportNames(module);
  ASSERT_FALSE(names.empty());
  // Holds each listed name that owns at least one export, so the last loop can report names never
  // exported.
  std::set<std::string> seen;
  for (const std::string& name : names) {
    std::string owner;
    // With the strict comparison, the first of equally long matches is kept. Example: an export
    // containing VoSetteiPanelElement also contains VoSetteiPanel (13 characters) but goes to the
    // 20-character name.
    for (const std::string& a : exported) {
      // The longest allowed name inside the export is its owner (VoSetteiUserJyouhou2 before VoSetteiUserJyouhou).
      if (name.find(a) != std::string::npos && a.size() > owner.size()) owner = a;
    }
    // An export matching no listed name fails here, so any new export needs an entry in allowed or
    // pageParts.
    EXPECT_FALSE(owner.empty()) << "exported but not part of the library's interface: " << name;
    if (!owner.empty()) seen.insert(owner);
  }
  // Every listed name must own at least one export. Since seen is a set, the count is only ever 0
  // or 1.
  for (const std::string& a : exported) {
    EXPECT_EQ(seen.count(a), 1u) << "not exported: " << a;
  }
}

}  // namespace

}  // namespace VoSettingLibrary_test
