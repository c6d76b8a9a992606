// The temporary incidence of the hover preview.
#include "document/items/znTempIncidence.h"

#include "geometry/solver/gobject.h"
#include "geometry/solver/gobject_kind.h"

znTempIncidence::znTempIncidence(const gobject_ptr& relation, const s_line& line)
    : znIncidence(relation), snapLine(line) {}

znTempIncidence::~znTempIncidence() = default;

bool znTempIncidence::GetTangentLine(s_line& line) const {
  const gobject_ptr curve = GetCurve();
  // Only an object of the curve family takes the stored line; with no curve, or one of another
  // family, the base class answers and snapLine is not used.
  if (curve && family_of_kind(curve->kind()) == graph_family::curve) {
    line = snapLine;
    return true;
  }
  return znIncidence::GetTangentLine(line);
}
