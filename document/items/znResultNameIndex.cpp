// The result-bearing items of a document by their result names, for the expressions that use
// those names.
#include "document/items/znResultNameIndex.h"

#include "document/items/znItemCast.h"
#include "document/items/znItemDocument.h"
#include "document/items/znItemSymbolicResult.h"

namespace {

// One pass over the document fills a map from result name to item, and Find then answers from that
// map without walking the items again.
class ResultNameIndexVisitor : public znItemVisitor {
 public:
  explicit ResultNameIndexVisitor(std::unordered_map<std::wstring, znItemSymbolicResult*>& items)
      : items_(items) {}
  void VisitItem(znItem& item, const znItemHandle&) override {
    // Items without a symbolic result are skipped. When two share a name, emplace keeps the first
    // one visited. The key is the text at this moment, so a later rename is not seen.
    if (auto* result = AsPtr<znItemSymbolicResult>(&item))
      items_.emplace(result->generator.Name().ToString(), result);
  }

 private:
  std::unordered_map<std::wstring, znItemSymbolicResult*>& items_;
};

}  // namespace

znResultNameIndex::znResultNameIndex(znItemDocument& document) {
  ResultNameIndexVisitor visitor(items_);
  document.VisitItems(visitor);
}

znItemSymbolicResult* znResultNameIndex::Find(const wxString& name) const {
  const auto found = items_.find(name.ToStdWstring());
  return found == items_.end() ? nullptr : found->second;
}
