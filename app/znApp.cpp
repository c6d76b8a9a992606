// The application object: starts the program and opens the main frame.
#include "app/znApp.h"

#include <memory>

#include "app/znFrame.h"
#include "document/znDisplayProperties.h"
#include "toolkit/ToolkitScreenServices.h"
#include "toolkit/wxConfigEx.h"

void znApp::InstallSettings() {
  ScreenServices::Install(std::make_unique<ToolkitScreenServices>());
  delete wxConfigEx::Set(wxConfigEx::CreateForProgram("Quirelle", "Bramwick Software"));
  wxConfigEx::Get(true);
  znDisplayProperties::InitDefaultsTable();
  znDisplayProperties::LoadDefaults();
}

void znApp::ReleaseSettings() {
  znDisplayProperties::SaveDefaults();
  znDisplayProperties::FreeDefaultsTable();
  wxConfigBase::DontCreateOnDemand();
  delete wxConfigEx::Set(nullptr);
}

bool znApp::OnInit() {
  InstallSettings();
  if (!wxApp::OnInit()) {
    ReleaseSettings();  // releasing twice does nothing more
    return false;
  }
  frame_ = new znFrame();
  frame_->Show();
  return true;
}

int znApp::OnExit() {
  ReleaseSettings();
  ScreenServices::Install(nullptr);
  return wxApp::OnExit();
}
