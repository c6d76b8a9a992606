// The vector-coefficient annotation.
#include "document/items/znVectorCoefficientAnnotation.h"

#include <wx/intl.h>

znVectorCoefficientAnnotation::znVectorCoefficientAnnotation(const znItemHandle& vector,
                                                             const MUIObjectPtr& formula)
    : znVectorCoefficient(vector), expression(formula) {}

znVectorCoefficientAnnotation::~znVectorCoefficientAnnotation() = default;

void znVectorCoefficientAnnotation::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitVectorCoefficientAnnotation(*this, self);
}

wxString znVectorCoefficientAnnotation::GetTypeName() const {
  return _("coefficient");
}
