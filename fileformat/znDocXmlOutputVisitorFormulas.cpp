// The writer's visits of the typed formulas: expressions with their results, formula
// annotations, and the equations that tie a graph to a typed formula.
#include "document/items/znExpression.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "toolkit/wxXmlOutputStream.h"

// Writes formulas as they were typed and, for an expression, the value beside them once its result
// is complete. As long as phase_ is kMarking, a visit only marks its item; later it writes one
// element if Writes accepts the group. The equation constraint does more while marking: when a
// selection is copied it can join the copy through its graph, and it then adds itself to
// pendingSelection_, which the visitor keeps beyond the visit.
void znDocXmlOutputVisitor::VisitExpression(znExpression& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!document_ || !Writes(self, kExpressions)) return;
  using e = znDocXml::expression;
  const znResult result = item.GetValue();
  // Both tests are needed, because the value is dereferenced below. A complete state without a
  // value counts as incomplete here, and the element then holds the state and the formula alone.
  const bool complete = result.state == znResult::kComplete && HasValue(result.GetValue());
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::name, item.GetNameString());
  stream_.WriteAttribute(e::x, item.pageX);
  stream_.WriteAttribute(e::y, item.pageY);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::type, static_cast<int>(item.resultMode));
  WriteMeasureState(result);
  WriteFormula(e::values::unevaluated, item.GetFormula());
  if (complete) WriteValue(e::values::value, *result.GetValue(), true);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  WriteResultSettings(item.generator.settings);
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitExpressionAnnotation(znExpressionAnnotation& item,
                                                      const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!Writes(self, kAnnotation)) return;
  using e = znDocXml::expression_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::x, item.pageX);
  stream_.WriteAttribute(e::y, item.pageY);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteFormula(e::values::expression, item.GetFormula());
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitFunctionEquationConstraint(znFunctionEquationConstraint& item,
                                                            const znItemHandle& self) {
  if (phase_ == kMarking) {
    // When the whole document is written, or a selection that is empty, the equation is marked
    // like other attached items.
    if (!selectionOnly_ || selectionEmpty_) {
      MarkAttached(item, self);
      return;
    }
    // A copy of the graph alone takes its equation along, selected while the copy is written.
    const auto parent = item.GetParentCount() == 1 ? item.GetParent(0).lock() : nullptr;
    // True for an unselected equation whose single parent is selected. With two parents, or with
    // one that no longer exists, parent is null and the equation depends on its own selection.
    const bool pulled = !item.IsSelected() && parent && parent->IsSelected();
    SetMark(self, item.IsSelected() || pulled, true);
    // Only a pulled equation is queued. If graph and equation are both selected, the equation is
    // marked but not queued, as it needs no selecting for the copy.
    if (pulled) pendingSelection_.push_back(self);
    return;
  }
  if (!Writes(self, kConstraints)) return;
  using e = znDocXml::function_equation_constraint;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // Any mode other than constant_distance is written as constant_clearance.
  stream_.WriteAttribute(e::attach_mode, item.GetAttachMode() == znAttachMode::constant_distance
                                             ? L"constant_distance"
                                             : L"constant_clearance");
  const s_point place = item.GetPosition(true);
  stream_.WriteAttribute(e::X, RealNumber(place.x));
  stream_.WriteAttribute(e::Y, RealNumber(place.y));
  stream_.WriteAttribute(e::function_type, item.GetFunctionKind());
  WriteParents(item);
  // An empty value writes no child, so the element then has only its parents and display
  // properties as content.
  if (!item.value.IsEmpty()) WriteSymScalar(e::values::value, item.value, true);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}
