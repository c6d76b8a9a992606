// The point of a drawn curve nearest to a model point, found on the item's cached polyline:
// the point tool snaps to it and plots read it.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/items/znLineCacheItem.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_vector.h"

// The nearest piece of the list longer than 1e-8 in one coordinate at least; the foot of the
// point on that piece's line (not clamped to the piece) and the line. False for a list without
// such a piece. Either out pointer may be null.
bool NearestOnLineCache(const znSegmentList& segments, const s_point& point, s_point* foot,
                        s_line* line);
// The same on the cache of a live curve item; false for any other item.
bool FindNearestOnCurve(const znItemHandle& item, const s_point& point, s_point* foot,
                        s_line* line);
