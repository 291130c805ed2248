// The installed Shift-JIS font faces: each element carries its face in text and Fontable, and
// the vertical-writing "@" faces that the system also reports are left out.
#include "base/VoCompat.h"
#include "lists/VoFontIchiran.h"
#include "gdi/VoFontable.h"
#include "lists/VoStringList.h"
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace VoFontIchiran_test {

namespace {

// Returning 1 keeps the enumeration going. The set drops a face the system reports more than once,
// for example once for each style.
int CALLBACK CollectFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM param) {
  reinterpret_cast<std::set<std::string>*>(param)->insert(font->lfFaceName);
  return 1;
}

std::set<std::string> SystemFaces() {
  std::set<std::string> faces;
  LOGFONTA query;
  ZeroMemory(&query, sizeof(query));
  // Zeroing leaves the face name empty, so the enumeration reports every face that has the
  // Shift-JIS character set.
  query.lfCharSet = SHIFTJIS_CHARSET;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExA(dc, &query, CollectFace, reinterpret_cast<LPARAM>(&faces), 0);
  ReleaseDC(nullptr, dc);
  return faces;
}

TEST(VoFontIchiran, ListsHorizontalShiftJisFaces) {
  std::set<std::string> system = SystemFaces();
  int nVertical = 0;
  for (const std::string& face : system) nVertical += face[0] == '@' ? 1 : 0;
  // Without any "@" faces in the system, the check that they are left out would prove nothing, so
  // the test stops here.
  ASSERT_GT(nVertical, 0) << "the system reports no vertical faces to leave out";

  VoStringList list;
  GetFontIchiran(&list);
  std::set<std::string> listed;
  for (VoStringElement* e = list.GetFirstStringElm(); e != nullptr; e = e->GetNextStringElm()) {
    // Every element of the list must be a font element carrying a Fontable whose menu text matches
    // the element's text.
    auto* font = dynamic_cast<VoStringFontElement*>(e);
    ASSERT_NE(nullptr, font);
    std::string face = e->GetStr();
    EXPECT_EQ(std::string::npos, face.find('@')) << face;
    EXPECT_EQ(1u, system.count(face)) << face;
    EXPECT_STREQ(e->GetStr(), font->GetFontable()->GetFontMenu());
    // 128 is the value of SHIFTJIS_CHARSET, the same set the system query used.
    EXPECT_EQ(128u, font->GetFontable()->GetfdwCharSet());
    listed.insert(face);
  }
  // The listed faces, all from the system set and without "@", number the system faces minus the
  // vertical ones, so no horizontal face is missing.
  EXPECT_EQ(system.size() - nVertical, listed.size());
}

}  // namespace

}  // namespace VoFontIchiran_test
