// The program's two-state picture button: toggled, it shows its pressed bitmap at rest.
#pragma once

#include <wx/bmpbuttn.h>

class wxBitmapButtonEx : public wxBitmapButton {
 public:
  wxBitmapButtonEx() = default;

  // The toolkit's creation; the bitmaps at rest and pressed are the label and selected ones.
  bool Create(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxBU_AUTODRAW, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = wxButtonNameStr);

  void SetNormalBitmap(const wxBitmap& bitmap);
  void SetPressedBitmap(const wxBitmap& bitmap);
  // Takes effect at the next Update.
  void SetToggled(bool toggled) { toggled_ = toggled; }
  bool IsToggled() const { return toggled_; }
  // Shows the pressed bitmap at rest when toggled (the normal one while pressed), the normal one
  // otherwise, and refreshes without painting at once.
  void Update() override;

  const wxBitmap& GetNormalBitmap() const { return normalBitmap_; }
  const wxBitmap& GetPressedBitmap() const { return pressedBitmap_; }

 private:
  bool toggled_ = false;
  wxBitmap normalBitmap_;
  wxBitmap pressedBitmap_;

  wxDECLARE_DYNAMIC_CLASS(wxBitmapButtonEx);
};
