// The placement rule of an attached item: turns its parents' current geometry and a few stored
// parameters into the item's position, and a dragged-to position back into parameters.
#pragma once

#include <memory>

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_vector.h"

class znAttachedItem;

class znAttachedItemBehavior {
 public:
  virtual ~znAttachedItemBehavior();

  // A new attachment of the same class with equal parameters; never touches an item.
  virtual std::shared_ptr<znAttachedItemBehavior> Clone() const = 0;
  // Moves the position by the displacement and stores the parameters that reproduce it.
  virtual void Translate(znAttachedItem& item, const s_vector& displacement);
  virtual void OnParentsChanged(znAttachedItem& item);
  // (0, 0) when the parents cannot give the reference. Not const: some rules settle a stored
  // parameter while they read it.
  virtual s_point GetPosition(const znAttachedItem& item, bool withoutClearance) = 0;
  // Keeps the parameters when the parents cannot give the reference.
  virtual void SetPosition(const znAttachedItem& item, const s_point& point,
                           bool withoutClearance) = 0;
  // The place a file or an undo snapshot keeps: SetPosition without the clearance gives these
  // parameters back. Nothing a renderer adds while it draws is part of it.
  virtual s_point GetStoredPosition(const znAttachedItem& item);
  // The first placement's adjustment after a new item was put on a point of its parent.
  virtual void AdjustNewPlacement();
  // Follows a change of the view's scale: offsets kept in model units are multiplied.
  virtual void Scale(ZQReal factor);
  // Copies the placement from an attachment of this class (or a subclass of it); any other
  // leaves this one as it is.
  virtual void CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>& other);

  // A stored place taken (SetPosition without the clearance) and given back by StoredPlace
  // while the rule's own stored place stays within rounding of what it was just after: turning
  // a place into parameters and back rounds, and re-solves move the parents by rounding, so a
  // file opened and saved again would otherwise move its labels a little on every round.
  void TakeStoredPlace(const znAttachedItem& item, const s_point& point);
  s_point StoredPlace(const znAttachedItem& item);
  // A move of the item's own ends what a stored place gave.
  void ForgetStoredPlace() { holdsTaken_ = false; }

 private:
  s_point taken_ = s_point(0, 0);
  s_point derived_ = s_point(0, 0);
  bool holdsTaken_ = false;
};
