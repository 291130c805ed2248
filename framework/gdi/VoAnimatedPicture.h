// Animated pictures (GIF files that ship beside the programs) drawn frame by frame with GDI+.
// Frame selection changes the image object itself, so only the thread that draws the picture
// selects its frames: animation threads advance a frame number and the drawing code passes it
// to VoDrawPictureFrame.
#pragma once
#include "base/VoCompat.h"

// Loads fileName from the current directory. Returns the GDI+ image (the caller disposes it
// with VoDisposePicture) and its frame dimension and frame count (1 for a still picture), or
// null when the file is missing, unreadable or the path too long.
VOFC_API void* VoLoadPictureFromCurrentDir(const char* fileName, GUID* dimension, unsigned* frameCount);
// Draws frame (wrapped to frameCount) of image into (x, y, w, h) of hdc.
VOFC_API void VoDrawPictureFrame(HDC hdc, void* image, const GUID* dimension, unsigned frameCount, unsigned frame,
                                 int x, int y, int w, int h);
VOFC_API void VoDisposePicture(void* image);
