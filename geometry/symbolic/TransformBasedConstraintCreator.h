// The angle facts of two points and their images under one transform.
#pragma once

#include "engine/nodes/SymScalar.h"

class angle_constraint_engine;
class gobject;

// Called with A, B and their images A', B' for each unordered pair of mapped points.
class TransformBasedConstraintCreator {
 public:
  virtual ~TransformBasedConstraintCreator() = default;
  virtual void create(angle_constraint_engine& engine, gobject* a, gobject* b, gobject* a_image,
                      gobject* b_image) = 0;
};

// The mirror bisects AB and its image A'B'.
class ReflectionBasedConstraintCreator : public TransformBasedConstraintCreator {
 public:
  explicit ReflectionBasedConstraintCreator(gobject* mirror_line) : mirror(mirror_line) {}
  void create(angle_constraint_engine& engine, gobject* a, gobject* b, gobject* a_image,
              gobject* b_image) override;
  gobject* mirror;
};

// A'B' is parallel to AB: translations and dilatations.
class TranslationBasedConstraintCreator : public TransformBasedConstraintCreator {
 public:
  void create(angle_constraint_engine& engine, gobject* a, gobject* b, gobject* a_image,
              gobject* b_image) override;
};

// A'B' is AB turned by the rotation's angle.
class RotationBasedConstraintCreator : public TransformBasedConstraintCreator {
 public:
  explicit RotationBasedConstraintCreator(const SymScalar& turn) : angle(turn) {}
  void create(angle_constraint_engine& engine, gobject* a, gobject* b, gobject* a_image,
              gobject* b_image) override;
  SymScalar angle;
};
