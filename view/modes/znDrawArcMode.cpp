// The arc tool.
#include "view/modes/znDrawArcMode.h"

#include <wx/intl.h>

#include "view/modes/znModeHost.h"

// Follows the curve-tracing gesture of its base class and, when that delivers a traced stretch,
// asks the view to make an arc from it.
znDrawArcMode::znDrawArcMode(znModeHost* owner) : znTraceCurveMode(owner) {}

znDrawArcMode::~znDrawArcMode() = default;

wxString znDrawArcMode::GetPrompt() {
  return wxGetTranslation("Drawing Arcs");
}

void znDrawArcMode::CreateFromTrace(const znItemHandle& traced, const ZQReal& start,
                                    const ZQReal& end, bool whole,
                                    const std::shared_ptr<znItem>& startAt,
                                    const std::shared_ptr<znItem>& endAt) {
  if (!view) return;
  // The result replaces the previous one, even when it is null.
  lastArc = view->RunArcGenerator(traced, start, end, whole, startAt, endAt);
}
