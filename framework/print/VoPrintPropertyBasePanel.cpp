// The print options a paper reads.
#include "base/VoCompat.h"
#include "print/VoPrintPropertyBasePanel.h"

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
