// The angle annotation's renderer: its typed formula on the label, drawn in its own pen.
#include "render/renderers/znAngleAnnotationImage.h"

#include "document/items/znAngle.h"

wxRect znAngleAnnotationImage::DrawValueLabel(tqDC* dc, const znViewGeometry* geometry,
                                              znAngle& item, tqMathStyle& style) {
  return DrawFormulaAt(dc, geometry, item, LabelAnchor(item), style, 2);
}

bool znAngleAnnotationImage::ValueLabelSize(tqDC* dc, const znViewGeometry* geometry, znAngle& item,
                                            tqMathStyle& style, wxSize& size) {
  return FormulaSize(dc, geometry, &item, style, size);
}
