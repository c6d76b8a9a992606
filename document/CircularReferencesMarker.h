// Sets each expression's circular flag from the names the finder found circular.
#pragma once

#include <set>

#include <wx/string.h>

#include "document/znItemVisitor.h"

class CircularReferencesMarker : public znItemVisitor {
 public:
  explicit CircularReferencesMarker(std::set<wxString> circular) : circular_(std::move(circular)) {}
  void VisitExpression(znExpression& item, const znItemHandle& self) override;

 private:
  std::set<wxString> circular_;
};
