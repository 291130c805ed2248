// The tree's list of roots: a chain after a dummy element that is never drawn or hit. The list
// owns the dummy and every root, and through them the whole tree. The settings window builds a
// flat tree of one root per page and finds the shown page's element by its caption.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeXDataElement.h"

class VOFC_API VoTreeXDataList {
 public:
  VoTreeXDataList();
  // Deletes every root with its subtree, then the dummy.
  virtual ~VoTreeXDataList();
  VoTreeXDataList(const VoTreeXDataList&) = delete;
  VoTreeXDataList& operator=(const VoTreeXDataList&) = delete;

  // Forgets the chain of roots without deleting it; Release() comes first when the roots are
  // to go.
  void initialize();
  // Deletes every root with its subtree; initialize() must follow.
  void Release();

  // A new root of each kind linked after the last one (parent null, visible to hit testing).
  VoTreeXDataElement* CreateRootTree(char* text);
  VoTreeXDataIdElement* CreateIdRootTree(char* text);
  // A folder root: the given path, folder flag 1 and the shared folder icons.
  VoTreeXDataFileElement* CreateFileRootTree(char* text, char* path);
  // Links an existing element after the last root and takes it over; its parent and view flag
  // stay as they are.
  VoTreeXDataElement* ConectTree(VoTreeXDataElement* element);

  // The first element in pre-order, roots taken in order, whose caption (ids) equals the text.
  VoTreeXDataElement* SearchElementStr(char* text);
  VoTreeXDataElement* SearchElementId(char* ids);
  // The 1-based position of target in pre-order over first, its later siblings and all their
  // descendants, open or not, counted on *counter (start it at 0); 0 when not found.
  int GetIndexIdElement(int* counter, VoTreeXDataIdElement* first, VoTreeXDataIdElement* target);
  // Every element of the tree, open or not; the dummy not counted.
  int GetCount();

  VoTreeXDataElement* GetDummyElement() { return dummy; }
  VoTreeXDataElement* GetLastElement() { return last; }
  void SetLastElement(VoTreeXDataElement* element) { last = element; }
  // The first root, or null.
  VoTreeXDataElement* GetFirstElement() { return dummy->GetNextTree(); }

 private:
  VoTreeXDataElement* dummy;  // owned
  VoTreeXDataElement* last;   // owned through the chain; the dummy when the list is empty
};
