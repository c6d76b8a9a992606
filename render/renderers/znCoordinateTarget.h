// The targets of a coordinate annotation's and constraint's label: each hands out its pair
// editor whatever part was hit.
#pragma once

#include "render/renderers/znItemTarget.h"

class znCoordinateAnnotationTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;
};

class znCoordinateConstraintTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;
};
