// The names each expression's formula uses, by the expression's result name.
#pragma once

#include <map>
#include <set>

#include <wx/string.h>

#include "document/znItemVisitor.h"

class CompileExpressionLookupVisitor : public znItemVisitor {
 public:
  // Expressions whose formula names nothing get no entry.
  void VisitExpression(znExpression& item, const znItemHandle& self) override;

  std::map<wxString, std::set<wxString>> lookup;
};
