// Raw pixels of bitmaps: BMP files written directly from DIB bits, and a bitmap's pixels read
// into byte arrays (rows bottom-up, as GetDIBits gives them).
#pragma once
#include "base/VoCompat.h"

// Writes a BMP file of 8-, 24- or 32-bit DIB bits (32-bit pixels are written as 24-bit).
// Returns 0 after writing; -1 for another bit count (after a message box) and when the file
// cannot be created or written.
VOFC_API int SaveDIB(char* path, const unsigned char* bits, const BITMAPINFO* info);

// A new array (free with delete[]) of width x height x 3 bytes: red, green, blue per pixel,
// rows bottom-up. Null when the bitmap's pixels cannot be read.
VOFC_API unsigned char* myGetDibBits24(HBITMAP bitmap);

// Copies the bitmap's pixels into out at the bitmap's own bit count, rows bottom-up, no
// compression; out must hold them (rows padded to 4 bytes).
VOFC_API void SetDibBits(HBITMAP bitmap, unsigned char* out);
VOFC_API void SakasamaDibBits(HBITMAP bitmap, unsigned char* out);
