// The application object: starts the program and opens the main frame.
#include "app/znApp.h"

#include "app/znFrame.h"

bool znApp::OnInit() {
  if (!wxApp::OnInit()) return false;
  frame_ = new znFrame();
  frame_->Show();
  return true;
}
