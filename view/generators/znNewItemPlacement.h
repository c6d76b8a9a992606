// The first position of a new item: the stock rule, the side of a distance, the radius of an
// angle, the angle of a proportional point's label.
#pragma once

#include "document/items/znItem.h"
#include "view/generators/znGeneratorRow.h"

class znDrawView;

void PlaceNewGeneratorItem(znDrawView& view, znGeneratorPlacement placement,
                           const znItemHandle& item);

// The angle label's radius in pixels: five times the angle (radians) times the text height,
// rounded half away from zero.
long AngleLabelRadiusPixels(double angle, double textHeight);
// The coordinate read-outs hanging on a point turned to equal angles around it with its label,
// each keeping its own distance (one on the point itself goes out to the label's distance);
// false when the item is no point, has no label away from it, or nothing hangs on it.
bool DistributeAroundPoint(znDrawView& view, const znItemHandle& point);
// The side of a new distance between its parents: +1 the offset side, -1 the other.
int ChooseDistanceSide(znDrawView& view, const znItemHandle& item);
