// The model, page and device spaces of one drawing surface, its zooms, pan and visible region.
#include "render/geometry/znViewGeometry.h"

#include <wx/dc.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/QuirelleAssert.h"
#include "render/drawing/tqDC.h"

namespace znViewGeometry_cpp {

// Converts between model, page and device coordinates through two stored steps, model to page and
// page to device, from which the inverses and the composites are derived. A change edits one step,
// rebuilds the derived matrices and then the visible region, so that conversions only read
// finished matrices. The edits run inside a ChangeScope, which merges the flags of nested changes
// and tells the handlers once, when the outermost scope closes. The model scale is negated in y,
// because model y grows upwards and device y downwards.
constexpr double kSqrt2 = 1.4142135623730950488;
constexpr double kPi = 3.14159265358979323846;

// Clamped to 32 bits, halves away from zero. An infinity clamps to its side and an
// indeterminate value gives 0, so no conversion is ever out of an int's range.
int ClampedDeviceInt(const ZQReal& r) {
  if (r.kind == ZQReal::PlusInfinity) return std::numeric_limits<std::int32_t>::max();
  if (r.kind == ZQReal::MinusInfinity) return std::numeric_limits<std::int32_t>::min();
  double c = r.value;
  // A NaN passes both range comparisons below as false, so it has to be caught before the cast.
  if (r.IsIndeterminate() || std::isnan(c)) return 0;
  if (c > 2147483647.0)
    c = 2147483647.0;
  else if (c < -2147483648.0)
    c = -2147483648.0;
  const double rounded = c > 0 ? std::trunc(c + 0.5) : std::trunc(c - 0.5);
  return static_cast<int>(std::clamp(rounded, -2147483648.0, 2147483647.0));
}

// Halves away from zero without the clamp of points; a value beyond an int still saturates,
// since the conversion would otherwise be undefined.
int RoundedVectorInt(const ZQReal& r) {
  return ClampedDeviceInt(r);
}

// Halves upwards.
double RoundHalfUp(double c) {
  // Differs from the integer rounding on negative halves: -2.5 has floor -3 and a remainder of
  // 0.5, so it gives -2, where ClampedDeviceInt gives -3.
  const double f = std::floor(c);
  return c - f >= 0.5 ? std::ceil(c) : f;
}

wxRect InclusiveRect(const wxPoint& a, const wxPoint& b) {
  // Both end pixels belong to the rectangle: x from 3 to 7 is 5 wide, and two equal points give 1
  // by 1. The sums are done in 64 bits because the distance between two ints can exceed an int.
  const std::int64_t x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  const std::int64_t w = std::llabs(std::int64_t{a.x} - b.x) + 1;
  const std::int64_t h = std::llabs(std::int64_t{a.y} - b.y) + 1;
  const auto fit = [](std::int64_t v) {
    return static_cast<int>(std::min<std::int64_t>(v, std::numeric_limits<int>::max()));
  };
  return wxRect(static_cast<int>(x), static_cast<int>(y), fit(w), fit(h));
}

// 10 to the power e by repeated squaring.
double PowerOfTen(int e) {
  double result = 1.0, base = 10.0;
  // A negative exponent is raised by its magnitude and inverted at the end, so -3 builds 1000 and
  // returns 1 / 1000.
  for (unsigned n = static_cast<unsigned>(e < 0 ? -e : e); n != 0; n >>= 1) {
    if (n & 1u) result *= base;
    base *= base;
  }
  return e < 0 ? 1.0 / result : result;
}

double DecimalStep(double c) {
  // The logarithm of zero or of a non-finite value could not be cast to an int, so these give a
  // step of 0.
  if (c == 0 || !std::isfinite(c)) return 0;
  const int e = static_cast<int>(std::floor(std::log10(std::fabs(c))));
  const double p = PowerOfTen(e);
  // The mantissa snaps to the nearest of 1, 2, 5 and 10. For c = 37, p is 10 and m is 3.7, which
  // is 1.3 from 5 and 1.7 from 2, so the step is 50. The strict comparisons send a tie to the
  // smaller step: 3.5 becomes 2.
  const double m = c / p;
  const double d10 = std::fabs(m - 10), d5 = std::fabs(m - 5), d2 = std::fabs(m - 2),
               d1 = std::fabs(m - 1);
  double b = 1;
  if (d10 < d5 && d10 < d2 && d10 < d1)
    b = 10;
  else if (d5 < d2 && d5 < d1)
    b = 5;
  else if (d2 < d1)
    b = 2;
  return b * p;
}

// The first of the steps at least c; else half a period when c is below a period; else whole
// periods.
double SteppedAngle(double c, std::initializer_list<double> steps, double half, double period) {
  for (double s : steps)
    if (s >= c) return s;
  if (c < period) return half;
  return period * std::trunc(c / period);
}

}  // namespace znViewGeometry_cpp

znViewGeometry::ChangeScope::ChangeScope(znViewGeometry* geometry, int flags)
    : geometry_(geometry) {
  if (!geometry_) return;
  // The outermost scope starts the flags afresh, so none are left over from an earlier change;
  // inner scopes add theirs.
  if (geometry_->changeDepth_ == 0) {
    geometry_->pendingFlags_ = static_cast<unsigned>(flags);
    geometry_->changeDepth_ = 1;
  } else {
    geometry_->pendingFlags_ |= static_cast<unsigned>(flags);
    ++geometry_->changeDepth_;
  }
}

znViewGeometry::ChangeScope::~ChangeScope() {
  if (!geometry_) return;
  QUIRELLE_ASSERT(geometry_->changeDepth_ > 0);
  // The depth is already 0 when the handlers run, so a handler that changes the geometry opens an
  // outermost scope of its own and sets off a nested round of notifications.
  if (--geometry_->changeDepth_ == 0)
    geometry_->NotifyHandlers(static_cast<int>(geometry_->pendingFlags_));
}

znViewGeometry::znViewGeometry(wxWindow* window) : window_(window) {
  Reset();
}

znViewGeometry::~znViewGeometry() {
  handlers_.clear();
}

void znViewGeometry::Reset() {
  ChangeScope scope(this, znZoom::kEverything);
  modelToPage_ = transform::scaling(kDefaultModelScale, -kDefaultModelScale);
  deviceUnitsPerPageUnit_ = 1.0;
  pageZoom_ = 1.0;
  pageOffset_ = s_vector(0, 0);
  pageToDevice_ = transform::scaling(1, 1);
  // Must follow the edits of both primary matrices, since it derives everything else from them.
  AfterPrimaryChange();
  resolutionSet_ = false;
}

void znViewGeometry::SetResolution(const wxSize& ppi) {
  ChangeScope scope(this, znZoom::kEverything);
  // A device that reports no resolution is taken as a 96 ppi screen rather than a zero scale.
  const double vertical = ppi.y > 0 ? ppi.y : 96.0;
  // There are 25.4 millimetres to an inch, so page units are millimetres: 96 ppi gives about 3.78
  // device units per page unit.
  deviceUnitsPerPageUnit_ = vertical / 25.4;
  pageZoom_ = 1.0;
  pageOffset_ = s_vector(0, 0);
  pageToDevice_ = transform::uniform_scaling(deviceUnitsPerPageUnit_);
  AfterPrimaryChange();
  resolutionSet_ = true;
}

void znViewGeometry::SetupForDC(wxDC& dc) {
  ChangeScope scope(this, znZoom::kEverything);
  const wxSize ppi = dc.GetPPI();
  SetResolution(ppi);
  // Brings any device back to the scale of a 96 ppi one: at 600 ppi the resolution gives about
  // 23.62 units per millimetre, and the zoom of 0.16 makes that 3.78. The enclosing scope folds
  // both steps into one notification.
  Zoom(96.0 / (ppi.y > 0 ? ppi.y : 96.0));
}

void znViewGeometry::AddHandler(const std::weak_ptr<znZoom::Handler>& handler) {
  // Dead entries are dropped here so that they do not pile up between notifications. Duplicates
  // are not looked for, so a handler added twice is called twice.
  PurgeHandlers();
  if (!handler.expired()) handlers_.push_back(handler);
}

void znViewGeometry::UpdateInverseTransforms() {
  deviceToPage_ = pageToDevice_.inverse();
  pageToModel_ = modelToPage_.inverse();
}

void znViewGeometry::UpdateForwardTransforms() {
  // The opposite direction, for edits made to pageToModel_. Calling it after an edit to a forward
  // matrix would overwrite that edit from the old inverse.
  pageToDevice_ = deviceToPage_.inverse();
  modelToPage_ = pageToModel_.inverse();
}

void znViewGeometry::UpdateCompositeTransforms() {
  // The right-hand factor applies first: model to page, then page to device. Both pairs of
  // matrices must be up to date by now.
  modelToDevice_ = pageToDevice_ * modelToPage_;
  deviceToModel_ = pageToModel_ * deviceToPage_;
}

void znViewGeometry::AfterPrimaryChange() {
  // The order matters: the composites use the inverses, and the visible region uses
  // deviceToModel_.
  UpdateInverseTransforms();
  UpdateCompositeTransforms();
  UpdateVisibleRegion();
}

void znViewGeometry::SetFixedClientSize(const wxSize& size) {
  // From here on the fixed size takes precedence over the window's. No scope is opened, so the
  // handlers are not told.
  fixedSize_ = true;
  fixedClientSize_ = size;
  UpdateVisibleRegion();
}

bool znViewGeometry::GetWindowClientSize(wxSize& size) const {
  if (fixedSize_) {
    size = fixedClientSize_;
    return true;
  }
  if (!window_) return false;
  size = window_->GetClientSize();
  return true;
}

wxPoint znViewGeometry::ModelToDevice(const s_point& p) const {
  const s_point d = modelToDevice_.apply(p);
  return wxPoint(znViewGeometry_cpp::ClampedDeviceInt(d.x),
                 znViewGeometry_cpp::ClampedDeviceInt(d.y));
}

s_point znViewGeometry::ModelToDeviceReal(const s_point& p) const {
  const s_point d = modelToDevice_.apply(p);
  // Stays in doubles, so a far-off point is rounded but not clamped to the int range as in
  // ModelToDevice.
  return s_point(znViewGeometry_cpp::RoundHalfUp(d.x.value),
                 znViewGeometry_cpp::RoundHalfUp(d.y.value));
}

wxPoint znViewGeometry::PageToDevice(const s_point& p) const {
  const s_point d = pageToDevice_.apply(p);
  return wxPoint(znViewGeometry_cpp::ClampedDeviceInt(d.x),
                 znViewGeometry_cpp::ClampedDeviceInt(d.y));
}

s_point znViewGeometry::DeviceToModel(const wxPoint& p) const {
  return deviceToModel_.apply(s_point(p.x, p.y));
}

s_point znViewGeometry::DeviceToPage(const wxPoint& p) const {
  return deviceToPage_.apply(s_point(p.x, p.y));
}

wxSize znViewGeometry::ModelToDeviceVector(const s_vector& v) const {
  // Only the linear part applies: a vector is a difference of points, so the translation must not
  // enter.
  const s_vector d = modelToDevice_.apply_linear(v);
  return wxSize(znViewGeometry_cpp::RoundedVectorInt(d.x),
                znViewGeometry_cpp::RoundedVectorInt(d.y));
}

wxSize znViewGeometry::PageToDeviceVector(const s_vector& v) const {
  const s_vector d = pageToDevice_.apply_linear(v);
  return wxSize(znViewGeometry_cpp::RoundedVectorInt(d.x),
                znViewGeometry_cpp::RoundedVectorInt(d.y));
}

s_vector znViewGeometry::DeviceToModelVector(const wxSize& v) const {
  return deviceToModel_.apply_linear(s_vector(v.x, v.y));
}

s_vector znViewGeometry::DeviceToPageVector(const wxSize& v) const {
  return deviceToPage_.apply_linear(s_vector(v.x, v.y));
}

wxRect znViewGeometry::ModelToDeviceRect(const s_region& r) const {
  return znViewGeometry_cpp::InclusiveRect(ModelToDevice(r.corner1()), ModelToDevice(r.corner2()));
}

s_region znViewGeometry::DeviceToModelRect(const wxRect& r) const {
  // Takes the last pixel inside the rectangle, the counterpart of InclusiveRect: x = 3 with width
  // 5 ends at pixel 7.
  return s_region(DeviceToModel(r.GetTopLeft()),
                  DeviceToModel(wxPoint(r.x + r.width - 1, r.y + r.height - 1)));
}

wxRect znViewGeometry::PageToDeviceRect(const wxRect2DDouble& r) const {
  return znViewGeometry_cpp::InclusiveRect(
      PageToDevice(s_point(r.m_x, r.m_y)),
      PageToDevice(s_point(r.m_x + r.m_width, r.m_y + r.m_height)));
}

wxRect2DDouble znViewGeometry::DeviceToPageRect(const wxRect& r) const {
  const s_point a = DeviceToPage(r.GetTopLeft());
  const s_point b = DeviceToPage(wxPoint(r.x + r.width - 1, r.y + r.height - 1));
  // The y flip or a negative scale may swap the corners, so the smaller coordinates are sorted out
  // here. The size runs between pixel positions, so 5 pixels span 4 steps, and PageToDeviceRect
  // adds the one back.
  return wxRect2DDouble(std::min(a.x.value, b.x.value), std::min(a.y.value, b.y.value),
                        std::fabs(a.x.value - b.x.value), std::fabs(a.y.value - b.y.value));
}

void znViewGeometry::UpdateVisibleRegion() {
  wxSize size;
  // With neither a fixed size nor a window, the last region stays as it was.
  if (!GetWindowClientSize(size)) return;
  visibleRegion_ = s_region(DeviceToModel(wxPoint(0, 0)), DeviceToModel(wxPoint(size.x, size.y)));
}

wxRect znViewGeometry::GetVisibleDeviceRect(const tqDC* dc) const {
  wxSize size;
  // The client area comes first, then the rectangle the drawing context carries, and last the
  // stored region mapped back to pixels.
  if (GetWindowClientSize(size)) return wxRect(0, 0, size.x, size.y);
  if (dc && !dc->visibleRect.IsEmpty()) return dc->visibleRect;
  return ModelToDeviceRect(visibleRegion_);
}

s_point znViewGeometry::GetVisibleCentre() const {
  return s_point((visibleRegion_.left.value + visibleRegion_.right.value) / 2,
                 (visibleRegion_.top.value + visibleRegion_.bottom.value) / 2);
}

s_region znViewGeometry::GetPickRegion(const s_point& p, int pixels) const {
  // The distance applies on both sides of the point, so 3 pixels make a region 6 pixels across.
  const s_vector v = GetPixelSize() * ZQReal(pixels);
  return s_region(s_point(p + v), s_point(p - v));
}

wxPoint znViewGeometry::GetWindowCentre() const {
  wxSize size;
  if (!GetWindowClientSize(size)) return wxPoint(0, 0);
  // Pixels are numbered from 0, so a width of 101 has its centre at 50 and a width of 100 at 49.
  return wxPoint((size.x - 1) / 2, (size.y - 1) / 2);
}

s_vector znViewGeometry::GetPixelSize() const {
  // Subtracting two mapped points cancels the translation; the absolute values below remove the
  // sign of the y flip.
  const s_vector d = DeviceToModel(wxPoint(1, 1)) - DeviceToModel(wxPoint(0, 0));
  return s_vector(std::fabs(d.x.value), std::fabs(d.y.value));
}

double znViewGeometry::GetPixelModelSize() const {
  const s_vector s = GetPixelSize();
  // The two axes may have different model scales, so the coarser one decides.
  return std::max(s.x.value, s.y.value);
}

int znViewGeometry::ModelToPixels(double length) const {
  const double pixel = GetPixelModelSize();
  // Guards the division against a vanishing pixel size. Otherwise whole pixels are counted towards
  // zero: a length of 1.9 at 0.25 per pixel is 7.6 and gives 7.
  if (std::fabs(pixel) < 1e-8) return 0;
  const double n = std::trunc(length / pixel);
  return std::isnan(n) ? 0 : static_cast<int>(std::clamp(n, -2147483648.0, 2147483647.0));
}

bool znViewGeometry::IsValidModelScale(double sx, double sy) {
  const auto valid = [](double s) { return s >= kMinModelScale && s <= kMaxModelScale; };
  return valid(sx) && valid(sy);
}

bool znViewGeometry::CanScaleUp() const {
  // Both axes must stay within the limits, so one axis at its maximum blocks the step for both.
  return IsValidModelScale(GetModelScaleX() * znViewGeometry_cpp::kSqrt2,
                           GetModelScaleY() * znViewGeometry_cpp::kSqrt2);
}

bool znViewGeometry::CanScaleDown() const {
  return IsValidModelScale(GetModelScaleX() / znViewGeometry_cpp::kSqrt2,
                           GetModelScaleY() / znViewGeometry_cpp::kSqrt2);
}

ZQReal znViewGeometry::GetGridStep(int nx, int ny, int style, int axis) const {
  ZQReal length;
  switch (axis) {
    case 0: length = PixelsToModelX(nx); break;
    case 1: length = PixelsToModelY(ny); break;
    // The shorter side decides for axis 2 and the longer one for any other value, both converted
    // by the x scale.
    case 2: length = PixelsToModelX(std::min(nx, ny)); break;
    default: length = PixelsToModelX(std::max(nx, ny)); break;
  }
  // The step aims at about ten divisions over the measured length.
  const double c = length.value / 10;
  return GridStepFor(c, style);
}

ZQReal znViewGeometry::GridStepFor(double c, int style) {
  using znViewGeometry_cpp::kPi;
  switch (style) {
    case 0: {
      const double degree = kPi / 180;
      // The steps are in degrees but the result is in radians. For c = 0.3, about 17.2 degrees, 15
      // is too small and 45 is taken; 100 degrees gives 180, and 800 degrees gives two whole
      // turns, 720.
      return znViewGeometry_cpp::SteppedAngle(
          c, {5 * degree, 15 * degree, 45 * degree, 90 * degree}, 180 * degree, 360 * degree);
    }
    case 1:
      return znViewGeometry_cpp::SteppedAngle(c, {kPi / 32, kPi / 16, kPi / 8, kPi / 4, kPi / 2},
                                              kPi, 2 * kPi);
    case 2: return znViewGeometry_cpp::DecimalStep(c);
    case 3:
      if (c <= kPi / 6) return kPi / 6;
      if (c < kPi) return kPi / 3;
      if (c < 2 * kPi) return kPi;
      // Whole turns, rounded down: c = 14 holds 2.23 turns and gives 4 pi.
      return 2 * kPi * std::trunc(c / (2 * kPi));
    default: return 0;
  }
}

void znViewGeometry::Pan(const s_vector& d) {
  ChangeScope scope(this, znZoom::kMoved);
  // On the right, the translation acts before the scaling, so d is in page units and moves further
  // on the device at a higher zoom. pageOffset_ and panOffset_ take the same d to stay in step
  // with the matrix.
  pageToDevice_ = pageToDevice_ * transform::translation(d);
  pageOffset_ += d;
  panOffset_ += d;
  AfterPrimaryChange();
}

void znViewGeometry::ResetPan() {
  ChangeScope scope(this, znZoom::kMoved);
  Pan(-panOffset_);
  // Set to exact zero, as adding the negated offset might leave a rounding remainder.
  panOffset_ = s_vector(0, 0);
}

void znViewGeometry::SetPan(const s_vector& v) {
  ResetPan();
  Pan(v);
}

void znViewGeometry::SetPanX(double x) {
  // The other component is copied into the argument before SetPan resets the offset.
  SetPan(s_vector(x, panOffset_.y));
}

void znViewGeometry::SetPanY(double y) {
  SetPan(s_vector(panOffset_.x, y));
}

void znViewGeometry::Zoom(double factor) {
  QUIRELLE_ASSERT(factor > 0);
  ChangeScope scope(this, znZoom::kZoomed);
  // Keeps the page point at the window's centre in place. At scale 1 with the centre at device 50,
  // a factor of 2 moves the page point there from 50 to 25; the translation by -25 puts page 50 at
  // (50 - 25) * 2 = 50 again.
  const s_point before = GetWindowCentreInPage();
  pageToDevice_ = transform::uniform_scaling(factor) * pageToDevice_;
  // The page position of the centre is read again on the next line, so the inverse must already
  // hold the new scale.
  deviceToPage_ = pageToDevice_.inverse();
  const s_point after = GetWindowCentreInPage();
  pageToDevice_ = pageToDevice_ * transform::translation(after - before);
  pageZoom_ *= factor;
  pageOffset_ += after - before;
  AfterPrimaryChange();
}

void znViewGeometry::ZoomIn() {
  Zoom(znViewGeometry_cpp::kSqrt2);
}

void znViewGeometry::ZoomOut() {
  Zoom(1 / znViewGeometry_cpp::kSqrt2);
}

void znViewGeometry::SetZoomAndPan(ZQReal zoom, const s_vector& pan) {
  ChangeScope scope(this, znZoom::kZoomAndPan);
  Zoom(zoom.value / ScaleToDevice().value);
  pageZoom_ = zoom.value;
  SetPan(pan);
}

void znViewGeometry::SetZoomAndPageOffset(ZQReal zoom, const s_vector& offset) {
  QUIRELLE_ASSERT(zoom.value > 0);
  ChangeScope scope(this, znZoom::kZoomAndPan);
  // Zoomed and panned as a user would, so that the pan follows the page; then the map is built
  // afresh from the two values, which the composed steps would give only to rounding.
  if (zoom.value != pageZoom_) Zoom(zoom.value / pageZoom_);
  // Must come before pageOffset_ is overwritten, since it adds only what the zoom left to move:
  // from -25 to a wanted -10, the pan grows by 15.
  panOffset_ += offset - pageOffset_;
  pageZoom_ = zoom.value;
  pageOffset_ = offset;
  pageToDevice_ = transform::uniform_scaling(pageZoom_ * deviceUnitsPerPageUnit_) *
                  transform::translation(pageOffset_);
  AfterPrimaryChange();
}

bool znViewGeometry::SetModelScale(double sx, double sy) {
  if (!IsValidModelScale(sx, sy)) return false;
  ChangeScope scope(this, znZoom::kModelScaled);
  // The new matrix is a pure scaling and loses the translation, so the origin is read first and
  // put back at the end.
  const s_point origin = GetModelOrigin();
  modelToPage_ = transform::scaling(sx, -sy);
  // Has to run before SetModelOrigin, which builds on pageToModel_ and then recomputes
  // modelToPage_ from it; a stale inverse would undo the new scale.
  AfterPrimaryChange();
  SetModelOrigin(origin);
  return true;
}

void znViewGeometry::ScaleModelBy(double factor) {
  const double sx = GetModelScaleX() * factor, sy = GetModelScaleY() * factor;
  // A product outside the limits on either axis leaves the scale untouched, without a
  // notification.
  if (IsValidModelScale(sx, sy)) SetModelScale(sx, sy);
}

void znViewGeometry::ScaleModelUp() {
  ScaleModelBy(znViewGeometry_cpp::kSqrt2);
}

void znViewGeometry::ScaleModelDown() {
  ScaleModelBy(1 / znViewGeometry_cpp::kSqrt2);
}

void znViewGeometry::TranslateModel(const s_vector& v) {
  ChangeScope scope(this, znZoom::kMoved);
  // On the right, the shift is in page units: a page point p now shows what p - v showed, so the
  // model moves by v on the page.
  pageToModel_ = pageToModel_ * transform::translation(-v);
  UpdateForwardTransforms();
  UpdateCompositeTransforms();
  UpdateVisibleRegion();
}

void znViewGeometry::SetModelOrigin(const s_point& p) {
  TranslateModel(p - GetModelOrigin());
}

void znViewGeometry::CentreOn(const s_point& m) {
  ChangeScope scope(this, znZoom::kMoved);
  // On the left, the shift is in model units. With the centre at x = 2 and m at x = 5, every
  // device point shows a model x greater by 3, which brings 5 to the centre.
  pageToModel_ = transform::translation(m - GetVisibleCentre()) * pageToModel_;
  UpdateForwardTransforms();
  UpdateCompositeTransforms();
  UpdateVisibleRegion();
}

void znViewGeometry::NotifyHandlers(int flags) {
  bool anyGone = false;
  // A handler may add handlers; walk a copy so that the list can grow meanwhile.
  const std::vector<std::weak_ptr<znZoom::Handler>> listeners = handlers_;
  for (const auto& weak : listeners) {
    // The lock keeps the handler alive through its call, even if the call releases its last other
    // owner. One added during the walk is not in the copy and first hears the next change.
    if (const std::shared_ptr<znZoom::Handler> handler = weak.lock())
      handler->OnZoomChanged(flags);
    else
      anyGone = true;
  }
  // Purged only after the walk, and only if a dead entry was met.
  if (anyGone) PurgeHandlers();
}

void znViewGeometry::PurgeHandlers() {
  std::erase_if(handlers_, [](const std::weak_ptr<znZoom::Handler>& h) { return h.expired(); });
}
