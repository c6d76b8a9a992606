// Carries a change of the default text font and colour over to the texts that used the old ones.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>

#include "document/items/znItemVisitor.h"

class znUpdateTextFontVisitor : public znItemVisitor {
 public:
  znUpdateTextFontVisitor(const wxFont& oldFont, const wxColour& oldColour, const wxFont& newFont,
                          const wxColour& newColour)
      : oldFont_(oldFont), oldColour_(oldColour), newFont_(newFont), newColour_(newColour) {}
  // A text whose font or colour is the old default takes the new one, its content restyled.
  void VisitText(znText& text, const znItemHandle& self) override;

  int changed = 0;

 private:
  wxFont oldFont_;
  wxColour oldColour_;
  wxFont newFont_;
  wxColour newColour_;
};
