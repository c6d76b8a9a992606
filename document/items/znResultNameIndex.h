// The result-bearing items of a document by their result names, for the expressions that use
// those names.
#pragma once

#include <unordered_map>

#include <wx/string.h>

class znItemDocument;
class znItemSymbolicResult;

// Built once for a run over the document; the items must outlive it.
class znResultNameIndex {
 public:
  explicit znResultNameIndex(znItemDocument& document);
  // Null when no item has that result name.
  znItemSymbolicResult* Find(const wxString& name) const;

 private:
  std::unordered_map<std::wstring, znItemSymbolicResult*> items_;
};
