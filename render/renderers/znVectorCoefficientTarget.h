// The targets of a vector-coefficient annotation's and constraint's label: each hands out its
// pair editor whatever part was hit.
#pragma once

#include "render/renderers/znItemTarget.h"

class znVectorCoefficientAnnotationTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;
};

class znVectorCoefficientConstraintTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;
};
