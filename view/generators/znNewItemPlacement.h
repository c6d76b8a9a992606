// The first position of a new item: the stock rule, the side of a distance, the radius of an
// angle, the angle of a proportional point's label.
#pragma once

#include "document/znItem.h"
#include "view/generators/znGeneratorRow.h"

class znDrawView;

void PlaceNewGeneratorItem(znDrawView& view, znGeneratorPlacement placement,
                           const znItemHandle& item);

// The angle label's radius in pixels: five times the angle (radians) times the text height,
// rounded half away from zero.
long AngleLabelRadiusPixels(double angle, double textHeight);
// The side of a new distance between its parents: +1 the offset side, -1 the other.
int ChooseDistanceSide(znDrawView& view, const znItemHandle& item);
