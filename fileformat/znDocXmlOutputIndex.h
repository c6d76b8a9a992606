// The figure's outputs by name for one read, so that a plot's layers and a table's columns find
// theirs in a map search, not a walk over every output.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

#include "document/items/znItem.h"
#include "document/model/znOutputMap.h"

class znDoc;

// Built from the document's measurements and expressions when first asked; each item registered
// after that is looked at before the next search. Of two outputs of one name the later holds,
// as in every look-up by name.
class znDocXmlOutputIndex {
 public:
  explicit znDocXmlOutputIndex(znDoc& document);

  void Note(const std::shared_ptr<znItem>& item);
  // A measurement of the name, else an expression of it.
  bool Find(const wxString& name, znResult& out);

 private:
  void TakeNoted();

  znDoc& document_;
  znOutputMap measurements_;
  znOutputMap expressions_;
  std::vector<std::weak_ptr<znItem>> noted_;
};
