// The menu bar driven with the real keys.
#include "app/tests/support/MenuKeys.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <wx/menuitem.h>
#include <wx/xrc/xmlres.h>

#include "view/tests/support/YieldUntil.h"

namespace MenuKeys_cpp {

// The underlined letter of a menu label, in lower case; 0 without one.
int Mnemonic(const wxString& label) {
  for (std::size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<int>(wxTolower(label[i + 1]));
  }
  return 0;
}

}  // namespace MenuKeys_cpp

MenuKeys::MenuKeys(wxFrame& frame, wxUIActionSimulator& simulator)
    : frame_(frame), simulator_(simulator) {
  frame_.Bind(wxEVT_MENU_OPEN, &MenuKeys::OnOpen, this);
  frame_.Bind(wxEVT_MENU_CLOSE, &MenuKeys::OnClose, this);
  frame_.Bind(wxEVT_MENU_HIGHLIGHT, &MenuKeys::OnHighlight, this);
}

MenuKeys::~MenuKeys() {
  frame_.Unbind(wxEVT_MENU_OPEN, &MenuKeys::OnOpen, this);
  frame_.Unbind(wxEVT_MENU_CLOSE, &MenuKeys::OnClose, this);
  frame_.Unbind(wxEVT_MENU_HIGHLIGHT, &MenuKeys::OnHighlight, this);
}

void MenuKeys::OnOpen(wxMenuEvent& event) {
  // A submenu opening inside the shown one does not replace it.
  if (!shown_ || !event.GetMenu() || !event.GetMenu()->GetParent()) shown_ = event.GetMenu();
  event.Skip();
}

void MenuKeys::OnClose(wxMenuEvent& event) {
  if (event.GetMenu() == shown_) shown_ = nullptr;
  event.Skip();
}

void MenuKeys::OnHighlight(wxMenuEvent& event) {
  highlighted_ = event.GetMenuId();
  ++highlights_;
  event.Skip();
}

bool MenuKeys::Open(std::size_t index) {
  wxMenuBar* bar = frame_.GetMenuBar();
  if (!bar || index >= bar->GetMenuCount()) return false;
  const int key = MenuKeys_cpp::Mnemonic(bar->GetMenuLabel(index));
  if (!key) {
    ADD_FAILURE() << "the menu " << bar->GetMenuLabel(index).utf8_str().data()
                  << " has no underlined letter";
    return false;
  }
  // Keys go to the window the window manager keeps active.
  if (!YieldUntilActive(&frame_)) {
    ADD_FAILURE() << "the frame never became active";
    return false;
  }
  wxMenu* wanted = bar->GetMenu(index);
  highlighted_ = wxID_NONE;
  simulator_.Char(key, wxMOD_ALT);
  if (YieldUntil([&] { return shown_ == wanted; }, 10000)) return true;
  ADD_FAILURE() << "Alt+" << static_cast<char>(key) << " did not open the menu "
                << bar->GetMenuLabelText(index).utf8_str().data();
  // Another menu that opened instead is closed, so that later keys reach the frame.
  Close();
  return false;
}

bool MenuKeys::Close() {
  if (!shown_) return true;
  simulator_.Char(WXK_ESCAPE);
  return YieldUntil([&] { return shown_ == nullptr; }, 10000);
}

bool MenuKeys::WalkTo(const wxMenu& menu, int id) {
  // Each Down moves to the next entry that can be chosen, so a disabled entry is never reached.
  for (std::size_t step = 0; highlighted_ != id; ++step) {
    if (step > menu.GetMenuItemCount()) {
      ADD_FAILURE() << "the entry " << id << " was never highlighted: is it enabled?";
      return false;
    }
    const int seen = highlights_;
    simulator_.Char(WXK_DOWN);
    if (!YieldUntil([&] { return highlights_ != seen; }, 5000)) {
      ADD_FAILURE() << "Down moved nowhere: is the entry " << id << " enabled?";
      return false;
    }
  }
  return true;
}

bool MenuKeys::Choose(int id) {
  wxMenuBar* bar = frame_.GetMenuBar();
  wxMenu* holder = nullptr;
  if (!bar || !bar->FindItem(id, &holder) || !holder) return false;
  // The menus from the menu bar's down to the one holding the entry, and what to walk to in
  // each: the entry that opens the next one, and the entry itself in the last.
  std::vector<std::pair<wxMenu*, int>> path{{holder, id}};
  while (wxMenu* parent = path.front().first->GetParent()) {
    int opener = wxID_NONE;
    for (const wxMenuItem* item : parent->GetMenuItems())
      if (item->GetSubMenu() == path.front().first) opener = item->GetId();
    path.insert(path.begin(), {parent, opener});
  }
  std::size_t index = 0;
  while (index < bar->GetMenuCount() && bar->GetMenu(index) != path.front().first) ++index;
  if (!Open(index)) return false;
  // The menu asked the view which entries are enabled as it opened.
  if (!holder->IsEnabled(id)) {
    ADD_FAILURE() << "the entry " << wxXmlResource::FindXRCIDById(id).utf8_str().data()
                  << " is disabled";
    Close();
    return false;
  }
  // The keyboard opens a menu on its first entry.
  YieldUntil([&] { return highlighted_ != wxID_NONE; }, 1000);
  for (std::size_t level = 0; level < path.size(); ++level) {
    if (!WalkTo(*path[level].first, path[level].second)) {
      Close();
      return false;
    }
    if (level + 1 == path.size()) break;
    const int seen = highlights_;
    simulator_.Char(WXK_RIGHT);
    if (!YieldUntil([&] { return highlights_ != seen; }, 5000)) {
      Close();
      return false;
    }
  }
  simulator_.Char(WXK_RETURN);
  return true;
}
