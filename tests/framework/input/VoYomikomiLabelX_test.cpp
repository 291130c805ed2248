// The loading popup's comment label: its text comes only from SetCaption, and a long text is
// cut to the buffer without splitting a double-byte character.
#include "base/VoCompat.h"
#include "input/VoYomikomiLabelX.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string.h>

namespace VoYomikomiLabelX_test {

struct CaptionCase {
  const char* id;
  std::string text;
  size_t keptBytes;
};
inline void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.id; }

class VoYomikomiLabelXCaption : public testing::TestWithParam<CaptionCase> {};

TEST_P(VoYomikomiLabelXCaption, KeepsWhatFits) {
  const CaptionCase& c = GetParam();
  RecordingWindow parent(40, 40, 300, 100);
  char initial[] = "初期";
  VoYomikomiLabelX label(initial, 0, 0, 200, 25);
  EXPECT_STREQ("", label.GetCaption());
  label.Show(parent.hwnd(), 1);
  label.SetCaption(const_cast<char*>(c.text.c_str()));
  EXPECT_EQ(c.keptBytes, strlen(label.GetCaption()));
  EXPECT_EQ(0, strncmp(c.text.c_str(), label.GetCaption(), c.keptBytes));
  DestroyWindow(label.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(Cases, VoYomikomiLabelXCaption,
                         testing::Values(CaptionCase{"short", "読込中 12/40", strlen("読込中 12/40")},
                                         CaptionCase{"fills_buffer", std::string(4095, 'a'), 4095},
                                         CaptionCase{"one_byte_over", std::string(4096, 'a'), 4095},
                                         // The last character would need bytes 4094 and 4095: it is left out whole.
                                         CaptionCase{"double_byte_at_end", std::string(4094, 'a') + "あ", 4094},
                                         CaptionCase{"double_byte_fits", std::string(4093, 'a') + "あ", 4095},
                                         CaptionCase{"empty", "", 0}),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.id); });

}  // namespace VoYomikomiLabelX_test
