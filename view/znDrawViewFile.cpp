// The drawing view's file commands: save, save as and close finishing an in-place edit first,
// the import from and the save to the figure library, and the language menu.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/config.h>
#include <wx/dataobj.h>
#include <wx/translation.h>
#include <wx/xrc/xmlres.h>

#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/drawing/znCustomDataClipboard.h"
#include "render/drawing/znDataObjectFactory.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxLocaleEx.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znFigureLibrary.h"
#include "view/znSelectPastedItemsVisitor.h"
#include "view/znViewFrame.h"

namespace znDrawViewFileFile {

// The number of menu commands bound, not of languages offered. OnLanguage checks the position
// against the frame's own list.
constexpr int kLanguageCommands = 20;
// The caption of the library browser over its second service.
constexpr const char* kSecondServiceTitle = "Import VQ File";

int Id(const char* name) {
  return wxXmlResource::GetXRCID(name);
}

// Positions count from 0 and resource names from 01, padded to two digits: position 0 is
// LANGUAGE_01 and position 9 is LANGUAGE_10.
int LanguageId(int position) {
  return wxXmlResource::GetXRCID(wxString::Format(L"LANGUAGE_%02d", position + 1));
}

}  // namespace znDrawViewFileFile

void znDrawView::BindFileCommands() {
  using namespace znDrawViewFileFile;
  Bind(wxEVT_MENU, &znDrawView::OnSave, this, wxID_SAVE);
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateSave, this, wxID_SAVE);
  // One handler serves all three, since they need the same thing: the open edit finished before
  // the event moves on.
  for (int id : {wxID_SAVEAS, wxID_CLOSE, wxID_CLOSE_ALL})
    Bind(wxEVT_MENU, &znDrawView::OnSaveAsOrClose, this, id);
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, this, wxID_SAVEAS);
  Bind(wxEVT_MENU, &znDrawView::OnImportFigure, this, Id("FILE_LOAD_FIGURE_FROM_DB"));
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateImportFigure, this, Id("FILE_LOAD_FIGURE_FROM_DB"));
  for (const char* name : {"FILE_SAVE_FIGURE_TO_DB", "TEST_SAVE_FIGURE_TO_DB"})
    Bind(wxEVT_MENU, &znDrawView::OnSaveFigureToLibrary, this, Id(name));
  for (const char* name : {"TEST_LOAD_FIGURE_FROM_DB", "TEST_LOAD_FIGURE_FROM_TESSALY"})
    Bind(wxEVT_MENU, &znDrawView::OnBrowseLibrary, this, Id(name));
  for (const char* name : {"TEST_LOAD_FIGURE_FROM_DB", "TEST_LOAD_FIGURE_FROM_TESSALY"})
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateLibraryCommand, this, Id(name));
  for (const char* name : {"FILE_SAVE_FIGURE_TO_DB", "TEST_SAVE_FIGURE_TO_DB"})
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateSaveToLibrary, this, Id(name));
  // Kept for the test menu's figure-library entries: consumed, nothing happens.
  for (const char* name : {"TEST_SAVE_TO_DB", "TEST_LOAD_FROM_DB", "TEST_EDIT_FIGURE_CATEGORIES"})
    Bind(
        wxEVT_MENU, [](wxCommandEvent&) {}, Id(name));
  // All language ids are bound, even those for which the frame lists no language. Choosing such an
  // entry ends in OnLanguage's error message.
  for (int position = 0; position < kLanguageCommands; ++position) {
    Bind(wxEVT_MENU, &znDrawView::OnLanguage, this, LanguageId(position));
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, this, LanguageId(position));
  }
}

void znDrawView::OnSave(wxCommandEvent& event) {
  znDoc* document = GetDoc();
  if (document && (document->GetFilename().empty() || !document->GetDocumentSaved()))
    FinishPendingEdit();
  // The document manager saves.
  event.Skip();
}

// Skipping the event passes it on to the handlers that do the saving or closing. Finishing the
// edit first lets them see its result.
void znDrawView::OnSaveAsOrClose(wxCommandEvent& event) {
  FinishPendingEdit();
  event.Skip();
}

// Save needs a changed document that already has a file name. One without a name stays reachable
// through Save As, whose handler asks only for the conflict lock to be off.
void znDrawView::OnUpdateSave(wxUpdateUIEvent& event) {
  znDoc* document = GetDoc();
  event.Enable(!conflictLock && document && document->IsModified() &&
               !document->GetFilename().empty());
}

void znDrawView::OnUpdateImportFigure(wxUpdateUIEvent& event) {
  znDoc* document = GetDoc();
  event.Enable(znFigureLibrary::Get() && document && document->documentType != 1);
}

void znDrawView::OnUpdateLibraryCommand(wxUpdateUIEvent& event) {
  event.Enable(znFigureLibrary::Get() != nullptr);
}

void znDrawView::OnUpdateSaveToLibrary(wxUpdateUIEvent& event) {
  const znFigureLibrary* library = znFigureLibrary::Get();
  event.Enable(library && library->CanSave());
}

void znDrawView::OnSaveFigureToLibrary(wxCommandEvent&) {
  znFigureLibrary* library = znFigureLibrary::Get();
  // Asked again here, because a command event can arrive without the enabling handler having run
  // just before it.
  if (library && library->CanSave()) library->ShowSaveDialog(canvas, this);
}

void znDrawView::OnBrowseLibrary(wxCommandEvent& event) {
  using namespace znDrawViewFileFile;
  znFigureLibrary* library = znFigureLibrary::Get();
  if (!library) return;
  const bool second = event.GetId() == Id("TEST_LOAD_FIGURE_FROM_TESSALY");
  // The null pointer means that no chosen figure is handed back, so browsing leaves the document
  // to the library. OnImportFigure passes a figure to be filled instead.
  library->ShowBrowser(canvas, this, second ? wxGetTranslation(kSecondServiceTitle) : wxString(),
                       second ? 1 : 0, nullptr);
}

void znDrawView::OnImportFigure(wxCommandEvent&) {
  znDoc* document = GetDoc();
  znFigureLibrary* library = znFigureLibrary::Get();
  if (!document || !library) return;
  znLibraryFigure chosen;
  if (!library->ShowBrowser(canvas, this, wxString(), 0, &chosen)) return;
  // Opened after the dialog, so a cancelled choice creates no undo step. It spans the paste, the
  // scaling, the move and the renaming, which together form one step.
  znDocUndo undo(document, wxGetTranslation("Import Figure"));
  // The fragment is read as a paste reads the clipboard's, without passing through it.
  if (!ImportFigureFragment(chosen.fragment)) return;
  library->ResetLabelLocations(this);
  // A document that was saved before keeps its own name; only one that wasn't takes the figure's.
  if (!document->GetDocumentSaved()) document->SetFilename(chosen.name, false);
  document->Modify(true);
  // Cleared on the successful path alone. If the fragment can't be imported, the early return
  // leaves the flag as it was built.
  undo.discard = 0;
}

// Pastes the fragment, then scales and centres the pasted selection in the window. Without a
// document, a geometry or data it fails before anything is touched.
bool znDrawView::ImportFigureFragment(const std::vector<std::uint8_t>& fragment) {
  znDoc* document = GetDoc();
  znViewGeometry* geometry = GetGeometry();
  if (!document || !geometry || fragment.empty()) return false;
  znSelectPastedItemsVisitor imported;
  // This pass must come before the paste, so that the visitor meets just the items already there.
  // The later passes run on the same visitor, with its phase set to 1 and then 3.
  document->Accept(imported, false);
  // Scaling and dragging act on the selection, so earlier selected items would be resized and
  // moved along with the figure.
  document->ClearSelection();
  wxCustomDataObject xml(znDataObjectFactory::GetXmlFormat());
  xml.SetData(fragment.size(), fragment.data());
  znCustomDataClipboard data(xml);
  if (!PasteFragment(data)) return false;
  imported.phase = 1;
  document->Accept(imported, false);
  if (canvas) {
    const wxRect client = canvas->GetClientRect();
    // Nine tenths of the window leave a margin around the figure.
    const wxRect room(static_cast<int>(client.x * 0.9), static_cast<int>(client.y * 0.9),
                      static_cast<int>(client.width * 0.9), static_cast<int>(client.height * 0.9));
    const wxRect extent = GetSelectionExtent();
    // A flat or empty extent would mean dividing by zero, so it is only moved. The smaller ratio
    // keeps the proportions: with room for 900 x 720, an extent of 300 x 360 gives 3 and 2, and 2
    // is used.
    if (extent.width != 0 && extent.height != 0)
      document->ScaleSelection(std::min(static_cast<double>(room.width) / extent.width,
                                        static_cast<double>(room.height) / extent.height));
    // Measured again because scaling changed the extent; the old centre could miss the new one.
    const wxRect fitted = GetSelectionExtent();
    const wxPoint clientCentre(client.x + client.width / 2, client.y + client.height / 2);
    const wxPoint selectionCentre(fitted.x + fitted.width / 2, fitted.y + fitted.height / 2);
    // The drag needs both ends in page and in model coordinates. The start is a device point taken
    // to the model and then the page, the target one taken to the page and then the model.
    const s_point pageTo = geometry->DeviceToPage(clientCentre);
    const s_point modelFrom = geometry->DeviceToModel(selectionCentre);
    const s_point pageFrom = geometry->ModelToPage(modelFrom);
    const s_point modelTo = geometry->PageToModel(pageTo);
    document->DragSelection(modelFrom, modelTo, pageFrom, pageTo, controlDown ? 1 : 0);
  }
  imported.phase = 3;
  document->Accept(imported, false);
  document->OnSelectionChanged();
  return true;
}

void znDrawView::OnLanguage(wxCommandEvent& event) {
  using namespace znDrawViewFileFile;
  int position = -1;
  // The menu id is turned back into a position by rebuilding the ids in the order in which they
  // were bound. An unknown id leaves -1.
  for (int i = 0; i < kLanguageCommands && position < 0; ++i)
    if (LanguageId(i) == event.GetId()) position = i;
  znViewFrame* frame = GetMainFrame();
  const std::vector<int> languages = frame ? frame->GetLanguages() : std::vector<int>();
  bool stored = false;
  if (position >= 0 && position < static_cast<int>(languages.size())) {
    const wxString code = wxLocaleEx::GetLanguageCode(languages[position]);
    // With false, no configuration object is created if none exists; the choice then counts as not
    // stored.
    wxConfigBase* store = wxConfigBase::Get(false);
    if (store && !code.empty()) {
      // The configuration is shared and its current path may point into a group. The key is
      // written at the root, and the path is put back for the other users.
      const wxString path = store->GetPath();
      store->SetPath(L"/");
      stored = store->Write(L"Locale", code);
      store->SetPath(path);
    }
  }
  const wxString message =
      stored ? wxGetTranslation("Quirelle must be restarted for your changes to take effect.")
             : wxGetTranslation("There was an error trying to set your language.");
  ScreenServices::Get().ShowMessage(message, wxGetTranslation("Language Settings"),
                                    wxOK | wxCENTRE);
}
