// The two axes of a scroll bar, and what every scroll bar does along its axis, written once
// over them for both generations: the first's arrows and thumb are windows of their own
// (frame/VoScrollControl), the second's are elements drawn into the bar
// (canvas/VoScrollControl2). The bar classes are a contract with the programs, so nothing here
// adds a field or a virtual operation: the templates work on the position accessors that
// VoControl and VoPanelControlElement share, and on the numbers their caller hands in.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoScrollMath.h"
#include "window/VoCommands.h"

namespace voscroll {

// The side of each arrow button, which is also the thumb's distance from the bar's start.
const int kArrowSide = 17;
// The thumb's thickness across the bar.
const int kThumbThickness = 15;

// A rectangle as Move takes it.
struct Box {
  int x;
  int y;
  int width;
  int height;
};

struct Vertical {
  // The arrow kinds, which are also the arrows' ids: toward the minimum, toward the maximum.
  static const int kToStart = vo_cmd::kScrollUp;
  static const int kToEnd = vo_cmd::kScrollDown;
  static const int kIsVertical = 1;
  static char* FirstArrowName() {
    static char name[] = "topbutton";
    return name;
  }
  static char* SecondArrowName() {
    static char name[] = "bottombutton";
    return name;
  }
  static int Along(POINT p) { return p.y; }
  static int ClientLength(const RECT& client) { return client.bottom; }
  static Box MakeBox(int along, int across, int length, int thickness) { return Box{across, along, thickness, length}; }
  template <class Part>
  static int Start(Part* p) {
    return p->GetTop();
  }
  template <class Part>
  static int Across(Part* p) {
    return p->GetLeft();
  }
  template <class Part>
  static int Extent(Part* p) {
    return p->GetHeight();
  }
  template <class Part>
  static void SetStart(Part* p, int v) {
    p->SetTop(v);
  }
  // A vertical bar measures its window's client height (0 before it has a window).
  static int BarLength(HWND bar, int) {
    RECT client = {0, 0, 0, 0};
    if (bar) GetClientRect(bar, &client);
    return client.bottom;
  }
};

struct Horizontal {
  static const int kToStart = vo_cmd::kScrollLeft;
  static const int kToEnd = vo_cmd::kScrollRight;
  static const int kIsVertical = 0;
  static char* FirstArrowName() {
    static char name[] = "leftbutton";
    return name;
  }
  static char* SecondArrowName() {
    static char name[] = "rightbutton";
    return name;
  }
  static int Along(POINT p) { return p.x; }
  static int ClientLength(const RECT& client) { return client.right; }
  static Box MakeBox(int along, int across, int length, int thickness) { return Box{along, across, length, thickness}; }
  template <class Part>
  static int Start(Part* p) {
    return p->GetLeft();
  }
  template <class Part>
  static int Across(Part* p) {
    return p->GetTop();
  }
  template <class Part>
  static int Extent(Part* p) {
    return p->GetWidth();
  }
  template <class Part>
  static void SetStart(Part* p, int v) {
    p->SetLeft(v);
  }
  // A horizontal bar takes its width field instead of its client: the owner's Move keeps it
  // current.
  static int BarLength(HWND, int widthField) { return widthField; }
};

template <class Part>
void MovePart(Part* p, const Box& b, int repaint) {
  p->Move(b.x, b.y, b.width, b.height, repaint);
}

// Where a thumb starts before its first placement: at the bar's start, one pixel in, as long as
// the floor.
template <class Axis>
Box FirstThumbBox() {
  return Axis::MakeBox(0, 1, kVoScrollThumbFloor, kThumbThickness);
}

// The track: the bar's length less both arrows.
template <class Axis, class Arrow>
int TrackLength(int barLength, Arrow* first, Arrow* second) {
  return barLength - Axis::Extent(first) - Axis::Extent(second);
}

// The first arrow sits at the client's start, the second at its far end.
template <class Axis, class Arrow>
void MoveFirstArrow(Arrow* first, int repaint) {
  MovePart(first, Axis::MakeBox(0, 0, kArrowSide, kArrowSide), repaint);
}
template <class Axis, class Arrow>
void MoveSecondArrow(Arrow* second, const RECT& client, int repaint) {
  MovePart(second, Axis::MakeBox(Axis::ClientLength(client) - kArrowSide, 0, kArrowSide, kArrowSide), repaint);
}

// The thumb for the position: as long as the track less the range (never below the floor),
// as far along the rest of the track as the position is along the maximum, and never past the
// second arrow. It keeps its place across the bar.
template <class Axis, class Thumb, class Arrow>
void PlaceThumb(Thumb* thumb, Arrow* second, int track, int position, int minimum, int maximum, int repaint) {
  int length = VoScrollThumbLength(track, minimum, maximum);
  int start = kArrowSide + VoScrollThumbOffset(track, length, position, maximum);
  if (start + length > Axis::Start(second)) start = Axis::Start(second) - length;
  MovePart(thumb, Axis::MakeBox(start, Axis::Across(thumb), length, kThumbThickness), repaint);
}

// The free track before the thumb, and after it.
template <class Axis, class Thumb, class Arrow>
int FreeBefore(Thumb* thumb, Arrow* first) {
  return Axis::Start(thumb) - Axis::Extent(first);
}
template <class Axis, class Thumb, class Arrow>
int FreeAfter(Thumb* thumb, Arrow* second) {
  return Axis::Start(second) - Axis::Start(thumb) - Axis::Extent(thumb);
}

// Where a track click at `at` puts the thumb's start: a click past the thumb's far end brings
// that end to the click, any other click the start.
template <class Axis, class Thumb>
int ClickedStart(Thumb* thumb, int at) {
  int length = Axis::Extent(thumb);
  return at > Axis::Start(thumb) + length ? at - length : at;
}

// The position that a thumb start stands for.
template <class Axis, class Arrow>
int PositionAtStart(int start, Arrow* first, int freeTrack, int minimum, int maximum) {
  return VoScrollPositionAt(start - Axis::Extent(first), freeTrack, minimum, maximum);
}

// A drag step: the thumb's start follows the cursor (client coordinates) less the point where
// the thumb was grasped, within the free track; returns the position it stands for. The thumb's
// window or drawing follows at the caller's next layout.
template <class Axis, class Thumb, class Arrow>
int DragThumb(Thumb* thumb, Arrow* first, POINT cursor, int freeTrack, int minimum, int maximum) {
  int t = Axis::Along(cursor) - Axis::Extent(first) - Axis::Along(thumb->GetClickPoint());
  // An offset of one pixel counts as the start.
  if (t <= 1) t = 0;
  if (t > freeTrack) t = freeTrack;
  Axis::SetStart(thumb, t + Axis::Extent(first));
  return VoScrollPositionAt(t, freeTrack, minimum, maximum);
}

}  // namespace voscroll
