// The main window: toolbar, menus, status bar, figure notebook and tool panels.
#include "app/znFrame.h"

#include <memory>

#include <wx/aui/auibar.h>
#include <wx/cmdproc.h>
#include <wx/html/helpctrl.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/socket.h>
#include <wx/xrc/xmlres.h>

#include "app/znApp.h"
#include "app/znDropTarget.h"
#include "app/znKeyBindingTable.h"
#include "app/znToolPanel.h"
#include "app/znToolPanelAnnotation.h"
#include "app/znToolPanelDrawing.h"
#include "app/znToolPanelVariables.h"
#include "app/znUnavailableCommands.h"
#include "dialogs/znTestExpressionDialog.h"
#include "document/znDocEvents.h"
#include "services/znRepositoryHTTPConnection.h"
#include "services/znSocketRequestServer.h"
#include "toolkit/PerspectiveStore.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/wxAuiNotebookEx.h"
#include "toolkit/wxAuiToolbarXmlHandler.h"
#include "toolkit/wxConfigEx.h"
#include "toolkit/wxDocManagerEx.h"
#include "toolkit/wxImageFS.h"
#include "toolkit/wxXmlResourceEx.h"
#include "toolkit/znToolPanelButtonXmlHandler.h"
#include "view/znDrawView.h"
#include "view/znFigureLibrary.h"
#include "view/znFramePage.h"

namespace znFrame_cpp {

// Floating allowed, rectangle docking hint.
constexpr unsigned kPaneManagerFlags = wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_RECTANGLE_HINT;
constexpr long kNotebookStyle = wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE |
                                wxAUI_NB_TAB_EXTERNAL_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_MIDDLE_CLICK_CLOSE |
                                wxNO_BORDER;
// The commands a locked frame refuses.
constexpr int kLockedIds[] = {wxID_NEW,  wxID_OPEN,  wxID_CLOSE,   wxID_UNDO,
                              wxID_REDO, wxID_PRINT, wxID_PREVIEW, wxID_PRINT_SETUP};

// Relies on the toolkit numbering wxID_FILE1 to wxID_FILE9 consecutively, so the nine entries form
// one closed range.
bool IsFileHistoryId(int id) {
  return id >= wxID_FILE1 && id <= wxID_FILE9;
}

// Gives each panel class a plain function address that kToolPanels can hold, so a panel is created
// only when the constructor walks the table. The raw pointer goes to AddToolPanelPane, which
// deletes it if its controls do not load.
template <class Panel>
znToolPanel* Make() {
  return new Panel;
}

}  // namespace znFrame_cpp

// The pane name serves twice: untranslated it keys the saved layouts and paneWidths_, translated
// it becomes the caption. Renaming one here therefore detaches it from layouts already stored. The
// flag marks panes that start hidden, and a row without a maker becomes a plain znToolPanel.
const znFrame::ToolPanelRow znFrame::kToolPanels[8] = {
    {"wxID_PANEL_DRAWING_AUI", "Draw", false, &znFrame_cpp::Make<znToolPanelDrawing>},
    {"wxID_PANEL_CONSTRAINTS_AUI", "Constrain (Input)", false},
    {"wxID_PANEL_ANNOTATIONS_AUI", "Annotate", true, &znFrame_cpp::Make<znToolPanelAnnotation>},
    {"wxID_PANEL_CONSTRUCTIONS_AUI", "Construct", false},
    {"wxID_PANEL_CALCULATIONS_AUI", "Calculate (Output)", false},
    {"wxID_PANEL_SYMBOLS_AUI", "Symbols", false},
    {"wxID_PANEL_ANNOTATION_SYMBOLS_AUI", "Annotation Symbols", true},
    {"wxID_PANEL_VARIABLES_AUI", "Variables", false, &znFrame_cpp::Make<znToolPanelVariables>},
};

// The order of the steps matters. The resource handlers are switched to the kind the next load
// needs, the notebook exists before its icons and event bindings use it, and the panes are added
// before the Update and the snapshot of the layout. A toolbar, menu bar or panel that does not
// load is left out, and the rest of the frame is still built.
znFrame::znFrame(wxDocManager* manager, wxFrame* parent, const wxString& title,
                 const wxPoint& position, const wxSize& size, long style)
    : wxDocParentFrame(manager, parent, wxID_ANY, title, position, size, style, L"znFrame") {
  auiManager_.SetManagedWindow(this);
  auiManager_.SetFlags(znFrame_cpp::kPaneManagerFlags);
  // The icon.
  {
    wxLogNull quiet;  // a missing icon leaves the toolkit's
    wxImageFS icon;
    if (icon.LoadFile(GetResourcePath(L"znApp.png"), wxBITMAP_TYPE_PNG) && icon.IsOk()) {
      wxIcon frameIcon;
      frameIcon.CopyFromBitmap(wxBitmap(icon));
      SetIcon(frameIcon);
    }
  }
  // The main toolbar.
  RegisterXrcHandlers();
  UseAuiToolbarHandler();
  AddMainToolbar();
  // The menus, with the test menu for switch t.
  wxMenuBar* bar = wxXmlResource::Get()->LoadMenuBar(nullptr, L"MAIN_MENUBAR");
  if (bar) {
    SetMenuBar(bar);
    const auto* app = dynamic_cast<znApp*>(wxTheApp);
    if (app && app->TestMenu())
      if (wxMenu* test = wxXmlResource::Get()->LoadMenu(L"TEST_MENU"))
        bar->Append(test, _("&Test"));
  }
  // The status bar.
  CreateStatusBarControls();
  SetStatusText(_("Ready"), 0);
  UpdateAngleModeChoice();
  UseBitmapButtonHandler();
  // The notebook of figure pages.
  notebook_ = new wxAuiNotebookEx(this, wxXmlResource::GetXRCID(L"FRAME_NOTEBOOK"),
                                  wxDefaultPosition, wxSize(430, 200), znFrame_cpp::kNotebookStyle);
  auiManager_.AddPane(notebook_, wxAuiPaneInfo()
                                     .Name(L"FrameNotebook")
                                     .CenterPane()
                                     .PaneBorder(true)
                                     .Resizable(true)
                                     .CaptionVisible(false));
  LoadTabIcons();
  // The tool panels.
  for (const ToolPanelRow& row : kToolPanels)
    AddToolPanelPane(row.resource, row.pane, wxGetTranslation(row.pane),
                     row.make ? row.make() : nullptr, row.hidden);
  // The keyboard modes' tables, kept but not installed: the canvas hands the arrows to its
  // mode itself, and a frame-wide table would take them from every text field.
  for (int mode = 0; mode < 3; ++mode) accelTables_[mode] = znKeyBindingTable::GetTable(mode);
  UseBitmapButtonHandler();
  auiManager_.Update();
  // Taken before RestoreLayout can apply a saved layout, so this string describes the arrangement
  // as built, with its default hidden panes.
  defaultPerspective_ = auiManager_.SavePerspective();

  Bind(wxEVT_MENU, &znFrame::OnSelectMode, this, wxXmlResource::GetXRCID(L"EDIT_SELECT_MODE"));
  // The developer's geometry test runs nothing: the command is consumed.
  Bind(
      wxEVT_MENU, [](wxCommandEvent&) {}, wxXmlResource::GetXRCID(L"TEST_GEOMETRY_MODULE"));
  notebook_->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &znFrame::OnNotebookPageChanged, this);
  notebook_->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &znFrame::OnNotebookPageClose, this);
  Bind(QUIRELLE_EVT_DOC_VARIABLES_CHANGED, &znFrame::OnVariablesChanged, this);
  BindWorkbookCommands();
  Bind(wxEVT_MENU, &znFrame::OnAbout, this, wxXmlResource::GetXRCID(L"HELP_ABOUT"));
  Bind(wxEVT_MENU, &znFrame::OnLoadFigureFromTessaly, this,
       wxXmlResource::GetXRCID(L"FILE_LOAD_FIGURE_FROM_TESSALY"));
  // Without the service's address the browser could only fail before it opens.
  Bind(
      wxEVT_UPDATE_UI,
      [](wxUpdateUIEvent& event) {
        // Stays empty when there is no settings store or no such entry, and either case disables
        // the command.
        wxString address;
        if (wxConfigBase* store = wxConfigEx::Get(false))
          store->Read(wxString("/Settings/") + znRepositoryHTTPConnection::kServiceKey, &address);
        event.Enable(!address.empty());
      },
      wxXmlResource::GetXRCID(L"FILE_LOAD_FIGURE_FROM_TESSALY"));
  BindLayoutCommands();
  BindHelpCommands();
  BindTestCommands();
  Bind(
      wxEVT_MENU,
      [this](wxCommandEvent&) {
        znTestExpressionDialog dialog(this);
        dialog.ShowModal();
      },
      wxXmlResource::GetXRCID(L"TEST_EVALUATE_EXPRESSION"));
  Bind(wxEVT_CONTEXT_MENU, &znFrame::OnContextMenu, this);
  // The tab strip takes the right button itself, so on GTK no context-menu event comes from a
  // tab: its own right-button event asks for the notebook's menu where the pointer is.
  notebook_->Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, [this](wxAuiNotebookEvent&) {
    // OnContextMenu decides by the event's object and expects screen coordinates, so both are
    // filled in here. Without the object it would skip the event and show no menu.
    wxContextMenuEvent asked(wxEVT_CONTEXT_MENU, notebook_->GetId(), wxGetMousePosition());
    asked.SetEventObject(notebook_);
    OnContextMenu(asked);
  });
  // Files dropped from the desktop; the frame owns its target.
  if (auto* documents = dynamic_cast<wxDocManagerEx*>(manager))
    SetDropTarget(new znDropTarget(documents));
}

znFrame::~znFrame() {
  // The layout has to be read while the manager still knows its panes. UnInit then detaches the
  // manager from this window before the window itself goes away.
  PerspectiveStore().SetCurrent(auiManager_.SavePerspective());
  delete helpController_;
  auiManager_.UnInit();
}

// Looks each handler up by name first, because the resource system is shared by the whole program
// and a second frame must not register the same handler again. Both are left switched off: a load
// that needs one calls UseAuiToolbarHandler or UseBitmapButtonHandler beforehand.
void znFrame::RegisterXrcHandlers() {
  wxXmlResourceEx* resources = wxXmlResourceEx::Get();
  if (!resources->FindNamedHandler(wxXmlResourceEx::kBitmapButtonHandler))
    resources->AddNamedHandler(new znToolPanelButtonXmlHandler,
                               wxXmlResourceEx::kBitmapButtonHandler);
  if (!resources->FindNamedHandler(wxXmlResourceEx::kAuiToolbarHandler))
    resources->AddNamedHandler(new wxAuiToolbarXmlHandler, wxXmlResourceEx::kAuiToolbarHandler);
  resources->DisableNamedHandlers();
}

// Switches the named handlers off before turning this one on, so the toolbar and the bitmap button
// handlers are not active together.
void znFrame::UseAuiToolbarHandler() {
  wxXmlResourceEx* resources = wxXmlResourceEx::Get();
  resources->DisableNamedHandlers();
  resources->EnableNamedHandler(wxXmlResourceEx::kAuiToolbarHandler);
}

void znFrame::UseBitmapButtonHandler() {
  wxXmlResourceEx* resources = wxXmlResourceEx::Get();
  resources->DisableNamedHandlers();
  resources->EnableNamedHandler(wxXmlResourceEx::kBitmapButtonHandler);
}

bool znFrame::AddMainToolbar() {
  // The resource is requested as a wxToolBar, but the frame needs the wxAuiToolBar that the
  // enabled handler makes of it. If something else comes back, the cast fails and the window is
  // destroyed, so that no stray child stays on the frame.
  wxObject* loaded = wxXmlResource::Get()->LoadObject(this, L"MAIN_TOOLBAR", L"wxToolBar");
  auto* toolbar = wxDynamicCast(loaded, wxAuiToolBar);
  if (!toolbar) {
    if (auto* window = wxDynamicCast(loaded, wxWindow)) window->Destroy();
    return false;
  }
  toolbar->Realize();
  auiManager_.AddPane(
      toolbar,
      wxAuiPaneInfo().Name(L"Main Toolbar").Caption(_("Main Toolbar")).ToolbarPane().Top());
  return true;
}

// Takes ownership of the panel: it is deleted when its controls do not load, and otherwise lives
// on as a pane of this frame. A null panel is replaced by a plain znToolPanel. The result tells
// whether a pane was added.
bool znFrame::AddToolPanelPane(const wxString& resource, const wxString& pane,
                               const wxString& caption, znToolPanel* panel, bool hidden) {
  if (!panel) panel = new znToolPanel;
  bool loaded = false;
  {
    wxLogNull quiet;  // a panel not written yet is left out
    loaded = panel->CreateControls(this, resource);
  }
  if (!loaded) {
    delete panel;
    return false;
  }
  // Measured after the controls exist, since they determine the size. RestoreLayout later uses the
  // recorded width to override the one in a saved layout.
  const wxSize best = panel->GetBestSize();
  paneWidths_[pane] = best.x;
  auiManager_.AddPane(panel, wxAuiPaneInfo()
                                 .Name(pane)
                                 .Caption(caption)
                                 .Right()
                                 .Dockable(true)
                                 .Floatable(true)
                                 .Movable(true)
                                 .Resizable(false)
                                 .CaptionVisible(true)
                                 .PaneBorder(true)
                                 .CloseButton(true)
                                 .PinButton(true)
                                 .BestSize(best)
                                 .Show(!hidden));
  return true;
}

// Returns false, leaving the built layout in place, when nothing is stored or the stored text is
// not accepted.
bool znFrame::RestoreLayout() {
  const wxString layout = PerspectiveStore().GetCurrent();
  if (layout.empty()) return false;
  // The false argument postpones the repaint, so that the corrections below and the loaded layout
  // take effect together in the single Update at the end.
  if (!auiManager_.LoadPerspective(layout, false)) return false;
  // The toolbar keeps its built look and width, and each panel its measured width, whatever
  // an older layout said.
  wxAuiPaneInfo& toolbar = auiManager_.GetPaneByName(L"Main Toolbar");
  if (toolbar.IsOk()) {
    if (toolbar.HasGripper()) toolbar.Gripper(false);
    if (toolbar.best_size.x != 855) toolbar.BestSize(855, toolbar.best_size.y);
  }
  // Holds just the panels that really loaded. A name the manager does not know yields a pane that
  // is not IsOk and is passed over. Only the width is forced; the height stays as the layout gave
  // it.
  for (const auto& [name, width] : paneWidths_) {
    wxAuiPaneInfo& pane = auiManager_.GetPaneByName(name);
    if (pane.IsOk()) pane.BestSize(width, pane.best_size.y);
  }
  auiManager_.Update();
  return true;
}

// All or nothing: the image list is assigned only when both pictures load, so that index 0 is the
// geometry icon and index 1 the graph icon. With no list, AddNotebookPage and SetNotebookPageImage
// leave the pages without icons.
void znFrame::LoadTabIcons() {
  const wchar_t* const kFiles[] = {L"tab_icon_geometry.png", L"tab_icon_graph.png"};
  wxImageFS images[2];
  {
    wxLogNull quiet;  // without both icons the pages show none
    for (int i = 0; i < 2; ++i)
      if (!images[i].LoadFile(GetResourcePath(kFiles[i]), wxBITMAP_TYPE_PNG) || !images[i].IsOk())
        return;
  }
  for (int i = 0; i < 2; ++i) tabIcons_[i] = wxBitmap(images[i]);
  auto* list = new wxImageList(tabIcons_[0].GetWidth(), tabIcons_[0].GetHeight(), true, 1);
  list->Add(tabIcons_[0]);
  list->Add(tabIcons_[1]);
  // AssignImageList hands the list over to the notebook, which deletes it, so it must not be
  // deleted here as well.
  notebook_->AssignImageList(list);
}

// Ignores a field the bar does not have, and a call made while there is no bar. With three fields,
// 0 to 2 are written and 3 is dropped.
void znFrame::SetStatusText(const wxString& text, int field) {
  if (GetStatusBar() && field >= 0 && field < GetStatusBar()->GetFieldsCount())
    wxDocParentFrame::SetStatusText(text, field);
}

// Returns the panel's own answer, or 0 when the id has no pane or its window is not a znToolPanel.
// Callers may therefore address a panel that failed to load.
int znFrame::SetToolPanelModeState(int windowId, const znToolPanelState& state) {
  wxAuiPaneInfo& pane = auiManager_.GetPaneById(windowId);
  if (!pane.IsOk()) return 0;
  auto* panel = dynamic_cast<znToolPanel*>(pane.window);
  return panel ? panel->SetState(state) : 0;
}

wxWindow* znFrame::GetNotebook() {
  return notebook_;
}

bool znFrame::AddNotebookPage(wxWindow* page, const wxString& caption, bool select, int image) {
  if (!notebook_) return false;
  // Passes -1, the toolkit's value for no image, when LoadTabIcons assigned no list, because an
  // index would then refer to nothing.
  return notebook_->AddPage(page, caption, select, notebook_->GetImageList() ? image : -1);
}

bool znFrame::SelectNotebookPage(unsigned index) {
  if (!notebook_ || index >= notebook_->GetPageCount()) return false;
  notebook_->SetSelection(index);
  return true;
}

// The -1 for a missing page, a null page or no notebook is what SetPageTitle, SelectPageOf and
// RemovePageOf test before they use the index.
int znFrame::FindNotebookPage(wxWindow* page) {
  if (!notebook_ || !page) return -1;
  return notebook_->GetPageIndex(page);
}

bool znFrame::SetNotebookPageImage(int index, int image) {
  if (!notebook_ || index < 0 || static_cast<size_t>(index) >= notebook_->GetPageCount())
    return false;
  if (!notebook_->GetImageList()) return false;
  return notebook_->SetPageImage(index, image);
}

// The result only says that there is a notebook: a page not found in it changes nothing and still
// gives true. RemovePageOf answers in the same way, whereas SelectPageOf gives false for such a
// page.
bool znFrame::SetPageTitle(wxWindow* page, const wxString& title) {
  if (!notebook_) return false;
  const int index = FindNotebookPage(page);
  if (index >= 0) notebook_->SetPageText(index, title);
  return true;
}

bool znFrame::SelectPageOf(wxWindow* page) {
  const int index = FindNotebookPage(page);
  if (index < 0) return false;
  notebook_->SetSelection(index);
  return true;
}

bool znFrame::RemovePageOf(wxWindow* page) {
  if (!notebook_) return false;
  const int index = FindNotebookPage(page);
  // RemovePage takes the page out of the notebook but does not destroy its window; that remains
  // the caller's task.
  if (index >= 0) notebook_->RemovePage(index);
  return true;
}

void znFrame::GetNotebookClientSize(int& width, int& height) {
  width = 0;
  height = 0;
  if (notebook_) notebook_->GetClientSize(&width, &height);
}

// Locking works in three places: the notebook is told, the recent file entries are greyed here,
// and TryBefore refuses the commands in kLockedIds as long as locked_ is set. Repeating the
// current state does nothing.
void znFrame::SetLocked(bool locked) {
  if (locked == locked_) return;
  locked_ = locked;
  if (notebook_) notebook_->SetLocked(locked);
  EnableRecentFiles(!locked);
}

wxMenu* znFrame::GetRecentFilesMenu() const {
  wxMenuBar* bar = GetMenuBar();
  if (!bar) return nullptr;
  wxMenu* holder = nullptr;
  wxMenuItem* item = bar->FindItem(wxXmlResource::GetXRCID(L"RECENT_FILES"), &holder);
  if (!item) return nullptr;
  // RECENT_FILES may be a sub-menu or an ordinary item. In the second case the entries are taken
  // to be in the menu that holds the item.
  return item->GetSubMenu() ? item->GetSubMenu() : holder;
}

void znFrame::EnableRecentFiles(bool enable) {
  if (wxMenu* menu = GetRecentFilesMenu())
    for (wxMenuItem* item : menu->GetMenuItems())
      if (znFrame_cpp::IsFileHistoryId(item->GetId())) item->Enable(enable);
}

wxView* znFrame::GetCurrentView() const {
  wxDocManager* manager = GetDocumentManager();
  return manager ? manager->GetCurrentView() : nullptr;
}

bool znFrame::IsMainToolbarId(int id) const {
  return id == wxXmlResource::GetXRCID(L"MAIN_TOOLBAR");
}

// Menu ids can be negative, while an event may carry only their low 16 bits. When the plain search
// fails, an id from 0 to 65535 is tried again with the upper bits set: 55536 is 0xD8F0, becomes
// 0xFFFFD8F0 and so finds the item with id -10000.
wxMenuItem* znFrame::FindItemInMenuBar(int id) const {
  if (wxMenuItem* item = wxDocParentFrame::FindItemInMenuBar(id)) return item;
  if (id < 0 || id > 0xFFFF) return nullptr;
  return wxDocParentFrame::FindItemInMenuBar(static_cast<int>(id | 0xFFFF0000u));
}

void znFrame::StartSocketServer(int port) {
  // The command line gives -1 without a port option and 0 for text that is not a number, and both
  // stop here. A second call is ignored too, so the server is never replaced and its handlers are
  // bound once.
  if (port < 1 || port > 65535 || socketServer_) return;
  socketServer_ = std::make_unique<znSocketRequestServer>(
      this, static_cast<unsigned short>(port), GetDocumentManager(),
      znSocketFolder(znSocketFolder::Configured()));
  // Bound only after the server exists, since both handlers use socketServer_ without checking it.
  Bind(
      wxEVT_SOCKET, [this](wxSocketEvent&) { socketServer_->OnConnection(); },
      znSocketRequestServer::kListenerId);
  Bind(
      wxEVT_SOCKET, [this](wxSocketEvent& event) { socketServer_->OnInput(event); },
      znSocketRequestServer::kConnectionId);
}

// Runs ahead of the normal event handling, including the document manager's, so a refused command
// reaches no handler at all. Returning true marks the event as handled. For an update event the
// item is disabled first, which greys it in menus and toolbars.
bool znFrame::TryBefore(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_UPDATE_UI || type == wxEVT_MENU || type == wxEVT_BUTTON) {
    bool refused = IsUnavailableCommand(event.GetId());
    if (locked_) {
      // Only a locked frame adds these refusals. For example, wxID_UNDO is refused while locked_
      // is set and otherwise passes on, unless IsUnavailableCommand names it.
      for (int id : znFrame_cpp::kLockedIds) refused = refused || event.GetId() == id;
      refused = refused || znFrame_cpp::IsFileHistoryId(event.GetId());
    }
    if (refused) {
      if (type == wxEVT_UPDATE_UI) static_cast<wxUpdateUIEvent&>(event).Enable(false);
      return true;
    }
  }
  return wxDocParentFrame::TryBefore(event);
}

void znFrame::OnSelectMode(wxCommandEvent&) {
  if (auto* view = dynamic_cast<znDrawView*>(GetCurrentView())) view->SetSelectMode();
}

void znFrame::OnContextMenu(wxContextMenuEvent& event) {
  auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
  if (!window) {
    event.Skip();
    return;
  }
  // The notebook's tab strips are windows of their own inside it; its pages are not the
  // notebook's menu's, and their views show their own.
  const bool onTabs = notebook_ && (window == notebook_ || (window->GetParent() == notebook_ &&
                                                            dynamic_cast<wxAuiTabCtrl*>(window)));
  // A right click on an output page is asked for by the page, a window inside the notebook.
  bool onOutput = false;
  // Climbs from the clicked window towards the frame, so a click on any child of an output page
  // counts as well.
  for (wxWindow* at = window; at && !onOutput && at != this; at = at->GetParent())
    onOutput = at->GetId() == wxXmlResource::GetXRCID(L"VIEW_OUTPUT_NOTEBOOK");
  // Returns without Skip, so a right click on the main toolbar ends here with no menu.
  if (IsMainToolbarId(window->GetId())) return;
  if (!onTabs && !onOutput) {
    event.Skip();
    return;
  }
  if (!notebook_) return;
  const wxPoint at = notebook_->ScreenToClient(event.GetPosition());
  const int tab = notebook_->HitTest(at);
  // The clicked tab is selected before the menu appears, so that the title and the chosen command
  // concern that page and not the one shown before.
  if (tab != wxNOT_FOUND) notebook_->SetSelection(static_cast<size_t>(tab));
  // A menu loaded this way belongs to the caller, and PopupMenu does not take it over. It returns
  // once the menu is closed, so the pointer can free the menu at the end of the method.
  std::unique_ptr<wxMenu> menu(
      wxXmlResource::Get()->LoadMenu(onOutput ? L"CONTEXT_MENU_OUTPUT" : L"CONTEXT_MENU_NOTEBOOK"));
  if (!menu) return;
  if (!onOutput && notebook_->GetSelection() != wxNOT_FOUND)
    menu->SetTitle(notebook_->GetPageText(static_cast<size_t>(notebook_->GetSelection())));
  notebook_->PopupMenu(menu.get(), at);
}

void znFrame::OnVariablesChanged(wxCommandEvent& event) {
  wxDocManager* manager = GetDocumentManager();
  // Only the current document may update the panel. The event posted by OnNotebookPageChanged can
  // arrive after yet another page was chosen, and is then dropped here.
  if (!manager || !event.GetEventObject() ||
      event.GetEventObject() != manager->GetCurrentDocument())
    return;
  znToolPanelState state;
  state.kind = 2;
  state.value = event.GetInt();
  state.document = manager->GetCurrentDocument();
  SetToolPanelModeState(wxXmlResource::GetXRCID("wxID_PANEL_VARIABLES_AUI"), state);
}

void znFrame::OnNotebookPageClose(wxAuiNotebookEvent& event) {
  // The notebook itself would delete the page window and leave its document open and unseen; a
  // closed document removes and destroys its own page, so the notebook never deletes one.
  event.Veto();
  wxDocManager* manager = GetDocumentManager();
  if (!notebook_ || !manager) return;
  // The tab asked for, which a middle click need not have made the current one.
  const int selection = event.GetSelection();
  if (selection < 0 || static_cast<size_t>(selection) >= notebook_->GetPageCount()) return;
  auto* page = dynamic_cast<znFramePage*>(notebook_->GetPage(selection));
  if (!page || !page->view || !page->view->GetDocument()) return;
  // Text or another edit still open in the figure has to be finished first. If that is refused,
  // the close is abandoned and the page stays as it was.
  if (auto* figure = dynamic_cast<znDrawView*>(page->view))
    if (!figure->FinishPendingEdit()) return;
  // Closed without force, so the document may ask about unsaved changes. If the user cancels, both
  // document and page remain, because the event was vetoed above.
  manager->CloseDocument(page->view->GetDocument());
}

// Keeps the document manager in step with the tabs: the view of the new page becomes the current
// one, so that commands and GetCurrentView refer to the figure the user sees. Skip lets other
// handlers receive the event too.
void znFrame::OnNotebookPageChanged(wxAuiNotebookEvent& event) {
  event.Skip();
  wxDocManager* manager = GetDocumentManager();
  if (!notebook_ || !manager) return;
  const int selection = event.GetSelection();
  if (selection < 0 || static_cast<size_t>(selection) >= notebook_->GetPageCount()) return;
  auto* page = dynamic_cast<znFramePage*>(notebook_->GetPage(selection));
  if (!page || !page->view) return;
  manager->ActivateView(page->view, true);
  page->view->Activate(true);
  // Posted, so that the Variables panel hears of the new figure after the change is done.
  auto* changed = new wxCommandEvent(QUIRELLE_EVT_DOC_VARIABLES_CHANGED, -1);
  // Names the document made current above; OnVariablesChanged compares it with the current one
  // when the event is delivered.
  changed->SetEventObject(manager->GetCurrentDocument());
  changed->SetInt(2);
  page->view->QueueEvent(changed);
  const auto* app = dynamic_cast<znApp*>(wxTheApp);
  // Each document has its own command processor, but there is one edit menu. Handing the menu to
  // the processor of the page now shown lets its undo and redo texts appear there.
  if (app && page->view->GetDocument() && page->view->GetDocument()->GetCommandProcessor())
    page->view->GetDocument()->GetCommandProcessor()->SetEditMenu(app->GetEditMenu());
}

// Gives an empty list when the running application is not a znApp, so callers must cope with
// having no languages.
std::vector<int> znFrame::GetLanguages() {
  const auto* app = dynamic_cast<znApp*>(wxTheApp);
  return app ? app->LanguageTable() : std::vector<int>();
}

void znFrame::OnLoadFigureFromTessaly(wxCommandEvent&) {
  if (znFigureLibrary* library = znFigureLibrary::Get())
    library->ShowBrowser(this, nullptr, wxString(), 1, nullptr);
}
