// The step that appends a new measure, shared by the measures of the figure and the mechanics
// reactions.
#pragma once

#include <memory>

#include <wx/string.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/model/znDocUndo.h"
#include "document/results/znResultSettings.h"

// How a new measure starts: its result mode, the value read with it (none for a new one), its
// result settings (the defaults when none) and whether its value waits for the next solve.
struct znDocMeasureStart {
  int mode = 0;
  const znValuePtr* saved = nullptr;
  const znResultSettings* settings = nullptr;
  bool stale = false;
};

namespace znDocAddMeasureStep {

// The measure inside its own step; the step's end solves once and computes its result. A
// measure that reads the mechanics model first makes an empty one for a figure without
// mechanics.
template <class Measure, bool readsMechanics = false, class... Parents>
std::shared_ptr<znItem> AddMeasure(znEditAddContext& context, const wxString& name,
                                   const znDocMeasureStart& start, const Parents&... parents) {
  znDocUndo undo(context.StepDocument(), name);
  znEditSolveLock lock(&context);
  if constexpr (readsMechanics) context.EnsureMechanicsModel();
  const znResultSettings chosen = start.settings ? *start.settings : znResultSettings();
  auto measure =
      std::make_shared<Measure>(chosen, context.ResultRegistry(), context.EvaluateHandler(),
                                parents..., start.mode, start.saved ? *start.saved : znValuePtr());
  if (start.stale) measure->stale = true;
  // Without an item set (while it is cleared) the measure is made but held nowhere.
  if (context.HasItemSet()) znDocAddParts::Place(context, measure, {});
  undo.discard = 0;
  // The solve that ends the step starts the new measure's evaluation. A reaction measure may
  // have made the mechanics model the other mechanics results read: those are evaluated again.
  if constexpr (readsMechanics)
    context.MarkResultsDirty();
  else
    context.MarkResultAdded(measure);
  return measure;
}

}  // namespace znDocAddMeasureStep
