// The chart program's price database as its registration holds it while the collector hands
// over: a group of files open in one transaction (its write lock), and a commit under way (its
// exclusive lock, here held past the collector's wait). The first leaves the hand-over to run,
// the second makes it fail.
#pragma once

// The chart program's price table as its own start makes it, for a chart database a test sets up.
constexpr char kChartKabukadbSql[] =
    "CREATE TABLE kabukadb (code TEXT NOT NULL, date TEXT NOT NULL, open REAL, high REAL, low REAL, close REAL,"
    " volume INTEGER, PRIMARY KEY(code, date));";

struct ChartDbHold {
  const char* id;
  const char* sql;  // run on a connection of the test's own, ended with COMMIT
  bool handedOver;
};

inline const ChartDbHold kChartDbHolds[] = {
    {"registration-group-open", "BEGIN IMMEDIATE; INSERT INTO kabukadb VALUES ('9984','2024-03-04',5,5,5,5,5);",
     true},
    {"commit-under-way", "BEGIN EXCLUSIVE;", false},
};
