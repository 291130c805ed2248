// The rubber band of a drawing area's selection drag. The press leaves it as a 1-pixel mark
// this far right of and below the pointer, so that the band never lies under the pointer.
#pragma once

const int kVoBandPressOffset = 5;
