// The free translation.
#include "geometry/symbolic/SymNullTranslationConstruction.h"

#include "geometry/symbolic/SymGTranslation.h"
#include "geometry/symbolic/SymVariableContext.h"

void SymNullTranslationConstruction::compute() {
  null_construction::compute();
  SymVariableContext* names = context();
  auto* translation = dynamic_cast<SymGTranslation*>(target().Get());
  if (!names || !translation) {
    skip();
    return;
  }
  const s_vector v = translation->direction();
  const SymPoint p = names->NewPointSymbols(s_point(v.x, v.y));
  translation->SetTranslationVector(SymVector(p.GetX(), p.GetY(), false));
  translation->update_transform();
}
