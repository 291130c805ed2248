// Where the taskbar lies, so that pop-ups and restored windows can keep clear of it.
#pragma once
#include "base/VoCompat.h"

// The taskbar's rectangle in screen coordinates; an empty rectangle when the shell does not
// report one.
VOFC_API RECT GetTaskbarRect();
