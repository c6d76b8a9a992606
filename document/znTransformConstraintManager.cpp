// The manager of the transforms.
#include "document/znTransformConstraintManager.h"

#include <vector>

#include "document/items/znItemCast.h"
#include "document/items/znTransform.h"
#include "document/znDoc.h"

namespace znTransformConstraintManagerFile {

class CollectTransformsVisitor : public znItemVisitor {
 public:
  void VisitDilation(znDilation& item, const znItemHandle& self) override { Add(item, self); }
  void VisitReflection(znReflection& item, const znItemHandle& self) override { Add(item, self); }
  void VisitRotation(znRotation& item, const znItemHandle& self) override { Add(item, self); }
  void VisitTranslation(znTranslation& item, const znItemHandle& self) override { Add(item, self); }
  std::vector<std::shared_ptr<znTransform>> transforms;

 private:
  void Add(znTransform&, const znItemHandle& self) {
    if (auto transform = AsPtr<znTransform>(self.lock()))
      transforms.push_back(std::move(transform));
  }
};

// Some position of the two lists holds a live explicit source with its live explicit image.
bool HasLivePair(const znTransform& transform) {
  for (std::size_t i = 0; i < transform.sources.size() && i < transform.images.size(); ++i) {
    const znCreationRecord& source = transform.sources[i];
    const znCreationRecord& image = transform.images[i];
    if (source.explicitFlag && image.explicitFlag && source.item.lock() && image.item.lock())
      return true;
  }
  return false;
}

}  // namespace znTransformConstraintManagerFile

void znTransformConstraintManager::AfterRemoveItems(znDoc& document) {
  // The nested removals' own after-steps find nothing new to do.
  if (running_) return;
  running_ = true;
  znTransformConstraintManagerFile::CollectTransformsVisitor collect;
  document.Accept(collect, 0);
  for (const auto& transform : collect.transforms) {
    if (znTransformConstraintManagerFile::HasLivePair(*transform)) continue;
    if (!document.itemSet->FindShared(transform.get())) continue;
    transform->SetSelected(true);
    document.OnSelectionChanged();
    document.RemoveSelectedItems();
    // A transform the removal could not take is left alone rather than asked again.
    if (document.itemSet->FindShared(transform.get())) {
      transform->SetSelected(false);
      document.OnSelectionChanged();
    }
  }
  running_ = false;
}

bool znTransformConstraintManager::AddTransform(znDoc& document, const gobject_ptr& transform,
                                                const znCreationRecords& sources,
                                                const znCreationRecords& images) {
  return document.InsertImagePairs(sources, images, transform);
}
