// The target of a polyline collection's part: the shape (1), the count label (2) or the
// ellipsis (3), each with its own selection; any other index stands for the whole item.
#pragma once

#include "render/renderers/znItemTarget.h"

class znPolyLineCollection;

class znPolyLineCollectionItemTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;

  bool IsSelected() const override;
  void SetSelected(bool selected) override;
  // The count's editor for the label (2) and the whole item (0); none for the other parts.
  using znItemTargetWithRequest::CreateEditRequest;
  void CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc* document) override;

  // Whether the part of the index is selected; false for an index of no part.
  static bool IsPartSelected(const znPolyLineCollection& collection, int index);
};
