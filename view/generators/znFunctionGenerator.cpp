// The function command's generators.
#include "view/generators/znFunctionGenerator.h"

#include "document/edit/znFunctionRequest.h"
#include "document/items/znFunction.h"
#include "document/items/znItemCast.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymVector.h"
#include "render/renderers/znCurveDialogs.h"

namespace znFunctionGeneratorFile {

const znGeneratorRow kFunctionRow{.command = "DRAW_FUNCTION", .name = "Add Function"};
// Shares the command name with the row above because one command runs both generators in turn; the
// undo name sets them apart.
const znGeneratorRow kConstraintRow{.command = "DRAW_FUNCTION",
                                    .name = "Add Function Equation Constraint"};

}  // namespace znFunctionGeneratorFile

znDrawView::FunctionGenerator::FunctionGenerator()
    : ItemGenerator(znFunctionGeneratorFile::kFunctionRow) {}

// Asks for the formula first and adds the graph only once the form is known. On an early return
// createdFunction is still the empty handle of a fresh generator, so RunGenerator places nothing
// and OnAddFunction skips the constraint.
znItemHandle znDrawView::FunctionGenerator::Generate(znDoc& document) {
  znCurveDialogs* dialogs = znCurveDialogs::Get();
  znFunctionRequest request;
  request.form = znFunctionRequest::kCartesian;
  request.first = SymScalar(0);
  request.second = SymScalar(0);
  // Both expressions start at 0 and the form at Cartesian, which is what the dialog is first
  // given; it may change all of them.
  if (!dialogs || !dialogs->AskFunction(&document, request)) return createdFunction;
  const wchar_t* variable = nullptr;
  if (request.form == znFunctionRequest::kCartesian)
    variable = L"X";
  else if (request.form == znFunctionRequest::kPolar ||
           request.form == znFunctionRequest::kParametric)
    variable = L"T";
  if (!variable) return createdFunction;
  // Made after the dialog because its name follows from the form chosen there: X for a Cartesian
  // graph, T for a polar or parametric one. Its numeric value starts at 1.
  request.variable = SymScalar(std::wstring(variable), ZQReal(1), false);
  // Kept in the generator as well as returned, since OnAddFunction needs the handle after the run
  // to build the constraint.
  createdFunction = document.AddFunction(request);
  return createdFunction;
}

znDrawView::FunctionEquationConstraintGenerator::FunctionEquationConstraintGenerator(
    znItemHandle function, std::int32_t flag)
    : ItemGenerator(znFunctionGeneratorFile::kConstraintRow),
      function_(std::move(function)),
      flag_(flag) {}

// Runs after the graph has been added, since it reads the formula back from the function item and
// not from the dialog's request. An expired handle, or an item that is not a function, gives an
// empty handle and no constraint.
znItemHandle znDrawView::FunctionEquationConstraintGenerator::Generate(znDoc& document) {
  const auto function = AsPtr<znFunction>(function_.lock());
  if (!function) return znItemHandle();
  SymScalar first, second;
  function->GetFirstComponent(first);
  function->GetSecondComponent(second);
  const int kind = function->GetFunctionKind();
  // For a polar graph the radius replaces the second component, so the single-value branch below
  // serves two forms: a Cartesian graph passes its second component, a polar one its radius. Only
  // the parametric form uses both components, as a vector.
  if (kind == znFunction::kPolar) function->GetPolarRadius(second);
  // The formula in the graph's own variable, read without the document's angle mode.
  znValuePtr value = kind == znFunction::kParametric
                         ? MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(
                                               SymVector(first, second, false))),
                                           0)
                         : MakeValueObject(SymExpression(second), 0);
  // The kind goes along because a lone scalar does not tell a Cartesian formula from a polar one.
  return document.AddFunctionEquationConstraint(function, value, kind);
}
