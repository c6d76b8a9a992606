// What the drawing view publishes for the function items before it draws: the model point at
// the centre of its window and the visible ranges.
#include "document/items/znFunctionView.h"

namespace {

struct znFunctionViewValues {
  s_point centre = s_point(0, 0);
  ZQRealRange xRange = ZQRealRange(0, 0);
  ZQRealRange yRange = ZQRealRange(0, 0);
};

znFunctionViewValues& PublishedFunctionView() {
  static znFunctionViewValues values;
  return values;
}

}  // namespace

void znFunctionView::Publish(const s_point& centre, const ZQRealRange& xRange,
                             const ZQRealRange& yRange) {
  PublishedFunctionView() = {centre, xRange, yRange};
}

void znFunctionView::Reset() {
  PublishedFunctionView() = znFunctionViewValues();
}

s_point znFunctionView::Centre() {
  return PublishedFunctionView().centre;
}

ZQRealRange znFunctionView::XRange() {
  return PublishedFunctionView().xRange;
}

ZQRealRange znFunctionView::YRange() {
  return PublishedFunctionView().yRange;
}
