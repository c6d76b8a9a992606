// The document's mechanics model: made at the first mechanics add, told of the engine's
// removals, and the recomputation of every mechanics result.
#include "document/edit/znDocItemRemover.h"
#include "document/items/znResultantAcceleration.h"
#include "document/znDoc.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MechanicsObject.h"
#include "geometry/mechanics/MechanicsRemovalHandler.h"

namespace znDocMechanicsModelFile {

// Each mechanics object the model drops takes its item.
class RemovalToItems : public MechanicsRemovalHandler {
 public:
  explicit RemovalToItems(znDoc& document) : document_(document) {}
  void removed(const gobject_ptr& object) override {
    if (object) document_.GetItemRemover()->OnObjectNotified(*object);
  }

 private:
  znDoc& document_;
};

class RecomputeVisitor : public znItemVisitor {
 public:
  explicit RecomputeVisitor(MechanicsModel* model) : model_(model) {}
  void VisitResultantAcceleration(znResultantAcceleration& item, const znItemHandle&) override {
    item.stale = true;
    item.Update(model_);
  }

 private:
  MechanicsModel* model_;
};

}  // namespace znDocMechanicsModelFile

MechanicsModel* znDoc::EnsureMechanicsModel() {
  if (mechanicsModel) return mechanicsModel.get();
  GetEngine();
  if (!engine) return nullptr;
  mechanicsModel = std::make_unique<MechanicsModel>(*engine);
  return mechanicsModel.get();
}

bool znDoc::RemoveMechanicsObject(const gobject_ptr& object) {
  if (!mechanicsModel || !dynamic_cast<MechanicsObject*>(object.Get())) return false;
  return mechanicsModel->Remove(object, nullptr);
}

void znDoc::NotifyMechanics(gobject& object) {
  // The model's own objects never reach the engine; only the figure's removals matter here.
  if (!mechanicsModel || dynamic_cast<MechanicsObject*>(&object)) return;
  znDocMechanicsModelFile::RemovalToItems handler(*this);
  mechanicsModel->RemoveDependentsOf(&object, &handler);
}

void znDoc::RecomputeResultantAccelerations() {
  // Once until a resultant acceleration's own update clears the mark.
  if (!mechanicsModel || mechanicsModel->symbolicAccelerations) return;
  mechanicsModel->symbolicAccelerations = true;
  mechanicsModel->recomputeRequested = true;
  znDocMechanicsModelFile::RecomputeVisitor visitor(mechanicsModel.get());
  Accept(visitor, false);
  mechanicsModel->recomputeRequested = false;
}
