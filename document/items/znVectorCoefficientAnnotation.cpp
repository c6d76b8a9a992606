// The vector-coefficient annotation.
#include "document/items/znVectorCoefficientAnnotation.h"

#include <wx/intl.h>

znVectorCoefficientAnnotation::znVectorCoefficientAnnotation(const znItemHandle& vector,
                                                             const MUIObjectPtr& formula)
    : znVectorCoefficient(vector), expression(formula) {}

znVectorCoefficientAnnotation::~znVectorCoefficientAnnotation() = default;

wxString znVectorCoefficientAnnotation::GetTypeName() const {
  return _("coefficient");
}
