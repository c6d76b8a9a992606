// The shape adds: free lines, and segments, vectors, circles and conics made from point items,
// each after the search for an equal shape.
#pragma once

#include <memory>
#include <vector>

#include "document/items/znItem.h"

class s_line;
class znEditAddContext;

class znDocAddShape {
 public:
  explicit znDocAddShape(znEditAddContext& context) : context_(context) {}

  // Given neighbours, the new line is drawn below the first of them, else on top.
  std::shared_ptr<znItem> AddLineInfinite(const s_line& start,
                                          const std::vector<std::shared_ptr<znItem>>& neighbours);
  std::shared_ptr<znItem> AddLineSegmentForObject(
      const gobject_ptr& object, const std::vector<std::shared_ptr<znItem>>& neighbours);
  std::shared_ptr<znItem> AddLineSegment(const znItemHandle& a, const znItemHandle& b);
  std::shared_ptr<znItem> AddVector(const znItemHandle& tail, const znItemHandle& head);
  std::shared_ptr<znItem> AddCircle(const znItemHandle& centre, const znItemHandle& point);
  // Kind 0 an ellipse, 1 a hyperbola; any other kind is refused.
  std::shared_ptr<znItem> AddCentralConic(const znItemHandle& a, const znItemHandle& b,
                                          const znItemHandle& c, int kind);
  std::shared_ptr<znItem> AddParabola(const znItemHandle& a, const znItemHandle& b);

 private:
  znEditAddContext& context_;
};
