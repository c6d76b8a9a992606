// The seeded edit both variable twins make: a distance between two of the figure's points that
// holds a named variable, added and resolved as the document's own tool adds one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/items/znDistanceConstraint.h"
#include "document/items/znItem.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/symbolic/SymFigureEngine.h"

// Points p and q are drawn from r1 and r2 (two different ones of at least two); the new
// constraint, or null where the engine refuses the distance.
inline std::shared_ptr<znItem> AddNamedDistance(znDoc& document,
                                                const std::vector<std::shared_ptr<znItem>>& points,
                                                std::uint32_t r1, std::uint32_t r2,
                                                const wchar_t* name, double number) {
  const auto& p = points[r1 % points.size()];
  const auto& q = points[(r1 + 1 + r2 % (points.size() - 1)) % points.size()];
  const SymScalar d(std::wstring(name), ZQReal(1 + number), true);
  const gobject_ptr relation =
      document.engine->add_distance(p->GetGeometry().Get(), q->GetGeometry().Get(), d);
  if (!relation) return nullptr;
  auto constraint = std::make_shared<znDistanceConstraint>(relation, p, q);
  document.AddItem(constraint);
  { znDocResolveConstraints lock(&document); }
  return constraint;
}
