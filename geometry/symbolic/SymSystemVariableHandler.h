// Shows the user what the engine's own symbols stand for: for each system variable in a
// tracked result it keeps a hidden measurement-like item over the figure, unless the document
// already measures the same quantity.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gobject.h"
#include "geometry/symbolic/AddedVariableInExpressionNotifier.h"
#include "geometry/symbolic/SymVector.h"

// A measurement the document shows, as the handler needs to compare it: distance between two
// point parents, radius of a circle parent, coordinates of a point parent, direction of a line
// parent.
struct SystemVariableMeasurement {
  enum class kind : std::uint8_t { distance, radius, coordinate, direction };
  kind what = kind::distance;
  gobject_ptr parent1;
  gobject_ptr parent2;
};

// The document's side: its measurement items, every one visited.
class SystemVariableDocument {
 public:
  virtual ~SystemVariableDocument();
  virtual void VisitMeasurements(
      const std::function<void(const SystemVariableMeasurement&)>& visit) const = 0;
};

// A hidden item, or a temporary parent of one. Parents are the graph objects the symbol belongs
// to: two points for a distance, a circle for a radius, a point for coordinates, the segment
// between two points for a direction (the segment itself is a parent item too), the point and
// the curve for a point moving on a curve.
struct SystemVariableItem {
  enum class kind : std::uint8_t {
    parent,
    distance,
    radius,
    coordinate,
    direction,
    line,
    point_proportional
  };
  kind what = kind::parent;
  gobject_ptr object1;
  gobject_ptr object2;
  // The relation a point moving on a curve stands for; never inserted into an engine.
  gobject_ptr relation;
  SymScalar symbol;
  SymVector symbols;
};

// The renderers' side: one item drawn in the given mode.
class SystemVariableRenderer {
 public:
  virtual ~SystemVariableRenderer();
  virtual void Draw(const SystemVariableItem& item, std::int32_t mode) = 0;
};

class SymSystemVariableHandler : public AddedVariableInExpressionNotifier {
 public:
  // The category hidden items display in, and the renderers' mode they are drawn with.
  static constexpr std::int32_t kDisplayCategory = 24;
  static constexpr std::int32_t kRenderMode = 2;

  SymSystemVariableHandler() = default;
  ~SymSystemVariableHandler() override;

  // Null until the owner sets it; without it every operation does nothing.
  void SetDocument(const SystemVariableDocument* document) { document_ = document; }

  void Clear() override;
  void DistanceAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                     const SymScalar& distance) override;
  void DirectionAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                      const SymScalar& angle) override;
  void RadiusAdded(const gobject_ptr& circle, const SymScalar& radius) override;
  void CoordinatesAdded(const gobject_ptr& point, const SymVector& coordinates) override;
  void AnimationAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                      const SymScalar& parameter) override;
  void LineEquationAdded(const gobject_ptr& /*line*/, const SymScalar& /*equation*/) override {}

  // Coordinates, distances, radii, points on curves, then directions each with its segment;
  // only when show_system is on. Whether anything was drawn.
  bool Draw(SystemVariableRenderer& renderer, bool show_system) const;

  // The items under a key: "parents", "distance", "angle", "radius", "coordinate",
  // "point_proportional".
  const std::vector<SystemVariableItem>& Items(const std::string& key) const;

 private:
  bool Found(const std::function<bool(const SystemVariableMeasurement&)>& same) const;
  void Add(const std::string& key, SystemVariableItem item);

  const SystemVariableDocument* document_ = nullptr;
  std::map<std::string, std::vector<SystemVariableItem>> itemsByKind_;
};
