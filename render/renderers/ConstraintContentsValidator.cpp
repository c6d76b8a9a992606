// The check that a constraint's typed value names no measurement or expression of the document.
#include "render/renderers/ConstraintContentsValidator.h"

#include <wx/intl.h>

#include "document/items/znResultNameIndex.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpressionObject.h"

// Collects the variables of the typed value and looks up each one's text in an index of the
// document's result names, failing at the first match. The index is built afresh per call, so it
// follows the document's current names; trivial values pass before that work.
bool ConstraintContentsValidator::Test(const SymExpression& value) {
  if (!document_ || value.IsEmpty() || !value.Object()) return Store(true);
  OrderedSymScalarList variables;
  value.Object()->CollectVariables(variables);
  const znResultNameIndex names(*document_);
  for (const SymScalar* v = variables.Rewind(); v; v = variables.Next())
    if (names.Find(wxString(v->AsString(15).c_str()))) return Store(false);
  return Store(true);
}

wxString ConstraintContentsValidator::GetMessage() const {
  return wxGetTranslation("Constraints cannot contain measurement or expression names.");
}
