// The labels of a document's points gathered by one walk over its items, for a run that asks
// for the labels of many points (a transformation making many images, a file being read)
// instead of one walk each.
#include "document/model/znDocLabelIndex.h"

#include "document/items/znItemCast.h"
#include "document/items/znLabel.h"
#include "document/model/znModelDocument.h"

namespace {

class LabelIndexVisitor : public znItemVisitor {
 public:
  explicit LabelIndexVisitor(std::unordered_map<const znItem*, znItemHandle>& labels)
      : labels_(labels) {}
  void VisitLabel(znLabel& label, const znItemHandle& self) override {
    if (const auto parent = label.GetParent(0).lock()) labels_.emplace(parent.get(), self);
  }

 private:
  std::unordered_map<const znItem*, znItemHandle>& labels_;
};

// The label's point (its parent 0); null when it has none or is no label.
std::shared_ptr<znItem> LabelIndexPointOf(const znItemHandle& handle) {
  const auto label = AsPtr<znLabel>(handle.lock());
  return label ? label->GetParent(0).lock() : nullptr;
}

}  // namespace

znDocLabelIndex::znDocLabelIndex(znModelDocument& document) {
  LabelIndexVisitor visitor(labels_);
  document.VisitItems(visitor);
}

bool znDocLabelIndex::Find(const znItem* point, znItemHandle& label) {
  // Labels that entered since: those given a point by now join the index.
  std::vector<znItemHandle> waiting;
  for (const znItemHandle& handle : pending_) {
    if (handle.expired()) continue;
    if (const auto parent = LabelIndexPointOf(handle))
      Added(parent.get(), handle);
    else
      waiting.push_back(handle);
  }
  pending_ = std::move(waiting);
  label.reset();
  const auto found = labels_.find(point);
  if (found == labels_.end()) return true;
  if (LabelIndexPointOf(found->second).get() != point) return false;
  label = found->second;
  return true;
}

void znDocLabelIndex::Entered(const std::shared_ptr<znItem>& item) {
  if (Is<znLabel>(item)) pending_.push_back(item);
}

void znDocLabelIndex::Added(const znItem* point, const znItemHandle& label) {
  if (!point || !Is<znLabel>(label.lock())) return;
  const auto [entry, added] = labels_.emplace(point, label);
  if (!added && LabelIndexPointOf(entry->second).get() != point) entry->second = label;
}

void znDocLabelIndex::Clear() {
  labels_.clear();
  pending_.clear();
}

znDocLabelIndexScope::znDocLabelIndexScope(znModelDocument& document) : document_(document) {
  if (document_.LentLabelIndex()) return;
  index_ = std::make_unique<znDocLabelIndex>(document_);
  document_.LendLabelIndex(index_.get());
}

znDocLabelIndexScope::~znDocLabelIndexScope() {
  if (index_) document_.LendLabelIndex(nullptr);
}
