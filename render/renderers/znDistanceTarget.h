// The targets of a distance's parts: the label's value editor; the dimension (key 0) opens
// none of its own.
#pragma once

#include "render/renderers/znItemTarget.h"

class znDistanceTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;

  using znItemTargetWithRequest::CreateEditRequest;
  // The held request for the label or the whole item; nothing for the dimension.
  void CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc* document) override;
};

class znDistanceAnnotationTarget : public znDistanceTarget {
 public:
  using znDistanceTarget::znDistanceTarget;
};

class znDistanceConstraintTarget : public znDistanceTarget {
 public:
  using znDistanceTarget::znDistanceTarget;
};
