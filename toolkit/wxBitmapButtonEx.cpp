// The program's two-state picture button: toggled, it shows its pressed bitmap at rest.
#include "toolkit/wxBitmapButtonEx.h"

// Keeps two bitmaps and swaps them between the toolkit's label and pressed states according to the
// toggled flag. Create takes the first pair from the base button, and the setters replace one and
// call Update, which passes both on.
wxIMPLEMENT_DYNAMIC_CLASS(wxBitmapButtonEx, wxBitmapButton);

bool wxBitmapButtonEx::Create(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap,
                              const wxPoint& pos, const wxSize& size, long style,
                              const wxValidator& validator, const wxString& name) {
  if (!wxBitmapButton::Create(parent, id, bitmap, pos, size, style, validator, name)) return false;
  toggled_ = false;
  normalBitmap_ = GetBitmapLabel();
  pressedBitmap_ = GetBitmapPressed();
  return true;
}

void wxBitmapButtonEx::SetNormalBitmap(const wxBitmap& bitmap) {
  normalBitmap_ = bitmap;
  Update();
}

void wxBitmapButtonEx::SetPressedBitmap(const wxBitmap& bitmap) {
  pressedBitmap_ = bitmap;
  Update();
}

void wxBitmapButtonEx::Update() {
  const wxBitmap& rest = toggled_ ? pressedBitmap_ : normalBitmap_;
  const wxBitmap& pressed = toggled_ ? normalBitmap_ : pressedBitmap_;
  // A bitmap that is not OK is skipped, leaving that state's previous picture in place.
  if (rest.IsOk()) SetBitmapLabel(rest);
  if (pressed.IsOk()) SetBitmapPressed(pressed);
  InvalidateBestSize();
  Refresh();
}
