// The real program's start-up, one scenario per process: the frame, its menus and panes, the
// templates, the first documents, the language and the start-up probe.
// Each scenario starts znApp through its OnInit in this process (CTest runs one per entry).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <wx/cmdproc.h>
#include <wx/display.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/xrc/xmlres.h>
#include <zlib.h>

#include "app/tests/startup/StartupSession.h"
#include "app/znApp.h"
#include "app/znFrame.h"
#include "dialogs/znPlotBoxPainter.h"
#include "document/znDoc.h"
#include "engine/core/tests/support/MissingConsumer.h"
#include "fileformat/znDocIOOptions.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/wxAuiNotebookEx.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/tests/support/YieldUntil.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using namespace startup_session;

// A figure file of one free point: the UTF-16LE text with its byte-order mark, deflated.
void WriteFigureFile(const fs::path& path, const std::string& title) {
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?><zn app=\"Quirelle\" version=\"3.3.7\">"
      "<document name=\"\" id=\"0\" type=\"geometry\" title=\"" +
      title + "\"><point id=\"1\" x=\"1\" y=\"2\"/></document></zn>";
  std::string bytes = "\xff\xfe";
  for (char c : text) {
    bytes.push_back(c);
    bytes.push_back('\0');
  }
  std::vector<unsigned char> packed(compressBound(bytes.size()));
  uLongf size = packed.size();
  compress(packed.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(packed.data()), size);
}

class Startup : public StartupSession {};

TEST_F(Startup, TheWindowOpensWithItsMenusPanesAndOneEmptyFigure) {
  WriteSettings(kWindowSettings);
  ASSERT_TRUE(Start({}));
  // Where start-up put the window: centred. The window manager may place it again once mapped.
  const wxRect screen = wxDisplay(frame).GetGeometry();
  const wxPoint centre = frame->GetPosition() + wxPoint(512, 384);
  EXPECT_NEAR(centre.x, screen.GetX() + screen.GetWidth() / 2, 2);
  EXPECT_NEAR(centre.y, screen.GetY() + screen.GetHeight() / 2, 2);
  ASSERT_TRUE(YieldUntil([this] { return frame->IsShown() && Notebook()->GetPageCount() == 1; }));
  // The window manager places and sizes the window after it is shown.
  YieldUntil([this] { return frame->GetSize() == wxSize(1024, 768); }, 5000);
  EXPECT_EQ(frame->GetTitle(), L"Quirelle");
  EXPECT_EQ(wxTheApp->GetTopWindow(), frame);
  // Plot boxes are drawn by the plots' painter.
  EXPECT_TRUE(dynamic_cast<znPlotBoxPainter*>(znBoxPainter::Get()));
  EXPECT_EQ(frame->GetSize(), wxSize(1024, 768));
  EXPECT_EQ(frame->GetMinSize(), wxSize(400, 300));
  EXPECT_FALSE(frame->IsMaximized());

  wxMenuBar* bar = frame->GetMenuBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->FindMenu(L"Test"), wxNOT_FOUND);
  for (const wchar_t* test : {L"TEST_RUN_SUITE", L"TEST_CREATE_CPP"})
    EXPECT_FALSE(bar->FindItem(wxXmlResource::GetXRCID(test))) << test;
  EXPECT_TRUE(bar->FindItem(wxXmlResource::GetXRCID(L"RECENT_FILES")));
  EXPECT_FALSE(bar->FindItem(wxXmlResource::GetXRCID(L"FILE_EXPORT_PDF")));
  wxMenuItem* languages = bar->FindItem(wxXmlResource::GetXRCID(L"LANGUAGE_MENU"));
  ASSERT_TRUE(languages && languages->GetSubMenu());
  wxMenuItem* english = nullptr;
  for (wxMenuItem* item : languages->GetSubMenu()->GetMenuItems())
    if (item->GetItemLabelText() == L"English") english = item;
  ASSERT_TRUE(english);
  EXPECT_TRUE(english->IsChecked());
  EXPECT_EQ(english->GetId(), wxXmlResource::GetXRCID(L"LANGUAGE_01"));

  // One figure page with the figure tab icon.
  ASSERT_EQ(Notebook()->GetPageCount(), 1u);
  EXPECT_TRUE(Notebook()->GetPageBitmap(0).IsOk());
  EXPECT_EQ(app->DocManager()->GetDocuments().GetCount(), 1u);

  int shown = 0;
  for (const znFrame::ToolPanelRow& row : znFrame::kToolPanels)
    shown += frame->AuiManager().GetPane(row.pane).IsShown() ? 1 : 0;
  EXPECT_EQ(shown, 6);
  EXPECT_FALSE(frame->AuiManager().GetPane(L"Annotate").IsShown());
  EXPECT_FALSE(frame->AuiManager().GetPane(L"Annotation Symbols").IsShown());

  wxMenu* edit = app->GetEditMenu();
  ASSERT_TRUE(edit);
  EXPECT_TRUE(edit->FindItem(wxID_UNDO));
  // The figure's undo and redo labels are written into that menu.
  auto* figure = static_cast<wxDocument*>(app->DocManager()->GetDocuments().GetFirst()->GetData());
  ASSERT_TRUE(figure->GetCommandProcessor());
  EXPECT_EQ(figure->GetCommandProcessor()->GetEditMenu(), edit);

  // Without x: the figure template shown, the general open dialog lists only figure files; the
  // workbook template after it, hidden.
  const std::vector<wxDocTemplate*> templates = Templates();
  ASSERT_EQ(templates.size(), 2u);
  EXPECT_FALSE(templates[1]->IsVisible());
  EXPECT_EQ(templates[1]->GetDefaultExtension(), L"vqw");
  EXPECT_TRUE(templates[0]->IsVisible());
  EXPECT_EQ(templates[0]->GetDescription(), L"Quirelle Files");
  EXPECT_EQ(templates[0]->GetFileFilter(), L"*.vq");
  EXPECT_EQ(templates[0]->GetDocumentName(), L"KX Doc");
  EXPECT_EQ(templates[0]->GetViewName(), L"KX View");
}

TEST_F(Startup, SwitchTAddsTheTestMenuLast) {
  WriteSettings(kWindowSettings);
  ASSERT_TRUE(Start({"-t"}));
  wxMenuBar* bar = frame->GetMenuBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->FindMenu(L"Test"), static_cast<int>(bar->GetMenuCount()) - 1);
  for (const wchar_t* test : {L"TEST_GEOMETRY_MODULE", L"TEST_RUN_SUITE", L"TEST_CREATE_CPP"})
    EXPECT_TRUE(bar->FindItem(wxXmlResource::GetXRCID(test))) << test;
}

TEST_F(Startup, SwitchXRegistersThePlainXmlTemplateFirst) {
  WriteSettings(kWindowSettings);
  ASSERT_TRUE(Start({"-x"}));
  const std::vector<wxDocTemplate*> templates = Templates();
  ASSERT_EQ(templates.size(), 3u);
  EXPECT_EQ(templates[0]->GetFileFilter(), L"*.xml;*.vq");
  EXPECT_EQ(templates[0]->GetDefaultExtension(), L"xml");
  EXPECT_EQ(templates[1]->GetFileFilter(), L"*.vq");
  EXPECT_TRUE(templates[0]->IsVisible() && templates[1]->IsVisible());
  EXPECT_TRUE(app->XmlFiles());
  // The switch reaches the file code: the figure saves under an .xml name as plain text.
  // (Checked first: a refused save would wait in its message box.)
  ASSERT_TRUE(znDocIOOptions::Get().writePlainFiles);
  wxDocument* figure = app->DocManager()->GetCurrentDocument();
  ASSERT_TRUE(figure);
  const fs::path file =
      fs::temp_directory_path() / ("quirelle-plain-" + std::to_string(getpid()) + ".xml");
  ASSERT_TRUE(figure->OnSaveDocument(wxString(file.native())));
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(file);
  // UTF-16LE with its mark, as every plain figure is written.
  ASSERT_GE(text.size(), 4u);
  EXPECT_EQ(text.substr(0, 4), std::string("\xFF\xFE<\0", 4));
}

// Each named figure opens as a document of its own, a workbook's figures through the hidden
// workbook template, and no empty figure is made beside them.
TEST_F(Startup, FilesFromAnotherFolderAreMadeAbsoluteAndNoEmptyFigureIsMade) {
  WriteSettings(kWindowSettings);
  const fs::path folder =
      fs::temp_directory_path() / ("quirelle-start-" + std::to_string(getpid()));
  fs::create_directories(folder);
  WriteFigureFile(folder / "one.vq", "one");
  WriteFigureFile(folder / "two.vq", "two");
  WriteFigureFile(folder / "three.vq", "three");
  const std::string pack = "cd '" + folder.string() +
                           "' && python3 -c \"import zipfile; z=zipfile.ZipFile('book.vqw','w'); "
                           "z.write('three.vq'); z.close()\" && rm three.vq";
  ASSERT_EQ(std::system(pack.c_str()), 0);
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  // A workbook replaces the open figures, so it comes first.
  ASSERT_TRUE(Start({"book.vqw", "one.vq", "two.vq"}));
  EXPECT_EQ(fs::current_path(), folder);
  ASSERT_EQ(app->Files().size(), 3u);
  EXPECT_EQ(app->Files()[0], wxString((folder / "book.vqw").native()));
  EXPECT_EQ(app->Files()[1], wxString((folder / "one.vq").native()));
  EXPECT_EQ(app->Files()[2], wxString((folder / "two.vq").native()));
  YieldPending();
  EXPECT_EQ(Notebook()->GetPageCount(), 3u);
  ASSERT_EQ(app->DocManager()->GetDocuments().GetCount(), 3u);
  const wxString names[] = {wxString((folder / "three.vq").native()), app->Files()[1],
                            app->Files()[2]};
  for (int i = 0; i < 3; ++i) {
    auto* figure = static_cast<wxDocument*>(app->DocManager()->GetDocuments().Item(i)->GetData());
    EXPECT_EQ(figure->GetFilename(), names[i]);
    EXPECT_FALSE(figure->IsModified());
    ASSERT_TRUE(figure->GetCommandProcessor());
    EXPECT_FALSE(figure->GetCommandProcessor()->CanUndo());
  }
  EXPECT_TRUE(log->errors.empty());
  fs::current_path(before);
  fs::remove_all(folder);
}

// The frame's own commands save a changed figure over its file, close it and open it again from
// the recent files.
TEST_F(Startup, TheFrameSavesAFigureAndOpensItAgain) {
  WriteSettings(kWindowSettings);
  const fs::path folder = fs::temp_directory_path() / ("quirelle-save-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "figure.vq";
  WriteFigureFile(file, "figure");
  ASSERT_TRUE(Start({file.string()}));
  ASSERT_TRUE(YieldUntil([this] { return Notebook()->GetPageCount() == 1; }));
  auto command = [this](int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    YieldPending();
  };
  auto enabled = [this](int id) {
    wxUpdateUIEvent event(id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    return !event.GetSetEnabled() || event.GetEnabled();
  };
  auto current = [this] { return dynamic_cast<znDoc*>(app->DocManager()->GetCurrentDocument()); };
  znDoc* figure = current();
  ASSERT_TRUE(figure);
  ASSERT_EQ(figure->itemSet->Size(), 1u);
  EXPECT_TRUE(enabled(wxID_OPEN));
  ASSERT_NE(figure->AddPoint(s_point(-4, 3), 0, ZQReal(0)), nullptr);
  EXPECT_TRUE(figure->IsModified());
  EXPECT_TRUE(enabled(wxID_SAVE));
  EXPECT_TRUE(enabled(wxID_SAVEAS));
  command(wxID_SAVE);
  EXPECT_FALSE(figure->IsModified());
  command(wxID_CLOSE);
  ASSERT_TRUE(YieldUntil([this] { return app->DocManager()->GetDocuments().GetCount() == 0; }));
  ASSERT_GE(app->DocManager()->GetHistoryFilesCount(), 1u);
  EXPECT_EQ(app->DocManager()->GetHistoryFile(0), wxString(file.native()));
  EXPECT_TRUE(enabled(wxID_FILE1));
  command(wxID_FILE1);
  ASSERT_TRUE(YieldUntil([this] { return app->DocManager()->GetDocuments().GetCount() == 1; }));
  znDoc* reopened = current();
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->itemSet->Size(), 2u);
  EXPECT_FALSE(reopened->IsModified());
  EXPECT_FALSE(reopened->GetCommandProcessor()->CanUndo());
  EXPECT_TRUE(log->errors.empty());
  fs::remove_all(folder);
}

TEST_F(Startup, AGermanLanguageStillReadsNumbersWithAPoint) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) QUIRELLE_SKIP_UNLESS_CI("no de_DE.UTF-8 locale");
  std::setlocale(LC_ALL, "C");
  WriteSettings(std::string(kWindowSettings) + "Locale=de\n");
  ASSERT_TRUE(Start({}));
  EXPECT_EQ(app->Language(), wxLANGUAGE_GERMAN);
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  EXPECT_EQ(std::strtod("1.5", nullptr), 1.5);
  double value = 0;
  EXPECT_TRUE(wxString(L"1.5").ToCDouble(&value));
  EXPECT_EQ(value, 1.5);
}

TEST_F(Startup, AnOldNumericOrUnknownLocaleMeansEnglish) {
  WriteSettings(std::string(kWindowSettings) + "Locale=56\n");
  ASSERT_TRUE(Start({}));
  EXPECT_EQ(app->Language(), wxLANGUAGE_ENGLISH);
}

// The inodes of the sockets listening on TCP.
std::set<std::string> ListeningInodes() {
  std::set<std::string> inodes;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::istringstream lines(ReadFile(table));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      std::istringstream fields(line);
      std::vector<std::string> parts;
      for (std::string part; fields >> part;) parts.push_back(part);
      if (parts.size() > 9 && parts[3] == "0A") inodes.insert(parts[9]);
    }
  }
  return inodes;
}

TEST_F(Startup, SwitchSWithoutAPortListensOnNoSocket) {
  WriteSettings(kWindowSettings);
  ASSERT_TRUE(Start({"-s"}));
  EXPECT_TRUE(app->SkipSplash());
  EXPECT_EQ(app->Port(), -1);
  const std::set<std::string> listening = ListeningInodes();
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string target = fs::read_symlink(entry.path(), error).string();
    if (error || target.rfind("socket:[", 0) != 0) continue;
    const std::string inode = target.substr(8, target.size() - 9);
    EXPECT_EQ(listening.count(inode), 0u) << target;
  }
}

// The local address ("0100007F:1F90") of each listening TCP socket by inode, with its table.
std::map<std::string, std::string> ListeningAddresses() {
  std::map<std::string, std::string> addresses;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::istringstream lines(ReadFile(table));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      std::istringstream fields(line);
      std::vector<std::string> parts;
      for (std::string part; fields >> part;) parts.push_back(part);
      if (parts.size() > 9 && parts[3] == "0A") addresses[parts[9]] = table + (" " + parts[1]);
    }
  }
  return addresses;
}

// The listening sockets this process holds, as ListeningAddresses gives them.
std::vector<std::string> OwnListeningAddresses() {
  const std::map<std::string, std::string> listening = ListeningAddresses();
  std::vector<std::string> own;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string target = fs::read_symlink(entry.path(), error).string();
    if (error || target.rfind("socket:[", 0) != 0) continue;
    const auto found = listening.find(target.substr(8, target.size() - 9));
    if (found != listening.end()) own.push_back(found->second);
  }
  return own;
}

TEST_F(Startup, APortListensOnTheLoopbackAddressOnly) {
  WriteSettings(kWindowSettings);
  int port = 0;
  {
    // A port free a moment ago.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size), 0);
    port = ntohs(address.sin_port);
    ::close(probe);
  }
  ASSERT_TRUE(Start({"-s", "-port", std::to_string(port)}));
  ASSERT_NE(frame->GetSocketServer(), nullptr);
  char wanted[64];
  std::snprintf(wanted, sizeof wanted, "/proc/net/tcp 0100007F:%04X", port);
  EXPECT_EQ(OwnListeningAddresses(), std::vector<std::string>{wanted});
}

TEST_F(Startup, PortZeroListensOnNoSocket) {
  WriteSettings(kWindowSettings);
  ASSERT_TRUE(Start({"-s", "-port", "0"}));
  EXPECT_EQ(frame->GetSocketServer(), nullptr);
  EXPECT_EQ(OwnListeningAddresses(), std::vector<std::string>{});
}

// The program itself: with the probe it quits after its first paint, and its settings keep the
// recent files and every display category.
TEST(StartupProgram, TheProbedProgramQuitsAfterItsFirstPaintAndSavesItsSettings) {
  WriteSettings(kWindowSettings);
  const fs::path probe = fs::temp_directory_path() / ("quirelle-probe-" + std::to_string(getpid()));
  const std::string program = (GetProgramFolder() + L"quirelle").ToStdString();
  const std::string command = "QUIRELLE_STARTUP_PROBE='" + probe.string() + "' '" + program + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string times = ReadFile(probe);
  EXPECT_NE(times.find("start "), std::string::npos) << times;
  EXPECT_NE(times.find("shown "), std::string::npos) << times;
  EXPECT_NE(times.find("painted "), std::string::npos) << times;
  const std::string settings = ReadFile(ConfigFile());
  EXPECT_NE(settings.find("[MRU]"), std::string::npos) << settings;
  for (int category = 0; category <= 36; ++category) {
    char group[16];
    std::snprintf(group, sizeof group, "[DP_%02d]", category);
    EXPECT_NE(settings.find(group), std::string::npos) << group;
  }
  fs::remove(probe);
}

}  // namespace
