// A toolbar that carries a notebook of tabs inside itself and keeps it as wide as its parent.
#pragma once

#include <wx/toolbar.h>

class wxNotebook;
class wxPanel;

class wxTabbedToolBar : public wxToolBar {
 public:
  wxTabbedToolBar() { Init(); }
  wxTabbedToolBar(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTB_HORIZONTAL,
                  const wxString& name = wxToolBarNameStr)
      : wxToolBar(parent, id, position, size, style, name) {
    Init();
  }

  // Created on the first call (or the first size event).
  wxNotebook* GetNotebook();
  bool HasNotebook() const { return notebook_ != nullptr; }

  void SetToolWidth(int width) { toolWidth_ = width; }
  void SetPageHeight(int height) { pageHeight_ = height; }

 private:
  void Init();
  void OnSize(wxSizeEvent& event);

  wxPanel* panel_ = nullptr;
  wxNotebook* notebook_ = nullptr;
  int toolWidth_ = 0;
  int pageHeight_ = 0;

  wxDECLARE_DYNAMIC_CLASS(wxTabbedToolBar);
};
