// The search for expressions whose names lie on a cycle of references or reach one.
#include "document/CircularReferencesFinder.h"

#include "document/CompileExpressionLookupVisitor.h"
#include "document/znDoc.h"
#include "document/znExpression.h"

// Collects the names each expression uses, then searches them depth first from each visited
// expression, sorting names into circular and acyclic.
CircularReferencesFinder::CircularReferencesFinder(znDoc& document) {
  CompileExpressionLookupVisitor names;
  document.Accept(names, false);
  lookup = std::move(names.lookup);
}

void CircularReferencesFinder::VisitExpression(znExpression& item, const znItemHandle&) {
  inProgress.clear();
  Check(item.GetNameString());
}

bool CircularReferencesFinder::Check(const wxString& name) {
  // Meeting a name still in progress closes a cycle. With A using B and B using A, the second
  // Check(A) returns true, marking B and then A.
  if (!inProgress.insert(name).second) {
    circular.insert(name);
    return true;
  }
  bool cycle = false;
  if (const auto entry = lookup.find(name); entry != lookup.end()) {
    for (const wxString& used : entry->second) {
      if (acyclic.count(used) != 0) continue;
      cycle = circular.count(used) != 0 || Check(used);
      if (cycle) break;
    }
  }
  // Only names on the current path may stay in progress; otherwise two expressions sharing one
  // would look like a cycle.
  inProgress.erase(name);
  (cycle ? circular : acyclic).insert(name);
  return cycle;
}
