// The main window: the docking toolbar, menus, status bar, the notebook of figure pages and the
// tool panels, built from the resources.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <wx/accel.h>
#include <wx/arrstr.h>
#include <wx/aui/auibook.h>
#include <wx/bitmap.h>
#include <wx/docview.h>

#include "toolkit/wxAuiManagerEx.h"
#include "view/znViewFrame.h"

class wxAuiNotebookEx;
class wxChoice;
class wxDialogEx;
class wxDocManager;
class wxHtmlHelpController;
class znToolPanel;
class znSocketRequestServer;

class znFrame : public wxDocParentFrame, public znViewFrame {
 public:
  // The tool panels, in the order they are added: resource name (the window id), pane name
  // (translated for the caption), whether the pane starts hidden and the panel's maker (none
  // for a plain panel).
  struct ToolPanelRow {
    const char* resource;
    const char* pane;
    bool hidden;
    znToolPanel* (*make)() = nullptr;
  };
  static const ToolPanelRow kToolPanels[8];

  znFrame(wxDocManager* manager, wxFrame* parent, const wxString& title,
          const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
          long style = wxDEFAULT_FRAME_STYLE);
  ~znFrame() override;

  // The view frame's operations.
  void SetStatusText(const wxString& text, int field = 0) override;
  int SetToolPanelModeState(int windowId, const znToolPanelState& state) override;
  wxWindow* GetNotebook() override;
  bool AddNotebookPage(wxWindow* page, const wxString& caption, bool select, int image) override;
  int FindNotebookPage(wxWindow* page) override;
  bool SetNotebookPageImage(int index, int image) override;
  bool SetPageTitle(wxWindow* page, const wxString& title) override;
  bool SelectPageOf(wxWindow* page) override;
  bool RemovePageOf(wxWindow* page) override;
  void GetNotebookClientSize(int& width, int& height) override;
  void SetLocked(bool locked) override;
  bool IsLocked() const { return locked_; }
  // Created on the first call with the book beside the program, and kept.
  wxHtmlHelpController* GetHelpController() override;
  std::vector<int> GetLanguages() override;
  // Refreshes the hooked object's display for the active view; nothing while none is hooked.
  void UpdateHook() override {
    if (hookedRefresh_) hookedRefresh_();
  }
  void SetUpdateHook(std::function<void()> refresh) { hookedRefresh_ = std::move(refresh); }

  // False when the index is not below the page count.
  bool SelectNotebookPage(unsigned index);
  // The status bar's angle-mode choice shows the program-wide angle mode (0 "Radians", 1
  // "Degrees"); another mode leaves it as it is.
  void UpdateAngleModeChoice();
  // Every document's views updated and every figure's results evaluated again.
  void RefreshAllDocuments();
  wxChoice* GetAngleModeChoice() const { return angleModeChoice_; }
  // Null until Help > About has been chosen once.
  wxDialogEx* GetAboutDialog() const { return aboutDialog_; }
  wxView* GetCurrentView() const;
  bool IsMainToolbarId(int id) const;
  // The menu bar's item of the command; a command that arrives as a 16-bit number finds the
  // item of the negative id it came from.
  wxMenuItem* FindItemInMenuBar(int id) const override;

  // The menu holding the recent-file entries (the submenu of the RECENT_FILES item, or else the
  // menu holding that item); null without one.
  wxMenu* GetRecentFilesMenu() const;
  // The file-history entries of that menu enabled or disabled, nothing else in it.
  void EnableRecentFiles(bool enable);

  // Every open figure written into one workbook archive at `path`, asked for when empty (a path
  // without an extension gets "vqw"); false when nothing was written.
  bool SaveWorkbook(wxString path);

  // The request server on 127.0.0.1 at a port from 1 to 65535, with its clients' files confined
  // to the configured folder; any other port starts none. Kept until the frame goes.
  void StartSocketServer(int port);
  znSocketRequestServer* GetSocketServer() const { return socketServer_.get(); }

  // The resource handlers of the toolbar and the panel buttons, one active at a time.
  static void RegisterXrcHandlers();
  static void UseAuiToolbarHandler();
  static void UseBitmapButtonHandler();

  // The toolbar "MAIN_TOOLBAR" docked at the top; false when it does not load.
  bool AddMainToolbar();
  // The panel resource as a pane docked right (a plain tool panel when `panel` is null); false,
  // adding nothing, when the resource does not load.
  bool AddToolPanelPane(const wxString& resource, const wxString& pane, const wxString& caption,
                        znToolPanel* panel, bool hidden);
  // The layout stored at the last shut-down, applied when there is one.
  bool RestoreLayout();

  // The view menu's pane toggles: command id name and the pane it shows or hides (empty for
  // the toggles of panes this program does not have).
  struct PaneToggleRow {
    const char* command;
    const char* pane;
  };
  static const PaneToggleRow kPaneToggles[12];
  // The pane a toggle command shows or hides; empty for any other id.
  static wxString PaneOfToggle(int id);
  // The help book beside the program in `folder` ("" for the current one): the language's own
  // book for the language named in the settings' "Locale" when it is there, else "help.zip".
  static wxString HelpBookPath(const wxString& folder);

  wxAuiManagerEx& AuiManager() { return auiManager_; }
  const wxString& DefaultPerspective() const { return defaultPerspective_; }
  const wxAcceleratorTable& AcceleratorTable(int mode) const { return accelTables_[mode]; }
  const std::map<wxString, int>& PaneWidths() const { return paneWidths_; }

 protected:
  // Commands that cannot work yet are disabled and swallowed before the document manager or a
  // view sees them; so are the file and undo commands while locked.
  bool TryBefore(wxEvent& event) override;

 private:
  void LoadTabIcons();
  void OnSelectMode(wxCommandEvent& event);
  void OnNotebookPageChanged(wxAuiNotebookEvent& event);
  void OnNotebookPageClose(wxAuiNotebookEvent& event);
  // A figure tab's menu (the tab under the pointer selected, the menu titled with it) and the
  // output window's; the main toolbar shows none.
  void OnContextMenu(wxContextMenuEvent& event);
  // The About box, built from its resource on first use and kept for the frame's life.
  void OnAbout(wxCommandEvent& event);
  // The library browser over the online service; an import opens a new document.
  void OnLoadFigureFromTessaly(wxCommandEvent& event);
  void BindWorkbookCommands();
  void OnOpenWorkbook(wxCommandEvent& event);
  void OnSaveWorkbook(wxCommandEvent& event);
  void OnSaveWorkbookAs(wxCommandEvent& event);
  void OnCloseWorkbook(wxCommandEvent& event);
  void OnUpdateSaveWorkbook(wxUpdateUIEvent& event);
  void OnUpdateWorkbookOpen(wxUpdateUIEvent& event);
  // The current figure's variable changes, told to the Variables panel; others are ignored.
  void OnVariablesChanged(wxCommandEvent& event);
  // The five status fields and the angle-mode choice in field 3, which follows the frame's size.
  void CreateStatusBarControls();
  void OnAngleModeChange(wxCommandEvent& event);
  void OnSize(wxSizeEvent& event);
  void PlaceAngleModeChoice();
  void OnRefreshStatusBar(wxCommandEvent& event);
  // The pane toggles and the named layouts of the view menu.
  void BindLayoutCommands();
  void OnToolPanelView(wxCommandEvent& event);
  void OnUpdateToolPanelView(wxUpdateUIEvent& event);
  void OnAddToolConfiguration(wxCommandEvent& event);
  void OnDeleteToolConfiguration(wxCommandEvent& event);
  void OnSetToolConfiguration(wxCommandEvent& event);
  void OnUpdateToolConfiguration(wxUpdateUIEvent& event);
  void OnDefaultToolConfiguration(wxCommandEvent& event);
  // The stored layouts' names and the built-in ones, sorted.
  wxArrayString ToolConfigurationNames() const;
  // The help book's commands and the update check.
  void BindHelpCommands();
  void OnHelpContents(wxCommandEvent& event);
  void OnHelpIndex(wxCommandEvent& event);
  void OnHelpSearch(wxCommandEvent& event);
  void OnCheckForUpdates(wxCommandEvent& event);
  // The developer's test commands of the test menu.
  void BindTestCommands();
  void OnRunTestSuite(wxCommandEvent& event);
  void OnCreateTestCpp(wxCommandEvent& event);

  wxAuiManagerEx auiManager_;
  std::map<wxString, int> paneWidths_;
  wxString defaultPerspective_;
  wxAcceleratorTable accelTables_[3];
  wxAuiNotebookEx* notebook_ = nullptr;
  wxBitmap tabIcons_[2];
  bool locked_ = false;
  wxChoice* angleModeChoice_ = nullptr;
  // A child window of the frame, which destroys it.
  wxDialogEx* aboutDialog_ = nullptr;
  wxHtmlHelpController* helpController_ = nullptr;
  std::function<void()> hookedRefresh_;
  std::unique_ptr<znSocketRequestServer> socketServer_;
};

// Posted by the frame after a resize: the status bar repaints once the resize is handled.
wxDECLARE_EVENT(znEVT_STATUS_BAR_REFRESH, wxCommandEvent);
