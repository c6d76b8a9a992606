// The application object: builds the running program at start-up and releases it at exit.
#include "app/znApp.h"

#include <clocale>
#include <map>
#include <memory>

#include <wx/cmdproc.h>
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include "app/znArtProvider.h"
#include "app/znCommandLineFlags.h"
#include "app/znFrame.h"
#include "app/znMathematicaLink.h"
#include "app/znProduct.h"
#include "app/znProgramDirectory.h"
#include "app/znStartupProbe.h"
#include "app/znWorkspaceTemplate.h"
#include "dialogs/znDisplayPropertiesMenuManager.h"
#include "dialogs/znOutputWindow.h"
#include "dialogs/znPlotBoxPainter.h"
#include "dialogs/znProgramBoxDialogs.h"
#include "dialogs/znProgramCurveDialogs.h"
#include "dialogs/znProgramPropertiesDialogs.h"
#include "dialogs/znPropertyEditors.h"
#include "dialogs/znSpringDamperActuatorParamsDialog.h"
#include "dialogs/znVisibilityConditionDialog.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znImageManager.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/znDoc.h"
#include "export/dialogs/znHtmlPageFileWriter.h"
#include "export/dialogs/znProgramExportDialogs.h"
#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/znDocFileStorage.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "services/znCommandParser.h"
#include "services/znFigureLibraryDialogs.h"
#include "services/znUpdateChecker.h"
#include "toolkit/ColorDB.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/ToolkitProgressServices.h"
#include "toolkit/ToolkitScreenServices.h"
#include "toolkit/wxConfigEx.h"
#include "toolkit/wxDocManagerEx.h"
#include "toolkit/wxHyperlinkFSHandler.h"
#include "toolkit/wxXmlResourceEx.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znVisibilityConditionAsker.h"
#include "view/znDrawView.h"
#include "view/znFigureLibrary.h"
#include "view/znMathematicaConnection.h"

namespace znApp_cpp {

// The resource files of folder mode, in the order they load; the test resources follow with
// switch t. Files not written yet are skipped.
constexpr const wchar_t* kResourceFiles[] = {
    L"zn_main_menubar.xrc",
    L"zn_main_toolbar.xrc",
    L"zn_about.xrc",
    L"zn_symbols_dialog.xrc",
    L"zn_error_dialog.xrc",
    L"zn_test_dialog.xrc",
    L"zn_edit_locus_dialog.xrc",
    L"zn_edit_curve_dialog.xrc",
    L"zn_edit_envelope_dialog.xrc",
    L"zn_choose_function_dialog.xrc",
    L"zn_image_export_dialog.xrc",
    L"zn_plot_dialog.xrc",
    L"zn_plot_edit_toolbar.xrc",
    L"zn_resolve_constraint_conflict_dialog.xrc",
    L"zn_resolve_constraint_conflict_qual_dialog.xrc",
    L"zn_resolve_constraint_conflict_dialog_draw.xrc",
    L"zn_resolve_file_angle_mode_dialog.xrc",
    L"zn_table_dialog.xrc",
    L"zn_table_edit_toolbar.xrc",
    L"zn_panel_annotations.xrc",
    L"zn_panel_annotation_symbols.xrc",
    L"zn_panel_calculations.xrc",
    L"zn_panel_constraints.xrc",
    L"zn_panel_constructions.xrc",
    L"zn_panel_drawing.xrc",
    L"zn_panel_output.xrc",
    L"zn_panel_symbols.xrc",
    L"zn_panel_title.xrc",
    L"zn_panel_variables.xrc",
    L"zn_statusbar_zoom.xrc",
    L"zn_custom_commands.xrc",
    L"zn_colorchoice_dialog.xrc",
    // The in-place editor's context menu, which the archive mode loads with every other file.
    L"zn_context_menu_edit_mode.xrc",
    // The canvas's menus for no selection and for a selection, and their convert entries.
    L"zn_context_menus.xrc",
    L"zn_anim_export_dialog.xrc",
    L"zn_frame_context_menus.xrc",
    L"zn_text_editor.xrc",
    L"zn_save_figure_to_db_dialog.xrc",
};
constexpr const wchar_t* kTestResourceFiles[] = {
    L"zn_test_save_to_db.xrc",
    L"zn_test_load_from_db.xrc",
    L"zn_test_save_figure_to_db.xrc",
    L"zn_test_load_figure_from_db.xrc",
    L"zn_test_edit_figure_categories.xrc",
    L"zn_test_menu.xrc",
};

// "Locale" holds the language's canonical name; anything else means English.
int LanguageFromSetting(const wxString& stored) {
  if (stored.empty()) return wxLANGUAGE_ENGLISH;
  long number = 0;
  if (stored.ToLong(&number)) return wxLANGUAGE_ENGLISH;
  const wxLanguageInfo* info = wxLocale::FindLanguageInfo(stored);
  if (!info) return wxLANGUAGE_ENGLISH;
  return info->Language;
}

}  // namespace znApp_cpp

znApp::znApp() {
  ClearProgramDirectory();
}

znApp::~znApp() {
  if (znMathematicaConnection::Get() == mathematica_.get()) znMathematicaConnection::Set(nullptr);
  // Without Exit: a Mathematica the program started keeps running.
  if (mathematica_) mathematica_->Close(false);
}

MathLinkHandle znApp::ConnectMathematica() {
  return mathematica_ ? mathematica_->Connect() : nullptr;
}

bool znApp::CloseMathematica(bool sendExit) {
  return mathematica_ && mathematica_->Close(sendExit);
}

void znApp::InstallSettings() {
  ScreenServices::Install(std::make_unique<ToolkitScreenServices>());
  ProgressServices::Install(std::make_unique<ToolkitProgressServices>());
  delete wxConfigEx::Set(wxConfigEx::CreateForProgram(kProductName, kVendorName));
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

bool znApp::AdjustFrameSize(int& width, int& height, bool& fullScreen, bool reread) {
  if (width >= 400 || height >= 300) return true;
  if (!reread) return false;
  const wxSize screen = wxGetDisplaySize();
  width = screen.x;
  height = screen.y;
  if (wxConfigBase* store = wxConfigBase::Get(false)) {
    store->SetPath(L"/");
    width = store->ReadLong(L"Frame.Width", screen.x);
    height = store->ReadLong(L"Frame.Height", screen.y);
  }
  if (width < 400 && height < 300) {
    width = screen.x;
    height = screen.y;
  }
  fullScreen = width == screen.x && height == screen.y;
  return false;
}

bool znApp::RemoveMenuItem(wxMenu* menu, const wxString& name) {
  if (!menu) return false;
  const int id = wxXmlResource::GetXRCID(name);
  wxMenu* holder = nullptr;
  wxMenuItem* item = menu->FindItem(id, &holder);
  if (!item || !holder) return false;
  delete holder->Remove(item);
  return true;
}

wxMenu* znApp::GetEditMenu() const {
  wxMenuBar* bar = frame_ ? frame_->GetMenuBar() : nullptr;
  if (!bar) return nullptr;
  wxMenu* holder = nullptr;
  return bar->FindItem(wxID_UNDO, &holder) ? holder : nullptr;
}

void znApp::RegisterTemplates() {
  // Plain XML figures come first with switch x, so the file dialogs offer them first.
  if (xmlFiles_)
    new wxDocTemplate(docManager_, _("Quirelle Files"), L"*.xml;*.vq", L"", L"xml", L"KX Doc",
                      L"KX View", CLASSINFO(znDoc), CLASSINFO(znDrawView));
  new wxDocTemplate(docManager_, _("Quirelle Files"), L"*.vq", L"", L"vq", L"KX Doc", L"KX View",
                    CLASSINFO(znDoc), CLASSINFO(znDrawView));
  // Workbooks open through their own template, which is never offered for new documents.
  new znWorkspaceTemplate(docManager_, CLASSINFO(znDoc), CLASSINFO(znDrawView));
  docManager_->HideTemplate(L"workbook.vqw");
}

void znApp::SetUpLanguage() {
  const wxString folder = GetProgramDirectory() + L"locale";
  if (wxDirExists(folder)) locale_.FindAvailableLanguages(folder);
  wxString stored;
  if (wxConfigBase* store = wxConfigBase::Get(false)) {
    store->SetPath(L"/");
    stored = store->Read(L"Locale", wxString());
  }
  language_ = znApp_cpp::LanguageFromSetting(stored);
  {
    // A language whose system locale is missing still gets its catalogs.
    wxLogNull quiet;
    locale_.Init(language_, wxLOCALE_LOAD_DEFAULT);
    locale_.AddCatalogLookupPathPrefix(folder);
    locale_.AddCatalog(L"wx");
    locale_.AddCatalog(wxFileName(wxLocaleEx::kProgramCatalog).GetName());
  }
  // Numbers are written and read with a point whatever the language.
  std::setlocale(LC_NUMERIC, "C");
}

std::vector<wxString> znApp::FolderResourceFiles(bool testMenu) {
  std::vector<wxString> files(std::begin(znApp_cpp::kResourceFiles),
                              std::end(znApp_cpp::kResourceFiles));
  if (testMenu)
    files.insert(files.end(), std::begin(znApp_cpp::kTestResourceFiles),
                 std::end(znApp_cpp::kTestResourceFiles));
  return files;
}

void znApp::LoadResources() {
  wxXmlResourceEx* resources = wxXmlResourceEx::Get();
  resources->InitAllHandlers();
  if (useResourceArchive_) {
    const wxFileName archive(GetProgramDirectory() + L"res.zip");
    wxFileName absolute(archive);
    absolute.MakeAbsolute();
    resources->Load(wxFileSystem::FileNameToURL(absolute) + L"#zip:*.xrc");
    return;
  }
  auto load = [resources](const wchar_t* file) {
    const wxString path = GetResourcePath(file);
    if (!wxFileName::FileExists(path)) {
      wxLogVerbose(L"The resource file %s is not there.", path);
      return;
    }
    resources->Load(path);
  };
  for (const wchar_t* file : znApp_cpp::kResourceFiles) load(file);
  if (testMenu_)
    for (const wchar_t* file : znApp_cpp::kTestResourceFiles) load(file);
}

std::vector<int> znApp::LanguageTable() const {
  // Without catalogs there is English alone.
  std::map<wxString, int> available = locale_.GetAvailableLanguages();
  if (available.empty())
    available.emplace(wxLocale::GetLanguageName(wxLANGUAGE_ENGLISH), wxLANGUAGE_ENGLISH);
  std::vector<int> table;
  for (const auto& [description, language] : available) table.push_back(language);
  return table;
}

void znApp::SetUpMenus(wxMenuBar* bar) {
  if (!bar) return;
  wxMenu* holder = nullptr;
  wxMenuItem* recent = bar->FindItem(wxXmlResource::GetXRCID(L"RECENT_FILES"), &holder);
  if (holder) {
    // Export to PDF is not offered on this platform, whatever the resources hold.
    RemoveMenuItem(holder, L"FILE_EXPORT_PDF");
    wxMenu* history = recent->GetSubMenu() ? recent->GetSubMenu() : holder;
    docManager_->FileHistoryUseMenu(history);
    if (wxConfigBase* store = wxConfigBase::Get(false)) {
      store->SetPath(L"/MRU");
      docManager_->FileHistoryLoad(*store);
      store->SetPath(L"/");
    }
  }
  wxMenuItem* languages = bar->FindItem(wxXmlResource::GetXRCID(L"LANGUAGE_MENU"));
  if (languages && languages->GetSubMenu()) {
    int counter = 1;
    for (int language : LanguageTable()) {
      const int id = wxXmlResource::GetXRCID(wxString::Format(L"LANGUAGE_%02d", counter++));
      wxMenuItem* item =
          languages->GetSubMenu()->AppendRadioItem(id, wxLocale::GetLanguageName(language));
      if (language == language_) item->Check(true);
    }
  }
}

void znApp::OpenFirstDocuments() {
  // Each figure's undo and redo labels go into the frame's edit menu.
  auto useEditMenu = [this](wxDocument* figure) {
    if (figure && figure->GetCommandProcessor())
      figure->GetCommandProcessor()->SetEditMenu(GetEditMenu());
  };
  if (files_.empty()) {
    useEditMenu(docManager_->CreateDocument(wxString(), wxDOC_NEW));
    return;
  }
  // A file that cannot be read is reported by the figure and leaves no document.
  for (const wxString& file : files_) useEditMenu(docManager_->CreateDocument(file, wxDOC_SILENT));
}

bool znApp::OnInit() {
  znStartupProbe::Mark(znStartupProbe::kStart);
  // Value blobs of vectors and points can be read only once their kinds are known.
  RegisterSymbolicGeometryKinds();
  // 1. The settings store, with the screen services that model code reports through.
  InstallSettings();
  // 2. The command line; one that does not parse leaves the defaults (the toolkit showed why).
  wxApp::OnInit();
  SetResourceLocation(GetProgramDirectory(), useResourceArchive_);
  // 3.
  SetAppName(kProductName);
  SetVendorName(kVendorName);
  // 4. The engine's one cancel hook, through which background evaluations are stopped.
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  // 5. The document manager and its templates; figures keep their undo steps and files through
  // the file format's storage.
  znDocFileStorage::InstallForProgram();
  docManager_ = new wxDocManagerEx(0, true);
  RegisterTemplates();
  // 6 to 8. The languages, the catalogs, the numeric locale.
  SetUpLanguage();
  // 9. File systems.
  wxFileSystem::AddHandler(new wxArchiveFSHandler);
  wxFileSystem::AddHandler(new wxHyperlinkFSHandler);
  // 10. Image handlers; the toolkit always has BMP.
  wxImage::AddHandler(new wxPNGHandler);
  wxImage::AddHandler(new wxJPEGHandler);
  wxImage::AddHandler(new wxTIFFHandler);
  wxImage::AddHandler(new wxXPMHandler);
  wxImage::AddHandler(new wxGIFHandler);
  wxImage::AddHandler(new wxPCXHandler);
  // 11. Our art is asked for first.
  wxArtProvider::Push(new znArtProvider);
  // 12. The XML library and the command interpreter.
  XMLLibrary::Initialize();
  commandParser_ = std::make_unique<znCommandParser>();
  // 13 was done with the settings store. 14. The style rows' translated labels.
  znFillStyleProperty::BuildChoices();
  znLineStyleProperty::BuildChoices();
  znLineThicknessProperty::BuildChoices();
  // 15. The resources.
  LoadResources();
  // The dialogs the views' property and settings commands open.
  znPropertiesDialogs::Install(std::make_unique<znProgramPropertiesDialogs>());
  // The text boxes' editor and the springs' dialog.
  znBoxContentDialogs::Install(std::make_unique<znProgramBoxContentDialogs>());
  znBoxEditors::Install(std::make_unique<znProgramBoxEditors>());
  znSpringDamperActuatorDialog::Install(std::make_unique<znProgramSpringDamperActuatorDialog>());
  // The curve dialogs and the context menu's display-property submenus.
  znCurveDialogs::Install(std::make_unique<znProgramCurveDialogs>());
  znPropertiesMenu::Install(std::make_unique<znDisplayPropertiesMenuManager>());
  // The figure library's browser and save dialog.
  znFigureLibrary::Install(std::make_unique<znFigureLibraryDialogs>());
  // 16. The modes' cursors exist before the first window opens; so do the dialogs the views
  // reach through their interfaces.
  znCursorTable::Get();
  znOutputWindow::Install();
  znVisibilityConditionDialog::Install();
  znBoxPainter::Install(std::make_unique<znPlotBoxPainter>());
  // The export dialogs over the toolkit's chooser and printer, and the page writer.
  znExportDialogs::Install(std::make_unique<znProgramExportDialogs>());
  znHtmlPageWriter::Install(std::make_unique<znHtmlPageFileWriter>());
  // 17. The frame's size.
  const wxSize screen = wxGetDisplaySize();
  int width = screen.x;
  int height = screen.y;
  bool fullScreen = true;
  if (wxConfigBase* store = wxConfigBase::Get(false)) {
    store->SetPath(L"/");
    width = store->ReadLong(L"Frame.Width", screen.x);
    height = store->ReadLong(L"Frame.Height", screen.y);
    fullScreen = store->ReadBool(L"Frame.FullScreen", true);
  }
  const bool storedSize = AdjustFrameSize(width, height, fullScreen, true);
  // 18. The main frame.
  frame_ = new znFrame(docManager_, nullptr, kProductName, wxDefaultPosition, wxSize(width, height),
                       wxDEFAULT_FRAME_STYLE | wxSUNKEN_BORDER);
  frame_->SetMinSize(wxSize(400, 300));
  // 19. The request server, only for a positive port.
  frame_->StartSocketServer(static_cast<int>(port_));
  // 20. The menus.
  SetUpMenus(frame_->GetMenuBar());
  // 21. Shown, with the saved layout when the stored size is used. Centred once before it maps
  // too, since a window manager may place a mapped window where it likes.
  if (!fullScreen) frame_->Centre(wxBOTH);
  frame_->Show();
  if (storedSize) frame_->RestoreLayout();
  if (fullScreen)
    frame_->Maximize(true);
  else
    frame_->Centre(wxBOTH);
  // 22. The views find the frame as the top window.
  SetTopWindow(frame_);
  // The views reach the link to Mathematica through it.
  mathematica_ = std::make_unique<znMathematicaLink>();
  znMathematicaConnection::Set(mathematica_.get());
  znStartupProbe::Mark(znStartupProbe::kShown);
  // 23. The documents of the command line, or one empty figure.
  OpenFirstDocuments();
  znStartupProbe::WatchFirstPaint(docManager_, frame_);
  // 24. The update check, which reports only an available update.
  znUpdateChecker checker({ProductDisplayName(), kProgramVersionNumbers});
  if (checker.Check(znUpdateChecker::kStartUp)) checker.DownloadAndInstall(frame_);
  return true;
}

int znApp::OnExit() {
  // 1, 2. The command interpreter and the XML library.
  if (commandParser_) commandParser_->TearDown();
  commandParser_.reset();
  XMLLibrary::Terminate();
  // 3. The recent files, then the document manager with its documents and templates.
  if (docManager_) {
    if (wxConfigBase* store = wxConfigBase::Get(false)) {
      store->SetPath(L"/MRU");
      docManager_->FileHistorySave(*store);
      store->SetPath(L"/");
    }
    delete docManager_;
    docManager_ = nullptr;
  }
  frame_ = nullptr;
  znDocStorage::Install(nullptr);
  // 4 to 6. The display defaults, the colour list, the settings store.
  znDisplayProperties::SaveDefaults();
  znDisplayProperties::FreeDefaultsTable();
  ColorDB::Release();
  znFillStyleProperty::ClearChoices();
  znLineStyleProperty::ClearChoices();
  znLineThicknessProperty::ClearChoices();
  znPropertiesDialogs::Install(nullptr);
  znBoxContentDialogs::Install(nullptr);
  znBoxEditors::Install(nullptr);
  znSpringDamperActuatorDialog::Install(nullptr);
  znCurveDialogs::Install(nullptr);
  znPropertiesMenu::Install(nullptr);
  // The plot boxes' hidden windows go while the toolkit is still there.
  znBoxPainter::Install(nullptr);
  znExportDialogs::Install(nullptr);
  znHtmlPageWriter::Install(nullptr);
  wxConfigBase::DontCreateOnDemand();
  delete wxConfigEx::Set(nullptr);
  // 7, 8. The cursor table and the resource loader.
  znCursorTable::Free();
  delete wxXmlResourceEx::Set(nullptr);
  // 9. The cancel hook.
  AlgebraCancel::ClearCanceller();
  ScreenServices::Install(nullptr);
  ProgressServices::Install(nullptr);
  znViewOutput::SetFactory(nullptr);
  znVisibilityConditionAsker::Install(nullptr);
  ResetResourceLocation();
  // 10. The picture cache, which every document's snapshots refer to until now.
  znImageManager::Delete();
  return wxApp::OnExit();
}
