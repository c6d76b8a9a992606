// The document's add entry points whose operations live in the edit layer: each forwards to its
// operation, given the document's add context.
#include "document/edit/znDocAddConstraint.h"
#include "document/edit/znDocAddPerpendicularAnnotation.h"
#include "document/edit/znDocAddTransform.h"
#include "document/edit/znDocAddValuedConstraint.h"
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

std::shared_ptr<znItem> znDoc::AddDistanceConstraint(const znItemHandle& a, const znItemHandle& b,
                                                     const znValuePtr& value) {
  return znDocAddConstraint(AddEditContext()).AddDistance(a, b, value);
}

std::shared_ptr<znItem> znDoc::AddCoordinateConstraint(const znItemHandle& point,
                                                       const znValuePtr& value) {
  return znDocAddConstraint(AddEditContext()).AddCoordinate(point, value);
}

std::shared_ptr<znItem> znDoc::AddCircleRadiusConstraint(const znItemHandle& circle,
                                                         const znValuePtr& value) {
  return znDocAddValuedConstraint(AddEditContext()).AddCircleRadius(circle, value);
}

std::shared_ptr<znItem> znDoc::AddDirectionConstraint(const znItemHandle& line, int mode,
                                                      const znValuePtr& value) {
  return znDocAddValuedConstraint(AddEditContext()).AddDirection(line, mode, value);
}
