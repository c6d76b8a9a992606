// The targets of a radius annotation's and constraint's label: each stands for the whole item
// and hands out its value editor whatever part was hit.
#pragma once

#include "render/renderers/znItemTarget.h"

class znCircleRadiusAnnotationTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;
};

class znCircleRadiusConstraintTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;
};
