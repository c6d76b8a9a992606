// The base of the velocity and acceleration renderers: two text lines at the item's place, an
// arrow and the velocity's label, then a doubled arrow and the acceleration's label, each a
// target of its own, the line last picked framed while the item is selected.
#pragma once

#include "document/results/znResult.h"
#include "render/renderers/znItemImage.h"

class znVelocityLinesImage : public znItemImage {
 public:
  // Target indices of the two lines.
  enum Line : int { kVelocityLine = 1, kAccelerationLine = 2 };

  znVelocityLinesImage(znRendererKind kind, int pixelMargin) : znItemImage(kind, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // Stores the index as the item's picked line; the request the kind makes.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;

 protected:
  struct Lines {
    znResult velocity, acceleration;
    s_point position;  // model
  };
  // The two results and where they stand; false draws nothing.
  virtual bool FindLines(znItem& item, Lines& lines) const = 0;
  virtual int LabelFlags() const = 0;
  // The measure draws its glyphs with the stock black pen in the current font; the read-out in
  // the item's own font with the current pen.
  virtual bool UsesItemFont() const = 0;
  // The picked line's field in the item; null for an item of another class.
  virtual std::int32_t* PickedLine(znItem& item) const = 0;
  // The edit request for the line; null for an item of another class.
  virtual std::shared_ptr<znEditRequest> MakeRequest(znItem& item, int index) const = 0;

 private:
  void DrawValueLine(tqDC* dc, const znResult& result, int line, const wxPoint& at, wxRect label,
                     tqMathStyle& style, const wxColour& colour, bool highlight);
};
