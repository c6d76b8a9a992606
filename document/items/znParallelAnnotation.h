// The parallel annotation: parallel marks on one line, constraining nothing.
#pragma once

#include "document/items/znTicAnnotation.h"

class znParallelAnnotation : public znTicAnnotation {
 public:
  explicit znParallelAnnotation(const znItemHandle& line);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;

  // The count the next parallel annotation starts from.
  static int rememberedTics;
};
