// The arc tool.
#include "view/modes/znDrawArcMode.h"

#include <wx/intl.h>

#include "view/generators/znTracedItemGenerator.h"
#include "view/znDrawView.h"

znDrawArcMode::znDrawArcMode(znDrawView* owner) : znTraceCurveMode(owner) {}

znDrawArcMode::~znDrawArcMode() = default;

wxString znDrawArcMode::GetPrompt() {
  return wxGetTranslation("Drawing Arcs");
}

void znDrawArcMode::CreateFromTrace(const znItemHandle& traced, const ZQReal& start,
                                    const ZQReal& end, bool whole,
                                    const std::shared_ptr<znItem>& startAt,
                                    const std::shared_ptr<znItem>& endAt) {
  if (!view) return;
  znDrawView::ArcGenerator generator(traced, start, end, whole, startAt, endAt);
  view->RunGenerator(generator);
  lastArc = generator.created ? generator.made.lock() : nullptr;
}
