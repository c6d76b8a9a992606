// The document's add entry points whose operations live in the edit layer: each forwards to its
// operation, given the document's add context.
#include <utility>

#include "document/edit/znDocAddArc.h"
#include "document/znDoc.h"

std::shared_ptr<znItem> znDoc::AddArc(const znItemHandle& circle, const ZQReal& start,
                                      const ZQReal& end, std::shared_ptr<znItem> startPoint,
                                      std::shared_ptr<znItem> endPoint) {
  return znDocAddArc(AddEditContext())
      .Add(circle, start, end, std::move(startPoint), std::move(endPoint));
}
