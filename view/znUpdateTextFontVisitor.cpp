// Carries a change of the default text font and colour over to the texts that used the old ones.
#include "view/znUpdateTextFontVisitor.h"

#include "document/items/znText.h"

void znUpdateTextFontVisitor::VisitText(znText& text, const znItemHandle&) {
  const znDisplayProperties* own = text.GetDisplayProperties();
  if (!own) return;
  znDisplayProperties record = *own;
  const int category = text.GetDisplayCategory();
  // A record that follows the defaults reads the new one already; its content still has the
  // old style. One that holds the old default itself is given the new one.
  bool restyle = false;
  const wxFont font = record.GetTextFont(category);
  if (oldFont_ != newFont_ && (font == oldFont_ || font == newFont_)) {
    if (font == oldFont_) record.SetTextFont(newFont_);
    restyle = true;
  }
  const wxColour colour = record.GetTextColour(category);
  if (oldColour_ != newColour_ && (colour == oldColour_ || colour == newColour_)) {
    if (colour == oldColour_) record.SetTextColour(newColour_);
    restyle = true;
  }
  if (!restyle) return;
  text.SetDisplayProperties(record);
  ++changed;
}
