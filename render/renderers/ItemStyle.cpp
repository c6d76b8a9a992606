// The fonts and pens every renderer draws an item with, scaled to the view.
#include "render/renderers/ItemStyle.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>

#include "document/items/znItem.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"

namespace ItemStyle_cpp {

int ScaledAtLeastOne(double size, const znViewGeometry* geometry) {
  const double scaled = geometry ? size * geometry->ScaleToDevice().value : size;
  if (!(scaled >= 1)) return 1;  // also a size that is not a number
  return static_cast<int>(std::min(std::trunc(scaled), 1e6));
}

}  // namespace ItemStyle_cpp

wxFont MakeItemFont(znItem& item, const znViewGeometry* geometry) {
  wxFont font = item.GetDisplayProperties()->GetTextFont(item.GetDisplayCategory());
  if (!font.IsOk()) font = *wxNORMAL_FONT;
  if (geometry) {
    const int size = ItemStyle_cpp::ScaledAtLeastOne(font.GetFractionalPointSize(), geometry);
    // Left shared with the category's font when the size stays, so that the font's sizes are
    // found by identity.
    if (font.GetFractionalPointSize() != size) font.SetPointSize(size);
  }
  return font;
}

int GetItemCharWidth(tqDC* dc, const znViewGeometry* geometry, znItem& item) {
  if (!dc || !dc->GetDC()) return 0;
  const wxFont font = MakeItemFont(item, geometry);
  const wxFont previous = dc->GetDC()->GetFont();
  // The toolkit's font comparison measures both fonts' pixel sizes; the same font, or equal
  // descriptions, say as much for measuring, at a fraction of the cost.
  if (previous.IsOk() &&
      (font.IsSameAs(previous) || font.GetNativeFontInfoDesc() == previous.GetNativeFontInfoDesc()))
    return dc->GetCharWidth();
  dc->SetFont(font);
  const int width = dc->GetCharWidth();
  dc->SetFont(previous.IsOk() ? previous : wxNullFont);
  return width;
}

wxPen MakeItemPenAfresh(const znDisplayProperties& properties, int category,
                        const znViewGeometry* geometry) {
  wxPen pen = properties.MakePen(category);
  pen.SetWidth(ItemStyle_cpp::ScaledAtLeastOne(pen.GetWidth(), geometry));
  return pen;
}

wxPen MakeItemPen(const znDisplayProperties& properties, int category,
                  const znViewGeometry* geometry) {
  // Everything MakeItemPenAfresh reads. Per thread: the toolkit counts references unlocked.
  struct Made {
    wxColour colour;
    int style = 0, width = 0;
    bool scaled = false;
    double scale = 0;
    wxPen pen;
  };
  thread_local Made last;
  const wxColour colour = properties.GetLineColour(category);
  const int style = properties.GetLineStyle(category), width = properties.GetLineWidth(category);
  const bool scaled = geometry != nullptr;
  const double scale = scaled ? geometry->ScaleToDevice().value : 0;
  if (!last.pen.IsOk() || last.colour != colour || last.style != style || last.width != width ||
      last.scaled != scaled || !(last.scale == scale))
    last = {colour, style, width, scaled, scale, MakeItemPenAfresh(properties, category, geometry)};
  return last.pen;
}

const SolidInk& MakeSolidInk(const wxColour& colour, int width) {
  thread_local SolidInk last;
  if (!last.pen.IsOk() || last.colour != colour || last.width != width)
    last = {colour, width, wxPen(colour, width, wxPENSTYLE_SOLID),
            wxBrush(colour, wxBRUSHSTYLE_SOLID)};
  return last;
}

tqMathStyle MakeItemMathStyle(znItem& item, const znViewGeometry* geometry) {
  tqMathStyle style;
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  style.SetFontCopy(MakeItemFont(item, geometry));
  style.SetColour(properties.GetTextColour(item.GetDisplayCategory()));
  style.digits = properties.GetNumberFormatFlags(16);
  style.deviceScale = ItemStyle_cpp::ScaledAtLeastOne(1, geometry);
  return style;
}
