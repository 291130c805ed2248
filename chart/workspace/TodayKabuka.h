// Today's price from the collector: the request "TODAY " + the code's ticker symbol over the
// pipe, its reply line, and today's daily bar with the weekly, monthly and yearly bars that
// hold it. The pipe conversation runs on a worker; the bars change only where the chart panels
// are drawn (the user-interface thread), so no panel ever draws a list being changed.
#pragma once
#include "base/VoCompat.h"

#include <string>

class BunsekiGraphListList;
class GraphKeisanList;
class KeisenElm;
class KeisenList;

// The collector's pipe.
extern const char kDunmorrowPipeName[];
// How long a today's-price request may wait for its reply: the collector lets its quote
// program run for up to 60 s, and its answer must still find the chart listening.
const unsigned long kTodayReplyWaitMs = 75000;

struct TodayQuote {
  double open;
  double high;
  double low;
  double close;
  __int64 volume;
};

// Reads a reply of seven comma-separated fields: the date, the symbol, open, high, low, close
// and volume. The collector's quote program writes the symbol before the date; either order is
// taken, the date found by its form. 1 with *quote set when the date equals todayDate
// (yyyy-mm-dd) and every price and the volume are numbers; 0 for a reply holding "ERROR",
// another number of fields, another date or a field that is not a number.
int ParseTodayReply(const std::string& reply, const char* todayDate, TodayQuote* quote);

// Today's daily bar when it is waiting for a price (listed, without an open price); else null.
KeisenElm* FindOpenTodayBar(KeisenList* daily, const char* todayDate);

// The quote into today's daily bar (which must still be without an open price) and into the
// weekly bar of its week (whatever month that week began in), the month's and the year's bar;
// the daily calculations take today's bar, and the other periods' calculations are rebuilt
// from their series and fed again. bars, calculations and series are by period (daily,
// weekly, monthly, yearly); calculations and series may be null. Returns 1 when today's bar
// took the quote, 0 when nothing changed.
int ApplyTodayQuote(KeisenList* bars[4], GraphKeisanList* calculations[4], BunsekiGraphListList* series[4],
                    const char* todayDate, const TodayQuote& quote);
