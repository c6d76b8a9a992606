// The application object: builds the running program at start-up and releases it at exit.
#pragma once

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>
#include <vector>

#include "toolkit/MathLinkLibrary.h"
#include "toolkit/wxLocaleEx.h"

class wxCmdLineParser;
class wxDocManagerEx;
class wxMenu;
class wxMenuBar;
class znCommandParser;
class znFrame;
class znMathematicaLink;

class znApp : public wxApp {
 public:
  znApp();
  ~znApp() override;

  bool OnInit() override;
  int OnExit() override;
  void OnInitCmdLine(wxCmdLineParser& parser) override;
  bool OnCmdLineParsed(wxCmdLineParser& parser) override;

  // The frame and the document manager; null outside start-up and shut-down.
  znFrame* Frame() const { return frame_; }
  wxDocManagerEx* DocManager() const { return docManager_; }
  // The main frame's menu that holds the undo item; null without frame or menu bar.
  wxMenu* GetEditMenu() const;

  // Start-up before any setting is read: the screen services, then the settings store in the
  // user's configuration folder (~/.config/Quirelle/), installed for the program and the
  // toolkit, then the display defaults built in and overlaid with the saved ones.
  static void InstallSettings();
  // Shut-down in reverse: the display defaults saved and freed, then the store uninstalled and
  // deleted (which writes its file) with the toolkit's own creation of one switched off.
  static void ReleaseSettings();

  // The location of a resource file: in "res.zip" or the "res" folder (see ResourcePath.h).
  static wxString GetResourcePath(const wxString& name);

  // Whether the stored frame size is used: a width of 400 or a height of 300 keeps it; else,
  // when allowed, the stored size is read again, and a size still too small becomes the
  // screen's, full screen when it equals the screen.
  static bool AdjustFrameSize(int& width, int& height, bool& fullScreen, bool reread);

  // Removes the item `name` from `menu` or its sub-menus; false when none holds it.
  static bool RemoveMenuItem(wxMenu* menu, const wxString& name);
  // The resource files folder mode loads, in order; the test resources follow with switch t.
  static std::vector<wxString> FolderResourceFiles(bool testMenu);

  // The open link to Mathematica, opened first (asking for the program once) when there is
  // none; null without one.
  MathLinkHandle ConnectMathematica();
  // Closes the link, sending Exit first when asked; true when a link was open.
  bool CloseMathematica(bool sendExit);

  // What the command line gave.
  const wxArrayString& Files() const { return files_; }
  bool TestMenu() const { return testMenu_; }
  bool SkipSplash() const { return skipSplash_; }
  bool UseResourceArchive() const { return useResourceArchive_; }
  bool XmlFiles() const { return xmlFiles_; }
  bool ConvertOnLoad() const { return convertOnLoad_; }
  long Port() const { return port_; }
  // The language read from the settings, the toolkit's identifier.
  int Language() const { return language_; }
  // The languages of the language menu in its order, by their descriptions.
  std::vector<int> LanguageTable() const;
  const wxLocaleEx& Locale() const { return locale_; }

 private:
  void RegisterTemplates();
  void SetUpLanguage();
  void LoadResources();
  void SetUpMenus(wxMenuBar* bar);
  void OpenFirstDocuments();

  wxDocManagerEx* docManager_ = nullptr;
  std::unique_ptr<znCommandParser> commandParser_;
  wxLocaleEx locale_;
  wxArrayString files_;
  bool testMenu_ = false;
  bool skipSplash_ = false;
  bool useResourceArchive_ = true;
  bool xmlFiles_ = false;
  bool convertOnLoad_ = false;
  long port_ = -1;
  int language_ = wxLANGUAGE_ENGLISH;
  znFrame* frame_ = nullptr;
  std::unique_ptr<znMathematicaLink> mathematica_;
};

wxDECLARE_APP(znApp);
