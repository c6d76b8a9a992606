// The formula adds of the document: expressions and expression annotations placed on the page,
// and function graphs in Cartesian, polar and parametric form.
#include <wx/intl.h>

#include <algorithm>
#include <cmath>

#include "document/items/znCartesianFunction.h"
#include "document/items/znExpression.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znParametricCurve.h"
#include "document/items/znPolarFunction.h"
#include "document/model/znDocUndo.h"
#include "document/results/znResultSettings.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "document/znFunctionRequest.h"
#include "engine/layout/MUIObject.h"

// Places formulas and function graphs in the document, each as one undo step. An add checks its
// inputs first, then opens the step, gets an object from the engine, wraps it in an item, puts
// that in the item set and marks the document modified. The step is kept once undo.discard is
// cleared just before the successful return, so an earlier exit stores none. The undo object is
// declared ahead of the resolve lock and therefore outlives it, which means the lock is released
// while the step is still open.
std::shared_ptr<znItem> znDoc::AddExpression(const s_point& position, const MUIObjectPtr& formula,
                                             int mode, const znValuePtr* saved,
                                             const znResultSettings* settings,
                                             const SymExpression* parsed) {
  if (!itemSet || !GetEngine()) return nullptr;
  // The reader hands its own parse of the stored formula; otherwise the typed layout is read.
  SymExpression value;
  // A handed parse wins over the layout; the layout is then not read here, though SetFormula still
  // gives it to the item.
  if (parsed)
    value = *parsed;
  else if (!formula || !formula.ToSymExpression(value, false, false))
    return nullptr;
  // An expression handed in by the caller has had no check so far, so emptiness is tested for both
  // sources.
  if (value.IsEmpty()) return nullptr;
  znDocUndo undo(this, wxGetTranslation("Add Expression"));
  znDocResolveConstraints lock(this);
  const gobject_ptr object = engine->add_null_object();
  if (!object) return nullptr;
  const znResultSettings chosen = settings ? *settings : znResultSettings();
  auto item = std::make_shared<znExpression>(*this, position.x.value, position.y.value, value,
                                             &chosen, object);
  // Formula and mode are set before the item joins the set, so the set does not hold it half
  // prepared.
  item->SetFormula(formula);
  item->resultMode = mode;
  itemSet->Add(item);
  // A saved value is the result as it was; otherwise the solve that ends the step evaluates.
  if (saved && HasValue(*saved)) {
    item->generator.evaluator.SetValueNow(*saved);
    item->stale = false;
  } else {
    MarkResultsDirty();
  }
  Modify(true);
  undo.discard = 0;
  return item;
}

// Keeps the formula as a layout: unlike AddExpression it parses nothing, takes no saved value and
// marks no results dirty.
std::shared_ptr<znItem> znDoc::AddAnnotationExpression(const s_point& position,
                                                       const MUIObjectPtr& formula) {
  if (!itemSet || !GetEngine()) return nullptr;
  znDocUndo undo(this, wxGetTranslation("Add Annotation Expression"));
  znDocResolveConstraints lock(this);
  const gobject_ptr object = engine->add_null_object();
  if (!object) return nullptr;
  auto item =
      std::make_shared<znExpressionAnnotation>(position.x.value, position.y.value, formula, object);
  itemSet->Add(item);
  Modify(true);
  undo.discard = 0;
  return item;
}

std::shared_ptr<znItem> znDoc::AddFunction(const znFunctionRequest& request) {
  if (!itemSet || !GetEngine() || !request.variable.Node() || !request.first.Node()) return nullptr;
  if (request.form == znFunctionRequest::kParametric && !request.second.Node()) return nullptr;
  // A domain without finite ends could never be sampled to its end.
  if (!std::isfinite(request.start.value) || !std::isfinite(request.end.value)) return nullptr;
  // The ends may come in either order: start 5 and end -2 give lo = -2 and hi = 5.
  const ZQReal lo = std::min(request.start, request.end);
  const ZQReal hi = std::max(request.start, request.end);
  znDocUndo undo(this, wxGetTranslation("Add Function"));
  znDocResolveConstraints lock(this);
  // The expressions are worked on as local copies. CopyTree comes before consolidate_expression
  // for each, so that the consolidation does not reach the request's trees.
  SymScalar second = request.second, first = request.first, variable = request.variable;
  if (second.Node()) {
    second.CopyTree();
    engine->consolidate_expression(second);
  }
  first.CopyTree();
  engine->consolidate_expression(first);
  variable.CopyTree();
  engine->consolidate_expression(variable);
  std::shared_ptr<znItem> item;
  switch (request.form) {
    case znFunctionRequest::kCartesian:
      // Equal ends mean no domain in this form: 0 and 0 give a graph without ends, while -1 and 2
      // give one limited to that range. The polar and parametric cases pass equal ends on as they
      // are.
      if (lo == hi) {
        if (const gobject_ptr graph = engine->add_function(first, variable))
          item = std::make_shared<znCartesianFunction>(graph);
      } else if (const gobject_ptr graph =
                     engine->add_function_on_domain(first, variable, lo, hi)) {
        item = std::make_shared<znCartesianFunction>(graph, lo, hi);
      }
      break;
    case znFunctionRequest::kPolar:
      // The variable is an angle here, so the engine is also told whether the document works in
      // degrees, which is mode 1; a domain from 0 to 90 sweeps a quarter turn just in that mode.
      if (const gobject_ptr graph =
              engine->add_polar_function(first, variable, lo, hi, GetAngleMode() == 1))
        item = std::make_shared<znPolarFunction>(graph, lo, hi);
      break;
    case znFunctionRequest::kParametric:
      if (const gobject_ptr graph = engine->add_parametric_curve(first, second, variable, lo, hi))
        item = std::make_shared<znParametricCurve>(graph, lo, hi);
      break;
    default: break;
  }
  // A refused or unknown form changes nothing and stores no step.
  if (!item) return nullptr;
  itemSet->Add(item);
  Modify(true);
  undo.discard = 0;
  return item;
}
