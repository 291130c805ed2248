// Segment hit tests. The circle test projects the centre onto the segment: before A or past B
// the nearest point is that end, otherwise the foot of the perpendicular.
#include "base/VoCompat.h"
#include "gdi/VoSegmentHit.h"

int CollisionLC(float ax, float ay, float bx, float by, float cx, float cy, float r) {
  float abx = bx - ax, aby = by - ay;
  float acx = cx - ax, acy = cy - ay;
  float r2 = r * r;
  float dot = abx * acx + aby * acy;
  float ac2 = acx * acx + acy * acy;
  if (dot <= 0.0f) return ac2 <= r2 ? 1 : 0;
  float ab2 = abx * abx + aby * aby;
  if (dot >= ab2) {
    float bcx = cx - bx, bcy = cy - by;
    return bcx * bcx + bcy * bcy <= r2 ? 1 : 0;
  }
  return ac2 - dot * dot / ab2 <= r2 ? 1 : 0;
}

int isPointOnSegment(int px, int py, int ax, int ay, int bx, int by) {
  long long x1 = ax, y1 = ay, x2 = bx, y2 = by;
  if (bx < ax) {
    x1 = bx;
    y1 = by;
    x2 = ax;
    y2 = ay;
  }
  if (px < x1 || px > x2) return 0;
  long long yLow = y1 < y2 ? y1 : y2, yHigh = y1 < y2 ? y2 : y1;
  if (py < yLow || py > yHigh) return 0;
  return (x2 - x1) * (py - y1) == (px - x1) * (y2 - y1) ? 1 : 0;
}
