// The construction adds: a free point or line placed near its place and tied down by ordinary
// constraints (midpoint, perpendicular and parallel lines, perpendicular bisector), and the
// transform entry points that choose a kind.
#pragma once

#include <memory>
#include <vector>

#include "document/items/znItem.h"
#include "document/results/znValueObject.h"

class znEditAddContext;

class znDocAddConstruction {
 public:
  explicit znDocAddConstruction(znEditAddContext& context) : context_(context) {}

  // Each is one step; what a refused construction made leaves again.
  std::shared_ptr<znItem> AddMidpoint(const znItemHandle& a, const znItemHandle& b);
  // A new line through the point: the perpendicular constraint is the answer (shown), the new
  // parallel line the other's.
  std::shared_ptr<znItem> AddPerpendicularLine(const znItemHandle& line, const znItemHandle& point);
  std::shared_ptr<znItem> AddParallelLine(const znItemHandle& line, const znItemHandle& point);
  std::shared_ptr<znItem> AddPerpendicularBisector(const znItemHandle& a, const znItemHandle& b);

  // Each transform in a step of its own, named as the transform tools name theirs.
  std::shared_ptr<znItem> AddRotation(const std::vector<znItemHandle>& items,
                                      const znItemHandle& centre, const znValuePtr& angle);
  std::shared_ptr<znItem> AddDilation(const std::vector<znItemHandle>& items,
                                      const znItemHandle& centre, const znValuePtr& factor);
  std::shared_ptr<znItem> AddTranslation(const std::vector<znItemHandle>& items,
                                         const znItemHandle& vector);
  std::shared_ptr<znItem> AddReflection(const std::vector<znItemHandle>& items,
                                        const znItemHandle& mirror);

 private:
  std::shared_ptr<znItem> TransformCommand(const std::vector<znItemHandle>& items,
                                           const znItemHandle& definition, const znValuePtr& value,
                                           int kind, const char* name);

  znEditAddContext& context_;
};
