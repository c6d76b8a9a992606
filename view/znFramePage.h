// A figure's page in the main frame's notebook: a splitter with the canvas above and the output
// window below, which knows the view it shows.
#pragma once

#include <wx/splitter.h>

class wxView;

class znFramePage : public wxSplitterWindow {
 public:
  znFramePage(wxWindow* parent, wxView* shown)
      : wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D,
                         "znFramePage"),
        view(shown) {}

  // Not owned; cleared when the view closes.
  wxView* view;
};
