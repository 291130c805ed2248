// What a print paper reads of the print options: whether the page number, the date and the
// title are printed, in the header or footer band, placed left, centred or right, and the
// title's text. The options panels beside the preview and in the sliding page both carry this
// part and point its ten elements at their own; the paper reads only those. Field and virtual
// order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"

class VoPanelCheckBoxElement;
class VoPanelComboBoxElement;
class VoPanelEditElement;

class VOFC_API VoPrintPropertyBasePanel {
 public:
  VoPrintPropertyBasePanel();
  ~VoPrintPropertyBasePanel();
  // Empty here.
  virtual void InitPanel();

  VoPanelCheckBoxElement* GetPageCh() { return pageCh; }
  VoPanelComboBoxElement* GetPageAreaCm() { return pageAreaCm; }
  VoPanelComboBoxElement* GetPageFontIchiCm() { return pageFontIchiCm; }
  VoPanelCheckBoxElement* GetHidukeCh() { return hidukeCh; }
  VoPanelComboBoxElement* GetHidukeAreaCm() { return hidukeAreaCm; }
  VoPanelComboBoxElement* GetHidukeFontIchiCm() { return hidukeFontIchiCm; }
  VoPanelCheckBoxElement* GetTitleCh() { return titleCh; }
  VoPanelComboBoxElement* GetTitleAreaCm() { return titleAreaCm; }
  VoPanelComboBoxElement* GetTitleFontIchiCm() { return titleFontIchiCm; }
  VoPanelEditElement* GetTitleEd() { return titleEd; }

 protected:
  // The form's option elements, each array in the order page number, date, title.
  void SetOptionElements(VoPanelCheckBoxElement* const checks[3], VoPanelComboBoxElement* const areas[3],
                         VoPanelComboBoxElement* const positions[3], VoPanelEditElement* title);

  // All owned by the element list of the panel that carries this part.
  VoPanelCheckBoxElement* pageCh;
  VoPanelComboBoxElement* pageAreaCm;
  VoPanelComboBoxElement* pageFontIchiCm;
  VoPanelCheckBoxElement* hidukeCh;
  VoPanelComboBoxElement* hidukeAreaCm;
  VoPanelComboBoxElement* hidukeFontIchiCm;
  VoPanelCheckBoxElement* titleCh;
  VoPanelComboBoxElement* titleAreaCm;
  VoPanelComboBoxElement* titleFontIchiCm;
  VoPanelEditElement* titleEd;
};
