// The perpendicular annotation.
#include "document/items/znPerpendicularAnnotation.h"

#include <wx/intl.h>

#include "document/items/znLine.h"

// Names the annotation and tells whether it marks a given pair of lines, comparing engine objects
// by identity.
wxString znPerpendicularAnnotation::GetTypeName() const {
  return _("perpendicular annotation");
}

bool znPerpendicularAnnotation::Joins(const gobject* a, const gobject* b) const {
  const auto first = GetLine1().lock();
  const auto second = GetLine2().lock();
  if (!first || !second) return false;
  const gobject* x = first->GetGeometry().Get();
  const gobject* y = second->GetGeometry().Get();
  // Without this test a null argument could match a line that has no object.
  if (!x || !y) return false;
  return (x == a && y == b) || (x == b && y == a);
}
