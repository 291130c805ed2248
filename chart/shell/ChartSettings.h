// The chart program's keys of koumokutb: read at start into values of their own (the panels
// do not exist yet), written into the four charts' records once they do, and the tool looks
// and scales written back at exit in one batch, in a fixed order.
#pragma once
#include "base/VoCompat.h"

#include <string>

#include "graph/GraphSettei.h"

class ChartApliElement;

struct ChartStartSettings {
  // The chart look every period starts with (colours, grid styles, tool looks).
  GraphSettei look;
  // Grid-line style texts as stored ("―　実線" ...).
  std::string xStyle;
  std::string yStyle;
  // Pitch and price per grid step, daily to yearly.
  int pitch[4];
  int step[4];
};

// Reads "settei.db" of the application object: the saved window rectangle, then every key
// over its default (flags, paths and the service account into the application object, the
// chart keys into settings). A missing koumokutb is created and the defaults stay. 1 when the
// database opened.
int ReadChartSettings(ChartApliElement* apli, ChartStartSettings* settings);

// The values read at start into the four period records (daily, weekly, monthly, yearly),
// each with its own scale pair.
void ApplyChartSettings(const ChartStartSettings& settings, GraphSettei* records[4]);

// The window rectangle and the exit keys (tool looks of the daily record, the four records'
// scales, the backup flag) written into "settei.db" in one batch. 1 when every key was
// written.
int SaveChartSettings(ChartApliElement* apli, GraphSettei* records[4]);
