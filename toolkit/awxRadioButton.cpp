// The picture radio buttons of the drawing modes and the hidden window that groups them.
#include "toolkit/awxRadioButton.h"

wxIMPLEMENT_DYNAMIC_CLASS(awxRadioButton, awxButton);
wxIMPLEMENT_DYNAMIC_CLASS(awxRadioButtonBox, wxWindow);

void awxRadioButton::Clicked() {
  if (IsPressed()) return;
  if (!group_ || !group_->PressById(GetId())) SetPressed(true);
  wxWindow* parent = GetParent();
  if (!parent) return;
  wxCommandEvent command(wxEVT_MENU, GetId());
  command.SetEventObject(this);
  parent->GetEventHandler()->ProcessEvent(command);
}

awxRadioButtonBox::awxRadioButtonBox(wxWindow* parent, wxWindowID id) {
  Create(parent, id, wxDefaultPosition, wxDefaultSize, 0, L"panel");
  Hide();
}

void awxRadioButtonBox::Add(awxButton* button) {
  if (!button) return;
  buttons_.emplace_back(button);
  if (auto* radio = dynamic_cast<awxRadioButton*>(button)) radio->SetGroup(this);
}

void awxRadioButtonBox::ReleaseAll() {
  for (const wxWeakRef<awxButton>& button : buttons_)
    if (button && button->IsPressed()) button->SetPressed(false);
}

bool awxRadioButtonBox::PressById(int id) {
  bool found = false;
  for (const wxWeakRef<awxButton>& button : buttons_)
    found = found || (button && button->GetId() == id);
  if (!found) return false;
  for (const wxWeakRef<awxButton>& button : buttons_)
    if (button) button->SetPressed(button->GetId() == id);
  return true;
}

std::size_t awxRadioButtonBox::GetCount() const {
  std::size_t count = 0;
  for (const wxWeakRef<awxButton>& button : buttons_)
    if (button) ++count;
  return count;
}
