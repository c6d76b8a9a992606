// The free conic.
#include "geometry/symbolic/SymNullConicConstruction.h"

#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymVariableContext.h"

void SymNullConicConstruction::compute() {
  null_construction::compute();
  SymVariableContext* names = context();
  const gobject_ptr t = target();
  SymGBasicEllipse* face = SymGBasicEllipse::ForObject(t.Get());
  s_ellipse numbers;
  // Tested in this order, so the conic's numbers are read only once the context and the record are
  // there; a failure skips the step with the record's ellipse not set here.
  if (!names || !face || !gellipse::conic_value(*t, numbers)) {
    skip();
    return;
  }
  // The fresh symbols start from the numbers just read.
  face->SetEllipse(names->NewConicSymbols(formulas(), numbers));
  MarkDetermined(*t);
}
