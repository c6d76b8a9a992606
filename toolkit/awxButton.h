// The picture push button of the tool panels, drawn by the program from four state bitmaps.
#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

class wxDC;

class awxButton : public wxWindow {
 public:
  enum class State { Normal, Focus, Selected, Disabled };

  awxButton() = default;
  // The bitmaps of the four states; a missing one (not IsOk) falls back to the normal bitmap.
  awxButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
            const wxBitmap& normal, const wxBitmap& focus, const wxBitmap& selected,
            const wxBitmap& disabled);
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
              const wxBitmap& normal, const wxBitmap& focus, const wxBitmap& selected,
              const wxBitmap& disabled);

  const wxBitmap& GetStateBitmap(State state) const;
  // The state shown now.
  State GetState() const;
  void SetPressed(bool pressed);
  bool IsPressed() const { return pressed_; }

 protected:
  // The redraw hook: draws the current state's bitmap centred.
  virtual void Redraw(wxDC& dc);

 private:
  void OnPaint(wxPaintEvent& event);
  void OnMouse(wxMouseEvent& event);

  wxBitmap bitmaps_[4];
  bool pressed_ = false;
  bool hovered_ = false;

  wxDECLARE_DYNAMIC_CLASS(awxButton);
};
