// How many pages a PDF file has, read from its page tree without a PDF library.
#pragma once
#include "base/VoCompat.h"

// The largest /Count of the file's page tree nodes (dictionaries of /Type /Pages): the root's
// count, which is the number of pages. Other /Count entries (outlines) do not count. Nodes kept
// in Flate-compressed object streams, as PDF 1.5 writers store them, are read too. 0 for a
// file without a page tree or one that cannot be read.
VOFC_API int GetPDFPageCount(char* path);

// The same over bytes already in memory; only the n bytes at data are read.
VOFC_API int VoPdfPageCountOf(const char* data, size_t n);
