// The document's receiver of background results.
#include "document/znDocBackgroundEvaluateHandler.h"

#include <wx/event.h>

#include "document/znDoc.h"
#include "document/znResultChangedEvent.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/solver/figure_engine.h"

void znDocBackgroundEvaluateHandler::OnResult(std::int32_t serial, std::int32_t state,
                                              znValueSnapshot value) {
  const std::lock_guard<std::mutex> hold(lock_);
  if (!document_) return;
  // The queue takes the event; the GUI thread handles it later.
  wxQueueEvent(document_, new znResultChangedEvent(serial, state, std::move(value)));
}

void znDocBackgroundEvaluateHandler::BindInputs(const znValuePtr& value) {
  if (!HasValue(value)) return;
  const znDoc* document = nullptr;
  {
    const std::lock_guard<std::mutex> hold(lock_);
    document = dynamic_cast<const znDoc*>(document_);
  }
  const figure_engine* engine = document ? document->CurrentEngine() : nullptr;
  if (!engine) return;
  const SymScalarLookupMap& inputs = engine->variables().variables();
  if (inputs.Count() == 0) return;
  // A value read from a file or decoded from a thread's result has nodes of its own, valued as
  // they were written: bound to the figure's nodes, it is printed and computed with the inputs'
  // values as they stand, as a value computed in place is.
  value->ChangeForms([&](SymExpression& form) {
    SymExpressionObject* object = form.Object();
    if (!object) return;
    OrderedSymScalarList used;
    if (form.HoldsScalar())
      object->AsScalar().CollectDeepVariables(used, false);
    else
      object->CollectVariables(used);
    for (const SymScalar* v = used.Rewind(); v; v = used.Next()) {
      SymScalar input;
      if (!v->Node() || !v->Node()->IsUserVariable() || !inputs.Find(v->AsString(15), input))
        continue;
      if (input.Node() != v->Node()) object->UseVariableInstance(input);
    }
  });
}

void znDocBackgroundEvaluateHandler::Detach() {
  const std::lock_guard<std::mutex> hold(lock_);
  document_ = nullptr;
}
