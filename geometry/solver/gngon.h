// The regular n-gon vertex: its centre, its corner 0 and the number of corners.
#pragma once

#include <cstdint>
#include <memory>

#include "geometry/numeric/s_vector.h"
#include "geometry/solver/vertex.h"

// Corner i lies at corner 0 turned about the centre by -2π·i/n; the steps write the centre and
// corner points themselves, not a value of the n-gon.
class gngon : public vertex {
 public:
  gngon(gobject* centre_point, gobject* corner_point, std::int32_t count);
  ~gngon() override;

  std::int32_t kind() const override;
  std::int32_t ce_type() const override;
  bool propagate_removal() override;
  void propagate_flag_derived() override;
  bool mark_parts_for_removal() override;
  void keep_ends() override;
  gobject* clone_into(gob_list& target) override;
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
  void mark_parts_flag_derived() override {}
  void take_value(const gobject& other) override;
  // A new n-gon of the same count on the images of the centre and corner 0, joined to them as
  // the source is, with corner points of its own where the source has corner points.
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;

  virtual bool has_index(std::int32_t) const { return true; }

  // The position of corner i, from the current centre and corner 0.
  s_point corner_position(std::int32_t i) const;
  double circumradius() const;
  double area() const;
  double perimeter() const;

  gobject_ptr centre;
  gobject_ptr corner;
  std::int32_t corner_count;

 protected:
  // The image n-gon, not yet in the engine, on the images of centre and corner 0.
  virtual RefCountPtr<gngon> make_image(constraint_engine& engine, gobject* centre_image,
                                        gobject* corner_image) const;
  // The image's corners after corner 0, once the image is in the engine.
  virtual void add_image_corners(constraint_engine& engine, gngon& image,
                                 ZQObjectCreationHandler* handler);
};

using gngon_ptr = RefCountPtr<gngon>;

// The first n-gon joined by an edge to a when it is also the first joined to b; null otherwise.
gngon* common_ngon(const gobject* a, const gobject* b);

// Corner i of the n-gon with this centre and corner 0; n must not be 0.
s_point ngon_corner(const s_point& centre, const s_point& corner0, std::int32_t i, std::int32_t n);
