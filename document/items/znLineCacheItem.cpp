// The base of the curve items whose drawing is a sampled graph: the cache of the polyline the
// renderer sampled last, and the graphs the item builds of itself.
#include "document/items/znLineCacheItem.h"

#include <cmath>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/simplify/Graph.h"

bool IsFiniteReal(const ZQReal& v) {
  return v.IsFinite() && std::isfinite(v.value);
}

znLineCacheItem::znLineCacheItem() = default;

znLineCacheItem::~znLineCacheItem() = default;

std::unique_ptr<Graph> znLineCacheItem::MakeGraphAtParameter(const SymScalar&,
                                                             const ZQReal&) const {
  return nullptr;
}

void znLineCacheItem::SetCache(const znSegmentList& segments) {
  valid_ = true;
  // CachedSegments hands out a reference to this very list, so a caller may pass it back; then
  // only the flag changes.
  if (&segments != &segments_) segments_ = segments;
}

bool znLineCacheItem::IsCacheValid() const {
  return valid_;
}

void znLineCacheItem::InvalidateCache() {
  // Only the flag drops, so GetCache and CachedSegments still return the old polyline; ask
  // IsCacheValid first.
  valid_ = false;
}

znSegmentList znLineCacheItem::GetCache() const {
  return segments_;
}

void znLineCacheItem::AppendSegment(znSegmentList& segments, const znCachedSegment& segment) {
  // One bad coordinate drops the whole piece and leaves a gap in the polyline. The parameters are
  // not checked.
  if (IsFiniteReal(segment.start.x) && IsFiniteReal(segment.start.y) &&
      IsFiniteReal(segment.end.x) && IsFiniteReal(segment.end.y))
    segments.push_back(segment);
}

bool znLineCacheItem::IsPlainVariable(const SymScalar& driver) {
  // The node is tested first because a scalar without one cannot be asked for its type.
  return driver.Node() &&
         driver.Node()->TypeCode() == static_cast<std::int32_t>(NodeKind::Variable);
}

SymScalar znLineCacheItem::SubstituteDriver(const SymScalar& expression, const SymScalar& driver,
                                            const ZQReal& value) {
  const SymScalar fixed(driver.AsString(15), value, false);
  // Works on a copy, so the item's own expression keeps its variable driver.
  SymScalar result = expression;
  expression.Substitute(result, driver, fixed, false);
  // Evaluated after the substitution, so that the value follows the fixed number.
  result.Reevaluate();
  return result;
}
