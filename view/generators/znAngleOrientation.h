// Which of the four angles between two lines a new angle item takes: the free quadrant that
// best fits the reference point (the model position of the last press), so that a click inside
// a triangle gives its interior angle.
#pragma once

#include <cstdint>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znItem.h"
#include "geometry/numeric/s_vector.h"

// Among the quadrants whose bit (second side 2, first side 1) is clear in taken (all four when
// allowTaken), writes the one whose sector holds the point or, failing that, whose middle
// points nearest to it; false, and the quadrant left alone, when none is free or the items are
// not two crossing lines.
bool ChooseAngleOrientation(const znItemHandle& first, const znItemHandle& second,
                            tqAngleQuadrant& quadrant, const s_point& reference, std::int32_t taken,
                            bool allowTaken);
