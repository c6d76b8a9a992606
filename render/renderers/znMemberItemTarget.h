// The targets of marks drawn on other items' lines: one member of a group constraint (index
// 1 the first member), or an annotation's own selection.
#pragma once

#include "render/renderers/znItemTarget.h"

// Selects member (index - 1) of a group constraint; reading a member beyond the flags answers
// false, setting one grows them.
class znMemberItemTarget : public znItemTarget {
 public:
  using znItemTarget::znItemTarget;
  bool IsSelected() const override;
  void SetSelected(bool selected) override;
};

class znCongruenceConstraintItemTarget : public znMemberItemTarget {
 public:
  using znMemberItemTarget::znMemberItemTarget;
};

class znParallelConstraintItemTarget : public znMemberItemTarget {
 public:
  using znMemberItemTarget::znMemberItemTarget;
};

// The annotation's own selection, only while it is of the annotation's class.
template <class Annotation>
class znMarkAnnotationTarget : public znItemTarget {
 public:
  using znItemTarget::znItemTarget;
  bool IsSelected() const override;
  void SetSelected(bool selected) override;
};

class znCongruenceAnnotation;
class znParallelAnnotation;
extern template class znMarkAnnotationTarget<znCongruenceAnnotation>;
extern template class znMarkAnnotationTarget<znParallelAnnotation>;
using znCongruenceAnnotationItemTarget = znMarkAnnotationTarget<znCongruenceAnnotation>;
using znParallelAnnotationItemTarget = znMarkAnnotationTarget<znParallelAnnotation>;
