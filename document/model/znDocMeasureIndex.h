// The mechanics measures a new one may duplicate (pin reactions, reaction forces, velocity and
// acceleration measures) filed under what they are attached to, so that looking for an equal
// measure costs the measures there rather than a walk of the figure.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "document/items/znItem.h"
#include "document/items/znParentSerial.h"

class znItemPriorityMap;

class znDocMeasureIndex {
 public:
  enum class Kind : std::uint8_t { none, pinReaction, reactionForce, velocityAcceleration };

  // Files the item when it is a measure of an indexed kind; again when it already is.
  void Entered(const std::shared_ptr<znItem>& item);
  void Removed(const znItem* item);
  void Clear();
  // Each answers as a walk in priority order does: the first held measure, not orphaned, of the
  // kind attached to the key. A pin reaction's point and body may come in either order.
  znItemHandle FindPinReaction(const gobject_ptr& a, const gobject_ptr& b,
                               const znItemPriorityMap& order);
  znItemHandle FindReactionForce(const gobject_ptr& relation, const znItemPriorityMap& order);
  znItemHandle FindVelocityAcceleration(const std::shared_ptr<znItem>& item,
                                        const znItemPriorityMap& order);
  std::size_t Size() const { return filed_.size(); }

 private:
  struct Filing {
    znItemHandle item;
    Kind kind = Kind::none;
    // Parents' objects for the reactions, the parent item for a velocity measure.
    const void* first = nullptr;
    const void* second = nullptr;
  };
  void File(const znItem* key, Filing& filing);
  void Unfile(const znItem* key, const Filing& filing);
  void RefileIfStale();
  template <class Attached>
  znItemHandle Find(Kind kind, const void* key, const znItemPriorityMap& order,
                    const Attached& attached);

  std::unordered_map<const znItem*, Filing> filed_;
  std::unordered_multimap<const void*, const znItem*> byKey_;
  std::uint64_t filedAt_ = znParentSerial::Current();
};
