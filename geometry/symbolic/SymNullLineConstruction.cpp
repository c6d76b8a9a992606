// The free line.
#include "geometry/symbolic/SymNullLineConstruction.h"

#include "geometry/symbolic/StoreAddedVariablesNotifier.h"
#include "geometry/symbolic/SymVariableContext.h"

void SymNullLineConstruction::compute() {
  null_construction::compute();
  SymVariableContext* names = context();
  if (!names) {
    skip();
    return;
  }
  // The frame may settle on this line (and move its numeric value onto the frame); the line's
  // own symbols replace whatever the frame stored in its record.
  names->FixFrameOnFreeLine(formulas(), target());
  MarkDetermined(*target());
  const SymLine line = names->NewLineSymbols(target()->as_line());
  StoreLine(line);
  const SymScalar equation = line.Equation(true);
  if (names->Notifier().Accepts(equation)) names->Notifier().LineEquationAdded(target(), equation);
}

void SymNullLineConstruction::report_flags(std::uint8_t& first, std::uint8_t& second) {
  first = 1;
  second = 1;
}
