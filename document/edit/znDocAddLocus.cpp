// The locus adds: the curve a point traces, the envelope of a line, and the two branch
// envelopes of a circle, as one of the user's variables runs over a range.
#include "document/edit/znDocAddLocus.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/items/znItemCast.h"
#include "document/items/znLocus.h"
#include "document/model/znDocUndo.h"
#include "document/model/znVariableContainer.h"
#include "engine/nodes/RValue.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace znDocAddLocusLocal {

// A locus runs over one of the user's variables, never over a number or a formula.
bool IsVariable(const SymScalar& variable) {
  // The node is tested first because an empty scalar has none to ask.
  return variable.Node() && variable.Node()->IsVariable();
}

bool FiniteRange(const ZQReal& start, const ZQReal& end) {
  // Infinity and NaN both fail here. A reversed range passes, since the callers' helpers order the
  // ends themselves.
  return std::isfinite(start.value) && std::isfinite(end.value);
}

// The found locus takes the request's variable and range; whether anything changed.
bool TakeRange(SymFigureEngine& engine, znLocus& locus, const SymScalar& variable,
               const ZQReal& start, const ZQReal& end) {
  SymScalar own;
  // Two variables count as the same when their printed text matches. If the locus has no variable
  // to give, this is false and the request is written into it.
  const bool sameVariable = locus.GetVariable(own) && own.Node() && variable.Node() &&
                            own.AsString(15) == variable.AsString(15);
  // The ends may come in either order: a start of 5 and an end of 2 become lo 2 and hi 5. The
  // comparison below needs them ordered, as the stored domain is.
  const ZQReal lo = std::min(start, end), hi = std::max(start, end);
  // Returning false here lets the callers leave the document unmodified when the same locus is
  // asked for again.
  if (sameVariable && locus.domainMinimum == lo && locus.domainMaximum == hi) return false;
  // The range lives in the engine's curve and in the item's domain, so both are set together. The
  // cache is dropped because it was built for the earlier variable or range.
  engine.set_curve_parameter(locus.GetGeometry().Get(), variable, lo, hi);
  locus.SetDomain(lo, hi);
  locus.InvalidateCache();
  return true;
}

// The circle's envelope of one branch: the equal one shown (and, with update, given the range)
// or a new one; changed tells whether the figure changed.
std::shared_ptr<znItem> Branch(znEditAddContext& context, SymFigureEngine& engine,
                               const gobject_ptr& circle, const SymScalar& variable,
                               std::int32_t branch, const ZQReal& start, const ZQReal& end,
                               bool update, bool& changed) {
  // The branch number is part of the search, so the two envelopes of one circle are found
  // separately.
  const znItemHandle equal = context.FindEquivalentLocus(circle.Get(), variable, branch);
  if (const auto found = AsPtr<znLocus>(equal.lock())) {
    // A hidden equal locus is made visible instead of being doubled. The flag is only ever raised
    // here, because Add passes the same one through two calls and must not lose the first answer.
    if (context.SetItemHidden(found, false) != 0) changed = true;
    if (update && TakeRange(engine, *found, variable, start, end)) changed = true;
    return found;
  }
  const ZQReal lo = std::min(start, end), hi = std::max(start, end);
  const gobject_ptr locus = engine.add_circle_envelope(circle.Get(), variable, branch, lo, hi);
  // When the engine refuses the curve, changed keeps its value and no item is added.
  if (!locus) return nullptr;
  auto made = std::make_shared<znLocus>(locus, lo, hi, branch);
  context.AddItem(made);
  changed = true;
  return made;
}

// The variable's slider takes the range; whether its record changed.
bool TakeSliderRange(znVariableContainer& variables, const SymScalar& variable, const ZQReal& start,
                     const ZQReal& end) {
  const wxString name(variable.AsString(15).c_str());
  znVariable* record = variables.Find(name);
  // The variable may be known to the engine but not yet to the list, so the list is refreshed once
  // and searched again. If it is still missing, the slider is left alone.
  if (!record) {
    variables.RefreshFromEngine();
    record = variables.Find(name);
  }
  const ZQReal lo = std::min(start, end), hi = std::max(start, end);
  // ZQReal's != is not the negation of its ==: the test is the record differing.
  if (!record || !(record->minimum != lo || record->maximum != hi)) return false;
  // With a record of 0 to 10 and a request from 8 to 3, the minimum becomes 3 and the maximum 8.
  // The record is changed first, because UpdateInEngine is given just the name.
  record->SetMinimum(lo);
  record->SetMaximum(hi);
  variables.UpdateInEngine(name);
  return true;
}

}  // namespace znDocAddLocusLocal

std::shared_ptr<znItem> znDocAddLocus::Add(const znItemHandle& traced, const SymScalar& variable,
                                           const ZQReal& start, const ZQReal& end,
                                           bool adjustRange) {
  using namespace znDocAddLocusLocal;
  const auto item = traced.lock();
  const gobject_ptr object = item ? item->GetGeometry() : gobject_ptr();
  // All refusals that need no engine work come before the undo step is opened.
  if (!object || !IsVariable(variable) || !FiniteRange(start, end) || !context_.HasItemSet())
    return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;
  std::shared_ptr<znItem> result;
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Locus"));
  // Locals are destroyed in reverse order, so the solve lock ends before the undo step does.
  znEditSolveLock lock(&context_);
  bool changed = false;
  if (Is<gcircle>(object.Get())) {
    bool otherBranch = false;
    const bool found =
        !context_.FindEquivalentLocus(object.Get(), variable, 0, &otherBranch).expired();
    // The range of existing envelopes is replaced just when both branches are already there.
    // Otherwise an existing branch 0 or 1 is shown with its own range, and a missing one is made
    // with the requested range.
    const bool update = found && otherBranch;
    const auto first = Branch(context_, *engine, object, variable, 0, start, end, update, changed);
    const auto second = Branch(context_, *engine, object, variable, 1, start, end, update, changed);
    // The second branch is the answer when it exists, and the first stands in when the engine gave
    // no second.
    result = second ? second : first;
  } else if (Is<gpoint>(object.Get()) || dynamic_cast<gline*>(object.Get())) {
    // Points and lines have a single curve, searched with -1, whereas the circle branches use 0
    // and 1.
    const znItemHandle equal = context_.FindEquivalentLocus(object.Get(), variable, -1);
    if (const auto found = AsPtr<znLocus>(equal.lock())) {
      const bool shown = context_.SetItemHidden(found, false) != 0;
      // TakeRange stands first on purpose: with shown on the left, the short circuit would skip
      // the new range whenever the locus had been hidden.
      changed = TakeRange(*engine, *found, variable, start, end) || shown;
      result = found;
    } else {
      const ZQReal lo = std::min(start, end), hi = std::max(start, end);
      const gobject_ptr locus = Is<gpoint>(object.Get())
                                    ? engine->add_locus(object.Get(), variable, lo, hi)
                                    : engine->add_envelope(object.Get(), variable, lo, hi);
      if (locus) {
        auto made = std::make_shared<znLocus>(locus, lo, hi);
        // The traced item stays drawn above its locus.
        context_.AddItemBeforeAny(made, {item.get()});
        result = made;
        changed = true;
      }
    }
  }
  if (!result) return nullptr;
  // A slider that takes the range counts as a change even when the locus itself already had it.
  if (adjustRange && TakeSliderRange(context_.Variables(), variable, start, end)) changed = true;
  if (changed) {
    context_.MarkModified();
    // Clearing discard is tied to a real change, so finding a visible locus with the same range
    // does not reach it.
    undo.discard = 0;
  }
  return result;
}

std::shared_ptr<znItem> znDocAddLocus::AddCurve(const znItemHandle& traced,
                                                const SymScalar& variable, std::int32_t branch,
                                                const ZQReal& start, const ZQReal& end,
                                                bool update) {
  using namespace znDocAddLocusLocal;
  // The value -1 is the search key for point and line loci, so letting it through would mix the
  // two kinds.
  if (branch != 0 && branch != 1) return nullptr;
  const auto item = traced.lock();
  const gobject_ptr object = item ? item->GetGeometry() : gobject_ptr();
  if (!Is<gcircle>(object.Get()) || !IsVariable(variable) || !FiniteRange(start, end) ||
      !context_.HasItemSet())
    return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Locus"));
  znEditSolveLock lock(&context_);
  bool changed = false;
  // The slider is not touched on this path. A null result comes back with changed still false, so
  // the document is not marked.
  auto result = Branch(context_, *engine, object, variable, branch, start, end, update, changed);
  if (changed) {
    context_.MarkModified();
    undo.discard = 0;
  }
  return result;
}
