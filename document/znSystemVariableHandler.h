// Shows the user what the engine's own symbols in a result stand for: for each system variable
// of the tracked result a hidden item of the matching quantity over temporary parent items,
// unless the document already measures that quantity. The hidden items never enter the
// document's item set.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "geometry/symbolic/SymSystemVariableHandler.h"

class znDoc;
class znItem;

// The view's side: one hidden item drawn in the given mode.
class znSystemVariableItemRenderer {
 public:
  virtual ~znSystemVariableItemRenderer();
  virtual void Draw(const std::shared_ptr<znItem>& item, std::int32_t mode) = 0;
};

class znSystemVariableHandler : public SymSystemVariableHandler, private SystemVariableDocument {
 public:
  znSystemVariableHandler();
  ~znSystemVariableHandler() override;

  // Null until the owner sets it; without it every operation does nothing.
  void SetDoc(znDoc* document);

  void Clear() override;
  void DistanceAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                     const SymScalar& distance) override;
  void DirectionAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                      const SymScalar& angle) override;
  void RadiusAdded(const gobject_ptr& circle, const SymScalar& radius) override;
  void CoordinatesAdded(const gobject_ptr& point, const SymVector& coordinates) override;
  // A hidden proportional point over a new temporary point item; no measurement is looked for.
  void AnimationAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                      const SymScalar& parameter) override;

  // The variables of the expression are tracked, and the engine replays its system variables;
  // those in the expression make their hidden items.
  void ShowSystemVariablesOf(const SymScalar& expression);

  // Coordinates, distances, radii, proportional points, then each direction with its hidden
  // segment; only while the default result settings show system variables. Whether anything
  // was drawn.
  bool DrawItems(znSystemVariableItemRenderer& renderer) const;

  // "parents", "distance", "angle", "radius", "coordinate" or "point_proportional".
  const std::vector<std::shared_ptr<znItem>>& HiddenItems(const std::string& key) const;

 private:
  // The document's distance, radius, coordinate and direction measurements with their parents'
  // objects.
  void VisitMeasurements(
      const std::function<void(const SystemVariableMeasurement&)>& visit) const override;
  // Whether the base added an item under the key since the count was taken.
  bool Grew(const std::string& key, std::size_t before) const { return Items(key).size() > before; }
  void Keep(const std::string& key, std::shared_ptr<znItem> item);

  znDoc* doc_ = nullptr;
  std::map<std::string, std::vector<std::shared_ptr<znItem>>> hidden_;
};
