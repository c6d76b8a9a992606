// What a text typed into an item means: a label's text names its point's graph object, any other
// item's text is its new value, read in the program's angle mode.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "document/items/znItemVisitor.h"

class znDoc;

class znDocSetItemTextVisitor : public znItemVisitor {
 public:
  znDocSetItemTextVisitor(znDoc* document, const wxString& text, bool updateViews,
                          std::int32_t part = 0)
      : document_(document), text_(text), updateViews_(updateViews), part_(part) {}

  void VisitItem(znItem& item, const znItemHandle& self) override;
  // A name another object holds is refused, so typing never gives two objects one name; the
  // label keeps its text. An empty name is refused as well.
  void VisitLabel(znLabel& label, const znItemHandle& self) override;

  bool result = false;

 private:
  znDoc* document_;
  wxString text_;
  bool updateViews_;
  std::int32_t part_;
};
