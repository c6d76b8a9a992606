// The picture radio buttons of the drawing modes and the hidden window that groups them.
#pragma once

#include <vector>

#include <wx/weakref.h>

#include "toolkit/awxButton.h"

class awxRadioButtonBox;

// A click on a button that is up keeps it down, releases the rest of its group and sends a menu
// command with the button's id to its parent; a click on a button that is down does nothing.
class awxRadioButton : public awxButton {
 public:
  awxRadioButton() = default;
  awxRadioButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 const wxBitmap& normal, const wxBitmap& focus, const wxBitmap& selected,
                 const wxBitmap& disabled)
      : awxButton(parent, id, pos, size, normal, focus, selected, disabled) {}

  awxRadioButtonBox* GetGroup() const { return group_.get(); }
  void SetGroup(awxRadioButtonBox* group) { group_ = group; }

 protected:
  void Clicked() override;

 private:
  wxWeakRef<awxRadioButtonBox> group_;

  wxDECLARE_DYNAMIC_CLASS(awxRadioButton);
};

// A hidden child window that holds the list of its radio buttons. Pressing and releasing only
// change what the buttons show; no event is sent.
class awxRadioButtonBox : public wxWindow {
 public:
  awxRadioButtonBox() = default;
  explicit awxRadioButtonBox(wxWindow* parent, wxWindowID id = wxID_ANY);

  // A radio button also learns its group.
  void Add(awxButton* button);
  // Every listed button shown up.
  void ReleaseAll();
  // When a listed button has the id: every other one up and that one down; else nothing.
  bool PressById(int id);
  std::size_t GetCount() const;

 private:
  std::vector<wxWeakRef<awxButton>> buttons_;

  wxDECLARE_DYNAMIC_CLASS(awxRadioButtonBox);
};
