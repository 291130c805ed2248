// Holders that own an object of their own until a caller installs one (a tree's model, a tab
// strip's list): the flag beside the pointer says whether the object is the caller's. One
// installation for all of them, so that the holder's own object installed again is neither
// deleted under the holder nor left undeleted.
#pragma once

// Installs next in place of held: held is deleted first when it is the holder's own (given 0),
// and next becomes the caller's (given 1). The held object itself changes no hands: nothing
// happens and the result is false; otherwise true.
template <class T, class U>
bool VoInstallGiven(T*& held, int& given, U* next) {
  if (next == held) return false;
  if (!given) delete held;
  held = next;
  given = 1;
  return true;
}
