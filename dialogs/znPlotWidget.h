// The small plotting layer under the plot window: a window with a centre, two scales and its
// layers in order, a layer that draws into any area with an explicit view, and two axis layers.
#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>
#include <wx/string.h>
#include <wx/window.h>

class wxDC;
class mpWindow;

// Views are a centre and two scales in pixels per plot unit; y grows upwards in plot space.
class mpLayer {
 public:
  mpLayer() = default;
  mpLayer(const mpLayer&) = default;
  mpLayer& operator=(const mpLayer&) = default;
  virtual ~mpLayer() = default;

  virtual bool HasBBox() const { return false; }
  virtual double GetMinX() const { return -1; }
  virtual double GetMaxX() const { return 1; }
  virtual double GetMinY() const { return -1; }
  virtual double GetMaxY() const { return 1; }

  // Draws into the area of the context, whose device origin is left as it was found.
  virtual void PlotInArea(wxDC& dc, const wxRect& area, double centreX, double centreY,
                          double scaleX, double scaleY, int alpha) = 0;
  // The window's whole client area at its view, opaque.
  virtual void Plot(wxDC& dc, mpWindow& window);

  const wxPen& GetPen() const { return pen_; }
  void SetPen(const wxPen& pen) { pen_ = pen; }
  const wxFont& GetFont() const { return font_; }
  void SetFont(const wxFont& font) { font_ = font; }
  const wxColour& GetTextColour() const { return textColour_; }
  void SetTextColour(const wxColour& colour) { textColour_ = colour; }
  const wxString& GetName() const { return name_; }
  void SetName(const wxString& name) { name_ = name; }

 protected:
  wxPen pen_ = *wxBLACK_PEN;
  wxFont font_ = *wxNORMAL_FONT;
  wxColour textColour_ = *wxBLACK;
  wxString name_;
};

// The axes: drawn through zero when it is in view, otherwise along the area's bottom (x) or
// left (y) edge, with ticks at round steps and their numbers.
class mpScaleX : public mpLayer {
 public:
  static constexpr int kAlignBorderBottom = 2;
  explicit mpScaleX(const wxString& title = wxString(), int align = kAlignBorderBottom,
                    bool ticks = true);
  void PlotInArea(wxDC& dc, const wxRect& area, double centreX, double centreY, double scaleX,
                  double scaleY, int alpha) override;

 private:
  int align_;
  bool ticks_;
};

class mpScaleY : public mpLayer {
 public:
  static constexpr int kAlignBorderLeft = 2;
  explicit mpScaleY(const wxString& title = wxString(), int align = kAlignBorderLeft,
                    bool ticks = true);
  void PlotInArea(wxDC& dc, const wxRect& area, double centreX, double centreY, double scaleX,
                  double scaleY, int alpha) override;

 private:
  int align_;
  bool ticks_;
};

// The round step between ticks for a span of the length over so many pixels: 1, 2 or 5 times a
// power of ten, about one tick each 80 pixels; 0 for a span that is not finite and positive.
double TickStep(double span, int pixels);

class mpWindow : public wxWindow {
 public:
  mpWindow() = default;
  mpWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
           long style);
  ~mpWindow() override;

  // The window owns the layer; layers draw in the order they were added.
  bool AddLayer(mpLayer* layer);
  void DelAllLayers();
  const std::vector<std::unique_ptr<mpLayer>>& Layers() const { return layers_; }

  double GetPosX() const { return posX_; }
  double GetPosY() const { return posY_; }
  double GetXscl() const { return scaleX_; }
  double GetYscl() const { return scaleY_; }
  void SetPosX(double x);
  void SetPosY(double y);
  // A zero or non-finite scale is ignored: views divide by the scales.
  void SetScaleX(double scale);
  void SetScaleY(double scale);
  // The client size as the view last took it.
  int GetScrX() const { return scrX_; }
  int GetScrY() const { return scrY_; }
  void SetScr(int width, int height);

  // Scales twice as large, or half as large, about the centre; a zoom that would take a scale
  // past the bounds does nothing, so that no view divides by an infinite or zero scale.
  static constexpr double kMinScale = 1e-12, kMaxScale = 1e12;
  static bool ScalesWithinBounds(double x, double y);
  void ZoomIn();
  void ZoomOut();
  // The centre and scales that show the union of the layers' boxes in the client area.
  void FitToLayers();
  // Takes the client size and repaints.
  void UpdateAll();

  void EnableDoubleBuffer(bool on) { doubleBuffer_ = on; }
  bool DoublesBuffer() const { return doubleBuffer_; }
  void SetFitOnNextPaint(bool on) { fitOnNextPaint_ = on; }
  bool FitsOnNextPaint() const { return fitOnNextPaint_; }

 protected:
  std::vector<std::unique_ptr<mpLayer>> layers_;
  double posX_ = 0, posY_ = 0;
  double scaleX_ = 1, scaleY_ = 1;
  int scrX_ = 0, scrY_ = 0;
  wxBitmap buffer_;
  wxMemoryDC bufferDC_;
  bool doubleBuffer_ = true;
  bool fitOnNextPaint_ = false;

  wxDECLARE_DYNAMIC_CLASS(mpWindow);
};
