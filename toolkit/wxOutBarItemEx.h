// An out-bar item that shows a picture above its label.
#pragma once

#include <wx/bitmap.h>

#include <memory>

#include "toolkit/wxOutBarItem.h"

class wxOutBarItemEx : public wxOutBarItem {
 public:
  // The item owns the bitmap.
  wxOutBarItemEx(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& tooltip,
                 std::unique_ptr<wxBitmap> bitmap);

  // Draws the item into its off-screen bitmap, the size of its client area, and returns it: the
  // background (light blue when selected, else white), the picture at (28, 2), and the label
  // centred in a 104-pixel column at y = 50, never left of 0.
  const wxBitmap& RenderOffscreen();

 protected:
  void Redraw(wxDC& dc) override;

 private:
  std::unique_ptr<wxBitmap> bitmap_;
  wxBitmap offscreen_;
};
