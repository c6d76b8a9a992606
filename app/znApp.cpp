// The application object: starts the program and opens the main frame.
#include "app/znApp.h"

#include <memory>

#include <wx/docview.h>
#include <wx/image.h>

#include "app/znFrame.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/znDisplayProperties.h"
#include "document/znDoc.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/ToolkitProgressServices.h"
#include "toolkit/ToolkitScreenServices.h"
#include "toolkit/wxConfigEx.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/znCursorTable.h"
#include "view/znDrawView.h"

void znApp::InstallSettings() {
  ScreenServices::Install(std::make_unique<ToolkitScreenServices>());
  ProgressServices::Install(std::make_unique<ToolkitProgressServices>());
  delete wxConfigEx::Set(wxConfigEx::CreateForProgram("Quirelle", "Bramwick Software"));
  wxConfigEx::Get(true);
  znDisplayProperties::InitDefaultsTable();
  znDisplayProperties::LoadDefaults();
}

wxString znApp::GetResourcePath(const wxString& name) {
  return ::GetResourcePath(name);
}

void znApp::ReleaseSettings() {
  znDisplayProperties::SaveDefaults();
  znDisplayProperties::FreeDefaultsTable();
  wxConfigBase::DontCreateOnDemand();
  delete wxConfigEx::Set(nullptr);
}

bool znApp::OnInit() {
  // Value blobs of vectors and points can be read only once their kinds are known.
  RegisterSymbolicGeometryKinds();
  // The engine's one cancel hook, through which background evaluations are stopped.
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  InstallSettings();
  if (!wxApp::OnInit()) {
    ReleaseSettings();  // releasing twice does nothing more
    AlgebraCancel::ClearCanceller();
    return false;
  }
  docManager_ = new wxDocManagerEx;
  new wxDocTemplate(docManager_, _("Quirelle Files"), "*.vq", "", "vq", "Figure", "Figure View",
                    CLASSINFO(znDoc), CLASSINFO(znDrawView));
  // The modes' cursors exist before the first window opens.
  wxInitAllImageHandlers();
  znCursorTable::Get();
  frame_ = new znFrame();
  frame_->Show();
  return true;
}

int znApp::OnExit() {
  delete docManager_;
  docManager_ = nullptr;
  znCursorTable::Free();
  ReleaseSettings();
  ScreenServices::Install(nullptr);
  AlgebraCancel::ClearCanceller();
  return wxApp::OnExit();
}
