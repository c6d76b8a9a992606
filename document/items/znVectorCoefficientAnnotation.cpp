// The vector-coefficient annotation.
#include "document/items/znVectorCoefficientAnnotation.h"

#include <wx/intl.h>

// Keeps the formula as given and hands it back on request; the vector goes to the base class.
znVectorCoefficientAnnotation::znVectorCoefficientAnnotation(const znItemHandle& vector,
                                                             const MUIObjectPtr& formula)
    : znMarkAnnotation(vector), expression(formula) {}

wxString znVectorCoefficientAnnotation::GetTypeName() const {
  return _("coefficient");
}
