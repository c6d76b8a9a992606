// The base of the renderers of cached curves (functions, parametric curves, loci, arcs): the
// item's sampled polyline, kept in the item until it invalidates it, drawn as joined polylines
// over the whole curve or a window of its parameter, and the curve at a swept variable's value.
#pragma once

#include <vector>

#include "document/items/znLineCacheItem.h"
#include "render/renderers/znItemImage.h"

class znLineCacheItemImage : public znItemImage {
 public:
  using znItemImage::znItemImage;

  // The whole curve: DrawCurve with a window of 0 to 0.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The curve with the variable at the value over its whole range.
  void DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   const znItemLookup* lookup, const SymScalar& variable, ZQReal value) override;

  // The curve between the parameters start and end (equal values: the whole curve) under key
  // 1 in the item's pen, from its line cache, sampled first when the cache is not valid.
  virtual void DrawCurve(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                         const ZQReal& start, const ZQReal& end);
  // The curve sampled afresh with the variable at the value, the cache untouched; a window
  // whose ends differ narrows the parameter range.
  virtual void DrawCurveAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                                const znItemLookup* lookup, const SymScalar& variable, ZQReal value,
                                const ZQReal& start, const ZQReal& end);

  // The curve sampled into its cache when the cache is not valid.
  void LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;

  // The cached curve; one that has no valid cache is sampled for this paint and the cache left
  // as it is.
  static void DrawLineCache(tqDC* dc, const znViewGeometry* geometry, const znLineCacheItem& item,
                            const ZQReal& start, const ZQReal& end);
  // The cache made valid without drawing (the layout, the extent and envelope passes).
  static void UpdateLineCache(tqDC* dc, const znViewGeometry* geometry, znLineCacheItem& item,
                              const ZQReal& start, const ZQReal& end);
  static void DrawGraphAtValue(tqDC* dc, const znViewGeometry* geometry, znLineCacheItem& item,
                               const SymScalar& variable, ZQReal value, const ZQReal& start,
                               const ZQReal& end);
  // The pieces as polylines in device pixels: a piece that starts exactly where the last one
  // ended continues its polyline, any other starts a new one.
  static void DrawJoined(tqDC* dc, const znViewGeometry* geometry, const znSegmentList& segments);
  // The piece cut to the parameter window [start, end] through the curve's points at its ends;
  // false when nothing of it is left or a window end lies at an undefined point.
  static bool ClipToWindow(const znLineCacheItem& item, const ZQReal& start, const ZQReal& end,
                           znCachedSegment& segment);
};
