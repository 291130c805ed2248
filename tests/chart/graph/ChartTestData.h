// A generated price history for chart tests: a code's weekday bars up to a given last day, a
// gentle random walk with a split, written into a real "kabuka.db", and the five
// equilibrium-chart lines as analysis-graph definitions.
#pragma once
#include "base/VoCompat.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/KeisenList.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace charttest {

// yyyymmdd of the latest weekday on or before today (local date).
inline int LatestWeekday() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  int days = KeisenDaysFromCivil(now.wYear, now.wMonth, now.wDay);
  // 1970-01-01 was a Thursday: (days + 4) % 7 is 0 on Sunday.
  while ((days + 4) % 7 == 0 || (days + 4) % 7 == 6) --days;
  return KeisenCivilFromDays(days);
}

// Writes n weekday bars of the code ending on lastDay (yyyymmdd) into the open price database,
// around the base price. Returns the number written.
inline int WritePriceHistory(ChartApliElement* apli, const char* code, int n, int lastDay, double base, unsigned seed) {
  sqlite3* db = *apli->GetKabukaDb()->GetDb();
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO kabukadb VALUES (?,?,?,?,?,?,?)", -1, &st, nullptr);
  int days = KeisenDaysFromCivil(lastDay / 10000, lastDay / 100 % 100, lastDay % 100);
  // Walk back to the first day, then forward, so the walk runs in time order.
  int first = days;
  for (int left = n - 1; left > 0;) {
    --first;
    if ((first + 4) % 7 != 0 && (first + 4) % 7 != 6) --left;
  }
  double close = base;
  unsigned state = seed;
  int written = 0;
  for (int d = first; d <= days; ++d) {
    if ((d + 4) % 7 == 0 || (d + 4) % 7 == 6) continue;
    state = state * 1103515245u + 12345u;
    // Daily moves within 1.2 % of the base, pulled back toward it.
    double move = (static_cast<int>((state >> 16) % 2001) - 1000) / 1000.0 * base * 0.012 + (base - close) * 0.03;
    double open = close;
    close = open + move;
    if (close < base * 0.3) close = base * 0.3 + (state % 7);
    state = state * 1103515245u + 12345u;
    double high = (open > close ? open : close) + (state >> 16) % 100 / 100.0 * base * 0.006;
    double low = (open < close ? open : close) - (state >> 20) % 100 / 100.0 * base * 0.006;
    __int64 volume = 100000 + (state >> 8) % 900000;
    int ymd = KeisenCivilFromDays(d);
    char date[16];
    snprintf(date, sizeof(date), "%04d-%02d-%02d", ymd / 10000, ymd / 100 % 100, ymd % 100);
    sqlite3_bind_text(st, 1, code, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, date, -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(st, 3, (int)(open * 10) / 10.0);
    sqlite3_bind_double(st, 4, (int)(high * 10) / 10.0);
    sqlite3_bind_double(st, 5, (int)(low * 10) / 10.0);
    sqlite3_bind_double(st, 6, (int)(close * 10) / 10.0);
    sqlite3_bind_int64(st, 7, volume);
    if (sqlite3_step(st) == SQLITE_DONE) ++written;
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  return written;
}

// The equilibrium-chart lines: conversion and base line, leading spans 1 and 2, lagging span.
inline void AddIchimokuLines(BunsekiList* defs) {
  struct Line {
    const char* name;
    COLORREF colour;
    int kind;
    const char* param;
  } lines[] = {
      {"転換線", RGB(220, 60, 60), 1, "9"},       {"基準線", RGB(40, 90, 200), 1, "26"},
      {"先行スパン1", RGB(60, 170, 90), 3, ""},   {"先行スパン2", RGB(230, 150, 30), 4, "52"},
      {"遅行スパン", RGB(150, 80, 180), 2, "26"},
  };
  for (const Line& l : lines) {
    BunsekiElement* d = defs->CreateElm();
    d->SetName(l.name);
    d->SetShown(1);
    d->SetColour(l.colour);
    d->SetWidth(1);
    d->SetLineStyle(0);
    d->SetKind(l.kind);
    d->SetParam1(l.param);
  }
}

}  // namespace charttest
