// The application object: starts the program and opens the main frame.
#pragma once

#include <wx/app.h>

class znFrame;

class znApp : public wxApp {
 public:
  bool OnInit() override;

  znFrame* Frame() const { return frame_; }

 private:
  znFrame* frame_ = nullptr;
};

wxDECLARE_APP(znApp);
