// Hit tests for lines drawn on charts and canvases: whether a circle round the cursor
// touches a segment, and whether a pixel lies exactly on one.
#pragma once
#include "base/VoCompat.h"

// 1 when the circle of centre (cx, cy) and radius r touches or covers the segment A-B.
VOFC_API int CollisionLC(float ax, float ay, float bx, float by, float cx, float cy, float r);
// 1 when (px, py) lies exactly on the segment A-B, end points included (integer arithmetic).
VOFC_API int isPointOnSegment(int px, int py, int ax, int ay, int bx, int by);
