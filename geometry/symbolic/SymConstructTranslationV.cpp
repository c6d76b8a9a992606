// The symbolic translation by a vector object.
#include "geometry/symbolic/SymConstructTranslationV.h"

#include "geometry/solver/edge.h"
#include "geometry/symbolic/SymGTranslation.h"
#include "geometry/symbolic/SymGVector.h"

void SymConstructTranslationV::compute() {
  ComputeNumeric();
  auto* translation = dynamic_cast<SymGTranslation*>(target().Get());
  gobject* given = definition_ ? definition_->other_end(target().Get()) : nullptr;
  if (!translation || !given) return;
  // A vector object without exact ends has only its numbers: they stand in, so that the exact
  // map never keeps a vector the figure has left.
  const auto* exact = dynamic_cast<const SymGVector*>(given);
  const s_vector v = given->direction();
  translation->SetTranslationVector(exact ? exact->SymbolicVector()
                                          : SymVector(SymScalar(v.x), SymScalar(v.y), false));
  translation->update_transform();
}
