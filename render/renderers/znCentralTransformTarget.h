// The targets of a rotation and a dilation: each stands for the whole item and hands out the
// value's editor whatever part was hit.
#pragma once

#include "render/renderers/znItemTarget.h"

class znRotationTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;
};

class znDilationTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;
};
