// The operations that give a valued relation or a count its new value in place, each one
// undoable step.
#include <functional>

#include <wx/intl.h>

#include "document/edit/znCreatedItemCollector.h"
#include "document/edit/znDocSetValueOperations.h"
#include "document/edit/znEditSolveLock.h"
#include "document/edit/znEditStepEnd.h"
#include "document/edit/znEditValueContext.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCurveApproximation.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znItem.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znNgon.h"
#include "document/items/znParentSerial.h"
#include "document/items/znPoint.h"
#include "document/items/znPointProportional.h"
#include "document/items/znPolyLineCollection.h"
#include "document/items/znTransform.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/model/znDocUndo.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/solver/gobject_cast.h"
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

// Whether the relation is of one of the classes the item's value sets.
template <class... Relations>
bool OfClass(const gobject_ptr& relation) {
  return relation && (Is<Relations>(relation) || ...);
}

// The shared protocol of the values set in place: apply answers -1 refused, 0 unchanged, 1
// changed.
template <class... Relations>
bool RelationStep(znEditContext& context, znItem& item, const wxString& stepName, bool updateViews,
                  const std::function<int(gobject* relation)>& apply) {
  znDocUndo undo(context.StepDocument(), stepName);
  int outcome = -1;
  const gobject_ptr relation = context.HeldItem(item) ? item.GetGeometry() : gobject_ptr();
  if (OfClass<Relations...>(relation) && context.FigureEngine()) {
    znEditSolveLock lock(&context);
    outcome = apply(relation.Get());
    if (outcome > 0) {
      // The item caches its value from the relation.
      znParentSerial::Bump();
      item.ReplaceGeometry(relation);
      context.MarkResultsDirty();
    }
  }
  EndEditStep(context, undo, outcome > 0, updateViews);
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

// A plain scalar relation: its value read against the item's shown text.
template <class Relation, class Item>
bool ScalarStep(znEditContext& context, Item& item, const wxString& stepName, bool updateViews,
                const SymExpression& value) {
  const wxString current = item.GetValueText();
  return RelationStep<Relation>(context, item, stepName, updateViews, [&](gobject* relation) {
    return SetScalarRelation(*context.FigureEngine(), relation, value, current, {});
  });
}

}  // namespace znDocSetItemValueFile

bool znDocSetValue::SetValue(znDistanceConstraint& item, const SymExpression& value,
                             bool updateViews) {
  return znDocSetItemValueFile::ScalarStep<gdistance>(
      context_, item, wxGetTranslation("Set Distance Constraint Value"), updateViews, value);
}

bool znDocSetValue::SetValue(znCircleRadiusConstraint& item, const SymExpression& value,
                             bool updateViews) {
  return znDocSetItemValueFile::ScalarStep<gradius>(
      context_, item, wxGetTranslation("Set Circle Radius Constraint Value"), updateViews, value);
}

bool znDocSetValue::SetValue(znDirectionConstraint& item, const SymExpression& value,
                             bool updateViews) {
  using namespace znDocSetItemValueFile;
  const wxString current = item.GetValueText();
  const bool angle = item.IsAngleMode();
  return RelationStep<gdirection>(
      context_, item, wxGetTranslation("Set Direction Constraint Value"), updateViews,
      [&](gobject* relation) {
        return SetScalarRelation(*context_.FigureEngine(), relation, value, current,
                                 [&](const SymScalar& scalar) {
                                   if (angle) context_.SetAngleVariableRange(scalar);
                                 });
      });
}

bool znDocSetValue::SetValue(znCoordinateConstraint& item, const SymExpression& value,
                             bool updateViews) {
  using namespace znDocSetItemValueFile;
  return RelationStep<gcoordinates>(
      context_, item, wxGetTranslation("Set Coordinate Constraint Value"), updateViews,
      [&](gobject* relation) {
        return SetPairRelation(*context_.FigureEngine(), relation, value,
                               [&] { return GetValueExpression(item.GetValueObject(), 0); });
      });
}

bool znDocSetValue::SetValue(znPointProportional& item, const SymExpression& value,
                             bool updateViews) {
  using namespace znDocSetItemValueFile;
  const wxString current = item.GetValueText();
  return RelationStep<ganimation, gproportionalpoint>(
      context_, item, wxGetTranslation("Set Point Proportional Value"), updateViews,
      [&](gobject* relation) {
        return SetScalarRelation(*context_.FigureEngine(), relation, value, current, {});
      });
}

bool znDocSetValue::SetValue(znVectorCoefficientConstraint& item, const SymExpression& value,
                             bool updateViews) {
  using namespace znDocSetItemValueFile;
  return RelationStep<gvector_difference>(context_, item, wxGetTranslation("Set Coefficient Value"),
                                          updateViews, [&](gobject* relation) {
                                            return SetPairRelation(
                                                *context_.FigureEngine(), relation, value,
                                                [&] { return item.GetValueExpression(0); });
                                          });
}

bool znDocSetValue::SetValue(znCentralTransform& item, const SymExpression& value,
                             bool updateViews) {
  using namespace znDocSetItemValueFile;
  // Recorded as every other value is: the change is a step and marks the document modified.
  return RelationStep<grotation, gdilatation>(
      context_, item, wxGetTranslation("Set Transform Value"), updateViews, [&](gobject* relation) {
        const auto* central = dynamic_cast<const SymGCentralTransform*>(relation);
        if (!central || !value.HoldsScalar()) return -1;
        const SymScalar scalar = value.Object()->AsScalar();
        if (scalar.AsString(15) == central->ParameterScalar().AsString(15)) return 0;
        context_.MarkResultsDirty();
        context_.FigureEngine()->set_transform_parameter(relation, scalar);
        return 1;
      });
}

namespace znDocSetItemValueFile {

// A counted collection's new count: the count relation takes it in place (a second count
// relation would pull the collection back to the old count at a later solve), the figure
// solves with the vertices or control points that go or come removed and made inside the
// step, and the new ones become the collection's members.
template <class Relation>
bool ReplaceCount(znEditValueContext& context, znPolyLineCollection& collection,
                  const wxString& stepName, const SymExpression& value, bool updateViews) {
  znDocUndo undo(context.StepDocument(), stepName);
  const bool held = context.HeldItem(collection) != nullptr;
  const gobject_ptr relation = held ? collection.GetGeometry() : gobject_ptr();
  const gobject_ptr companion = held ? collection.GetCompanion() : gobject_ptr();
  SymFigureEngine* engine = context.FigureEngine();
  bool accepted = false, changed = false;
  if (Is<Relation>(relation) && companion && engine && value.HoldsScalar()) {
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
      const auto notice = std::make_shared<znDocUndo>(context.StepDocument());
      context.NotifyManagersBeforeRemove(notice);
      znCreatedItemCollector::Scope made;
      context.MarkEngineChanged();
      context.MarkResultsDirty();
      context.Resolve();
      for (const std::shared_ptr<znItem>& created : made.Items()) {
        if (Is<znPoint>(created))
          collection.pointMembers.push_back(created);
        else
          collection.segmentMembers.push_back(created);
      }
      context.NotifyManagersAfterRemove();
      // The new members are made permanent by the next clearing of the selection.
      znSelectionSerial::Bump();
      znParentSerial::Bump();
      collection.ReplaceGeometry(relation);
    }
  }
  EndEditStep(context, undo, changed, updateViews);
  return accepted;
}

}  // namespace znDocSetItemValueFile

bool znDocSetValue::SetValue(znNgon& item, const SymExpression& value, bool updateViews) {
  return znDocSetItemValueFile::ReplaceCount<gngon>(
      context_, item, wxGetTranslation("Set N-gon Value"), value, updateViews);
}

bool znDocSetValue::SetValue(znCurveApproximation& item, const SymExpression& value,
                             bool updateViews) {
  return znDocSetItemValueFile::ReplaceCount<gcurve_approximation>(
      context_, item, wxGetTranslation("Set Curve Approximation Value"), value, updateViews);
}

bool znDocSetValue::Refuse(const wxString& stepName, bool updateViews) {
  znDocUndo undo(context_.StepDocument(), stepName);
  EndEditStep(context_, undo, false, updateViews);
  return false;
}
