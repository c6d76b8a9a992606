// The base of the box tools: the user drags a rectangle (Shift makes it a square), the tool asks
// for the content and adds the box; after one rectangle, made or not, the select mode is back.
#pragma once

#include <wx/gdicmn.h>

#include "toolkit/wxRealRect.h"
#include "view/modes/znDrawViewMode.h"

class znResizeableBoxMode : public znDrawViewMode {
 public:
  using znDrawViewMode::znDrawViewMode;

  void OnMouse(wxMouseEvent& event) override;
  // The dashed rubber rectangle.
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;

  // Makes the box of the rectangle from anchor to corner.
  virtual void CreateBoxItem() = 0;

  // The normalised page rectangle spanned by the two corners.
  wxRealRect PageRectangle() const;

  // Where the button went down, the moving corner and the last pointer position, in pixels.
  wxPoint anchor = wxPoint(0, 0);
  wxPoint corner = wxPoint(0, 0);
  wxPoint pointer = wxPoint(0, 0);

 protected:
  // The picture tool's rectangle has a longer dash.
  virtual bool LongDash() const { return false; }

 private:
  // With Shift, the square of the larger side in the direction dragged.
  void ApplySquare(bool shift);
};
