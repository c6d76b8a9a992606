// The congruence annotation: tic marks on one item, constraining nothing.
#pragma once

#include "document/items/znTicAnnotation.h"

class znCongruenceAnnotation : public znTicAnnotation {
 public:
  explicit znCongruenceAnnotation(const znItemHandle& item);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // A default result: the annotation carries no value.
  znResult GetValue() const { return znResult(); }

  // The count the next congruence annotation starts from.
  static int rememberedTics;
};
