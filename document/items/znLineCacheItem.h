// The base of the curve items whose drawing is a sampled graph: the cache of the polyline the
// renderer sampled last, and the graphs the item builds of itself.
#pragma once

#include <memory>
#include <vector>

#include "document/items/znItem.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/numeric/s_vector.h"

class Graph;

// One sampled piece of the curve, with the curve parameters at its two ends.
struct znCachedSegment {
  s_point start = s_point(0, 0);
  s_point end = s_point(0, 0);
  ZQReal startParameter = ZQReal(0);
  ZQReal endParameter = ZQReal(0);
};

using znSegmentList = std::vector<znCachedSegment>;

// A number that is a finite double as well as of the finite kind.
bool IsFiniteReal(const ZQReal& v);

// The renderer fills and reads the cache; the document invalidates it after every solve and
// variable change. The item itself never invalidates it.
class znLineCacheItem : public znItem {
 public:
  znLineCacheItem();
  ~znLineCacheItem() override;

  // A new graph of the curve, or null when the curve is not defined.
  virtual std::unique_ptr<Graph> MakeGraph() const = 0;
  // The graph with the driving variable fixed to the value; null unless the driver is a plain
  // variable. The base has none.
  virtual std::unique_ptr<Graph> MakeGraphAtParameter(const SymScalar& driver,
                                                      const ZQReal& value) const;
  // Marks the cache valid and takes a copy of the segments (none when given its own list).
  virtual void SetCache(const znSegmentList& segments);
  virtual bool IsCacheValid() const;
  // The segments stay until the next SetCache.
  virtual void InvalidateCache();
  virtual znSegmentList GetCache() const;
  // The cached segments themselves, for a paint that only reads them.
  const znSegmentList& CachedSegments() const { return segments_; }
  // Whether a valid cache holds no segment, without copying it (asked on every pick).
  bool IsCacheValidAndEmpty() const { return valid_ && segments_.empty(); }

  // The collecting step of the renderer: a piece with an end that is not finite is dropped.
  static void AppendSegment(znSegmentList& segments, const znCachedSegment& segment);

 protected:
  // A plain variable (the one node kind a driver may be).
  static bool IsPlainVariable(const SymScalar& driver);
  // The expression with a variable of the driver's name holding the value put for the driver.
  static SymScalar SubstituteDriver(const SymScalar& expression, const SymScalar& driver,
                                    const ZQReal& value);

 private:
  znSegmentList segments_;
  bool valid_ = false;
};
