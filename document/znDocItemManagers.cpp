// The document's item managers, made with it in their notification order.
#include "document/znAxesManager.h"
#include "document/znCongruenceConstraintManager.h"
#include "document/znDoc.h"
#include "document/znParallelConstraintManager.h"
#include "document/znPermanentItemManager.h"
#include "document/znRemovalFollowersManager.h"
#include "document/znTransformConstraintManager.h"

// Makes nine managers, gives their ownership to one list and fills a second list with plain
// pointers in the same order. Five of them are also kept in members of their own, so that other
// document code can reach them directly, as the axes selection update does.
void znDoc::CreateItemManagers() {
  auto congruence = std::make_unique<znCongruenceConstraintManager>(this);
  auto parallel = std::make_unique<znParallelConstraintManager>(this);
  auto transform = std::make_unique<znTransformConstraintManager>();
  auto permanent = std::make_unique<znPermanentItemManager>();
  auto axes = std::make_unique<znAxesManager>();
  // The plain pointers must be taken before the moves below, because a moved unique_ptr is null.
  congruenceManager = congruence.get();
  parallelManager = parallel.get();
  transformManager = transform.get();
  permanentManager = permanent.get();
  axesManager = axes.get();
  ownedManagers.push_back(std::move(congruence));
  ownedManagers.push_back(std::move(parallel));
  ownedManagers.push_back(std::move(transform));
  ownedManagers.push_back(std::make_unique<znFunctionEquationConstraintManager>());
  ownedManagers.push_back(std::move(permanent));
  ownedManagers.push_back(std::move(axes));
  ownedManagers.push_back(std::make_unique<znVisualOutputManager>());
  ownedManagers.push_back(std::make_unique<znResultantAccelerationManager>());
  ownedManagers.push_back(std::make_unique<znPointTraceManager>());
  // Runs after the last push, so the order of the pushes above decides the order in which managers
  // are told of changes.
  for (const auto& manager : ownedManagers) itemManagers.push_back(manager.get());
}

// Does nothing until the managers have been made.
void znDoc::UpdateAxesSelection(bool restore) {
  if (!axesManager) return;
  if (restore)
    axesManager->Restore(*this);
  else
    axesManager->Init(*this);
}
