// The adds of the relations without a value between items (incidence, tangency, perpendicular,
// midpoint, perpendicular bisector), of the vector-coefficient and point-proportional
// constraints, and of the congruence and parallel groups, each one undoable step.
#include <wx/intl.h>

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
#include "document/znCongruenceConstraintManager.h"
#include "document/znDoc.h"
#include "document/znDocAddScope.h"
#include "document/znDocFindEquivalentIncidenceVisitor.h"
#include "document/znDocFindEquivalentRelationVisitor.h"
#include "document/znDocFindEquivalentVectorVisitor.h"
#include "document/znParallelConstraintManager.h"
#include "document/znSelectionTypeTests.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"

namespace znDocAddRelationLocal {

// The items locked with their objects; false when any is gone or has none.
bool Objects(std::initializer_list<const znItemHandle*> handles,
             std::vector<std::shared_ptr<znItem>>& items, std::vector<gobject_ptr>& objects) {
  // Both lists follow the order of the handles, so objects[0] always belongs to the first handle
  // passed. A failure part way through leaves the earlier entries in the lists; the callers in
  // this namespace's users return null at once and drop them.
  for (const znItemHandle* handle : handles) {
    auto item = handle->lock();
    if (!item) return false;
    gobject_ptr object = item->GetGeometry();
    if (!object) return false;
    // The geometry has to be read before this move empties the local pointer. The shared pointer
    // kept in the list holds the item alive until the add returns, even if its last other owner
    // lets go.
    items.push_back(std::move(item));
    objects.push_back(std::move(object));
  }
  return true;
}

// The equal item, shown again when hidden; empty when the search found none.
template <class Search>
std::shared_ptr<znItem> Reuse(znDoc& document, Search& search) {
  // The visitor is built by the caller with the objects to match and is read only after the walk
  // over the document. Its result is a weak handle, so it is locked once here and that one pointer
  // is tested, shown and returned.
  document.Accept(search, false);
  const std::shared_ptr<znItem> found = search.GetFound().lock();
  if (found) document.SetItemHidden(found, false);
  return found;
}

// Takes a reference, so the caller must already know the object exists; Objects guarantees that
// for the entries it lists.
bool IsCurveKind(const gobject& object) {
  return InFamily(object, graph_family::curve);
}

// Sets the flag for the add's life and puts the caller's value back on every path.
class SuspendResults {
 public:
  // The initialisers run before the body, so saved_ takes the caller's value and not the true set
  // here. If the flag was already true, as in a nested suspension, the destructor leaves it true.
  explicit SuspendResults(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
  ~SuspendResults() { flag_ = saved_; }
  SuspendResults(const SuspendResults&) = delete;
  SuspendResults& operator=(const SuspendResults&) = delete;

 private:
  // A reference to the caller's flag, which must outlive this guard.
  bool& flag_;
  bool saved_;
};

}  // namespace znDocAddRelationLocal

// Returns the existing incidence of the two objects, a new one, or null when an item is gone, has
// no geometry, or the engine makes no relation.
std::shared_ptr<znItem> znDoc::AddIncidence(const znItemHandle& a, const znItemHandle& b) {
  using namespace znDocAddRelationLocal;
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<gobject_ptr> objects;
  if (!Objects({&a, &b}, items, objects) || !itemSet || !GetEngine()) return nullptr;
  if (const auto found =
          FindEquivalentIncidenceVisitor::Find(*this, objects[0], objects[1]).lock()) {
    SetItemHidden(found, false);
    return found;
  }
  std::shared_ptr<znItem> result;
  // Opened after the search, so a request met by an existing incidence starts no add step. The
  // scope's destructor releases the update lock, which is when the figure is solved.
  znDocAddScope scope(this, wxGetTranslation("Add Incidence"));
  // When the engine returns nothing, Added is not called: the undo step's discard mark is not
  // cleared, the results are not marked dirty, and the caller gets null.
  if (const gobject_ptr relation = engine->add_incidence(objects[0].Get(), objects[1].Get())) {
    result = AddItem(std::make_shared<znIncidence>(relation));
    scope.Added(result);
  }
  return result;
}

// The roles go by position: objects[0] and objects[1] are the ends and objects[2] is the midpoint,
// both in the search and in the engine call. Reordering the handle list would change which point
// is held in the middle.
std::shared_ptr<znItem> znDoc::AddMidpointConstraint(const znItemHandle& a, const znItemHandle& b,
                                                     const znItemHandle& midpoint) {
  using namespace znDocAddRelationLocal;
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<gobject_ptr> objects;
  if (!Objects({&a, &b, &midpoint}, items, objects) || !itemSet || !GetEngine()) return nullptr;
  FindEquivalentMidpointConstraintVisitor search(this, objects[0], objects[1], objects[2]);
  if (auto found = Reuse(*this, search)) return found;
  std::shared_ptr<znItem> result;
  znDocAddScope scope(this, wxGetTranslation("Add Midpoint Constraint"));
  if (const gobject_ptr relation =
          engine->add_midpoint(objects[0].Get(), objects[1].Get(), objects[2].Get())) {
    result = AddItem(std::make_shared<znMidpointConstraint>(relation));
    scope.Added(result);
  }
  return result;
}

// Works like the midpoint add, with the line as the third object. The two points come first in
// both the search and the engine call.
std::shared_ptr<znItem> znDoc::AddPerpendicularBisectorConstraint(const znItemHandle& a,
                                                                  const znItemHandle& b,
                                                                  const znItemHandle& line) {
  using namespace znDocAddRelationLocal;
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<gobject_ptr> objects;
  if (!Objects({&a, &b, &line}, items, objects) || !itemSet || !GetEngine()) return nullptr;
  FindEquivalentPerpendicularBisectorConstraintVisitor search(this, objects[0], objects[1],
                                                              objects[2]);
  if (auto found = Reuse(*this, search)) return found;
  std::shared_ptr<znItem> result;
  znDocAddScope scope(this, wxGetTranslation("Add Perpendicular Bisector Constraint"));
  if (const gobject_ptr relation = engine->add_perpendicular_bisector(
          objects[0].Get(), objects[1].Get(), objects[2].Get())) {
    result = AddItem(std::make_shared<znPerpendicularBisectorConstraint>(relation));
    scope.Added(result);
  }
  return result;
}

std::shared_ptr<znItem> znDoc::AddPerpendicularConstraint(const znItemHandle& a,
                                                          const znItemHandle& b) {
  using namespace znDocAddRelationLocal;
  znSelectionType type;
  // The pair is classified and tested before any geometry is locked, so an unsuitable pair is
  // refused without a search or an undo step.
  ClassifyItems(type, a, b);
  if (!HasAnyCode(type, {12})) return nullptr;
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<gobject_ptr> objects;
  if (!Objects({&a, &b}, items, objects) || !itemSet || !GetEngine()) return nullptr;
  FindEquivalentPerpendicularVisitor search(this, objects[0], objects[1]);
  if (auto found = Reuse(*this, search)) return found;
  std::shared_ptr<znItem> result;
  znDocAddScope scope(this, wxGetTranslation("Add Perpendicular Constraint"));
  if (const gobject_ptr relation = engine->add_perpendicular(objects[0].Get(), objects[1].Get())) {
    // The item also receives the two original handles, unlike the incidence and midpoint items,
    // which are built from the relation alone.
    result = AddItem(std::make_shared<znPerpendicularConstraint>(relation, a, b));
    scope.Added(result);
  }
  return result;
}

// The engine call depends on the kinds: a curve needs a contact point and its own call, while
// other pairs use the general tangency. A contact point given for a pair without a curve is not
// passed to the engine but still goes to the new item.
std::shared_ptr<znItem> znDoc::AddTangency(const znItemHandle& a, const znItemHandle& b,
                                           const znItemHandle& tangencyPoint) {
  using namespace znDocAddRelationLocal;
  // Declared before the scope and so destroyed after it: the flag is still set while the scope
  // releases its update lock and the figure is solved. Moved below the scope, it would put the
  // caller's value back before that solve.
  SuspendResults suspended(resultsSuspended);
  znSelectionType type;
  ClassifyItems(type, a, b);
  if (!HasAnyCode(type, {24, 14})) return nullptr;
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<gobject_ptr> objects;
  if (!Objects({&a, &b}, items, objects) || !itemSet || !GetEngine()) return nullptr;
  // The search gets the two objects but not the contact point, so an existing tangency of the pair
  // is returned whichever point was passed.
  FindEquivalentTangencyVisitor search(this, objects[0], objects[1]);
  if (auto found = Reuse(*this, search)) return found;

  std::shared_ptr<znItem> result;
  znDocAddScope scope(this, wxGetTranslation("Add Tangency"));
  // The first object is tested first. If only objects[1] is a curve, the index is 1 and objects[0]
  // becomes the tangent partner; if both are curves, the index is 0 and objects[1] is the partner.
  // With -1 the pair has no curve.
  const int curveIndex = IsCurveKind(*objects[0]) ? 0 : IsCurveKind(*objects[1]) ? 1 : -1;
  gobject_ptr relation;
  znItemHandle point = tangencyPoint;
  if (curveIndex >= 0) {
    const std::shared_ptr<znItem>& curve = items[static_cast<std::size_t>(curveIndex)];
    // An empty handle and one whose item is gone are treated alike: a point is placed for the
    // contact. This happens after the scope opens, so the point belongs to the tangency's step.
    if (point.expired()) {
      s_vector at(0, 0);
      curve->GetNumericPosition(at);
      point = AddPoint(at, 1, ZQReal(0));
    }
    const auto contact = point.lock();
    const gobject_ptr contactObject = contact ? contact->GetGeometry() : gobject_ptr();
    // A contact without geometry leaves the relation null, and the add then returns null below.
    if (contactObject)
      relation =
          engine->add_curve_tangent(objects[static_cast<std::size_t>(curveIndex)].Get(),
                                    contactObject.Get(), objects[curveIndex == 0 ? 1 : 0].Get());
  } else if (Is<gcentral_conic>(objects[0])) {
    // The arguments are swapped so that the central conic goes second. No such test is needed for
    // objects[1], which is second already in the other branch.
    relation = engine->add_tangency(objects[1].Get(), objects[0].Get());
  } else {
    relation = engine->add_tangency(objects[0].Get(), objects[1].Get());
  }
  if (relation) {
    result = AddItem(std::make_shared<znTangency>(relation, point));
    scope.Added(result);
  }
  return result;
}

std::shared_ptr<znItem> znDoc::AddCoefficientConstraint(const znItemHandle& vector,
                                                        const znValuePtr& value) {
  using namespace znDocAddRelationLocal;
  // A value that is neither a vector nor a point is refused: read as (0, 0) it would move the
  // figure somewhere the user never typed.
  const SymExpression expression = GetValueExpression(value, 0);
  const SymExpressionKind kind = expression.Kind();
  SymScalar x, y;
  // The kind is tested first, so Components is reached only for a vector or a point. It fills x
  // and y, which are the coefficients handed to the engine below.
  if ((kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) ||
      !expression.Object()->Components(x, y))
    return nullptr;
  znSelectionType type;
  ClassifyItems(type, vector);
  if (!HasAnyCode(type, {11, 3})) return nullptr;
  const auto item = AsPtr<znVector>(vector.lock());
  if (!item) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  // The pointer is borrowed from object, which must stay in scope while ends is used. The cast
  // gives null for a missing object as well as for one of another class, so one test covers both.
  const auto* ends = dynamic_cast<const gsegment*>(object.Get());
  if (!ends || !ends->end1 || !ends->end2 || !itemSet || !GetEngine()) return nullptr;
  // The search is given the vector but not the value, so a match does not depend on x and y.
  FindEquivalentVectorConstraintVisitor search(this, object);
  if (auto found = Reuse(*this, search)) return found;
  std::shared_ptr<znItem> result;
  znDocAddScope scope(this, wxGetTranslation("Add Coefficient Constraint"));
  // The engine ties the two end points, not the segment object, while the item keeps the vector's
  // handle and the value as it was entered.
  if (const gobject_ptr relation =
          engine->add_vector_coefficient(ends->end1.Get(), ends->end2.Get(), x, y)) {
    result = AddItem(std::make_shared<znVectorCoefficientConstraint>(relation, vector, value));
    scope.Added(result);
  }
  return result;
}

std::shared_ptr<znItem> znDoc::AddPointProportionality(const znItemHandle& path,
                                                       const znItemHandle& point,
                                                       const znValuePtr& value) {
  using namespace znDocAddRelationLocal;
  // A ratio that is not a scalar is refused rather than read as 0.
  const SymExpression expression = GetValueExpression(value, 0);
  if (!expression.HoldsScalar()) return nullptr;
  // The cast is unchecked and relies on the HoldsScalar test just above; keep the two together.
  const SymScalar ratio = static_cast<const SymExpressionScalar*>(expression.Object())->Scalar();
  znSelectionType type;
  ClassifyItems(type, path, point);
  if (!HasAnyCode(type, {20, 19})) return nullptr;
  // The code test looks at the pair as a whole. This one makes sure that the second handle is the
  // point, because the two roles are not interchangeable below.
  if (!Is<znPoint>(point.lock())) return nullptr;
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<gobject_ptr> objects;
  if (!Objects({&path, &point}, items, objects) || !itemSet || !GetEngine()) return nullptr;
  // The handles were listed as path, then point, so objects[1] is the point and objects[0] the
  // path. The search, the engine call and the new item all take the point first.
  FindEquivalentPointProportionalVisitor search(this, objects[1], objects[0]);
  if (auto found = Reuse(*this, search)) return found;
  std::shared_ptr<znItem> result;
  znDocAddScope scope(this, wxGetTranslation("Add Point Proportionality"));
  if (const gobject_ptr relation =
          engine->add_point_proportional(objects[1].Get(), objects[0].Get(), ratio)) {
    result = AddItem(
        std::make_shared<znPointProportional>(relation, point, objects[1], objects[0], value));
    scope.Added(result);
  }
  return result;
}

// The two-item form passes an empty third handle, which makes the extended form skip its second
// pair.
std::shared_ptr<znItem> znDoc::AddCongruenceConstraint(const znItemHandle& a, const znItemHandle& b,
                                                       bool renumber) {
  return AddCongruenceConstraintEx(a, b, znItemHandle(), renumber);
}

std::shared_ptr<znItem> znDoc::AddCongruenceConstraintEx(const znItemHandle& a,
                                                         const znItemHandle& b,
                                                         const znItemHandle& c, bool renumber) {
  // Here the scope opens before it is known whether anything will be added. Without a manager, or
  // when it returns nothing, Added is not called and the result is null.
  znDocAddScope scope(this, wxGetTranslation("Add Congruence Constraint"));
  std::shared_ptr<znItem> result;
  if (congruenceManager) {
    result = congruenceManager->AddCongruence(*this, a, b, renumber);
    // Three items are joined as a chain: a with b, then b with c, which relates a to c as well.
    // The second pair is tried even if the first gave nothing.
    if (!c.expired()) {
      const std::shared_ptr<znItem> second =
          congruenceManager->AddCongruence(*this, b, c, renumber);
      // The first pair's item takes precedence; the second is returned and reported only when the
      // first is null.
      if (!result) result = second;
    }
  }
  if (result) {
    Modify(true);
    scope.Added(result);
  }
  return result;
}

std::shared_ptr<znItem> znDoc::AddParallelConstraint(const znItemHandle& a, const znItemHandle& b,
                                                     bool renumber) {
  return AddParallelConstraintEx(a, b, znItemHandle(), renumber);
}

// Follows the same chain as the congruence add, through the parallel manager: a with b, then b
// with c when c is alive, with the first item obtained as the result.
std::shared_ptr<znItem> znDoc::AddParallelConstraintEx(const znItemHandle& a, const znItemHandle& b,
                                                       const znItemHandle& c, bool renumber) {
  znDocAddScope scope(this, wxGetTranslation("Add Parallel Constraint"));
  std::shared_ptr<znItem> result;
  if (parallelManager) {
    result = parallelManager->AddParallel(*this, a, b, renumber);
    if (!c.expired()) {
      const std::shared_ptr<znItem> second = parallelManager->AddParallel(*this, b, c, renumber);
      if (!result) result = second;
    }
  }
  // One item from either pair is enough to mark the document modified and to keep the step.
  if (result) {
    Modify(true);
    scope.Added(result);
  }
  return result;
}
