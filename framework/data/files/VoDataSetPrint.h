// A data set printed as ruled table pages: a title line, the column headers with their
// numbers, the rows that fit, and optionally the print date and "ページ：i/m". Columns 1 to
// fixedColumns repeat on every page; the others run on across pages, the rows downwards.
#pragma once
#include "base/VoCompat.h"

class VoDataSet;

// Lays pages out from 1 to at most lastPage and draws those from firstPage on; returns the last
// page laid out (0 when lastPage is below 1). On a printer (DT_RASPRINTER) whose document the
// caller started, each drawn page is opened and closed here, and on every path, a data set
// without column or row list included, the document is ended and the context deleted, once.
// Running columns follow one another by id, over ids that skip a number. On any
// other context the pen, brush, font and background mode are put back. A title is cut to 35
// bytes on a character boundary. Rows end at pageBottom - bottomMargin (a cell ending there
// fits); when not one row fits under the header the layout ends with that page.
VOFC_API int DrawDataSetHDC(HDC dc, int firstPage, int lastPage, VoDataSet* set, int fixedColumns, int pageRight,
                            int pageBottom, int left, int top, int rightMargin, int bottomMargin, int pageCount,
                            int rowHeight, char* title, int printDate, int printPageNumber, int footerRightOffset,
                            int footerTop);
