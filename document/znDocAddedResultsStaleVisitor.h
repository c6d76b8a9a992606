// The document-wide run that marks what new results feed: every expression that names one of
// them (or whose names are not known yet), and every result whose settings give other options
// now than its evaluation started with.
#pragma once

#include <set>

#include <wx/string.h>

#include "document/items/znItemVisitor.h"

class znItemDocument;

class znDocAddedResultsStaleVisitor : public znItemVisitor {
 public:
  znDocAddedResultsStaleVisitor(znItemDocument* document, const std::set<wxString>& names)
      : document_(document), names_(names) {}
  void VisitItem(znItem& item, const znItemHandle& self) override;

 private:
  znItemDocument* document_;
  const std::set<wxString>& names_;
};
