// The renderer of the incidence: a small bow tie centred on the point and lying along the curve
// it is on, three character widths each way.
#pragma once

#include "geometry/numeric/s_vector.h"
#include "render/renderers/znItemImage.h"

class znIncidenceImage : public znItemImage {
 public:
  explicit znIncidenceImage(int pixelMargin = 2)
      : znItemImage(znRendererKind::Incidence, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;

  // The symbol in model coordinates: the centre, then the corners; valid once it could be built
  // (a point, its carrier's line, and a pixel of positive model width).
  struct ModelSymbol {
    ModelSymbol(const znItemHandle& item, const znViewGeometry& geometry, int size);
    s_point points[5] = {s_point(0, 0), s_point(0, 0), s_point(0, 0), s_point(0, 0), s_point(0, 0)};
    bool valid = false;
  };

  // The same points on the device, real coordinates.
  struct DeviceSymbol : ModelSymbol {
    class LineVisitor {
     public:
      virtual void VisitLine(const s_point& from, const s_point& to) = 0;

     protected:
      ~LineVisitor() = default;
    };

    DeviceSymbol(const znItemHandle& item, const znViewGeometry& geometry, int size);
    // The two bars across the carrier, then the two diagonals; nothing unless valid.
    void VisitLines(LineVisitor& visitor) const;

    s_point device[5] = {s_point(0, 0), s_point(0, 0), s_point(0, 0), s_point(0, 0), s_point(0, 0)};
  };

  class DrawSymbolVisitor : public DeviceSymbol::LineVisitor {
   public:
    explicit DrawSymbolVisitor(tqDC* dc) : dc_(dc) {}
    void VisitLine(const s_point& from, const s_point& to) override;

   private:
    tqDC* dc_;
  };
};
