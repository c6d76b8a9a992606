// An applied force.
#include "document/items/znAppliedForce.h"

#include <wx/intl.h>

#include "geometry/mechanics/AppliedForce.h"
#include "geometry/mechanics/AppliedForceAlongVector.h"
#include "geometry/mechanics/FrictionForce.h"
#include "geometry/solver/gobject_cast.h"

// Names the force item and reads its value from the model object, which may be one of three kinds;
// the typed accessors test the kind on each call, and ReadObject builds on them.
wxString znAppliedForce::GetTypeName() const {
  return wxGetTranslation("applied force");
}

AppliedForce* znAppliedForce::AsAppliedForce() const {
  return As<AppliedForce>(object_.Get());
}

AppliedForceAlongVector* znAppliedForce::AsAppliedForceAlongVector() const {
  return As<AppliedForceAlongVector>(object_.Get());
}

FrictionForce* znAppliedForce::AsFrictionForce() const {
  return As<FrictionForce>(object_.Get());
}

// The first kind that matches supplies the value: the force itself, or the symbolic magnitude for
// the other two. When none matches, value is left untouched and the result is false.
bool znAppliedForce::ReadObject(SymExpression& value) const {
  if (const AppliedForce* force = AsAppliedForce())
    value = SymExpression(force->Force());
  else if (const AppliedForceAlongVector* along = AsAppliedForceAlongVector())
    value = SymExpression(along->SymbolicMagnitude());
  else if (const FrictionForce* friction = AsFrictionForce())
    value = SymExpression(friction->SymbolicMagnitude());
  else
    return false;
  return true;
}
