// Turns each object the engine creates while it applies a transformation into an item of the
// document, with its source's display properties, and records source and image in the
// transform item.
#pragma once

#include <memory>
#include <vector>

#include "geometry/solver/TransformedObjectCreationHandler.h"

class znDoc;
class znItem;
class znNgon;
class znTransform;

class TransformObjectCreationHandler : public TransformedObjectCreationHandler {
 public:
  TransformObjectCreationHandler(znDoc* document, std::shared_ptr<znTransform> transform);

  void object_left(gobject& object) override;
  // The source's item and the image's new item join the transform's lists; the entry is
  // explicit when the source object was flagged for the transformation itself.
  void object_created(const gobject_ptr& source, const gobject_ptr& created) override;

 private:
  // The item for the created object, added to the document; null for kinds without one.
  std::shared_ptr<znItem> MakeImage(const gobject_ptr& created,
                                    const std::shared_ptr<znItem>& sourceItem, int& moves);

  // A vertex or side of an n-gon image made in this run joins its members.
  void JoinNgon(const gobject_ptr& created, const std::shared_ptr<znItem>& image);

  znDoc* document_;
  std::shared_ptr<znTransform> transform_;
  std::vector<std::weak_ptr<znNgon>> ngons_;
};
