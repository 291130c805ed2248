// The download's loading popup under the real pointer: its cancel button, clicked while a
// slow file comes in, ends the download after that file.
#include "base/VoCompat.h"
#include "shell/import/DailyKabukaDownload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputDriver.h"
#include "KabuPlusRig.h"
#include "input/VoButtonX.h"

namespace DailyKabukaDownloadInput_test {

namespace {

using namespace kabuplus_rig;

TEST_F(KabuPlusPanel, TheCancelButtonClickedStopsAfterTheCurrentFile) {
  const std::string id = UniqueName("click");
  Account(id, "pw", "* slow:3\n");
  WriteMarketDays(10, 0);
  SendMessageA(panel->GetHWND(), WM_COMMAND, chart_cmd::kDailyDownload, 0);
  ASSERT_NE(panel->GetJobThread(), nullptr);
  ASSERT_TRUE(PumpUntil([&] { return !KabuPlusPeer::Get().Requests(id).empty(); }, 20000));
  VoYomikomiPopupX2* popup = apli.GetVoYomikomiPopupX2();
  HWND cancel = popup->GetCancelBt()->GetHWND();
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(popup->GetHWND()) && IsWindowVisible(cancel); }, 5000));
  RECT r;
  GetClientRect(cancel, &r);
  ASSERT_GT(r.right, 20);
  InputDriver input(cancel);
  input.LeftClick(r.right / 2, r.bottom / 2).MoveTo(r.right + 200, r.bottom + 200);
  ASSERT_TRUE(input.Run()) << input.error();
  EXPECT_EQ(panel->GetCancelFlag(), 1);
  ASSERT_TRUE(
      PumpUntil([&] { return host.CountCommands(chart_cmd::kDownloadEnded) > 0 && !panel->GetJobThread(); }, 20000));
  const std::vector<std::string> paths = KabuPlusPeer::Get().Paths(id);
  ASSERT_EQ(paths.size(), 1u);
  const std::string day = paths[0].substr(strlen(kPathPrefix), 8);
  EXPECT_EQ(FilesIn(apli.GetCreateCsvFolder()), std::vector<std::string>{FileName(day)});
  ExpectWholeDayFile(std::string(apli.GetCreateCsvFolder()) + "\\" + FileName(day), day);
  EXPECT_EQ(popup->Isthread(), 0);
}

}  // namespace

}  // namespace DailyKabukaDownloadInput_test
