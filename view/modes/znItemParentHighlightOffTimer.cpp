// The select mode's one-shot timer that takes the highlight off a selected item's parents.
#include "view/modes/znItemParentHighlightOffTimer.h"

#include "view/modes/znSecondarySelectionParentFinder.h"

void znItemParentHighlightOffTimer::Notify() {
  if (document) znSecondarySelectionParentFinder::ClearHighlights(*document);
}
