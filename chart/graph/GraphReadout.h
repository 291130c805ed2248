// The price read-out's choice of a bar's price: which of high, open, close and low lies
// nearest to the pointer's price, and the label that names it.
#pragma once
#include "base/VoCompat.h"

#include <cstddef>

class KeisenElm;

// The nearest-price kinds the settings record keeps.
const int kGraphPriceOpen = 0;
const int kGraphPriceClose = 1;
const int kGraphPriceLow = 2;
const int kGraphPriceHigh = 3;

// The kind of the bar's price nearest to m (a missing price counts as 0); on equal distances
// high wins over open, open over close, close over low.
int GraphNearestPriceKind(KeisenElm* bar, int m);
// The bar's price of that kind (0 when missing).
double GraphPriceOfKind(KeisenElm* bar, int kind);
// "高値 ", "始値 ", "終値 " or "安値 " and the price's text, into out of size bytes.
void GraphPriceLabel(KeisenElm* bar, int kind, char* out, size_t size);
