// The application's command line: the switches, the port and the files to open.
#include <wx/cmdline.h>
#include <wx/filename.h>

#include "app/znApp.h"
#include "app/znCommandLineFlags.h"
#include "app/znProgramDirectory.h"
#include "fileformat/znDocIOOptions.h"
#include "view/znDrawView.h"

void znApp::OnInitCmdLine(wxCmdLineParser& parser) {
  // The descriptions are shown as written: no catalog is loaded yet.
  parser.AddSwitch(L"c", L"convert", L"Convert .vq to .xml on load");
  parser.AddSwitch(L"r", L"res", L"Load resources from res folder");
  parser.AddSwitch(L"s", L"skipsplash", L"Skip splash screen");
  parser.AddSwitch(L"t", L"test", L"Enable test menu");
  parser.AddSwitch(L"x", L"xml", L"Enable XML load/save");
  parser.AddSwitch(L"z", L"zoom", L"Zoom by default");
  parser.AddSwitch(L"q", L"cwd", L"Use current dir as cwd");
  parser.AddSwitch(L"f", L"force", L"Force display properties");
  parser.AddOption(L"port", L"PortNumber", L"Port Number used to communicate via Socket");
  parser.AddParam(L"file(s)", wxCMD_LINE_VAL_STRING,
                  wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
}

bool znApp::OnCmdLineParsed(wxCmdLineParser& parser) {
  // The working directory never moves: relative file names keep their meaning, and the
  // resources are found from the program directory (or, with q, the working directory).
  g_useCurrentDirectory = parser.Found(L"q");
  ClearProgramDirectory();
  convertOnLoad_ = parser.Found(L"c");
  skipSplash_ = parser.Found(L"s");
  testMenu_ = parser.Found(L"t");
  const wxString archive = GetProgramDirectory() + L"res.zip";
  useResourceArchive_ = wxFileName::FileExists(archive);
  if (parser.Found(L"r")) useResourceArchive_ = false;
  xmlFiles_ = parser.Found(L"x");
  if (parser.Found(L"z")) g_wheelDefaultMode = 0;
  znDrawView::zoomScalesGeometryDefault = g_wheelDefaultMode != 0;
  g_forceDisplayProperties = parser.Found(L"f");
  // The file code reads its own record of c, x and f: it knows nothing of the command line.
  znDocIOOptions::Get().writePlainFiles = xmlFiles_;
  znDocIOOptions::Get().writeAllProperties = g_forceDisplayProperties;
  znDocIOOptions::Get().convertToPlainXml = convertOnLoad_;
  port_ = -1;
  wxString port;
  if (parser.Found(L"port", &port)) {
    long value = 0;
    port_ = port.ToLong(&value, 10) ? value : 0;
  }
  files_.clear();
  for (size_t i = 0; i < parser.GetParamCount(); ++i) {
    wxFileName file(parser.GetParam(i));
    file.MakeAbsolute();
    files_.push_back(file.GetFullPath());
  }
  return true;
}
