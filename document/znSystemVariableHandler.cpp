// Shows the user what the engine's own symbols in a result stand for: hidden items of the
// matching quantity over temporary parent items, unless the document already measures it.
#include "document/znSystemVariableHandler.h"

#include "document/items/znCircle.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/items/znSystemVariableCircleRadius.h"
#include "document/items/znSystemVariableCoordinate.h"
#include "document/items/znSystemVariableDirection.h"
#include "document/items/znSystemVariableDistance.h"
#include "document/items/znSystemVariableLine.h"
#include "document/items/znSystemVariablePointProportional.h"
#include "document/results/znResultSettings.h"
#include "document/znDoc.h"

namespace znSystemVariableHandlerLocal {

// Hands on each measurement of the four kinds with its parents' objects.
class MeasurementsVisitor final : public znItemVisitor {
 public:
  // The callback is held by reference, so it must outlive the visitor; VisitMeasurements keeps
  // both within one call.
  explicit MeasurementsVisitor(const std::function<void(const SystemVariableMeasurement&)>& visit)
      : visit_(visit) {}
  // A distance is the one kind with two parents; the others hand on an empty second object.
  void VisitDistanceMeasure(znDistanceMeasure& item, const znItemHandle&) override {
    Hand(SystemVariableMeasurement::kind::distance, item.GetParentGeometry(0),
         item.GetParentGeometry(1));
  }
  void VisitCircleRadiusMeasure(znCircleRadiusMeasure& item, const znItemHandle&) override {
    Hand(SystemVariableMeasurement::kind::radius, item.GetParentGeometry(0), {});
  }
  void VisitCoordinateMeasure(znCoordinateMeasure& item, const znItemHandle&) override {
    Hand(SystemVariableMeasurement::kind::coordinate, item.GetParentGeometry(0), {});
  }
  void VisitDirectionMeasure(znDirectionMeasure& item, const znItemHandle&) override {
    Hand(SystemVariableMeasurement::kind::direction, item.GetParentGeometry(0), {});
  }

 private:
  void Hand(SystemVariableMeasurement::kind what, gobject_ptr a, gobject_ptr b) {
    visit_({what, std::move(a), std::move(b)});
  }
  const std::function<void(const SystemVariableMeasurement&)>& visit_;
};

// HiddenItems returns a reference, so an unknown key needs an empty list that outlives the call.
const std::vector<std::shared_ptr<znItem>>& None() {
  static const std::vector<std::shared_ptr<znItem>> none;
  return none;
}

}  // namespace znSystemVariableHandlerLocal

znSystemVariableItemRenderer::~znSystemVariableItemRenderer() = default;

znSystemVariableHandler::znSystemVariableHandler() = default;

// The hidden items are released in the body, while the handler's other members still exist.
znSystemVariableHandler::~znSystemVariableHandler() {
  hidden_.clear();
}

void znSystemVariableHandler::SetDoc(znDoc* document) {
  doc_ = document;
  // The base gets this handler as its document, or null when there is none.
  SetDocument(document ? this : nullptr);
}

void znSystemVariableHandler::VisitMeasurements(
    const std::function<void(const SystemVariableMeasurement&)>& visit) const {
  // Without a document the callback isn't called, just as if nothing were measured.
  if (!doc_) return;
  znSystemVariableHandlerLocal::MeasurementsVisitor visitor(visit);
  doc_->Accept(visitor, false);
}

// The first item under a key creates its list.
void znSystemVariableHandler::Keep(const std::string& key, std::shared_ptr<znItem> item) {
  hidden_[key].push_back(std::move(item));
}

// The items here and the base's records must go together: clearing only one side would leave
// records without hidden items, or items without a record.
void znSystemVariableHandler::Clear() {
  for (auto& [key, items] : hidden_) items.clear();
  hidden_.clear();
  SymSystemVariableHandler::Clear();
}

// The base decides whether the distance is new, and its record count shows the answer: a rise from
// 2 to 3 means it was taken, and only then are hidden items made. The other Added methods work the
// same way, so the count must be read before the base is called.
void znSystemVariableHandler::DistanceAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                                            const SymScalar& distance) {
  const std::size_t before = Items("distance").size();
  SymSystemVariableHandler::DistanceAdded(end1, end2, distance);
  if (!Grew("distance", before)) return;
  auto first = std::make_shared<znPoint>(end1), second = std::make_shared<znPoint>(end2);
  // Items reach their parents through handles that have to be locked, so the "parents" list is
  // what keeps these temporary points alive.
  Keep("parents", first);
  Keep("parents", second);
  Keep("distance", std::make_shared<znSystemVariableDistance>(first, second, distance));
}

// A direction item needs a line as its parent, while the caller gives two points. The line is
// therefore taken from the record the base has just added, which is sure to be the last one only
// after Grew has confirmed it.
void znSystemVariableHandler::DirectionAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                                             const SymScalar& angle) {
  const std::size_t before = Items("angle").size();
  SymSystemVariableHandler::DirectionAdded(end1, end2, angle);
  if (!Grew("angle", before)) return;
  // The segment the base made between the two points, which no engine holds.
  auto line = std::make_shared<znSystemVariableLine>(Items("angle").back().object1);
  Keep("parents", line);
  Keep("angle", std::make_shared<znSystemVariableDirection>(line, angle));
}

// The circle passed in serves as the parent's object directly, so the base's record is needed only
// for the count.
void znSystemVariableHandler::RadiusAdded(const gobject_ptr& circle, const SymScalar& radius) {
  const std::size_t before = Items("radius").size();
  SymSystemVariableHandler::RadiusAdded(circle, radius);
  if (!Grew("radius", before)) return;
  auto parent = std::make_shared<znCircle>(circle);
  Keep("parents", parent);
  Keep("radius", std::make_shared<znSystemVariableCircleRadius>(parent, radius));
}

// One hidden item stands for the whole vector, not one for each coordinate.
void znSystemVariableHandler::CoordinatesAdded(const gobject_ptr& point,
                                               const SymVector& coordinates) {
  const std::size_t before = Items("coordinate").size();
  SymSystemVariableHandler::CoordinatesAdded(point, coordinates);
  if (!Grew("coordinate", before)) return;
  auto parent = std::make_shared<znPoint>(point);
  Keep("parents", parent);
  Keep("coordinate", std::make_shared<znSystemVariableCoordinate>(parent, coordinates));
}

void znSystemVariableHandler::AnimationAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                                             const SymScalar& parameter) {
  const std::size_t before = Items("point_proportional").size();
  SymSystemVariableHandler::AnimationAdded(end1, end2, parameter);
  if (!Grew("point_proportional", before)) return;
  // This refers into the base's list. Keep adds only to the hidden items, so the reference stays
  // valid through the calls below.
  const SystemVariableItem& made = Items("point_proportional").back();
  // The point wraps the object the base made for its record, not one of the two ends passed in.
  auto point = std::make_shared<znPoint>(made.object1);
  Keep("parents", point);
  Keep("point_proportional", std::make_shared<znSystemVariablePointProportional>(
                                 made.relation, point, made.object1, made.object2,
                                 MakeValueObject(SymExpression(parameter))));
}

void znSystemVariableHandler::ShowSystemVariablesOf(const SymScalar& expression) {
  // A missing document or engine, or an expression without a node, leaves everything as it was.
  if (!doc_ || !doc_->engine || !expression.Node()) return;
  // The expression is tracked before the engine is asked, so that the variables it passes to this
  // handler can be matched against it.
  TrackExpression(expression);
  doc_->engine->pass_added_variables(*this);
}

// The return value tells whether anything was drawn, so false also covers the case where no items
// are kept.
bool znSystemVariableHandler::DrawItems(znSystemVariableItemRenderer& renderer) const {
  // With the setting off the hidden items are kept, and drawing resumes when it is turned on
  // again.
  if (!znResultSettings::GetDefaults().system) return false;
  bool drawn = false;
  // "parents" is left out on purpose of drawing: the temporary points and circles only support the
  // items listed here.
  for (const char* key : {"coordinate", "distance", "radius", "point_proportional"})
    for (const auto& item : HiddenItems(key)) {
      renderer.Draw(item, kRenderMode);
      drawn = true;
    }
  for (const auto& item : HiddenItems("angle")) {
    renderer.Draw(item, kRenderMode);
    // The direction's line is the one parent that is drawn, since it is a temporary segment the
    // document itself doesn't show. It is locked first, as the handle may have expired.
    if (const auto direction = AsPtr<znSystemVariableDirection>(item))
      if (const auto segment = direction->GetParent(0).lock()) renderer.Draw(segment, kRenderMode);
    drawn = true;
  }
  return drawn;
}

// Looking up with find adds no empty list for an unknown key. The reference points into the
// handler's own storage, so it must not be used after Clear.
const std::vector<std::shared_ptr<znItem>>& znSystemVariableHandler::HiddenItems(
    const std::string& key) const {
  const auto it = hidden_.find(key);
  return it == hidden_.end() ? znSystemVariableHandlerLocal::None() : it->second;
}
