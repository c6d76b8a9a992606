// After a result was renamed: the entries of plot and table boxes under the old name take the
// new one.
#pragma once

#include <wx/string.h>

#include "document/items/znItemVisitor.h"

class znDocRenamePlotAndTableResultsVisitor : public znItemVisitor {
 public:
  znDocRenamePlotAndTableResultsVisitor(const wxString& from, const wxString& to)
      : from_(from), to_(to) {}

  void VisitPlotBox(znPlotBox& box, const znItemHandle& self) override;
  void VisitTableBox(znTableBox& box, const znItemHandle& self) override;

 private:
  wxString from_;
  wxString to_;
};
