// Transform vertices: translations, reflections, rotations and dilatations of the figure.
#pragma once

#include "geometry/numeric/transform.h"
#include "geometry/solver/vertex.h"

// The numeric transform is rebuilt from the defining parameters (vector, mirror, centre and
// angle or factor) whenever a step sets them.
class gtransform : public vertex {
 public:
  gtransform() = default;
  // The flag answers is_concrete: a bare transform with a nonzero flag counts as defined.
  explicit gtransform(std::int32_t flag) : construction_flag_(flag) {}

  std::int32_t kind() const override;
  // Removing the vector, mirror or centre removes the transform.
  bool propagate_removal() override;
  void save_value() override;
  int swap_value() override;
  void mark_dependent() override { set_a(a_orphan_mark, true); }
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
  // An image edge consumed by the object at its far end spends its linked edge too.
  void edge_consumed(edge& e, constraint_engine& engine, bool numeric) override;
  void apply_transform(const transform& t) override;

  // Operations transforms add.
  virtual bool is_concrete() const { return construction_flag_ != 0; }
  virtual void update_transform() {}
  virtual gobject* centre_object() const { return nullptr; }
  // Whether circles map onto circles: the transform is a similarity.
  virtual bool keeps_circles() const;
  // The other end of the first definition relation.
  virtual gobject* definition_object() const;

  void set_transform(const transform& t);
  transform get_transform() const { return transform_; }

 protected:
  // The step for open weights other than 0; null when there is none.
  virtual bool choose_defined(std::int32_t n, std::unique_ptr<construction>& step, bool create);

 private:
  transform transform_;
  transform saved_transform_;
  std::int32_t construction_flag_ = 0;
};

class gtranslation : public gtransform {
 public:
  explicit gtranslation(const s_vector& v);

  std::int32_t kind() const override;
  void save_value() override;
  int swap_value() override;
  s_vector direction() const override { return vector_; }
  bool is_concrete() const override { return true; }
  void update_transform() override;

  void set_vector(const s_vector& v) { vector_ = v; }

 protected:
  bool choose_defined(std::int32_t n, std::unique_ptr<construction>& step, bool create) override;

 private:
  s_vector vector_ = s_vector(0, 0);
  s_vector saved_vector_ = s_vector(0, 0);
};

class greflection : public gtransform {
 public:
  explicit greflection(const s_line& mirror);

  std::int32_t kind() const override;
  void save_value() override;
  int swap_value() override;
  bool is_concrete() const override { return true; }
  void update_transform() override;

  void set_mirror(const s_line& l) { mirror_ = l; }
  const s_line& mirror() const { return mirror_; }

 protected:
  bool choose_defined(std::int32_t n, std::unique_ptr<construction>& step, bool create) override;

 private:
  s_line mirror_;
  s_line saved_mirror_;
};

class gcentral_transform : public gtransform {
 public:
  gcentral_transform(const s_point& centre, ZQReal parameter);

  void save_value() override;
  int swap_value() override;
  gobject* centre_object() const override { return definition_object(); }

  // One preimage-image pair's parameter; measured tells whether the pair gave one.
  virtual void measure_parameter(ZQReal& out, const gobject& preimage, const gobject& image,
                                 bool& measured) const = 0;
  // The mean over the image pairs; the stored parameter without any.
  ZQReal measured_parameter() const;

  void set_centre(const s_point& c) { centre_ = c; }
  const s_point& centre() const { return centre_; }
  ZQReal parameter() const { return parameter_; }
  void set_parameter(ZQReal p) { parameter_ = p; }

 protected:
  bool choose_defined(std::int32_t n, std::unique_ptr<construction>& step, bool create) override;

 private:
  s_point centre_ = s_point(0, 0);
  s_point saved_centre_ = s_point(0, 0);
  ZQReal parameter_ = ZQReal(0);
  ZQReal saved_parameter_ = ZQReal(0);
};

class grotation : public gcentral_transform {
 public:
  grotation(const s_point& centre, ZQReal angle);

  std::int32_t kind() const override;
  std::int32_t ce_type() const override;
  bool is_concrete() const override { return true; }
  void update_transform() override;
  void measure_parameter(ZQReal& out, const gobject& preimage, const gobject& image,
                         bool& measured) const override;
};

class gdilatation : public gcentral_transform {
 public:
  gdilatation(const s_point& centre, ZQReal factor);

  std::int32_t kind() const override;
  std::int32_t ce_type() const override;
  bool is_concrete() const override { return true; }
  void update_transform() override;
  void measure_parameter(ZQReal& out, const gobject& preimage, const gobject& image,
                         bool& measured) const override;
};
