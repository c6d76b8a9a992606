// The renderer of the curve approximation: the collection's count label and ellipsis; the typed
// number of points is a whole number from 3 to 100.
#include "render/renderers/znCurveApproximationImage.h"

int znCurveApproximationImage::ValidateEdit(znDoc*, const znItemHandle&, const SymExpression* value,
                                            bool report) {
  return value ? ValidateCount(*value, report) : 1;
}
