// Draws the select mode's hidden system-variable items over the figure, each with a renderer of
// its quantity made for it, as the handler hands them over.
#pragma once

#include <memory>

#include "document/znSystemVariableHandler.h"

class tqDC;
class znViewGeometry;

class znSystemVariableOverlay : public znSystemVariableItemRenderer {
 public:
  znSystemVariableOverlay(tqDC* dc, const znViewGeometry* geometry)
      : dc_(dc), geometry_(geometry) {}
  // An item of no quantity the overlay knows draws nothing.
  void Draw(const std::shared_ptr<znItem>& item, std::int32_t mode) override;

 private:
  tqDC* dc_;
  const znViewGeometry* geometry_;
};
