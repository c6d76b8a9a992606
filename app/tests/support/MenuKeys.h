// The frame's menu bar driven with the real keys, as a person opens a menu with Alt and its
// underlined letter and walks down it with the arrow keys.
#pragma once

#include <cstddef>

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

class MenuKeys {
 public:
  MenuKeys(wxFrame& frame, wxUIActionSimulator& simulator);
  ~MenuKeys();
  MenuKeys(const MenuKeys&) = delete;
  MenuKeys& operator=(const MenuKeys&) = delete;

  // The menu bar's menu at `index` opened with Alt and its mnemonic; true once it is open.
  bool Open(std::size_t index);
  // The open menu closed with Escape; true once it is closed.
  bool Close();
  // The entry chosen from the menu that holds it: opened, walked down to with the arrow keys
  // (Right into a submenu) and activated with Enter. The command runs inside the key press; true
  // once it was sent.
  bool Choose(int id);
  // The menu open now, or null.
  wxMenu* Shown() const { return shown_; }

 private:
  void OnOpen(wxMenuEvent& event);
  void OnClose(wxMenuEvent& event);
  void OnHighlight(wxMenuEvent& event);
  // Down pressed until the entry of the open menu is highlighted.
  bool WalkTo(const wxMenu& menu, int id);

  wxFrame& frame_;
  wxUIActionSimulator& simulator_;
  wxMenu* shown_ = nullptr;
  int highlighted_ = wxID_NONE;
  int highlights_ = 0;
};
