// An item of the out-bar: a labelled window that the bar selects, redrawn through a hook.
#pragma once

#include <wx/window.h>

class wxDC;

class wxOutBarItem : public wxWindow {
 public:
  wxOutBarItem(wxWindow* parent, wxWindowID id, const wxString& label,
               const wxString& tooltip = wxEmptyString);

  void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }

 protected:
  // The redraw hook, called on every paint: the kit draws the label centred on its background.
  virtual void Redraw(wxDC& dc);

 private:
  void OnPaint(wxPaintEvent& event);

  bool selected_ = false;
};
