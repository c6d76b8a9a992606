// The search for expressions whose names lie on a cycle of references or reach one.
#pragma once

#include <map>
#include <set>

#include <wx/string.h>

#include "document/znItemVisitor.h"

class znDoc;

// One finder per run: what it learnt of a name holds for the rest of the run, so every name
// is searched once.
class CircularReferencesFinder : public znItemVisitor {
 public:
  // Fills the lookup from the document's expressions.
  explicit CircularReferencesFinder(znDoc& document);
  void VisitExpression(znExpression& item, const znItemHandle& self) override;

  // Whether the name lies on a cycle or reaches one; names without an entry (measurements,
  // variables) reach none.
  bool Check(const wxString& name);

  std::set<wxString> inProgress;
  std::set<wxString> acyclic;
  std::set<wxString> circular;
  std::map<wxString, std::set<wxString>> lookup;
};
