// The locus item: the curve a point traces as one of the user's variables runs over the
// domain, with its own parametric form refreshed from the engine after every solve.
#include "document/items/znLocus.h"

#include <wx/intl.h>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGLocus.h"

namespace {

// Whether the expression's variables hold one equal to the variable under the canonical order.
bool LocusExpressionContains(const SymScalar& expression, const SymScalar& variable) {
  // The comparison below dereferences both nodes, so an expression or variable without one has to
  // leave here and counts as not containing the variable.
  if (!expression.Node() || !variable.Node()) return false;
  OrderedSymScalarList variables;
  expression.CollectVariables(variables);
  const CanonicalComparison canonical;
  for (const SymScalar* v = variables.Rewind(); v; v = variables.Next()) {
    if (v->Node() && canonical.compare(*v->Node(), *variable.Node()) == CompareResult::Equal)
      return true;
  }
  return false;
}

}  // namespace

znLocus::znLocus(const gobject_ptr& object, const ZQReal& minimum, const ZQReal& maximum,
                 std::int32_t kind)
    : znComponentCurve(object, minimum, maximum), locusKind(kind) {}

znLocus::~znLocus() = default;

wxString znLocus::GetTypeName() const {
  return _("locus");
}

bool znLocus::IsShown(const znItemLookup* lookup, bool includeHidden) const {
  // This test comes before the item rule, so includeHidden cannot bring a constant locus back.
  if (constant) return false;
  return znItem::IsShown(lookup, includeHidden);
}

bool znLocus::ReplaceGeometry(const gobject_ptr& object) {
  // Only the object changes here. The stored x, y, parametricValid and constant still describe the
  // previous object until UpdateParametric runs.
  SetObject(object);
  return true;
}

void znLocus::DrawnComponents(SymScalar& t, SymScalar& first, SymScalar& second) const {
  SymScalar unusedX, unusedY;
  // Components is called for the variable t alone; its two coordinates are dropped in favour of
  // the stored parametric form.
  Components(t, unusedX, unusedY);
  first = x;
  second = y;
}

void znLocus::UpdateParametric(SymFigureEngine* engine) {
  if (!engine) return;
  SymScalar fx, fy;
  parametricValid = engine->parametric_form(GetGeometry().Get(), fx, fy, true, true);
  // After a failed request x, y and constant keep their last good values, so parametricValid is
  // what tells whether they are current.
  if (!parametricValid) return;
  x = fx;
  y = fy;
  // Cleared first so that a locus whose variable cannot be read counts as not constant. With
  // variable t, the form (t, 3) is not constant because x holds t, while (2, 3) is.
  constant = false;
  SymScalar variable;
  if (GetVariable(variable) && variable.Node())
    constant = !LocusExpressionContains(x, variable) && !LocusExpressionContains(y, variable);
}

gobject* znLocus::GetTracedPoint() const {
  gobject* object = GetGeometry().Get();
  if (const auto* locus = As<SymGLocus>(object)) return locus->Traced();
  if (const auto* envelope = As<SymGEnvelope>(object)) return envelope->Traced();
  if (const auto* envelope = As<SymGCircleEnvelope>(object)) return envelope->Traced();
  return nullptr;
}

bool znLocus::IsSameLocus(const gobject* point, const SymScalar& variable,
                          std::int32_t kind) const {
  SymScalar own;
  // The traced point must be the very same object, whereas the variables further down are compared
  // by structure.
  if (!point || GetTracedPoint() != point || !GetVariable(own)) return false;
  if (!own.Node() || !variable.Node()) return false;
  const CanonicalComparison canonical;
  return canonical.compare(*own.Node(), *variable.Node()) == CompareResult::Equal &&
         locusKind == kind;
}
