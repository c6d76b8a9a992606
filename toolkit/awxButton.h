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
  // The state shown now: held down by the mouse over the button shows as selected.
  State GetState() const;
  // Only what the button shows: no event is sent.
  void SetPressed(bool pressed);
  bool IsPressed() const { return pressed_; }

 protected:
  // The redraw hook: draws the current state's bitmap centred.
  virtual void Redraw(wxDC& dc);
  // The mouse button was released over the button it went down on: a push button sends a
  // button event with its id.
  virtual void Clicked();

 private:
  void OnPaint(wxPaintEvent& event);
  void OnMouse(wxMouseEvent& event);

  wxBitmap bitmaps_[4];
  bool pressed_ = false;
  bool hovered_ = false;
  bool held_ = false;

  wxDECLARE_DYNAMIC_CLASS(awxButton);
};
