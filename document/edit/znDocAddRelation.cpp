// The adds of the relations without a value between items (incidence, tangency, perpendicular,
// midpoint, perpendicular bisector), of the vector-coefficient and point-proportional
// constraints, and of the congruence and parallel groups, each one undoable step.
#include "document/edit/znDocAddRelation.h"

#include <wx/intl.h>

#include <vector>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znDocAddPoint.h"
#include "document/edit/znDocAddScope.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSuspendResults.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znIncidence.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znMidpointConstraint.h"
#include "document/items/znPerpendicularBisectorConstraint.h"
#include "document/items/znPerpendicularConstraint.h"
#include "document/items/znPoint.h"
#include "document/items/znPointProportional.h"
#include "document/items/znTangency.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

// The items locked with their objects, and the engine, when every item has an object and the
// document can hold a new item; null otherwise.
SymFigureEngine* Related(znEditAddContext& context,
                         std::initializer_list<const znItemHandle*> handles,
                         std::vector<std::shared_ptr<znItem>>& items,
                         std::vector<gobject_ptr>& objects) {
  // Both vectors grow in the order of the handles, so callers can rely on objects[0] belonging to
  // the first argument. On a null return they may be partly filled and must not be used. The
  // locked items also keep the operands alive while the caller works with raw object pointers.
  for (const znItemHandle* handle : handles) {
    auto item = handle->lock();
    if (!item) return nullptr;
    gobject_ptr object = item->GetGeometry();
    if (!object) return nullptr;
    items.push_back(std::move(item));
    objects.push_back(std::move(object));
  }
  // The item set is asked for first, so a document that cannot take the new item stops the add
  // before any relation is built in the engine.
  return context.HasItemSet() ? context.FigureEngine() : nullptr;
}

// The equal item shown again, or else the relation the maker builds (null when the engine
// refuses it), added inside its own add scope.
template <class Make>
std::shared_ptr<znItem> Relate(znEditAddContext& context, const znItemHandle& equal,
                               const wxString& name, Make make) {
  // The caller has already run the lookup for equal as an argument. A hit returns before the scope
  // exists, so showing the found item opens no undo step and takes no solve lock.
  if (auto found = znDocAddParts::ShowFound(context, equal)) return found;
  znDocAddScope scope(&context, name);
  // The maker runs inside the scope, so what it creates, including a contact point for a tangency,
  // belongs to the same step and is not solved until the scope's lock ends.
  const std::shared_ptr<znItem> result = make();
  if (result) {
    // Place comes before Added, so the item is in the document when the scope records it for its
    // report. For a null result neither runs and the undo scope keeps its discard setting.
    znDocAddParts::Place(context, result, {});
    scope.Added(result);
  }
  return result;
}

// Takes a reference, so the object must exist; Related has refused null objects before AddTangency
// asks.
bool IsCurveKind(const gobject& object) {
  return InFamily(object, graph_family::curve);
}

}  // namespace

std::shared_ptr<znItem> znDocAddRelation::AddIncidence(const znItemHandle& a,
                                                       const znItemHandle& b) {
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<gobject_ptr> objects;
  SymFigureEngine* const engine = Related(context_, {&a, &b}, items, objects);
  if (!engine) return nullptr;
  // Lookup and engine call get the operands in the same order, a before b. No selection type is
  // tested here: whether the two fit is left to the engine, and its null becomes the null result.
  return Relate(
      context_, context_.FindEquivalentRelation(znEditRelation::incidence, objects[0], objects[1]),
      wxGetTranslation("Add Incidence"), [&]() -> std::shared_ptr<znItem> {
        const gobject_ptr relation = engine->add_incidence(objects[0].Get(), objects[1].Get());
        return relation ? std::make_shared<znIncidence>(relation) : nullptr;
      });
}

std::shared_ptr<znItem> znDocAddRelation::AddMidpointConstraint(const znItemHandle& a,
                                                                const znItemHandle& b,
                                                                const znItemHandle& midpoint) {
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<gobject_ptr> objects;
  SymFigureEngine* const engine = Related(context_, {&a, &b, &midpoint}, items, objects);
  if (!engine) return nullptr;
  // The midpoint is the last operand in the lookup as well as in the engine call; the first two
  // are the ends. Changing the order in just one of them would make the search miss the relation
  // that this add creates.
  return Relate(
      context_,
      context_.FindEquivalentRelation(znEditRelation::midpoint, objects[0], objects[1], objects[2]),
      wxGetTranslation("Add Midpoint Constraint"), [&]() -> std::shared_ptr<znItem> {
        const gobject_ptr relation =
            engine->add_midpoint(objects[0].Get(), objects[1].Get(), objects[2].Get());
        return relation ? std::make_shared<znMidpointConstraint>(relation) : nullptr;
      });
}

std::shared_ptr<znItem> znDocAddRelation::AddPerpendicularBisectorConstraint(
    const znItemHandle& a, const znItemHandle& b, const znItemHandle& line) {
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<gobject_ptr> objects;
  SymFigureEngine* const engine = Related(context_, {&a, &b, &line}, items, objects);
  if (!engine) return nullptr;
  // Here the line is the third operand, after the two points, in both the lookup and the engine
  // call.
  return Relate(
      context_,
      context_.FindEquivalentRelation(znEditRelation::perpendicular_bisector, objects[0],
                                      objects[1], objects[2]),
      wxGetTranslation("Add Perpendicular Bisector Constraint"), [&]() -> std::shared_ptr<znItem> {
        const gobject_ptr relation = engine->add_perpendicular_bisector(
            objects[0].Get(), objects[1].Get(), objects[2].Get());
        return relation ? std::make_shared<znPerpendicularBisectorConstraint>(relation) : nullptr;
      });
}

std::shared_ptr<znItem> znDocAddRelation::AddPerpendicularConstraint(const znItemHandle& a,
                                                                     const znItemHandle& b) {
  znSelectionType type;
  ClassifyItems(type, a, b);
  // The pair is classified from the handles before anything is locked, so an unsuitable pair is
  // turned away without a lookup or an undo step.
  if (!HasAnyCode(type, {12})) return nullptr;
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<gobject_ptr> objects;
  SymFigureEngine* const engine = Related(context_, {&a, &b}, items, objects);
  if (!engine) return nullptr;
  return Relate(
      context_, context_.FindEquivalentPerpendicular(objects[0], objects[1]),
      wxGetTranslation("Add Perpendicular Constraint"), [&]() -> std::shared_ptr<znItem> {
        const gobject_ptr relation = engine->add_perpendicular(objects[0].Get(), objects[1].Get());
        // This item is given the two handles along with the relation, so the order of a and b is
        // kept on the item too.
        return relation ? std::make_shared<znPerpendicularConstraint>(relation, a, b) : nullptr;
      });
}

std::shared_ptr<znItem> znDocAddRelation::AddTangency(const znItemHandle& a, const znItemHandle& b,
                                                      const znItemHandle& tangencyPoint) {
  // Declared first and so destroyed last: results stay suspended through the lookup, the adding of
  // a contact point and the end of the scope inside Relate, where the lock is released.
  znEditSuspendResults suspended(context_);
  znSelectionType type;
  ClassifyItems(type, a, b);
  if (!HasAnyCode(type, {24, 14})) return nullptr;
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<gobject_ptr> objects;
  SymFigureEngine* const engine = Related(context_, {&a, &b}, items, objects);
  if (!engine) return nullptr;
  return Relate(
      context_, context_.FindEquivalentRelation(znEditRelation::tangency, objects[0], objects[1]),
      wxGetTranslation("Add Tangency"), [&]() -> std::shared_ptr<znItem> {
        // The first operand wins when both are curves. With a line as a and a curve as b the index
        // is 1, so the contact point belongs to items[1] and objects[0] is passed as the other
        // operand; with two curves it is 0 and objects[1] is the other one. Without a curve it is
        // -1 and no contact is needed.
        const int curveIndex = IsCurveKind(*objects[0]) ? 0 : IsCurveKind(*objects[1]) ? 1 : -1;
        gobject_ptr relation;
        znItemHandle point = tangencyPoint;
        if (curveIndex >= 0) {
          const std::shared_ptr<znItem>& curve = items[static_cast<std::size_t>(curveIndex)];
          // True for a handle that was never set as well as for one whose item is gone, so both
          // get a new point. This sits in the maker, after the search, so finding an equal
          // tangency creates no stray point.
          if (point.expired()) {
            // Start value for the query, so the coordinates are defined before the curve is asked
            // for its position.
            s_vector at(0, 0);
            curve->GetNumericPosition(at);
            point = znDocAddPoint(context_).Add(at, 1, ZQReal(0));
          }
          const auto contact = point.lock();
          // If no point could be made or it has no object, relation stays null and the add ends
          // without an item.
          const gobject_ptr contactObject = contact ? contact->GetGeometry() : gobject_ptr();
          if (contactObject)
            relation = engine->add_curve_tangent(
                objects[static_cast<std::size_t>(curveIndex)].Get(), contactObject.Get(),
                objects[curveIndex == 0 ? 1 : 0].Get());
        } else if (Is<gcentral_conic>(objects[0])) {
          // The conic is moved to the second place, where the engine call takes it: a conic as a
          // and a line as b are passed as line, conic. The branch below needs no swap, since its
          // first operand is not a conic.
          relation = engine->add_tangency(objects[1].Get(), objects[0].Get());
        } else {
          relation = engine->add_tangency(objects[0].Get(), objects[1].Get());
        }
        // The item gets the local point, not tangencyPoint, so that it refers to the contact made
        // above when the caller gave none.
        return relation ? std::make_shared<znTangency>(relation, point) : nullptr;
      });
}

std::shared_ptr<znItem> znDocAddRelation::AddCoefficientConstraint(const znItemHandle& vector,
                                                                   const znValuePtr& value) {
  // A value that is neither a vector nor a point is refused: read as (0, 0) it would move the
  // figure somewhere the user never typed.
  const SymExpression expression = GetValueExpression(value, 0);
  // The kind is tested before Object() is used, so Components is asked only of a vector or a
  // point. It fills x and y, which the maker below reads by reference.
  const SymExpressionKind kind = expression.Kind();
  SymScalar x, y;
  if ((kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) ||
      !expression.Object()->Components(x, y))
    return nullptr;
  znSelectionType type;
  ClassifyItems(type, vector);
  if (!HasAnyCode(type, {11, 3})) return nullptr;
  // The selection type alone is not relied on: the item must also be a znVector, because its
  // object is read as a segment with two ends next.
  const auto item = AsPtr<znVector>(vector.lock());
  if (!item) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  // The cast gives null for a missing object as well as for one of another class, so the single
  // test below covers both. The constraint is laid on the two end points, so both must be there;
  // ends stays valid because object holds the segment until the function returns.
  const auto* ends = dynamic_cast<const gsegment*>(object.Get());
  if (!ends || !ends->end1 || !ends->end2 || !context_.HasItemSet()) return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;
  // The search goes by the segment object, whereas the engine call goes by its end points. The
  // value plays no part in the search, so a coefficient constraint already on this vector is shown
  // and keeps its own value.
  return Relate(context_,
                context_.FindEquivalentQuantity(znEditQuantity::coefficient,
                                                znQuantityRole::constraint, object),
                wxGetTranslation("Add Coefficient Constraint"), [&]() -> std::shared_ptr<znItem> {
                  const gobject_ptr relation =
                      engine->add_vector_coefficient(ends->end1.Get(), ends->end2.Get(), x, y);
                  return relation ? std::make_shared<znVectorCoefficientConstraint>(relation,
                                                                                    vector, value)
                                  : nullptr;
                });
}

std::shared_ptr<znItem> znDocAddRelation::AddPointProportionality(const znItemHandle& path,
                                                                  const znItemHandle& point,
                                                                  const znValuePtr& value) {
  // A ratio that is not a scalar is refused rather than read as 0.
  SymScalar ratio;
  if (!znDocAddParts::ScalarValue(value, ratio)) return nullptr;
  znSelectionType type;
  ClassifyItems(type, path, point);
  if (!HasAnyCode(type, {20, 19})) return nullptr;
  // The type test looks at the pair; this one makes sure that the point is the second argument,
  // since objects[1] is used as the point from here on.
  if (!Is<znPoint>(point.lock())) return nullptr;
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<gobject_ptr> objects;
  SymFigureEngine* const engine = Related(context_, {&path, &point}, items, objects);
  if (!engine) return nullptr;
  // The parameters come as path, point, but the lookup and the engine take the point first, hence
  // objects[1] before objects[0] in both. The new item stores its objects in that order too.
  return Relate(
      context_,
      context_.FindEquivalentRelation(znEditRelation::point_proportional, objects[1], objects[0]),
      wxGetTranslation("Add Point Proportionality"), [&]() -> std::shared_ptr<znItem> {
        const gobject_ptr relation =
            engine->add_point_proportional(objects[1].Get(), objects[0].Get(), ratio);
        return relation ? std::make_shared<znPointProportional>(relation, point, objects[1],
                                                                objects[0], value)
                        : nullptr;
      });
}

std::shared_ptr<znItem> znDocAddRelation::JoinGroups(znEditGroup group, const znItemHandle& a,
                                                     const znItemHandle& b, const znItemHandle& c,
                                                     bool renumber) {
  // Opened before the first join, so both joins share one undo step and one solve lock. Groups do
  // not go through Relate, so nothing is searched for here beyond what JoinGroup does itself.
  znDocAddScope scope(&context_, group == znEditGroup::congruence
                                     ? wxGetTranslation("Add Congruence Constraint")
                                     : wxGetTranslation("Add Parallel Constraint"));
  std::shared_ptr<znItem> result = context_.JoinGroup(group, a, b, renumber);
  // Chained through b: a with b, then b with c. An empty or gone c leaves just the first join.
  if (!c.expired()) {
    const std::shared_ptr<znItem> second = context_.JoinGroup(group, b, c, renumber);
    // One successful join is enough. If a and b join but c is refused, the item of the first join
    // is returned and the step is kept; if only the second works, its item is returned.
    if (!result) result = second;
  }
  if (result) {
    context_.MarkModified();
    scope.Added(result);
  }
  return result;
}

std::shared_ptr<znItem> znDocAddRelation::AddCongruenceConstraint(const znItemHandle& a,
                                                                  const znItemHandle& b,
                                                                  const znItemHandle& c,
                                                                  bool renumber) {
  // Only the group differs from the parallel add; JoinGroups also picks the name of the undo step
  // from it.
  return JoinGroups(znEditGroup::congruence, a, b, c, renumber);
}

std::shared_ptr<znItem> znDocAddRelation::AddParallelConstraint(const znItemHandle& a,
                                                                const znItemHandle& b,
                                                                const znItemHandle& c,
                                                                bool renumber) {
  return JoinGroups(znEditGroup::parallel, a, b, c, renumber);
}
