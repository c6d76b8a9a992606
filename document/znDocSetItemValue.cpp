// A value typed for an item: the dispatch to its class's operation, the operations that give a
// valued relation or a count its new value in place, each one undoable step, and the entry points
// that find the item of the class for them.
#include <functional>
#include <set>

#include <wx/intl.h>

#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCurveApproximation.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znNgon.h"
#include "document/items/znParentSerial.h"
#include "document/items/znPoint.h"
#include "document/items/znPointProportional.h"
#include "document/items/znPolyLineCollection.h"
#include "document/items/znTransform.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/model/znDocUndo.h"
#include "document/znCreatedItemCollector.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "document/znDocSetItemValueVisitor.h"
#include "document/znDocSetValueOperations.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGCentralTransform.h"
#include "geometry/symbolic/SymVector.h"

namespace znDocSetItemValueFile {

bool IsVectorOrPoint(const SymExpression& value) {
  return value.Kind() == SymExpressionKind::Vector || value.Kind() == SymExpressionKind::Point;
}

// Whether the pair's texts equal the old value's: x first, y only when the x texts agree.
bool SamePair(const SymExpression& old, const SymScalar& x, const SymScalar& y) {
  SymScalar oldX, oldY;
  if (old.IsEmpty() || !old.Object()->Components(oldX, oldY)) return false;
  if (x.AsString(15) != oldX.AsString(15)) return false;
  return y.AsString(15) == oldY.AsString(15);
}

}  // namespace znDocSetItemValueFile

bool znDoc::SetItemValue(const znItemHandle& item, const znValuePtr& value, std::int32_t part,
                         bool updateViews) {
  if (!HasValue(value)) return false;
  const std::shared_ptr<znItem> locked = item.lock();
  if (!locked) return false;
  // The visit is the road's one test of the item's class.
  znDocSetItemValueVisitor visitor(this, value, updateViews, part);
  locked->Accept(visitor, item);
  // A value the operation refused is no success: the caller keeps the editor open.
  return visitor.handled && visitor.accepted;
}

namespace znDocSetItemValueFile {

// The shared protocol of the values set in place: apply answers -1 refused, 0 unchanged, 1
// changed.
bool RelationStep(znDoc& document, znItem& item, const wxString& stepName,
                  std::initializer_list<std::int32_t> kinds, bool updateViews,
                  const std::function<int(gobject* relation)>& apply) {
  znDocUndo undo(&document, stepName);
  int outcome = -1;
  const bool held = document.itemSet && document.itemSet->FindShared(&item);
  const gobject_ptr relation = held ? item.GetGeometry() : gobject_ptr();
  bool kindAccepted = false;
  if (relation)
    for (const std::int32_t kind : kinds) kindAccepted = kindAccepted || relation->kind() == kind;
  if (kindAccepted && document.GetEngine()) {
    znDocResolveConstraints lock(&document);
    outcome = apply(relation.Get());
    if (outcome > 0) {
      // The item caches its value from the relation.
      znParentSerial::Bump();
      item.ReplaceGeometry(relation);
      document.MarkResultsDirty();
    }
  }
  if (updateViews) document.UpdateAllViews();
  if (outcome > 0) {
    document.Modify(true);
    undo.discard = 0;
  }
  return outcome >= 0;
}

// -1 refused (not a scalar), 0 the same text, 1 changed.
int SetScalarRelation(SymFigureEngine& engine, gobject* relation, const SymExpression& value,
                      const wxString& current, const std::function<void(const SymScalar&)>& after) {
  if (!value.HoldsScalar()) return -1;
  const SymScalar scalar = value.Object()->AsScalar();
  if (wxString(scalar.AsString(15).c_str()) == current) return 0;
  engine.set_relation_value(relation, scalar);
  if (after) after(scalar);
  return 1;
}

// A pair relation's new pair: -1 refused (no pair), 0 the same texts, 1 changed.
int SetPairRelation(SymFigureEngine& engine, gobject* relation, const SymExpression& value,
                    const std::function<SymExpression()>& old) {
  if (!IsVectorOrPoint(value)) return -1;
  SymScalar x, y;
  if (!value.Object()->Components(x, y)) return -1;
  if (SamePair(old(), x, y)) return 0;
  engine.set_vector_value(relation, SymVector(x, y, false));
  return 1;
}

}  // namespace znDocSetItemValueFile

bool znDocSetValue::SetValue(znDoc& document, znDistanceConstraint& item,
                             const SymExpression& value, bool updateViews) {
  using namespace znDocSetItemValueFile;
  const wxString current = item.GetValueText();
  return RelationStep(document, item, wxGetTranslation("Set Distance Constraint Value"),
                      {gk_distance}, updateViews, [&](gobject* relation) {
                        return SetScalarRelation(*document.engine, relation, value, current, {});
                      });
}

bool znDocSetValue::SetValue(znDoc& document, znCircleRadiusConstraint& item,
                             const SymExpression& value, bool updateViews) {
  using namespace znDocSetItemValueFile;
  const wxString current = item.GetValueText();
  return RelationStep(document, item, wxGetTranslation("Set Circle Radius Constraint Value"),
                      {gk_radius}, updateViews, [&](gobject* relation) {
                        return SetScalarRelation(*document.engine, relation, value, current, {});
                      });
}

bool znDocSetValue::SetValue(znDoc& document, znDirectionConstraint& item,
                             const SymExpression& value, bool updateViews) {
  using namespace znDocSetItemValueFile;
  const wxString current = item.GetValueText();
  const bool angle = item.IsAngleMode();
  return RelationStep(document, item, wxGetTranslation("Set Direction Constraint Value"),
                      {gk_direction}, updateViews, [&](gobject* relation) {
                        return SetScalarRelation(*document.engine, relation, value, current,
                                                 [&](const SymScalar& scalar) {
                                                   if (angle)
                                                     document.SetAngleVariableRange(scalar);
                                                 });
                      });
}

bool znDocSetValue::SetValue(znDoc& document, znCoordinateConstraint& item,
                             const SymExpression& value, bool updateViews) {
  using namespace znDocSetItemValueFile;
  return RelationStep(document, item, wxGetTranslation("Set Coordinate Constraint Value"),
                      {gk_coordinates}, updateViews, [&](gobject* relation) {
                        return SetPairRelation(*document.engine, relation, value, [&] {
                          return GetValueExpression(item.GetValueObject(), 0);
                        });
                      });
}

bool znDocSetValue::SetValue(znDoc& document, znPointProportional& item, const SymExpression& value,
                             bool updateViews) {
  using namespace znDocSetItemValueFile;
  const wxString current = item.GetValueText();
  return RelationStep(document, item, wxGetTranslation("Set Point Proportional Value"),
                      {gk_animation, gk_proportional_point}, updateViews, [&](gobject* relation) {
                        return SetScalarRelation(*document.engine, relation, value, current, {});
                      });
}

bool znDocSetValue::SetValue(znDoc& document, znVectorCoefficientConstraint& item,
                             const SymExpression& value, bool updateViews) {
  using namespace znDocSetItemValueFile;
  return RelationStep(document, item, wxGetTranslation("Set Coefficient Value"),
                      {gk_vector_difference}, updateViews, [&](gobject* relation) {
                        return SetPairRelation(*document.engine, relation, value,
                                               [&] { return item.GetValueExpression(0); });
                      });
}

bool znDocSetValue::SetValue(znDoc& document, znCentralTransform& item, const SymExpression& value,
                             bool updateViews) {
  using namespace znDocSetItemValueFile;
  // Recorded as every other value is: the change is a step and marks the document modified.
  return RelationStep(document, item, wxGetTranslation("Set Transform Value"),
                      {gk_rotation, gk_dilatation}, updateViews, [&](gobject* relation) {
                        const auto* central = dynamic_cast<const SymGCentralTransform*>(relation);
                        if (!central || !value.HoldsScalar()) return -1;
                        const SymScalar scalar = value.Object()->AsScalar();
                        if (scalar.AsString(15) == central->ParameterScalar().AsString(15))
                          return 0;
                        document.MarkResultsDirty();
                        document.engine->set_transform_parameter(relation, scalar);
                        return 1;
                      });
}

namespace znDocSetItemValueFile {

// A counted collection's new count: the count relation takes it in place (a second count
// relation would pull the collection back to the old count at a later solve), the figure
// solves with the vertices or control points that go or come removed and made inside the
// step, and the new ones become the collection's members.
bool ReplaceCount(znDoc& document, znPolyLineCollection& collection, const wxString& stepName,
                  std::int32_t kind, const SymExpression& value, bool updateViews) {
  znDocUndo undo(&document, stepName);
  const bool held = document.itemSet && document.itemSet->FindShared(&collection);
  const gobject_ptr relation = held ? collection.GetGeometry() : gobject_ptr();
  const gobject_ptr companion = held ? collection.GetCompanion() : gobject_ptr();
  SymFigureEngine* engine = document.GetEngine() ? document.engine.get() : nullptr;
  bool accepted = false, changed = false;
  if (relation && relation->kind() == kind && companion && engine && value.HoldsScalar()) {
    accepted = true;
    const SymScalar count = value.Object()->AsScalar();
    const SymScalar current = collection.GetCount();
    SymScalar number = count;
    number.Reevaluate();
    // The same text may stand for another number: a variable that moved on.
    changed = !current.Node() || count.AsString(15) != current.AsString(15) ||
              number.Value() != collection.GetCountValue();
    if (changed) {
      engine->set_relation_value(companion.Get(), count);
      const auto notice = std::make_shared<znDocUndo>(&document);
      document.NotifyManagersBeforeRemove({}, notice);
      znCreatedItemCollector::Scope made;
      document.MarkEngineChanged();
      document.MarkResultsDirty();
      document.Resolve();
      for (const std::shared_ptr<znItem>& created : made.Items()) {
        if (Is<znPoint>(created))
          collection.pointMembers.push_back(created);
        else
          collection.segmentMembers.push_back(created);
      }
      document.NotifyManagersAfterRemove();
      // The new members are made permanent by the next clearing of the selection.
      znSelectionSerial::Bump();
      znParentSerial::Bump();
      collection.ReplaceGeometry(relation);
    }
  }
  if (updateViews) document.UpdateAllViews();
  if (changed) {
    document.Modify(true);
    undo.discard = 0;
  }
  return accepted;
}

}  // namespace znDocSetItemValueFile

bool znDocSetValue::SetValue(znDoc& document, znNgon& item, const SymExpression& value,
                             bool updateViews) {
  return znDocSetItemValueFile::ReplaceCount(document, item, wxGetTranslation("Set N-gon Value"),
                                             gk_ngon, value, updateViews);
}

bool znDocSetValue::SetValue(znDoc& document, znCurveApproximation& item,
                             const SymExpression& value, bool updateViews) {
  return znDocSetItemValueFile::ReplaceCount(document, item,
                                             wxGetTranslation("Set Curve Approximation Value"),
                                             gk_curve_approximation, value, updateViews);
}

bool znDocSetValue::Refuse(znDoc& document, const wxString& stepName, bool updateViews) {
  znDocUndo undo(&document, stepName);
  if (updateViews) document.UpdateAllViews();
  return false;
}

// The entry points by handle: the one test of the item's class, then its operation.
namespace znDocSetItemValueFile {

template <class Item, class... Arguments>
bool Forward(znDoc& document, const znItemHandle& handle, const wxString& stepName,
             bool updateViews, const Arguments&... arguments) {
  if (const auto item = AsPtr<Item>(handle.lock()))
    return znDocSetValue::SetValue(document, *item, arguments..., updateViews);
  return znDocSetValue::Refuse(document, stepName, updateViews);
}

}  // namespace znDocSetItemValueFile

bool znDoc::SetDistanceConstraintValue(const znItemHandle& item, const SymExpression& value,
                                       bool updateViews) {
  return znDocSetItemValueFile::Forward<znDistanceConstraint>(
      *this, item, wxGetTranslation("Set Distance Constraint Value"), updateViews, value);
}

bool znDoc::SetCircleRadiusConstraintValue(const znItemHandle& item, const SymExpression& value,
                                           bool updateViews) {
  return znDocSetItemValueFile::Forward<znCircleRadiusConstraint>(
      *this, item, wxGetTranslation("Set Circle Radius Constraint Value"), updateViews, value);
}

bool znDoc::SetDirectionConstraintValue(const znItemHandle& item, const SymExpression& value,
                                        bool updateViews) {
  return znDocSetItemValueFile::Forward<znDirectionConstraint>(
      *this, item, wxGetTranslation("Set Direction Constraint Value"), updateViews, value);
}

bool znDoc::SetCoordinateConstraintValue(const znItemHandle& item, const SymExpression& value,
                                         bool updateViews) {
  return znDocSetItemValueFile::Forward<znCoordinateConstraint>(
      *this, item, wxGetTranslation("Set Coordinate Constraint Value"), updateViews, value);
}

bool znDoc::SetPointProportionalValue(const znItemHandle& item, const SymExpression& value,
                                      bool updateViews) {
  return znDocSetItemValueFile::Forward<znPointProportional>(
      *this, item, wxGetTranslation("Set Point Proportional Value"), updateViews, value);
}

bool znDoc::SetCoefficientValue(const znItemHandle& item, const SymExpression& value,
                                bool updateViews) {
  return znDocSetItemValueFile::Forward<znVectorCoefficientConstraint>(
      *this, item, wxGetTranslation("Set Coefficient Value"), updateViews, value);
}

bool znDoc::SetTransformValue(const znItemHandle& item, const SymExpression& value, int,
                              bool updateViews) {
  return znDocSetItemValueFile::Forward<znCentralTransform>(
      *this, item, wxGetTranslation("Set Transform Value"), updateViews, value);
}

bool znDoc::SetNGonValue(const znItemHandle& item, const SymExpression& value, bool updateViews) {
  return znDocSetItemValueFile::Forward<znNgon>(*this, item, wxGetTranslation("Set N-gon Value"),
                                                updateViews, value);
}

bool znDoc::SetCurveApproximationValue(const znItemHandle& item, const SymExpression& value,
                                       bool updateViews) {
  return znDocSetItemValueFile::Forward<znCurveApproximation>(
      *this, item, wxGetTranslation("Set Curve Approximation Value"), updateViews, value);
}
