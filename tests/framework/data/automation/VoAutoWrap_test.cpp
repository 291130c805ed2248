// Failures of late-bound calls against the real stand-in application: the boxes VoAutoWrap
// shows (read with the dialog answerer), damaged workbooks that must fail to open while both
// processes live on, and a missing or broken registration.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "ExcelTestSupport.h"
#include "data/automation/VoAutoArgs.h"
#include "data/automation/VoAutoWrap.h"
#include "data/automation/VoExcel.h"

namespace VoAutoWrap_test {

using namespace excel_test;

namespace {

// Appended to the LocalServer32 key path in the server-start test, so that test reaches its
// CoCreateInstance box only if the registered ProgID resolves to this class id.
const char kExcelClsid[] = "{7B0E4D1A-3C52-4F6B-9A1D-5E2F6C7A8B90}";

// Without an object, VoAutoWrap returns a negative result at once and shows exactly one box
// captioned Error, which DialogAnswerer records so its caption and text can be checked.
TEST(VoAutoWrap, ANullObjectFailsWithItsBox) {
  DialogAnswerer answers;
  VARIANT r;
  VariantInit(&r);
  EXPECT_LT(VoAutoWrap(kAutoGet, &r, nullptr, VoName(L"Visible"), 0), 0);
  ASSERT_EQ(answers.count(), 1);
  EXPECT_EQ(answers.last()->caption, "Error");
  EXPECT_EQ(answers.last()->text, "NULL IDispatch passed to AutoWrap()");
}

TEST(VoAutoWrap, AnUnknownNameIsShownWithItsResult) {
  DialogAnswerer answers;
  VoExcel excel;
  ASSERT_NE(excel.GetApplication(), nullptr);
  VARIANT r;
  VariantInit(&r);
  // A failed name lookup comes back as the HRESULT itself. Its box prints that value twice:
  // 0x80020006 in hex, and -2147352570 as the same 32 bits read signed.
  EXPECT_EQ(VoAutoWrap(kAutoGet, &r, excel.GetApplication(), VoName(L"Kaboom"), 0), DISP_E_UNKNOWNNAME);
  ASSERT_EQ(answers.count(), 1);
  EXPECT_EQ(answers.last()->caption, "AutoWrap()");
  EXPECT_EQ(answers.last()->text, "IDispatch::GetIDsOfNames(\"Kaboom\") failed w/err 0x80020006,-2147352570");
  // Names are found without regard to case, as the real application does.
  EXPECT_EQ(VoAutoWrap(kAutoGet, &r, excel.GetApplication(), VoName(L"wOrKbOoKs"), 0), S_OK);
  VariantClear(&r);
  excel.CloseFile(1);
}

TEST(VoAutoWrap, QuietThreadsSeeNoBox) {
  DialogAnswerer answers;
  // VoAutoWrapSetQuiet returns the previous setting, which is put back right after the call so the
  // quiet state does not carry into later tests.
  int was = VoAutoWrapSetQuiet(1);
  VARIANT r;
  VariantInit(&r);
  EXPECT_LT(VoAutoWrap(kAutoGet, &r, nullptr, VoName(L"Visible"), 0), 0);
  VoAutoWrapSetQuiet(was);
  EXPECT_EQ(answers.count(), 0);
}

struct BadBook {
  const char* id;
  const char* name;
};
const BadBook kBadBooks[] = {
    {"missing", "no-such-book.xlsx"}, {"empty", "empty.xlsx"},         {"truncated", "truncated.xlsx"},
    {"malformed", "malformed.xlsx"},  {"encrypted", "encrypted.xlsx"}, {"binary", "binary.xls"},
};

// Each book gets a new VoExcel and its own server process. The failed Open must leave that process
// alive for 200 ms, and CloseFile must end it within 10 s.
TEST(VoExcelOpen, DamagedWorkbooksFailToOpenAndBothProcessesLive) {
  for (const BadBook& b : kBadBooks) {
    SCOPED_TRACE(b.id);
    DialogAnswerer answers;
    VoExcel excel;
    HANDLE server = ProcessOfWindow(excel.GetHWND());
    ASSERT_NE(server, nullptr);
    std::string path = Book(b.name);
    excel.SetFilePath(&path[0]);
    EXPECT_EQ(excel.OpenFile(), 0);
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last()->caption, "AutoWrap()");
    // A find result of 0 means the text starts with the Open prefix. The path that follows differs
    // per book, so only the start and the 0x80020009 ending are compared.
    EXPECT_EQ(answers.last()->text.find("IDispatch::Invoke(\"Open\"="), 0u);
    EXPECT_NE(answers.last()->text.find(") failed w/err 0x80020009,-2147352567"), std::string::npos);
    EXPECT_FALSE(Ended(server, 200));
    EXPECT_EQ(excel.GetSheetCount(), 0);  // nothing held: quiet
    EXPECT_EQ(answers.count(), 1);
    excel.CloseFile(1);
    EXPECT_TRUE(Ended(server, 10000));
    CloseHandle(server);
  }
}

TEST(VoExcelOpen, AnUnregisteredApplicationShowsOneBoxThenFailsQuietly) {
  DialogAnswerer answers;
  {
    // While the ProgID's CLSID value is replaced, only one box appears across construction and
    // every later call, and each of those calls returns 0.
    ScopedClassValue gone("Software\\Classes\\Excel.Application\\CLSID", nullptr);
    VoExcel excel;
    EXPECT_EQ(excel.GetApplication(), nullptr);
    char path[] = "C:\\any.xlsx";
    excel.SetFilePath(path);
    EXPECT_EQ(excel.OpenFile(), 0);
    EXPECT_EQ(excel.AddBook(), 0);
    EXPECT_EQ(excel.SelectSheet(1), 0);
    EXPECT_EQ(excel.GetHWND(), 0);
    excel.CloseFile(1);
  }
  ASSERT_EQ(answers.count(), 1);
  EXPECT_EQ(answers.last()->caption, "Error");
  EXPECT_EQ(answers.last()->text, "CLSIDFromProgID() failed");
}

TEST(VoExcelOpen, AServerThatCannotStartShowsCoCreateInstanceFailed) {
  DialogAnswerer answers;
  {
    std::string key = std::string("Software\\Classes\\CLSID\\") + kExcelClsid + "\\LocalServer32";
    // The ProgID still resolves, but LocalServer32 names an executable that does not exist, so
    // starting the server fails with a different single box.
    ScopedClassValue broken(key.c_str(), "Z:\\no\\such\\VoExcelStandin.exe");
    VoExcel excel;
    EXPECT_EQ(excel.GetApplication(), nullptr);
    EXPECT_EQ(excel.AddBook(), 0);
  }
  ASSERT_EQ(answers.count(), 1);
  EXPECT_EQ(answers.last()->text, "CoCreateInstance() failed");
}

TEST(VoExcelOpen, APathOrPasswordTooLongIsRefusedNotCut) {
  DialogAnswerer answers;
  VoExcel excel;
  std::string path = Book("today.xlsx");
  std::string longPath = path + std::string(300, 'x');
  excel.SetFilePath(&longPath[0]);
  // The 300 extra bytes make the path too long, and OpenFile refuses it with 0 and no box. The
  // same object then opens the real path, so the refusal leaves it usable.
  EXPECT_EQ(excel.OpenFile(), 0);
  EXPECT_EQ(answers.count(), 0);  // refused before any call
  excel.SetFilePath(&path[0]);
  EXPECT_EQ(excel.OpenFile(), 1);
  excel.CloseFile(1);
}

}  // namespace

}  // namespace VoAutoWrap_test
