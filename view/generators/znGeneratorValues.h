// The fresh values a generator gives a new constraint or annotation: a new engine name of a
// kind as a variable, or a pair of them, as a value object or laid out as a formula.
#pragma once

#include <cstdint>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znItem.h"
#include "document/results/znValueObject.h"
#include "engine/layout/MUIObject.h"

class znDoc;

// The next name of the kind as a variable with the start value, in the current angle mode; null
// without an engine.
znValuePtr NewNamedValue(znDoc& document, std::int32_t kind, double start = 0);
// A pair of the kind's next names as a vector of variables with the start values.
znValuePtr NewNamedPairValue(znDoc& document, std::int32_t kind, double x = 0, double y = 0);
// What the figure shows now, so that a new constraint holds the figure as it is until a value is
// typed: the distance between two points, a point and a line or two parallel lines; the angle
// of the quadrant (in the current angle mode); a line's slope or direction angle; a circle's
// radius; the ratio of a point's projection along a segment. 0 when it cannot be read.
double CurrentDistance(const znItemHandle& a, const znItemHandle& b);
double CurrentAngle(const znItemHandle& a, const znItemHandle& b, const tqAngleQuadrant& quadrant);
double CurrentDirection(const znItemHandle& line, int directionForm);
double CurrentRadius(const znItemHandle& circle);
double CurrentRatio(const znItemHandle& path, const znItemHandle& point);
// The value's exact form laid out for an annotation; empty for no value.
MUIObjectPtr AnnotationLayout(const znValuePtr& value);
