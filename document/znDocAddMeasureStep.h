// The step that appends a new measure, shared by the measures of the figure and the mechanics
// reactions.
#pragma once

#include <memory>

#include <wx/string.h>

#include "document/model/znDocUndo.h"
#include "document/results/znResultSettings.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"

namespace znDocAddMeasureStep {

// The measure inside its own step; the step's end solves once and computes its result. A
// measure that reads the mechanics model first makes an empty one for a figure without
// mechanics.
template <class Measure, bool readsMechanics = false, class... Parents>
std::shared_ptr<znItem> AddMeasure(znDoc& document, const wxString& name, int mode,
                                   const znValuePtr* saved, const znResultSettings* settings,
                                   bool stale, const Parents&... parents) {
  znDocUndo undo(&document, name);
  znDocResolveConstraints lock(&document);
  if constexpr (readsMechanics) document.EnsureMechanicsModel();
  const znResultSettings chosen = settings ? *settings : znResultSettings();
  auto measure = std::make_shared<Measure>(chosen, document.resultManager, document.evaluateHandler,
                                           parents..., mode, saved ? *saved : znValuePtr());
  if (stale) measure->stale = true;
  document.AddItem(measure);
  undo.discard = 0;
  document.MarkResultsDirty();
  return measure;
}

}  // namespace znDocAddMeasureStep
