// What the add operations ask of the document beyond every operation's context: the point and
// incidence adds they build on, a shape's visibility and the item set's order.
#pragma once

#include <memory>
#include <vector>

#include "document/edit/znEditContext.h"
#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_vector.h"

class znTransform;

class znEditAddContext : public virtual znEditContext {
 public:
  // A free point at the position, or the hidden one within the tolerance shown again.
  virtual std::shared_ptr<znItem> AddPoint(const s_point& position, int trace,
                                           const ZQReal& tolerance) = 0;
  // The point held on the line or curve.
  virtual std::shared_ptr<znItem> AddIncidence(const znItemHandle& point,
                                               const znItemHandle& curve) = 0;
  virtual void SetItemHidden(const znItemHandle& item, bool hide) = 0;
  // Whether the document holds an item set to add to (it does but while it is cleared).
  virtual bool HasItemSet() const = 0;
  // The item joins the item set on top of the drawing order.
  virtual void AddItem(const std::shared_ptr<znItem>& item) = 0;
  // The item joins the item set below the first of the anchors in the drawing order.
  virtual void AddItemBeforeAny(const std::shared_ptr<znItem>& item,
                                const std::vector<const znItem*>& anchors) = 0;
  // The equal perpendicular mark or constraint of two lines' objects, and the translation or
  // reflection (kind 2 or 3) of the defining object; empty when there is none.
  virtual znItemHandle FindEquivalentPerpendicular(const gobject_ptr& a, const gobject_ptr& b) = 0;
  virtual znItemHandle FindEquivalentTransform(const gobject_ptr& defining, int kind) = 0;
  // The engine makes the images of the flagged objects, each an item of the transform; the
  // second form first flags the items' objects.
  virtual void ApplyTransform(const gobject_ptr& transform,
                              const std::shared_ptr<znTransform>& item) = 0;
  virtual void ApplyTransformToItems(const znItemHandle& transform,
                                     const std::vector<znItemHandle>& items) = 0;
  // The items move in the drawing order (mode 0 to the top).
  virtual void ArrangeItems(const std::vector<znItemHandle>& items, int mode) = 0;

 protected:
  ~znEditAddContext() = default;
};
