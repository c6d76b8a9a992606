// The model, page and device spaces of one drawing surface, its zooms, pan and visible region.
#pragma once

#include <wx/gdicmn.h>
#include <wx/geometry.h>

#include <memory>
#include <vector>

#include "geometry/numeric/s_region.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/numeric/transform.h"
#include "render/geometry/znZoomHandler.h"

class tqDC;
class wxDC;
class wxWindow;

// Model space: x right, y up, in the figure's unit. Page space: x right, y down, in
// millimetres once a resolution is set. Device space: pixels from the top-left of the window.
// Every change notifies the handlers once, when its outermost change scope ends.
class znViewGeometry {
 public:
  // Model scale limits per axis, page units per model unit.
  static constexpr double kMinModelScale = 0.0001;
  static constexpr double kMaxModelScale = 6658458.0;
  static constexpr double kDefaultModelScale = 12.7;

  // Batches the notices of the changes made while it lives into one, sent at the outermost end.
  class ChangeScope {
   public:
    ChangeScope(znViewGeometry* geometry, int flags);
    ~ChangeScope();
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

   private:
    znViewGeometry* geometry_;
  };

  explicit znViewGeometry(wxWindow* window = nullptr);
  // A copy shares the source's handlers, so changes to it notify them.
  znViewGeometry(const znViewGeometry&) = default;
  znViewGeometry& operator=(const znViewGeometry&) = default;
  virtual ~znViewGeometry();

  void Reset();
  void SetResolution(const wxSize& ppi);
  // Sets the device's resolution and zooms so that a page millimetre spans 96/25.4 pixels.
  void SetupForDC(wxDC& dc);
  bool IsResolutionSet() const { return resolutionSet_; }
  void AddHandler(const std::weak_ptr<znZoom::Handler>& handler);
  void OnWindowResized() { UpdateVisibleRegion(); }
  // From now on the client size is this, not the window's: an export geometry stands for an
  // image of that size and leaves the window alone.
  void SetFixedClientSize(const wxSize& size);

  // Points. The integer forms clamp to 32 bits and round halves away from zero; the real form
  // rounds halves upwards.
  wxPoint ModelToDevice(const s_point& p) const;
  s_point ModelToDeviceReal(const s_point& p) const;
  wxPoint PageToDevice(const s_point& p) const;
  s_point DeviceToModel(const wxPoint& p) const;
  s_point DeviceToPage(const wxPoint& p) const;
  s_point ModelToPage(const s_point& p) const { return modelToPage_.apply(p); }
  s_point PageToModel(const s_point& p) const { return pageToModel_.apply(p); }

  // Displacements, through the linear parts only.
  s_vector ModelToDeviceExact(const s_vector& v) const { return modelToDevice_.apply_linear(v); }
  wxSize ModelToDeviceVector(const s_vector& v) const;
  wxSize PageToDeviceVector(const s_vector& v) const;
  s_vector DeviceToModelVector(const wxSize& v) const;
  s_vector DeviceToModelVector(const s_vector& v) const { return deviceToModel_.apply_linear(v); }
  s_vector DeviceToPageVector(const wxSize& v) const;
  s_vector ModelToPageVector(const s_vector& v) const { return modelToPage_.apply_linear(v); }
  s_vector PageToModelVector(const s_vector& v) const { return pageToModel_.apply_linear(v); }

  // Rectangles; device rectangles are inclusive of both corners.
  wxRect ModelToDeviceRect(const s_region& r) const;
  s_region DeviceToModelRect(const wxRect& r) const;
  wxRect PageToDeviceRect(const wxRect2DDouble& r) const;
  wxRect2DDouble DeviceToPageRect(const wxRect& r) const;
  s_region GetVisibleRegion() const { return visibleRegion_; }
  void UpdateVisibleRegion();
  void SetVisibleRegion(const wxRect& r) { visibleRegion_ = DeviceToModelRect(r); }
  wxRect GetVisibleDeviceRect(const tqDC* dc) const;
  s_point GetVisibleCentre() const;
  s_region GetPickRegion(const s_point& p, int pixels) const;
  wxPoint GetWindowCentre() const;
  s_point GetWindowCentreInPage() const { return DeviceToPage(GetWindowCentre()); }

  // Lengths and scales.
  s_vector GetPixelSize() const;
  double GetPixelModelSize() const;
  ZQReal PixelsToModel(double pixels) const { return pixels * GetPixelModelSize(); }
  ZQReal PixelsToModelX(double pixels) const { return pixels * GetPixelSize().x.value; }
  ZQReal PixelsToModelY(double pixels) const { return pixels * GetPixelSize().y.value; }
  int ModelToPixels(double length) const;
  // The page zoom: device units per page unit relative to the device's own resolution.
  ZQReal ScaleToDevice() const { return pageZoom_; }
  double GetModelScale() const { return modelToPage_.scale().value; }
  double GetModelScaleX() const { return modelToPage_.matrix_entry(0, 0).value; }
  double GetModelScaleY() const { return -modelToPage_.matrix_entry(1, 1).value; }
  static bool IsValidModelScale(double sx, double sy);
  bool CanScaleUp() const;
  bool CanScaleDown() const;
  // Grid line spacing for lines about nx (or ny) pixels apart: style 0 degrees, 1 power-of-two
  // fractions of pi, 2 decimal, 3 sixths of pi; axis 0 x, 1 y, 2 the smaller, else the larger.
  ZQReal GetGridStep(int nx, int ny, int style, int axis) const;
  // The step of a style for a wanted spacing c (a tenth of the pixel span, in model units).
  static ZQReal GridStepFor(double c, int style);
  s_vector GetPan() const { return panOffset_; }
  // Where the page's origin lies before the page zoom, in page units: the pans and the zooms'
  // centre corrections together. Kept beside the page map, not read back from it, so that an
  // offset set is the offset read.
  s_vector GetPageOffset() const { return pageOffset_; }
  s_point GetModelOrigin() const { return ModelToPage(s_point(0, 0)); }
  double GetDeviceUnitsPerPageUnit() const { return deviceUnitsPerPageUnit_; }

  // Changes.
  void Pan(const s_vector& d);
  void ResetPan();
  void SetPan(const s_vector& v);
  void SetPanX(double x);
  void SetPanY(double y);
  void Zoom(double factor);
  void ZoomIn();
  void ZoomOut();
  void SetZoomAndPan(ZQReal zoom, const s_vector& pan);
  // The page zoom and the page offset become these exactly, whatever the state before; the pan
  // moves as far as the page does.
  void SetZoomAndPageOffset(ZQReal zoom, const s_vector& offset);
  // False, and nothing changes or is notified, when either factor is out of range.
  bool SetModelScale(double sx, double sy);
  bool SetModelScale(double s) { return SetModelScale(s, s); }
  void ScaleModelBy(double factor);
  void ScaleModelUp();
  void ScaleModelDown();
  void TranslateModel(const s_vector& v);
  void SetModelOrigin(const s_point& p);
  void CentreOn(const s_point& m);
  void NotifyHandlers(int flags);
  void PurgeHandlers();
  std::size_t GetHandlerCount() const { return handlers_.size(); }

  const transform& GetModelToPage() const { return modelToPage_; }
  const transform& GetPageToDevice() const { return pageToDevice_; }
  const transform& GetModelToDevice() const { return modelToDevice_; }
  const transform& GetDeviceToModel() const { return deviceToModel_; }

 protected:
  // The window's client size; false without a window. Tests without a screen override it.
  virtual bool GetWindowClientSize(wxSize& size) const;

 private:
  void UpdateInverseTransforms();
  void UpdateForwardTransforms();
  void UpdateCompositeTransforms();
  // The inverses, the composites and the visible region after a primary transform changed.
  void AfterPrimaryChange();

  wxWindow* window_ = nullptr;
  bool fixedSize_ = false;
  wxSize fixedClientSize_;
  bool resolutionSet_ = false;
  transform modelToPage_;
  transform pageToDevice_;
  transform deviceToPage_;
  transform pageToModel_;
  transform modelToDevice_;
  transform deviceToModel_;
  s_region visibleRegion_;
  double deviceUnitsPerPageUnit_ = 1.0;
  // pageToDevice_ is the uniform scaling by pageZoom_ * deviceUnitsPerPageUnit_ after the
  // translation by pageOffset_; the two are kept as they were set, the map only follows them.
  double pageZoom_ = 1.0;
  s_vector pageOffset_ = s_vector(0, 0);
  s_vector panOffset_ = s_vector(0, 0);
  unsigned pendingFlags_ = 0;
  int changeDepth_ = 0;
  std::vector<std::weak_ptr<znZoom::Handler>> handlers_;
};
