// The end of an edit operation's step: the views updated when asked, and a change marks the
// document modified and keeps the step.
#pragma once

#include "document/edit/znEditContext.h"
#include "document/model/znDocUndo.h"

inline void EndEditStep(znEditContext& context, znDocUndo& undo, bool changed, bool updateViews) {
  if (updateViews) context.UpdateViews();
  if (!changed) return;
  context.MarkModified();
  undo.discard = 0;
}
