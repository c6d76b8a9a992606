// The target of an envelope: a click opens the envelope dialog and no in-place editor.
#pragma once

#include "render/renderers/znItemTarget.h"

class znEvenlopeItemTarget : public znItemTarget {
 public:
  explicit znEvenlopeItemTarget(znItemHandle itemHandle)
      : znItemTarget(std::move(itemHandle), -1) {}

  using znItemTarget::CreateEditRequest;
  // Runs the installed envelope dialog on the item, whose own apply step updates the document.
  // The request stays empty, also after OK.
  void CreateEditRequest(std::shared_ptr<znEditRequest>& request, znDoc* document) override;
  bool AllowsValueEdit() const override { return false; }
};
