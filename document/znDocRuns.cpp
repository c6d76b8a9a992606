// The document-wide runs over the curve, locus and expression items that the resolve cycle and
// the variable-change handler start.
#include <set>

#include "document/EnvelopeInvalidatorVisitor.h"
#include "document/items/znExpression.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znResultNameIndex.h"
#include "document/znDoc.h"
#include "document/znDocAddedResultsStaleVisitor.h"
#include "document/znDocInvalidateCurveCacheVisitor.h"
#include "document/znDocInvalidateExpressionsVisitor.h"
#include "document/znDocUpdateLocusParametricVisitor.h"
#include "document/znDocUpdateRealEquationsVisitor.h"
#include "document/znExpressionDependencyGraph.h"
#include "engine/core/QuirelleAssert.h"

// Answered from the visit counts the priority map keeps, without walking the items; velocity and
// acceleration measures are asked for separately from Results().
bool znDoc::HoldsResults() const {
  if (!itemSet) return false;
  return itemSet->priorityMap.VisitCounts().Results() > 0 ||
         HoldsAny({znItemVisitCounts::kVelocityAccelerationMeasure});
}

// True as soon as one listed kind has an item; false for an empty list or a document without an
// item set. The runs below use it to skip a walk that would visit nothing.
bool znDoc::HoldsAny(std::initializer_list<znItemVisitCounts::Visit> visits) const {
  if (!itemSet) return false;
  const znItemVisitCounts& counts = itemSet->priorityMap.VisitCounts();
  // The kept counts must match a fresh recount, since a count wrongly at zero would make a run
  // skip its items.
  QUIRELLE_ASSERT(counts == itemSet->priorityMap.CountVisits());
  for (const znItemVisitCounts::Visit visit : visits)
    if (counts.Count(visit) > 0) return true;
  return false;
}

void znDoc::InvalidateCurveCaches() {
  if (!HoldsAny({znItemVisitCounts::kArc, znItemVisitCounts::kFunction})) return;
  znDocInvalidateCurveCacheVisitor visitor;
  Accept(visitor, false);
}

void znDoc::UpdateLocusParametric() {
  if (!HoldsAny({znItemVisitCounts::kLocus})) return;
  znDocUpdateLocusParametricVisitor visitor(engine.get());
  Accept(visitor, false);
}

// Evaluates the expressions in the order the dependency graph gives, and returns whether at least
// one update reported a change. Nothing runs while updates or results are suspended.
bool znDoc::UpdateExpressionResults(bool force) {
  if (suspendCount > 0 || resultsSuspended) return false;
  if (!HoldsAny({znItemVisitCounts::kExpression})) return false;
  // The expressions and their names are read once for the search and the graph.
  znExpressionLookup lookup(*this);
  znExpression::CompileExpressions(lookup);
  znExpression::DependencyGraph graph;
  // The lookup is moved into the graph and must not be used after this.
  graph.Build(*this, std::move(lookup));
  std::list<znItemHandle> order;
  graph.GetEvaluationOrder(order);
  // One index for the run: each expression reads the values the ones before it just took.
  const znResultNameIndex names(*this);
  bool changed = false;
  for (const znItemHandle& handle : order) {
    const auto item = handle.lock();
    auto* expression = AsPtr<znExpression>(item.get());
    if (!expression) continue;
    expression->names = &names;
    // The update stands left of the || so that it runs for every expression; the other way round,
    // the first change would stop all later updates.
    changed = UpdateSymbolicResult(handle, force) || changed;
    // The index is a local of this run, so the pointer is taken back before it can dangle.
    expression->names = nullptr;
  }
  return changed;
}

bool znDoc::UpdateAddedResults() {
  std::set<wxString> names;
  // Handles whose item is gone and results without a name add nothing; the set keeps a name shared
  // by two results once.
  for (const znItemHandle& handle : addedResults)
    if (const auto item = handle.lock())
      if (auto* result = AsPtr<znItemSymbolicResult>(item.get()))
        if (!result->GetNameString().empty()) names.insert(result->GetNameString());
  addedResults.clear();
  if (suspendCount > 0 || resultsSuspended) return false;
  znDocAddedResultsStaleVisitor stale(this, names);
  Accept(stale, false);
  // The new results are stale from their making: the update starts them with the ones marked.
  return UpdateSymbolicResults(false);
}

// Marks first and evaluates only if the visitor marked something, so a call that finds nothing to
// mark costs one walk.
void znDoc::InvalidateExpressions() {
  if (!HoldsAny({znItemVisitCounts::kExpression})) return;
  znDocInvalidateExpressionsVisitor visitor(false);
  Accept(visitor, false);
  if (visitor.marked > 0) UpdateExpressionResults(false);
}

// Same course as InvalidateExpressions, but the visitor is built with true.
void znDoc::InvalidateNumericExpressions() {
  if (!HoldsAny({znItemVisitCounts::kExpression})) return;
  znDocInvalidateExpressionsVisitor visitor(true);
  Accept(visitor, false);
  if (visitor.marked > 0) UpdateExpressionResults(false);
}

void znDoc::UpdateRealEquations() {
  if (!HoldsAny({znItemVisitCounts::kEquationMeasure})) return;
  znDocUpdateRealEquationsVisitor visitor(engine.get());
  Accept(visitor, false);
}

void znDoc::InvalidateEnvelopes(bool spareVisible) {
  EnvelopeInvalidatorVisitor visitor(spareVisible);
  Accept(visitor, false);
}
