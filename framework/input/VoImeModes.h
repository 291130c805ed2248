// The input-method steps shared by the half-width and furigana fields: read, switch and give
// back the conversion and sentence modes of a window's input context. A window without a
// context (detached) is left alone; a failed release is shown in a box owned by the field.
#pragma once
#include "base/VoCompat.h"

// The window's current modes; false (and nothing written) when it has no input context.
bool VoImeReadModes(HWND hwnd, DWORD* conversion, DWORD* sentence);
// Opens the input method and sets both modes; false when the window has no input context.
bool VoImeSwitchModes(HWND hwnd, DWORD conversion, DWORD sentence);
// Sets both modes without opening; false when the window has no input context.
bool VoImeSetModes(HWND hwnd, DWORD conversion, DWORD sentence);
