// The curve-approximation tool.
#include "view/modes/znDrawCurveApproximationMode.h"

#include <wx/intl.h>

#include "view/modes/znModeHost.h"

// Takes the traced stretch from its base class's gesture and passes it on to the view, which makes
// an approximation of that part of the curve.
znDrawCurveApproximationMode::znDrawCurveApproximationMode(znModeHost* owner)
    : znTraceCurveMode(owner) {}

znDrawCurveApproximationMode::~znDrawCurveApproximationMode() = default;

wxString znDrawCurveApproximationMode::GetPrompt() {
  return wxGetTranslation("Drawing Curve Approximation");
}

void znDrawCurveApproximationMode::CreateFromTrace(const znItemHandle& traced, const ZQReal& start,
                                                   const ZQReal& end, bool whole,
                                                   const std::shared_ptr<znItem>& startAt,
                                                   const std::shared_ptr<znItem>& endAt) {
  // Without a view nothing is made and lastApproximation keeps its earlier value; otherwise it
  // takes the generator's result, null included.
  if (!view) return;
  lastApproximation =
      view->RunCurveApproximationGenerator(traced, start, end, whole, startAt, endAt);
}
