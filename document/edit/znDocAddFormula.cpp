// The formula adds: expressions and expression annotations placed on the page, and function
// graphs in Cartesian, polar and parametric form.
#include "document/edit/znDocAddFormula.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/edit/znFunctionRequest.h"
#include "document/items/znCartesianFunction.h"
#include "document/items/znExpression.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znParametricCurve.h"
#include "document/items/znPolarFunction.h"
#include "document/model/znDocUndo.h"
#include "document/results/znResultSettings.h"
#include "engine/layout/MUIObject.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

// The engine when the document can hold a new item; null otherwise.
SymFigureEngine* EngineToAddTo(znEditAddContext& context) {
  // One null answers for both a missing item set and a missing engine, so callers need a single
  // test.
  return context.HasItemSet() ? context.FigureEngine() : nullptr;
}

}  // namespace

// Whatever can be wrong with the formula is tested before the undo step opens. After that, a
// return that comes before discard is cleared leaves no step behind.
std::shared_ptr<znItem> znDocAddFormula::AddExpression(const s_point& position,
                                                       const MUIObjectPtr& formula, int mode,
                                                       const znValuePtr* saved,
                                                       const znResultSettings* settings,
                                                       const SymExpression* parsed) {
  SymFigureEngine* const engine = EngineToAddTo(context_);
  if (!engine) return nullptr;
  // The reader hands its own parse of the stored formula; otherwise the typed layout is read.
  SymExpression value;
  // A given parse wins even when a layout is there too; the layout is then not read, only stored
  // on the item.
  if (parsed)
    value = *parsed;
  else if (!formula || !formula.ToSymExpression(value, false, false))
    return nullptr;
  // Reading can succeed and still give an empty expression, which is refused as well.
  if (value.IsEmpty()) return nullptr;
  // The undo is declared before the lock, so on leaving, the lock is released first and the step
  // closes after it. Swapping the two lines would reverse that.
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Expression"));
  znEditSolveLock lock(&context_);
  // An expression has no geometry of its own, yet its item is built around an engine object, so a
  // null object stands in.
  const gobject_ptr object = engine->add_null_object();
  if (!object) return nullptr;
  const znResultSettings chosen = settings ? *settings : znResultSettings();
  auto item = std::make_shared<znExpression>(context_.ItemDocument(), position.x.value,
                                             position.y.value, value, &chosen, object);
  // The item keeps the layout beside the value read from it.
  item->SetFormula(formula);
  item->resultMode = mode;
  context_.AddItem(item);
  // A saved value is the result as it was; otherwise the solve that ends the step evaluates.
  if (saved && HasValue(*saved)) {
    // Setting the value and clearing stale belong together: with stale left set, the restored
    // result would still count as out of date.
    item->generator.evaluator.SetValueNow(*saved);
    item->stale = false;
  } else {
    // Also reached when a saved pointer is given but holds no value.
    context_.MarkResultsDirty();
  }
  context_.MarkModified();
  undo.discard = 0;
  return item;
}

// The layout is placed as it is and never read into an expression. With no value to evaluate, the
// results are not marked dirty as in AddExpression.
std::shared_ptr<znItem> znDocAddFormula::AddAnnotationExpression(const s_point& position,
                                                                 const MUIObjectPtr& formula) {
  SymFigureEngine* const engine = EngineToAddTo(context_);
  if (!engine) return nullptr;
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Annotation Expression"));
  znEditSolveLock lock(&context_);
  const gobject_ptr object = engine->add_null_object();
  if (!object) return nullptr;
  auto item =
      std::make_shared<znExpressionAnnotation>(position.x.value, position.y.value, formula, object);
  context_.AddItem(item);
  context_.MarkModified();
  undo.discard = 0;
  return item;
}

std::shared_ptr<znItem> znDocAddFormula::AddFunction(const znFunctionRequest& request) {
  SymFigureEngine* const engine = EngineToAddTo(context_);
  // A scalar without a node is an empty one. The variable and first expression are needed by all
  // forms, the second by the parametric form alone.
  if (!engine || !request.variable.Node() || !request.first.Node()) return nullptr;
  if (request.form == znFunctionRequest::kParametric && !request.second.Node()) return nullptr;
  // A domain without finite ends could never be sampled to its end.
  if (!std::isfinite(request.start.value) || !std::isfinite(request.end.value)) return nullptr;
  // The ends may come in either order: a start of 5 and an end of -2 give lo -2 and hi 5.
  const ZQReal lo = std::min(request.start, request.end);
  const ZQReal hi = std::max(request.start, request.end);
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Function"));
  znEditSolveLock lock(&context_);
  // Each expression gets its own tree through CopyTree before the engine consolidates it, so the
  // work is done on this method's copy and the caller's request stays as it was. The second may be
  // empty and is then skipped.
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
      // Equal ends mean a graph without a domain: 0 and 0 call add_function, while 0 and 3 call
      // add_function_on_domain. The polar and parametric forms have no such case and pass equal
      // ends on as they are.
      if (lo == hi) {
        if (const gobject_ptr graph = engine->add_function(first, variable))
          item = std::make_shared<znCartesianFunction>(graph);
      } else if (const gobject_ptr graph =
                     engine->add_function_on_domain(first, variable, lo, hi)) {
        item = std::make_shared<znCartesianFunction>(graph, lo, hi);
      }
      break;
    case znFunctionRequest::kPolar:
      // The last argument is true in degrees mode, so the engine is told which unit the angle
      // variable is in.
      if (const gobject_ptr graph =
              engine->add_polar_function(first, variable, lo, hi, context_.AngleMode() == 1))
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
  context_.AddItem(item);
  context_.MarkModified();
  // Cleared last, once the item is in the document, so that only a completed add is kept as a
  // step.
  undo.discard = 0;
  return item;
}
