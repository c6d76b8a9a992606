// The target of a locus: a click opens the locus dialog and no in-place editor.
#pragma once

#include "render/renderers/znItemTarget.h"

class znLocusItemTarget : public znItemTarget {
 public:
  explicit znLocusItemTarget(znItemHandle itemHandle) : znItemTarget(std::move(itemHandle), -1) {}

  using znItemTarget::CreateEditRequest;
  // Runs the installed locus dialog on the item, whose own apply step updates the document.
  // The request stays empty.
  void CreateEditRequest(std::shared_ptr<znEditRequest>& request, znDoc* document) override;
  bool AllowsValueEdit() const override { return false; }
};
