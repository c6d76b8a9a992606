// Puts a drawing context's pen and brush back when a drawing step ends.
#pragma once

#include <wx/brush.h>
#include <wx/pen.h>

#include "render/drawing/tqDC.h"

class tqPenBrushScope {
 public:
  // nullPenFirst passes through the transparent pen before the saved one is put back, as the
  // dimension renderers do.
  explicit tqPenBrushScope(tqDC* dc, bool nullPenFirst = false)
      : dc_(dc), pen_(dc->GetPen()), brush_(dc->GetBrush()), nullPenFirst_(nullPenFirst) {}
  ~tqPenBrushScope() {
    if (nullPenFirst_) dc_->SetPen(*wxTRANSPARENT_PEN);
    dc_->SetPen(pen_.IsOk() ? pen_ : wxNullPen);
    dc_->SetBrush(brush_.IsOk() ? brush_ : wxNullBrush);
  }
  tqPenBrushScope(const tqPenBrushScope&) = delete;
  tqPenBrushScope& operator=(const tqPenBrushScope&) = delete;

 private:
  tqDC* dc_;
  wxPen pen_;
  wxBrush brush_;
  bool nullPenFirst_;
};
