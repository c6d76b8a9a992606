// The target of a spring-damper-actuator part: a label edits its value in place, the element
// opens the parameters dialog.
#pragma once

#include "render/renderers/znItemTarget.h"

class znSpringDamperActuatorTarget : public znItemTarget {
 public:
  znSpringDamperActuatorTarget(znItemHandle itemHandle, std::int32_t targetIndex,
                               std::shared_ptr<znEditRequest> editRequest)
      : znItemTarget(std::move(itemHandle), targetIndex), request(std::move(editRequest)) {}

  using znItemTarget::CreateEditRequest;
  // The stored request for a label; for the element the dialog, and an empty request.
  void CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc* document) override;
  bool AllowsValueEdit() const override { return false; }

  std::shared_ptr<znEditRequest> request;
};
