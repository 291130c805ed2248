// Saving bitmaps as image files through GDI+ (PNG, JPEG, GIF, TIFF). The program starts GDI+
// (GdiplusStartup) before it calls these.
#pragma once
#include "base/VoCompat.h"

// Finds the GDI+ encoder of a MIME type such as L"image/png": copies its class id and returns
// its index, or -1 when there is none (or the encoder list cannot be read).
VOFC_API int GetEncoderClsid(const wchar_t* mimeType, GUID* clsid);

// Save the bitmap into the file at path (Shift-JIS, at most 259 bytes); 1 when the file was
// written, 0 when the encoder is missing, the bitmap cannot be read or the save fails.
VOFC_API int SaveBitmapAsPngFile(const char* path, HBITMAP bitmap);
VOFC_API int SaveBitmapAsJpegFile(const char* path, HBITMAP bitmap);
VOFC_API int SaveBitmapAsGifFile(const char* path, HBITMAP bitmap);
VOFC_API int SaveBitmapAsTiffFile(const char* path, HBITMAP bitmap);
