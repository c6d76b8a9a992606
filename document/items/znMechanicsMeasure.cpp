// The base of the reaction measures.
#include "document/items/znMechanicsMeasure.h"

#include "document/items/znPointBodyAttachment.h"
#include "document/items/znPointOffsetAttachment.h"

// Places a mechanics result on its parent items and answers result queries through the inherited
// generator and GetDirectResult. With one parent, slot 0 is paired with an offset attachment; with
// two, slots 0 and 1 are paired with a point and body attachment. ParentObject turns a slot back
// into the geometry of the item in it.
znMechanicsMeasure::znMechanicsMeasure(const znResultSettings& settings,
                                       std::shared_ptr<znResultGenerator::Manager> manager,
                                       std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                                       const znItemHandle& parent, int mode,
                                       const znValuePtr& initial)
    : znMechanicsResult(std::move(manager), std::move(handler), settings, mode, initial) {
  SetParent(parent, 0);
  SetAttachment(std::make_shared<znPointOffsetAttachment>());
}

znMechanicsMeasure::znMechanicsMeasure(const znResultSettings& settings,
                                       std::shared_ptr<znResultGenerator::Manager> manager,
                                       std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                                       const znItemHandle& parentA, const znItemHandle& parentB,
                                       int mode, const znValuePtr& initial)
    : znMechanicsResult(std::move(manager), std::move(handler), settings, mode, initial) {
  // The order of the arguments matters, since the label is placed beside the point of the parent
  // in slot 0.
  SetParent(parentA, 0);
  SetParent(parentB, 1);
  SetAttachment(std::make_shared<znPointBodyAttachment>());
}

bool znMechanicsMeasure::GetResultSettings(znResultSettings& settings) {
  settings = generator.GetResultSettings(valueMode != 1);
  return true;
}

bool znMechanicsMeasure::SetResultSettings(const znResultSettings& settings) {
  // Only the settings are stored; nothing is recomputed or marked stale here.
  generator.settings = settings;
  return true;
}

znResult znMechanicsMeasure::GetResult(int index) {
  // There is a single result, so 0 and negative indices all give it, and 1 or more gives an empty
  // one.
  return index <= 0 ? GetDirectResult() : znResult();
}

gobject_ptr znMechanicsMeasure::ParentObject(int index) const {
  const auto parent = GetParent(index).lock();
  return parent ? parent->GetGeometry() : gobject_ptr();
}
