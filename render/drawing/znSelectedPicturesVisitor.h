// The images of the selected picture items, in the document's order.
#pragma once

#include <memory>
#include <vector>

#include "document/items/znItemVisitor.h"
#include "toolkit/wxImageEx.h"

class znSelectedPicturesVisitor final : public znItemVisitor {
 public:
  void VisitPicture(znPicture& item, const znItemHandle& self) override;

  std::vector<std::shared_ptr<wxImageEx>> images;
};
