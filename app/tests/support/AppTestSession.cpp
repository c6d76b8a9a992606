// The app tests' toolkit session and resources.
#include "app/tests/support/AppTestSession.h"

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/znFrame.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/tests/support/FailOnToolkitAssert.h"
#include "toolkit/wxXmlResourceEx.h"

wxString AppResourceFolder() {
  return GetProgramFolder() + L"res/";
}

namespace AppTestSession_cpp {

// Started once for the program: every start and clean-up of the toolkit leaves its stock lists.
bool started = false;

class EndSession : public ::testing::Environment {
 public:
  void TearDown() override {
    if (!started) return;
    delete wxXmlResourceEx::Set(nullptr);
    ResetResourceLocation();
    wxEntryCleanup();
  }
};

}  // namespace AppTestSession_cpp

void AppTestSession::SetUpTestSuite() {
  if (AppTestSession_cpp::started) return;
  AppTestSession_cpp::started = true;
  ::testing::AddGlobalTestEnvironment(new AppTestSession_cpp::EndSession);
  InstallFailingAssertHandler();
  wxApp::SetInstance(new wxApp());
  int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display: run the GUI tests under xvfb-run";
  ASSERT_TRUE(wxTheApp->CallOnInit());
  // Messages a test leaves logged go to standard error: the toolkit's own target would show them
  // in a modal box at clean-up, which nothing answers.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxInitAllImageHandlers();
  // The toolkit's clean-up of the previous suite removed the handlers.
  wxFileSystem::AddHandler(new wxArchiveFSHandler);
  SetResourceLocation(GetProgramFolder(), false);
  wxXmlResourceEx* resources = wxXmlResourceEx::Get();
  resources->InitAllHandlers();
  znFrame::RegisterXrcHandlers();
  wxArrayString files;
  wxDir::GetAllFiles(AppResourceFolder(), &files, L"*.xrc", wxDIR_FILES);
  ASSERT_FALSE(files.empty()) << "no resource files in " << AppResourceFolder()
                              << " (the build links the checkout's res/ there)";
  for (const wxString& file : files) resources->Load(file);
}

void AppTestSession::TearDownTestSuite() {
  wxTheApp->ProcessPendingEvents();
}
