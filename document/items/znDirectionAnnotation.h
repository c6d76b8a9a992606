// A direction annotation: a typed formula shown as the label of a line's slope or direction.
#pragma once

#include "document/items/znDirection.h"
#include "document/items/znQuantityAnnotation.h"

class znDirectionAnnotation : public znQuantityAnnotation<znDirection> {
 public:
  znDirectionAnnotation(const znItemHandle& line, std::int32_t directionMode,
                        const MUIObjectPtr& formula);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
};
