// The symbolic mirror image of a point or line.
#include "geometry/symbolic/SymConstructReflection.h"

#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/relation_rules.h"
#include "geometry/symbolic/SymTransform.h"

void SymConstructReflection::compute() {
  ComputeNumeric();
  SymBasicGeomObj* record = TargetRecord();
  const SymBasicGeomObj* mirror = SymBasicGeomObj::ForObject(mirror_.Get());
  const SymBasicGeomObj* source = SymBasicGeomObj::ForObject(source_.Get());
  if (!record || !mirror || !source) {
    skip();
    return;
  }
  const SymTransform t = SymTransform::Reflection(mirror->SymbolicLine(), context());
  if (HasShape<gpoint>(source_)) {
    record->SetPoint(SymTransform::Apply(t, source->SymbolicPoint()));
  } else if (relation_rules::is_straight(source_.Get())) {
    const SymLine image = SymTransform::Apply(t, source->SymbolicLine());
    record->SetLine(orientation_ == -1 ? image.Negated() : image);
  }
  // The image is not marked: it keeps the numbers its source's record stands for.
}
