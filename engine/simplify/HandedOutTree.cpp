// The marks of handed-out trees: which owner re-evaluates a marked root.
#include "engine/simplify/HandedOutTree.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/RValue.h"

namespace {

// The owners by root. A root is used on one thread at a time, but owners on several threads
// mark roots at once, so the table is locked; it is only read for a marked root.
struct HandedOutOwners {
  std::mutex lock;
  std::unordered_map<const RValue*, HandedOutTree*> byRoot;
};

HandedOutOwners& Owners() {
  static HandedOutOwners owners;
  return owners;
}

}  // namespace

bool MarkHandedOut(RValue& root, HandedOutTree& tree) {
  if (root.HandedOut()) return false;
  HandedOutOwners& owners = Owners();
  const std::lock_guard<std::mutex> hold(owners.lock);
  const bool added = owners.byRoot.emplace(&root, &tree).second;
  QUIRELLE_ASSERT(added);
  root.SetHandedOut(added);
  return added;
}

void UnmarkHandedOut(RValue& root, const HandedOutTree& tree) {
  if (!root.HandedOut()) return;
  HandedOutOwners& owners = Owners();
  const std::lock_guard<std::mutex> hold(owners.lock);
  const auto it = owners.byRoot.find(&root);
  QUIRELLE_ASSERT(it != owners.byRoot.end());
  if (it == owners.byRoot.end() || it->second != &tree) return;
  owners.byRoot.erase(it);
  root.SetHandedOut(false);
}

bool ReevaluateHandedOut(SymScalar& root) {
  RValue* node = root.Node();
  if (!node || !node->HandedOut()) return false;
  HandedOutTree* tree = nullptr;
  {
    HandedOutOwners& owners = Owners();
    const std::lock_guard<std::mutex> hold(owners.lock);
    const auto it = owners.byRoot.find(node);
    if (it != owners.byRoot.end()) tree = it->second;
  }
  // Not under the lock: the owner's refresh computes values, which may re-evaluate trees.
  return tree && tree->Reevaluate(root);
}
