// A result renamed from the figure: the item's result takes the name unless another result or
// object holds it, and the expressions, plots and tables that used the old name follow; an
// object without results is renamed in the engine.
#include <memory>
#include <set>
#include <vector>

#include "document/items/znEquation.h"
#include "document/items/znExpression.h"
#include "document/items/znItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znItemTwoSymbolicResults.h"
#include "document/items/znItemVisitor.h"
#include "document/model/znExpressionText.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "document/znDocRenamePlotAndTableResultsVisitor.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpressionObject.h"

namespace znDocRenameResultFile {

// The document's expressions in visiting order.
class CollectExpressionsVisitor final : public znItemVisitor {
 public:
  void VisitExpression(znExpression&, const znItemHandle& self) override { items.push_back(self); }
  std::vector<znItemHandle> items;
};

// The expression's variable whose linear text is the name; empty when it uses none.
SymScalar VariableNamed(const SymExpression& expression, const wxString& name) {
  if (expression.IsEmpty()) return SymScalar();
  OrderedSymScalarList variables;
  expression.Object()->CollectVariables(variables);
  for (const SymScalar* v = variables.Rewind(); v; v = variables.Next())
    if (wxString(v->AsString(15).c_str()) == name) return *v;
  return SymScalar();
}

}  // namespace znDocRenameResultFile

bool znDoc::RenameResult(const znItemHandle& item, const wxString& text, std::int32_t number,
                         bool force) {
  const std::shared_ptr<znItem> locked = item.lock();
  if (!locked || text.empty()) return false;
  // Only a name is a name: "a+b" or "2" would change what the expressions using it mean.
  SymScalar parsed;
  if (!ParseVariableText(text, parsed)) return false;
  znResultGenerator* generator = nullptr;
  if (auto* result = AsPtr<znItemSymbolicResult>(locked.get())) {
    generator = &result->generator;
  } else if (auto* results = AsPtr<znItemTwoSymbolicResults>(locked.get())) {
    generator = number == 1 ? &results->first : &results->second;
  } else {
    const gobject_ptr object = locked->GetGeometry();
    return object && SetObjectName(object.Get(), text, force);
  }
  const wxString old = generator->GetName().ToString();
  if (text == old) return false;
  if (!generator->SetName(ZQName(CEString(text.ToStdWstring())))) return false;
  if (!old.empty()) RenameInExpressions(old, text);
  if (auto* equation = AsPtr<znEquation>(locked.get())) equation->RefreshEquationDisplay();
  if (!old.empty()) {
    znDocRenamePlotAndTableResultsVisitor boxes(old, text);
    Accept(boxes, false);
  }
  Modify(true);
  UpdateAllViews();
  return true;
}

bool znDoc::RenameInExpressions(const wxString& from, const wxString& to) {
  SymScalar renamed;
  if (from.empty() || !ParseVariableText(to, renamed)) return false;
  znDocRenameResultFile::CollectExpressionsVisitor expressions;
  Accept(expressions, false);
  bool changed = false;
  for (const znItemHandle& handle : expressions.items) {
    const auto expression = AsPtr<znExpression>(handle.lock());
    if (!expression) continue;
    const std::vector<std::wstring> listed = expression->FormulaNames();
    const std::set<wxString> names(listed.begin(), listed.end());
    bool evaluate = names.count(to) > 0;
    if (names.count(from)) {
      // The occurrences are the tree's variable nodes of that name: whole names by
      // construction, and the numbers beside them keep every digit they were typed with.
      const SymExpression typed = expression->GetTypedExpression();
      const SymScalar variable = znDocRenameResultFile::VariableNamed(typed, from);
      if (variable.Node()) {
        const SymExpression value = typed.Object()->Substitute(variable, renamed, false);
        evaluate = !value.IsEmpty() && SetItemValue(handle, MakeValueObject(value), -1, true);
      }
    }
    if (!evaluate) continue;
    UpdateSymbolicResult(handle, true);
    Modify(true);
    changed = true;
  }
  return changed;
}
