// What a text typed into an item means: a label's text names its point's graph object, any other
// item's text is its new value, read in the program's angle mode.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "document/edit/znDocSetItemValueVisitor.h"

class znDoc;

// The value visits are the typed-value visitor's own, so that the text's road tests the item's
// class once.
class znDocSetItemTextVisitor : public znDocSetItemValueVisitor {
 public:
  znDocSetItemTextVisitor(znDoc* document, const wxString& text, bool updateViews,
                          std::int32_t part = 0);

  // A name another object holds is refused, so typing never gives two objects one name; the
  // label keeps its text. An empty name is refused as well.
  void VisitLabel(znLabel& label, const znItemHandle& self) override;

  // Whether the label took its name or the item its value.
  bool Result() const { return labelVisited_ ? labelResult_ : handled && accepted; }

 private:
  znDoc* document_;
  wxString text_;
  bool updateViews_;
  bool labelVisited_ = false;
  bool labelResult_ = false;
};
