// The print options a paper reads.
#include "base/VoCompat.h"
#include "print/VoPrintPropertyBasePanel.h"

// Every element starts null, so until SetOptionElements runs, a paper reading this part draws no
// page number, date or title.
VoPrintPropertyBasePanel::VoPrintPropertyBasePanel()
    : pageCh(nullptr),
      pageAreaCm(nullptr),
      pageFontIchiCm(nullptr),
      hidukeCh(nullptr),
      hidukeAreaCm(nullptr),
      hidukeFontIchiCm(nullptr),
      titleCh(nullptr),
      titleAreaCm(nullptr),
      titleFontIchiCm(nullptr),
      titleEd(nullptr) {}

VoPrintPropertyBasePanel::~VoPrintPropertyBasePanel() {}

void VoPrintPropertyBasePanel::InitPanel() {}

void VoPrintPropertyBasePanel::SetOptionElements(VoPanelCheckBoxElement* const checks[3],
                                                 VoPanelComboBoxElement* const areas[3],
                                                 VoPanelComboBoxElement* const positions[3],
                                                 VoPanelEditElement* title) {
  // Only the pointers are copied. Each array must hold three entries, and a null entry leaves that
  // option off for the paper.
  pageCh = checks[0];
  hidukeCh = checks[1];
  titleCh = checks[2];
  pageAreaCm = areas[0];
  hidukeAreaCm = areas[1];
  titleAreaCm = areas[2];
  pageFontIchiCm = positions[0];
  hidukeFontIchiCm = positions[1];
  titleFontIchiCm = positions[2];
  titleEd = title;
}
