// The hidden items of system variables: what suppresses them, and the order they are drawn in.
#include "geometry/symbolic/SymSystemVariableHandler.h"

#include <utility>

#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SymAnimation.h"

namespace {

// The numeric positions of two points equal exactly: no tolerance, a nearby point is another.
bool SVSamePlace(const gobject* a, const gobject* b) {
  if (!a || !b) return false;
  const s_point p = a->position(), q = b->position();
  return p.x.value == q.x.value && p.y.value == q.y.value;
}

bool SVIsPoint(const gobject* o) {
  return o && o->kind() == gk_point;
}

const std::vector<SystemVariableItem>& SVNone() {
  static const std::vector<SystemVariableItem> none;
  return none;
}

}  // namespace

SystemVariableDocument::~SystemVariableDocument() = default;
SystemVariableRenderer::~SystemVariableRenderer() = default;

SymSystemVariableHandler::~SymSystemVariableHandler() {
  itemsByKind_.clear();
}

bool SymSystemVariableHandler::Found(
    const std::function<bool(const SystemVariableMeasurement&)>& same) const {
  // Every measurement is visited; the first match decides.
  bool found = false;
  document_->VisitMeasurements([&](const SystemVariableMeasurement& m) {
    if (!found && same(m)) found = true;
  });
  return found;
}

void SymSystemVariableHandler::Add(const std::string& key, SystemVariableItem item) {
  itemsByKind_[key].push_back(std::move(item));
}

const std::vector<SystemVariableItem>& SymSystemVariableHandler::Items(
    const std::string& key) const {
  const auto it = itemsByKind_.find(key);
  return it == itemsByKind_.end() ? SVNone() : it->second;
}

void SymSystemVariableHandler::Clear() {
  for (auto& [key, items] : itemsByKind_) items.clear();
  itemsByKind_.clear();
  TrackExpression(SymScalar(0));
}

void SymSystemVariableHandler::DistanceAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                                             const SymScalar& distance) {
  if (!document_ || !end1 || !end2) return;
  const bool found = Found([&](const SystemVariableMeasurement& m) {
    if (m.what == SystemVariableMeasurement::kind::distance) {
      if (!SVIsPoint(m.parent1.Get()) || !SVIsPoint(m.parent2.Get())) return false;
      return (SVSamePlace(m.parent1.Get(), end1.Get()) &&
              SVSamePlace(m.parent2.Get(), end2.Get())) ||
             (SVSamePlace(m.parent1.Get(), end2.Get()) && SVSamePlace(m.parent2.Get(), end1.Get()));
    }
    if (m.what == SystemVariableMeasurement::kind::radius) {
      const auto* circle = dynamic_cast<const gcircle*>(m.parent1.Get());
      if (!circle) return false;
      const gobject* centre = circle->centre.Get();
      const gobject* on = circle->radius_point.Get();
      return (SVSamePlace(centre, end1.Get()) && SVSamePlace(on, end2.Get())) ||
             (SVSamePlace(centre, end2.Get()) && SVSamePlace(on, end1.Get()));
    }
    return false;
  });
  if (found) return;
  Add("parents", {SystemVariableItem::kind::parent, end1, {}, {}, {}, {}});
  Add("parents", {SystemVariableItem::kind::parent, end2, {}, {}, {}, {}});
  Add("distance", {SystemVariableItem::kind::distance, end1, end2, {}, distance, {}});
}

void SymSystemVariableHandler::DirectionAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                                              const SymScalar& angle) {
  if (!document_ || !SVIsPoint(end1.Get()) || !SVIsPoint(end2.Get())) return;
  // The segment between the two points stands for the direction; no engine holds it.
  const gobject_ptr segment(new gsegment(end1.Get(), end2.Get()));
  const s_vector n = segment->as_line().normal;
  const bool found = Found([&](const SystemVariableMeasurement& m) {
    if (m.what != SystemVariableMeasurement::kind::direction || !m.parent1) return false;
    if (!InFamily(*m.parent1, graph_family::straight)) return false;
    const s_vector other = m.parent1->as_line().normal;
    return other.x.value == n.x.value && other.y.value == n.y.value;
  });
  if (found) return;
  Add("parents", {SystemVariableItem::kind::line, segment, {}, {}, {}, {}});
  Add("angle", {SystemVariableItem::kind::direction, segment, {}, {}, angle, {}});
}

void SymSystemVariableHandler::RadiusAdded(const gobject_ptr& circle, const SymScalar& radius) {
  if (!document_ || !circle) return;
  const bool found = Found([&](const SystemVariableMeasurement& m) {
    return m.what == SystemVariableMeasurement::kind::radius && m.parent1.Get() == circle.Get();
  });
  if (found) return;
  Add("parents", {SystemVariableItem::kind::parent, circle, {}, {}, {}, {}});
  Add("radius", {SystemVariableItem::kind::radius, circle, {}, {}, radius, {}});
}

void SymSystemVariableHandler::CoordinatesAdded(const gobject_ptr& point,
                                                const SymVector& coordinates) {
  if (!document_ || !point) return;
  const bool found = Found([&](const SystemVariableMeasurement& m) {
    return m.what == SystemVariableMeasurement::kind::coordinate && SVIsPoint(m.parent1.Get()) &&
           SVSamePlace(m.parent1.Get(), point.Get());
  });
  if (found) return;
  Add("parents", {SystemVariableItem::kind::parent, point, {}, {}, {}, {}});
  Add("coordinate", {SystemVariableItem::kind::coordinate, point, {}, {}, {}, coordinates});
}

void SymSystemVariableHandler::AnimationAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                                              const SymScalar& parameter) {
  if (!document_ || !end1 || !end2) return;
  const gobject_ptr relation(new SymAnimation(end1.Get(), end2.Get(), parameter));
  gobject_ptr point, curve;
  if (SVIsPoint(end1.Get())) {
    point = end1;
    curve = end2;
  } else if (SVIsPoint(end2.Get())) {
    point = end2;
    curve = end1;
  } else {
    return;
  }
  // No measurement shows a point's parameter on its curve: nothing is looked for.
  Add("parents", {SystemVariableItem::kind::parent, point, {}, {}, {}, {}});
  Add("point_proportional",
      {SystemVariableItem::kind::point_proportional, point, curve, relation, parameter, {}});
}

bool SymSystemVariableHandler::Draw(SystemVariableRenderer& renderer, bool show_system) const {
  if (!show_system) return false;
  bool drawn = false;
  for (const char* key : {"coordinate", "distance", "radius", "point_proportional"})
    for (const SystemVariableItem& item : Items(key)) {
      renderer.Draw(item, kRenderMode);
      drawn = true;
    }
  for (const SystemVariableItem& item : Items("angle")) {
    renderer.Draw(item, kRenderMode);
    // The hidden segment the direction is measured along.
    renderer.Draw({SystemVariableItem::kind::line, item.object1, {}, {}, {}, {}}, kRenderMode);
    drawn = true;
  }
  return drawn;
}
