// The result-bearing items of a document by their result names, for the expressions that use
// those names.
#include "document/znResultNameIndex.h"

#include "document/znDoc.h"
#include "document/znItemCast.h"
#include "document/znItemSymbolicResult.h"

namespace {

// Walks the document once and maps each result's name to its item, so that a lookup needs no
// further walk. The map holds raw pointers and the names as they were then: once an item is
// removed or renamed, the index must be built anew.
class ResultNameIndexVisitor : public znItemVisitor {
 public:
  explicit ResultNameIndexVisitor(std::unordered_map<std::wstring, znItemSymbolicResult*>& items)
      : items_(items) {}
  void VisitItem(znItem& item, const znItemHandle&) override {
    // An existing entry is left alone, so of two results with the same name the one visited first
    // is found.
    if (auto* result = AsPtr<znItemSymbolicResult>(&item))
      items_.emplace(result->generator.Name().ToString(), result);
  }

 private:
  std::unordered_map<std::wstring, znItemSymbolicResult*>& items_;
};

}  // namespace

znResultNameIndex::znResultNameIndex(znDoc& document) {
  ResultNameIndexVisitor visitor(items_);
  document.Accept(visitor, false);
}

znItemSymbolicResult* znResultNameIndex::Find(const wxString& name) const {
  const auto found = items_.find(name.ToStdWstring());
  return found == items_.end() ? nullptr : found->second;
}
