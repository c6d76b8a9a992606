// The managers that make a removal take or release what belongs to the removed items.
#include "document/znRemovalFollowersManager.h"

#include "document/znFunctionEquationConstraint.h"
#include "document/znPointTrace.h"

void znFunctionEquationConstraintManager::BeforeRemoveItems(
    znDoc&, const std::list<znItemHandle>& selection, const std::shared_ptr<znDocUndo>&) {
  for (const znItemHandle& handle : selection) {
    const auto equation = std::dynamic_pointer_cast<znFunctionEquationConstraint>(handle.lock());
    if (!equation) continue;
    if (const auto curve = equation->GetParent(0).lock()) curve->SetSelected(true);
  }
}

void znPointTraceManager::BeforeRemoveItems(znDoc&, const std::list<znItemHandle>& selection,
                                            const std::shared_ptr<znDocUndo>&) {
  for (const znItemHandle& handle : selection) {
    const auto trace = std::dynamic_pointer_cast<znPointTrace>(handle.lock());
    if (!trace) continue;
    const auto point = trace->GetParent(0).lock();
    if (!point) continue;
    znDisplayProperties properties = *point->GetDisplayProperties();
    properties.SetPointTrace(false);
    point->SetDisplayProperties(properties);
  }
}
