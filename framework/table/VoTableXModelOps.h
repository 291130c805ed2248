// Operations on a whole grid model (header lists and data rows) without a window: the stable
// row sort by one column, the copy of one model into another and the comparison of two. The
// grid's members of the same names apply them and refresh. Rows may hold different numbers of
// cells and cells of any kind: a missing or non-text cell reads as the empty text.
#pragma once
#include "base/VoCompat.h"
#include "table/VoTableXDataRow.h"
#include "table/VoTableXHeaderLists.h"

// The text a cell shows for copying and comparing: the text kinds' and the check-and-text
// kind's text, else "" (also for null).
VOFC_API const char* VoTableXCellText(VoTableXDataElement* cell);

// Stable insertion sort of the data rows by the texts of column (lstrcmpA); the header row at
// each place travels with its data row. Tops are recomputed in both lists.
VOFC_API void VoTableXSortRows(RowHeaderList* headers, VoTableXDataList* rows, int column, int ascending);

// Replaces the destination's columns, header rows and data rows by copies of the source's;
// only plain text cells are copied, so rows may come out shorter than their sources.
VOFC_API void VoTableXCopyModel(ColumnHeaderList* dstColumns, RowHeaderList* dstHeaders, VoTableXDataList* dstRows,
                                ColumnHeaderList* srcColumns, RowHeaderList* srcHeaders, VoTableXDataList* srcRows);

// 1 at the first difference of column names, header row names, row counts, cell counts or
// cell texts; else 0.
VOFC_API int VoTableXModelsDiffer(ColumnHeaderList* aColumns, RowHeaderList* aHeaders, VoTableXDataList* aRows,
                                  ColumnHeaderList* bColumns, RowHeaderList* bHeaders, VoTableXDataList* bRows);

// Recomputes the tops of header rows from their heights (0 for the first).
VOFC_API void VoTableXUpdateHeaderTops(RowHeaderList* headers);
