// The document's add entry points whose operations live in the edit layer: each forwards to its
// operation, given the document's add context.
#include "document/edit/znDocAddPerpendicularAnnotation.h"
#include "document/edit/znDocAddTransform.h"
#include "document/znDoc.h"

std::shared_ptr<znItem> znDoc::AddPerpendicularAnnotation(const znItemHandle& a,
                                                          const znItemHandle& b) {
  return znDocAddPerpendicularAnnotation(AddEditContext()).Add(a, b);
}

std::shared_ptr<znItem> znDoc::AddTransform(const std::vector<znItemHandle>& items,
                                            const znItemHandle& definition, const znValuePtr& value,
                                            int kind) {
  return znDocAddTransform(AddEditContext()).Add(items, definition, value, kind);
}
