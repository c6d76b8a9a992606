// The document's result update.
#include "document/znDocUpdateSymbolicResultsVisitor.h"

#include "document/items/znDifferentialEquation.h"
#include "document/items/znExpression.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znMechanicsResult.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/znDoc.h"
#include "geometry/symbolic/SymVariableContext.h"

// An item is computed only after passing a row of gates: it is a symbolic result, its bit is in
// the pass, and NeedsUpdate agrees once mode 1 has marked it stale. Velocity and acceleration
// measures repeat these gates in their own method. The flag changed is only ever raised here, so
// one visitor gathers the answer over a whole run.
void znDocUpdateSymbolicResultsVisitor::VisitItem(znItem& item, const znItemHandle&) {
  auto* result = AsPtr<znItemSymbolicResult>(&item);
  if (!result || !document_) return;
  // An expression has bit 2 and any other result bit 1, so pass 3 reaches both and pass 1 skips
  // expressions.
  const int bit = result->pass == znItemSymbolicResult::Pass::expression ? 2 : 1;
  if ((pass_ & bit) == 0) return;
  if (mode_ == 1) result->stale = true;
  if (!result->NeedsUpdate()) return;
  if (mode_ == 2) {
    changed = true;
    return;
  }
  // An update that delivered no value changed nothing.
  figure_engine* engine = document_->GetEngine();
  // The mechanics results compute with the document's model instead.
  if (auto* mechanics = AsPtr<znMechanicsResult>(&item)) {
    if (mechanics->Update(document_->GetMechanicsModel())) changed = true;
  } else if (auto* equations = AsPtr<znDifferentialEquation>(&item)) {
    if (equations->UpdateFromModel(document_->GetMechanicsModel())) changed = true;
  } else if (result->UpdateSymbolicResult(engine)) {
    changed = true;
  }
  // Done after the update whether or not it delivered a value; mode 2 has already returned.
  if (result->clearsFrameBindings && document_->engine)
    document_->engine->Context().ClearFrameBindings();
}

void znDocUpdateSymbolicResultsVisitor::VisitExpression(znExpression& item,
                                                        const znItemHandle& handle) {
  if (!skipExpressions) VisitItem(item, handle);
}

void znDocUpdateSymbolicResultsVisitor::VisitVelocityAccelerationMeasure(
    znVelocityAccelerationMeasure& item, const znItemHandle&) {
  if (!document_ || (pass_ & 1) == 0) return;
  if (mode_ == 1) item.stale = true;
  if (!item.NeedsUpdate()) return;
  if (mode_ == 2) {
    changed = true;
    return;
  }
  if (item.Update(document_->GetMechanicsModel())) changed = true;
}
