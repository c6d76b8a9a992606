// The plain text a selected item copies as when it has no value to copy: a label's name.
#pragma once

#include <wx/string.h>

#include "document/items/znItemVisitor.h"

class znItemTextVisitor : public znItemVisitor {
 public:
  void VisitLabel(znLabel& item, const znItemHandle& self) override;

  wxString text;
};
