// The manager of the transforms: a transform lives only while one of its sources and the image
// made for it are both there, so a removal that takes its last such pair takes the transform.
#pragma once

#include "document/items/znCreationRecord.h"
#include "document/znItemManager.h"

class znTransformConstraintManager : public znItemManager {
 public:
  void BeforeRemoveItems(znDoc&, const std::list<znItemHandle>&,
                         const std::shared_ptr<znDocUndo>&) override {}
  // Every transform left without a live explicit pair is selected and removed at once, by a
  // removal nested in this one.
  void AfterRemoveItems(znDoc& document) override;
  void OnItemRemoved(znDoc&, const std::shared_ptr<znItem>&) override {}
  std::shared_ptr<znItem> FindItem(const gobject*) override { return nullptr; }

  // The reader's transform: each live explicit pair told to the engine; whether any was.
  bool AddTransform(znDoc& document, const gobject_ptr& transform, const znCreationRecords& sources,
                    const znCreationRecords& images);

 private:
  bool running_ = false;
};
