// The relations of a transform: the image pair tying a mapped object to its image, and the
// definition relation to the object that defines the transform.
#pragma once

#include "geometry/solver/edge.h"

// The role (1 on the preimage side, 0 on the image side) is kept in the edge's word, where
// the vertices look for a free image.
class gimage : public edge {
 public:
  gimage(gobject* transform_vertex, gobject* object, int role, int weight);
  ~gimage() override;

  std::int32_t kind() const override;
  std::int32_t ce_type() const override;
  // A marked relation takes its partner with it, and an image side a computed curve image.
  bool mark_parts_for_removal() override;
  // Its ends stay only by the other relations they have.
  void keep_ends() override {}
  void detach() override;

  // Links the two relations of a pair to each other.
  void link(gimage& other);
  gimage* partner() const { return partner_; }
  int role() const { return word(); }

 private:
  gimage* partner_ = nullptr;
};

class gtransform_definition : public edge {
 public:
  gtransform_definition(gobject* transform_vertex, gobject* defining_object)
      : edge(transform_vertex, defining_object) {
    set_degree_weight(2);
  }

  std::int32_t kind() const override;
  std::int32_t ce_type() const override;
};
