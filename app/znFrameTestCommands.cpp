// The main frame's developer test commands: running a test suite and writing a C++ test source
// from test figures, their files asked for through the frame's file asker.
#include <wx/intl.h>
#include <wx/xrc/xmlres.h>

#include "app/znFileAsker.h"
#include "app/znFrame.h"
#include "services/znTestCPPWriter.h"
#include "services/znTestSuiteRunner.h"

namespace znFrameTestCommands_cpp {

constexpr const char* kXmlFiles = "XML files (*.xml)|*.xml";
constexpr const char* kCppFiles = "C++ files (*.cpp)|*.cpp";

}  // namespace znFrameTestCommands_cpp

void znFrame::BindTestCommands() {
  Bind(wxEVT_MENU, &znFrame::OnRunTestSuite, this, wxXmlResource::GetXRCID(L"TEST_RUN_SUITE"));
  Bind(wxEVT_MENU, &znFrame::OnCreateTestCpp, this, wxXmlResource::GetXRCID(L"TEST_CREATE_CPP"));
}

void znFrame::OnRunTestSuite(wxCommandEvent&) {
  const wxString suite = znFileAsker::Get().AskOpenFile(this, _("Select Test Suite"),
                                                        znFrameTestCommands_cpp::kXmlFiles);
  if (suite.empty()) return;
  znTestSuite::TestSuiteRunner runner;
  runner.Run(suite);
}

void znFrame::OnCreateTestCpp(wxCommandEvent&) {
  using namespace znFrameTestCommands_cpp;
  wxArrayString inputs = znFileAsker::Get().AskOpenFiles(this, _("Select Test Files"), kXmlFiles);
  if (inputs.empty()) return;
  // The generated tests follow the files' names, whatever order the chooser gave them in.
  inputs.Sort();
  const wxString output = znFileAsker::Get().AskSaveFile(this, _("Output File"), kCppFiles);
  if (output.empty()) return;
  znTestCPP::TestWriter writer;
  if (!writer.Open(output, false)) return;
  writer.WriteFileHeader();
  // A file that does not parse leaves the others to convert.
  for (const wxString& input : inputs) writer.ConvertFile(input);
  writer.WriteMain();
  writer.Close();
}
