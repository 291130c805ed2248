// Edit arrays.
#include "base/VoCompat.h"
#include "input/EditChecker.h"

namespace {
// Row size matching the callers' 256-byte rows; WM_GETTEXT copies at most 255 bytes plus the
// terminator.
const int kTextSize = 256;

// A null entry in the array reads the same as an edit without a window.
HWND EditWindow(VoEdit* const* edits, int i) { return edits[i] ? edits[i]->GetHWND() : nullptr; }

// The edit's text into out (kTextSize bytes), empty without a window.
void ReadText(HWND edit, char* out) {
  // Cleared first, so a missing window or a failed WM_GETTEXT still leaves an empty string.
  out[0] = '\0';
  if (edit) SendMessageA(edit, WM_GETTEXT, kTextSize, (LPARAM)out);
  // Forces termination at the last byte of the row.
  out[kTextSize - 1] = '\0';
}
}  // namespace

EditChecker::~EditChecker() {}

int EditChecker::CheckEditNull(VoEdit* const* edits, int count) {
  if (!edits) return -1;
  for (int i = 0; i < count; ++i) {
    char text[kTextSize];
    ReadText(EditWindow(edits, i), text);
    if (!text[0]) return i;
  }
  return -1;
}

void EditChecker::SetEditStr(VoEdit* const* edits, char (*texts)[256], int count) {
  if (!edits || !texts) return;
  for (int i = 0; i < count; ++i) ReadText(EditWindow(edits, i), texts[i]);
}

void EditChecker::InitEditStr(VoEdit* const* edits, int count) {
  if (!edits) return;
  for (int i = 0; i < count; ++i) {
    HWND edit = EditWindow(edits, i);
    if (edit) SetWindowTextA(edit, "");
  }
}
