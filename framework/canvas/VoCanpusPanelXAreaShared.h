// The drawing area's fifteen shared windows as one table. Construction, teardown, creation
// in OnCreate (or later, when a flag is raised after the area's window exists), the collapse
// on a resize, forgetting an element and the edit look-ups all walk it, so a window added or
// changed here reaches every one of those places alike. Only the area's own files include it.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"

// How a shared window takes part in editing.
enum class VoSharedEditKind {
  kNone,  // pop-ups and drag windows
  // An edit laid over the element being edited: a sweep that selects several elements takes
  // the keyboard focus from it, so that Ctrl+C and Delete reach the area.
  kEdit,
  // The reference edit: it keeps the keyboard focus through a sweep, because sweeping over
  // cells is how the user picks the cells it refers to.
  kReference,
};

struct VoSharedWindowRow {
  const char* caption;               // the object's caption
  int wanted;                        // its create flag, or the lists that need it
  int id;                            // the id Show gives its window (also the id of its notifications)
  void (*setUp)(VoControl* window);  // after Show; null for none
  VoSharedEditKind edit;
  // Teardown rank, in the order the library has always used (the cell edits first, the size
  // label and the divider shadow last). Every window is destroyed before any object is deleted:
  // an edit that holds the focus hands its text to its element as its window goes, and that
  // element may still close or collapse any other shared window then.
  int teardown;
};

namespace vo_area_shared {
inline void NumberOnly(VoControl* w) {
  // Digits only, and the input method detached: a number field never composes Japanese.
  static_cast<VoEditInCanpus*>(w)->SetNumberOnly(1);
}
inline void HalfWidth(VoControl* w) { static_cast<VoEditInCanpus*>(w)->SetNoJapanese(1); }
inline void Password(VoControl* w) {
  VoEditInCanpus* e = static_cast<VoEditInCanpus*>(w);
  e->SetNoJapanese(1);
  if (e->GetHWND()) SendMessageA(e->GetHWND(), EM_SETPASSWORDCHAR, '*', 0);
}
}  // namespace vo_area_shared

// The table, in the order OnCreate creates the windows. fn(row, window) gets each window as a
// reference to its own typed field, so that a walk can make, bind or unbind it by its kind.
template <typename Fn>
void VoCanpusPanelXArea::ForEachSharedWindow(Fn fn) {
  using namespace vo_area_shared;
  using K = VoSharedEditKind;
  // Lists a form fills before Show also ask for the drag windows.
  int selectable = selectionList && selectionList->GetCount() > 0;
  int resizable =
      (resizeColumnList && resizeColumnList->GetCount() > 0) || (resizeRowList && resizeRowList->GetCount() > 0);
  fn(VoSharedWindowRow{"", isComboCheckCreateBl, 1, nullptr, K::kNone, 4}, comboCheckPop);
  fn(VoSharedWindowRow{"", isEditNumberCreateBl, 1, NumberOnly, K::kEdit, 7}, numberEdit);
  fn(VoSharedWindowRow{"", isEditHankakuCreateBl, 1, HalfWidth, K::kEdit, 8}, hankakuEdit);
  fn(VoSharedWindowRow{"", isEditCreateBl, kVoAreaEditId, nullptr, K::kEdit, 9}, edit);
  fn(VoSharedWindowRow{"", isEditMultiCreateBl, 1, nullptr, K::kEdit, 10}, editMultiLine);
  fn(VoSharedWindowRow{"", isEditPassCreateBl, 1, Password, K::kEdit, 11}, passEdit);
  fn(VoSharedWindowRow{"", isCarenderPopCreateBl, 1, nullptr, K::kNone, 12}, carenderPop);
  fn(VoSharedWindowRow{"VoComboPopup", isComboCreateBl, 1, nullptr, K::kNone, 13}, comboPop);
  fn(VoSharedWindowRow{"", isDragAreaCreateBl || selectable, 1, nullptr, K::kNone, 6}, dragArea);
  fn(VoSharedWindowRow{"", isRcCreateBl || resizable, 1, nullptr, K::kNone, 5}, dragLine);
  fn(VoSharedWindowRow{"", isRcCreateBl || resizable, 1, nullptr, K::kNone, 14}, setsumeiArea);
  fn(VoSharedWindowRow{"", isRichEditCreateBl, kVoAreaRichEditId, nullptr, K::kEdit, 2}, richEdit);
  fn(VoSharedWindowRow{"", isSansyoEditCreateBl, kVoAreaSansyoEditId, nullptr, K::kReference, 1}, sansyoEdit);
  fn(VoSharedWindowRow{"", isSuusikiEditCreateBl, kVoAreaSuusikiEditId, nullptr, K::kEdit, 3}, suusikiEdit);
  fn(VoSharedWindowRow{"", isDividerCreateBl, 1, nullptr, K::kNone, 15}, shadowDivider);
}

// The window that holds the keyboard focus while a shared window edits: the rich-edit panel
// edits through the editor inside it.
inline HWND VoSharedFocusWindow(VoControl* window) { return window ? window->GetHWND() : nullptr; }
inline HWND VoSharedFocusWindow(VoRichEditPanel* panel) {
  return panel && panel->GetHWND() && panel->GetEdit() ? panel->GetEdit()->GetHWND() : nullptr;
}
