// The renderer of the equations of motion: their result as a label centred on the box's place
// with its name, the measurement icon beside it; a click edits the output's name.
#include "render/renderers/znDifferentialEquationImage.h"

#include <utility>

#include "document/items/znDifferentialEquation.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znOutputNameTarget.h"

// LayOut and Draw work in two steps that share state kept on the equation. LayOut settles the
// box's place for the given view and refreshes the displayed result; Draw only reads deviceX,
// deviceY and displayedResult, so LayOut has to come first whenever the view or the result
// changes. CreateTarget is independent of both.
void znDifferentialEquationImage::LayOut(tqDC*, const znViewGeometry* geometry,
                                         const znItemHandle& item) {
  if (!geometry) return;
  const auto equation = LockAs<znDifferentialEquation>(item);
  if (!equation) return;
  equation->GetDevicePosition(
      [geometry](double dx, double dy) {
        // The model point of pixel (0, 0) plus the offset as a model vector: wxPoint holds whole
        // pixels only, so converting (10.5, 20.25) through it directly would lose the fractions.
        return s_point(geometry->DeviceToModel(wxPoint(0, 0)) +
                       geometry->DeviceToModelVector(s_vector(ZQReal(dx), ZQReal(dy))));
      },
      [geometry](const s_point& at) {
        // The opposite conversion also uses the real-valued form, so a place taken to the model
        // and back is not rounded to whole pixels.
        const s_point d = geometry->ModelToDeviceReal(at);
        return std::pair<double, double>(d.x.value, d.y.value);
      });
  equation->RefreshDisplay();
}

void znDifferentialEquationImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                       const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto equation = LockAs<znDifferentialEquation>(item);
  if (!equation) return;
  tqMathStyle style = MakeItemMathStyle(*equation, geometry);
  style.mode = 0;
  // The label is drawn before the icon because the rectangle it returns is what the icon is placed
  // against.
  wxRect rect = DrawResultLabelAt(dc, equation->displayedResult,
                                  s_point(ZQReal(equation->deviceX), ZQReal(equation->deviceY)),
                                  style, GetLabelFlags());
  DrawIconBeside(dc, equation.get(), rect);
}

void znDifferentialEquationImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                               const znItemHandle& item, const wxRect& bounds,
                                               int) {
  // The item is passed on without being locked here.
  target = znOutputNameTarget::Make(item, bounds, -1);
}
