// The main frame of the program: one top-level window per running instance.
#pragma once

#include <wx/frame.h>

class znFrame : public wxFrame {
 public:
  znFrame();
};
