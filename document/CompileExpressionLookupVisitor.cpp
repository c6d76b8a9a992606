// The names each expression's formula uses, by the expression's result name.
#include "document/CompileExpressionLookupVisitor.h"

#include "document/znExpression.h"

void CompileExpressionLookupVisitor::VisitExpression(znExpression& item, const znItemHandle&) {
  std::set<wxString> names = item.FormulaNames();
  if (!names.empty()) lookup[item.GetNameString()] = std::move(names);
}
