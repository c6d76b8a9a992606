// The library browser's navigation: locations, history, crumbs and pages kept in step over the
// two repositories, searches, the full view, and the import of the figure shown.
#include "services/znLoadFigureFromDBDialog.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/mstream.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>
#include <wx/zstream.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "document/items/znItem.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/ScreenServices.h"
#include "view/znDrawView.h"

namespace znLoadFigureFromDBDialogFile {

wxString MessageCaption() {
  return wxGetTranslation("Quirelle");
}

void Message(const wxString& text) {
  ScreenServices::Get().ShowMessage(text, MessageCaption(), wxOK | wxCENTRE);
}

// The document's points before an import, by identity: a pasted point is never one of them,
// whatever its position.
class PointSnapshotVisitor final : public znItemVisitor {
 public:
  // The address is stored only as an identity: it is looked up later and not dereferenced, so the
  // set keeps no point alive.
  void VisitPoint(znPoint& item, const znItemHandle&) override { points.insert(&item); }
  std::set<const znItem*> points;
};

// Places a label for each visited point that is missing from the snapshot, which after a paste
// means the points the paste added.
class ResetLabelLocationVisitor final : public znItemVisitor {
 public:
  ResetLabelLocationVisitor(znDrawView* target, const std::set<const znItem*>& before)
      : view(target), points(before) {}
  void VisitPoint(znPoint& item, const znItemHandle& self) override {
    // A hit in the set means the point was there before the import, so its label stays where the
    // user has it.
    if (!view || points.count(&item) != 0) return;
    // The visitor receives a weak handle, while the view takes a shared pointer; a point whose
    // handle no longer locks is passed over.
    if (const std::shared_ptr<znItem> point = self.lock())
      view->PlacePointLabel(point, item.GetAnchorPoint());
  }

 private:
  znDrawView* view;
  // Held by reference, so the set must outlive the visitor. PlaceNewLabels meets this by using the
  // visitor within one call.
  const std::set<const znItem*>& points;
};

// A document title from a name the service sent: no folder separators or control characters.
wxString SafeTitle(const wxString& name) {
  wxString title;
  for (wxUniChar c : name) {
    const wxUint32 value = c.GetValue();
    // Characters are replaced one for one and the length stays the same: "Lines/Circles" becomes
    // "Lines_Circles". Anything else, accented letters included, passes unchanged.
    title += (c == '/' || c == '\\' || value < 0x20 || value == 0x7F) ? wxUniChar('_') : c;
  }
  return title.empty() ? wxString("figure") : title;
}

}  // namespace znLoadFigureFromDBDialogFile

// Returns a reference to one static flag, so callers both read and assign it, and a failure seen
// by one dialog also holds for dialogs opened later.
bool& znLoadFigureFromDBDialog::ServiceOnline() {
  static bool online = true;
  return online;
}

znLoadFigureFromDBDialog::znLoadFigureFromDBDialog(wxWindow* parent, znDrawView* target,
                                                   bool picker, bool disabled,
                                                   const std::filesystem::path& gallery)
    : wxDialog(parent, wxID_ANY, wxGetTranslation("Import a Figure"), wxDefaultPosition,
               wxSize(850, 700),
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxWANTS_CHARS, "dialog"),
      view(target),
      pickerMode(picker) {
  SetMinSize(wxSize(768, 500));
  Init(disabled, gallery);
  CentreOnScreen(wxBOTH);
}

znLoadFigureFromDBDialog::~znLoadFigureFromDBDialog() {
  // The tiles own the objects the selection points at.
  selectedFigure = nullptr;
  selectedCategory = nullptr;
  selectedPanel = nullptr;
}

void znLoadFigureFromDBDialog::Init(bool disabled, const std::filesystem::path& gallery) {
  // The resolved path is kept in a member because SetTessalyMode may have to open the gallery a
  // second time.
  galleryFile = gallery.empty() ? std::filesystem::path(GetProgramFolder().ToStdString()) /
                                      znLocalFigureRepository::kFileName
                                : gallery;
  serviceMode = disabled;
  localRepository = std::make_unique<znLocalFigureRepository>(disabled, galleryFile);
  remoteRepository = std::make_unique<znRemoteFigureRepository>();
  topPanel = new TopPanel(*this);
  bottomPanel = new BottomPanel(*this);
  mainPanel = new MainPanel(*this);
  topPanel->CreateControls();
  bottomPanel->CreateControls();
  topPanel->LayoutStrip();
  // The gauge exists only after the bottom panel has created its controls, so this line has to
  // stay below that call.
  remoteRepository->progressGauge = bottomPanel->gauge;
  Bind(wxEVT_BUTTON, &znLoadFigureFromDBDialog::OnButton, this, kBackId);
  Bind(wxEVT_BUTTON, &znLoadFigureFromDBDialog::OnButton, this, kHomeId);
  Bind(wxEVT_BUTTON, &znLoadFigureFromDBDialog::OnButton, this, kPrimaryId);
  Bind(wxEVT_BUTTON, &znLoadFigureFromDBDialog::OnButton, this, kReconnectId);
  Bind(wxEVT_BUTTON, &znLoadFigureFromDBDialog::OnSearch, this, kGoId);
  Bind(wxEVT_TEXT_ENTER, &znLoadFigureFromDBDialog::OnSearch, this, kSearchFieldId);
  Bind(wxEVT_SIZE, &znLoadFigureFromDBDialog::OnSize, this);
  Bind(wxEVT_IDLE, &znLoadFigureFromDBDialog::OnIdle, this);
  Bind(wxEVT_MOUSEWHEEL, &znLoadFigureFromDBDialog::OnMouseWheel, this);
}

// Switches an already built dialog to service mode. Unless it was in that mode already, the
// gallery repository is replaced, so pointers to the earlier one become invalid, and a test's own
// repository has to be put in after this call.
void znLoadFigureFromDBDialog::SetTessalyMode() {
  SetTitle(wxGetTranslation("Import VQ File"));
  remoteRepository->useService = true;
  if (!serviceMode) {
    serviceMode = true;
    localRepository = std::make_unique<znLocalFigureRepository>(true, galleryFile);
  }
  topPanel->LayoutRightButtons();
}

// Returns false without opening a window when the gallery is not open, when a service known to be
// offline still does not answer in service mode, or when the home page cannot be built.
bool znLoadFigureFromDBDialog::ShowBrowser() {
  if (!localRepository->IsOpen()) return false;
  {
    wxBusyCursor wait;
    if (serviceMode && !ServiceOnline() && !remoteRepository->TestConnection()) {
      ShowUnavailableNotice();
      SetCursor(wxNullCursor);
      return false;
    }
  }
  if (!Navigate(0, 0)) return false;
  RelayoutAll();
  // Set only after the first page is built. Until then a failed service call makes Navigate return
  // false, as there is no modal loop to end yet.
  shown = true;
  return ShowModal() == wxID_OK;
}

znLoadFigureFromDBDialog::Location znLoadFigureFromDBDialog::CurrentLocation() const {
  // An empty history reads as (0, 0), the home location, so RefreshLocation can rebuild from
  // nothing.
  return history.empty() ? Location() : history.back();
}

// EndModal only asks the modal loop to stop; control returns from here in either case, and the
// caller's remaining lines still run.
void znLoadFigureFromDBDialog::Finish(int code) {
  if (IsModal())
    EndModal(code);
  else
    SetReturnCode(code);
}

// The label is also state: with nothing selected, PrimaryAction compares it with "Import" to
// decide whether the button imports the figure shown.
void znLoadFigureFromDBDialog::SetPrimaryLabel(const wxString& label) {
  bottomPanel->primary->SetLabel(label);
  if (!serviceMode) topPanel->LayoutRightButtons();
}

void znLoadFigureFromDBDialog::ShowGaugeAtZero() {
  if (!serviceMode) return;
  bottomPanel->gauge->SetValue(0);
  bottomPanel->gauge->Update();
  bottomPanel->gauge->Show();
}

void znLoadFigureFromDBDialog::PushCrumb(const wxString& text, int kind, std::int32_t localId,
                                         std::int32_t remoteId) {
  wxWindowUpdateLocker frozen(topPanel);
  topPanel->crumbs->Push(text, kind, localId, remoteId);
  topPanel->LayoutStrip();
}

// Does not lay out the strip again. Callers do that themselves or push another crumb, which does
// it for them.
void znLoadFigureFromDBDialog::PopCrumb() {
  topPanel->crumbs->Pop();
}

// Builds one page from a category's contents in both sources. Crumb, history entry and page belong
// together, one of each per level, because GoBack later removes one of each. The crumb's name has
// to be found first, while the page holding the category's tile is still the current one.
bool znLoadFigureFromDBDialog::Navigate(std::int32_t localId, std::int32_t remoteId) {
  SetPrimaryLabel(wxGetTranslation("Select"));
  if (busy) return false;
  wxBusyCursor wait;
  wxWindowUpdateLocker frozen(mainPanel);
  const znRepositoryCategory* crumbSource = nullptr;
  if (localId != 0) {
    for (RepositoryObjectDisplayPanel* tile : mainPanel->CurrentPage()) {
      const znRepositoryCategory* category = tile->GetCategory();
      if (!category) continue;
      // The -1 tests matter because categories known to one source share -1 for the other. For
      // (-1, 42) a bare comparison of local ids would match every tile without a local id, not
      // just the one with remote id 42.
      if ((localId != -1 && category->localId == localId) ||
          (remoteId != -1 && category->remoteId == remoteId))
        crumbSource = category;
    }
  } else {
    PushCrumb(wxGetTranslation("Home"), 2, 0, remoteId);
  }
  // The crumb's text outlives the page that the category's tile is on.
  const wxString crumbName = crumbSource ? crumbSource->name : wxString();
  ShowGaugeAtZero();
  // The selection points into objects owned by the tiles, so it is dropped before the page
  // changes.
  Select(nullptr);
  mainPanel->Scroll(0, 0);

  znRepositoryCategoryList local, remote;
  if (localId != -1) localRepository->ListCategories(local, localId);
  // The online flag is tested before the call, so after one failure no further requests are made,
  // and no further waits occur, until the flag is set again.
  if (remoteId != -1 && ServiceOnline() && !remoteRepository->ListCategories(remote, remoteId)) {
    ServiceOnline() = false;
    if (!shown) return false;
    Finish(wxID_CANCEL);
  }
  // Marks where the gallery's own entries end. Service categories are matched by name against
  // these only, so two service entries with equal names are not merged with each other.
  const std::size_t localCount = local.size();
  znRepositoryCategoryList merged = std::move(local);
  bool created = false;
  for (std::unique_ptr<znRepositoryCategory>& category : remote) {
    znRepositoryCategory* same = nullptr;
    for (std::size_t i = 0; i < localCount && !same; ++i)
      if (merged[i]->name == category->name) same = merged[i].get();
    // One tile then stands for both sources and carries both ids, so opening it lists both.
    if (same) {
      same->remoteId = category->remoteId;
      // A count the gallery does not keep (-1) adds nothing.
      same->numFigures = std::max(0, same->numFigures) + std::max(0, category->numFigures);
      same->subcategories.insert(same->subcategories.end(), category->subcategories.begin(),
                                 category->subcategories.end());
      continue;
    }
    // The remote repository has already dropped names with "/" or control characters.
    if (!serviceMode && localRepository->addCategoryWithPath(category->fullPath + category->name))
      created = true;
    merged.push_back(std::move(category));
  }
  // Newly created categories have gallery ids that the merged entries lack. The gallery is listed
  // again and the ids are copied over by name; without this the tiles would still carry -1 and
  // opening them would skip the gallery.
  if (created) {
    znRepositoryCategoryList again;
    localRepository->ListCategories(again, localId);
    for (std::unique_ptr<znRepositoryCategory>& entry : merged) {
      if (entry->localId != -1) continue;
      for (const std::unique_ptr<znRepositoryCategory>& fresh : again) {
        if (fresh->name != entry->name) continue;
        entry->localId = fresh->localId;
        entry->categoryId = fresh->categoryId;
        break;
      }
    }
  }

  znRepositoryFigureList figures;
  if (localId != -1) localRepository->ListFigures(figures, localId);
  // Outside service mode a failure here is not fatal: the page is still built from the figures
  // listed so far.
  if (remoteId != -1 && ServiceOnline() && !remoteRepository->ListFigures(figures, remoteId)) {
    OfflineReaction();
    if (serviceMode) {
      if (!shown) return false;
      Finish(wxID_CANCEL);
    }
  }
  const bool pushed = mainPanel->PushPage(std::move(merged), std::move(figures), true);
  if (crumbSource) PushCrumb(crumbName, 2, localId, remoteId);
  history.push_back({localId, remoteId});
  mainPanel->LayoutPage();
  mainPanel->LayoutPage();
  return pushed;
}

void znLoadFigureFromDBDialog::OfflineReaction() {
  ServiceOnline() = false;
  topPanel->reconnect->Show();
  topPanel->LayoutRightButtons();
  localRepository->CountAllFigures();
  // Pages further down the stack were built with the service's content, so each has to be rebuilt
  // when the user returns to it.
  mainPanel->MarkAllStale();
  ShowUnavailableNotice();
}

void znLoadFigureFromDBDialog::Search(const wxString& text) {
  if (busy) return;
  znRepositoryFigureList figures;
  localRepository->Search(figures, text);
  remoteRepository->Search(figures, text);
  SetPrimaryLabel(wxGetTranslation("Select"));
  topPanel->LayoutRightButtons();
  // Not reset at the end of this method; ServeIdle clears it once the pending events are handled.
  busy = true;
  wxBusyCursor wait;
  wxWindowUpdateLocker frozen(mainPanel);
  ShowGaugeAtZero();
  Select(nullptr);
  mainPanel->Scroll(0, 0);
  // A search started from a results page replaces that page instead of stacking on it, so Back
  // leads to where the first search began. Search locations are recognised by ids from 100000 on.
  if (!history.empty() && history.back().localId >= kFirstSearchId) {
    history.pop_back();
    PopCrumb();
    mainPanel->PopPage(true);
  }
  if (mainPanel->PushPage({}, std::move(figures), false)) {
    PushCrumb(text, 2, searchCounter, searchCounter);
    ++searchCounter;
  }
  history.push_back({searchCounter, searchCounter});
  mainPanel->LayoutPage();
}

bool znLoadFigureFromDBDialog::OpenFigure(std::int32_t localId, std::int32_t remoteId) {
  // Picker mode ends here with the selection untouched, so selectedFigure still names the choice
  // when the dialog closes.
  if (pickerMode) {
    Finish(wxID_OK);
    return true;
  }
  SetPrimaryLabel(wxGetTranslation("Import"));
  if (busy) return false;
  busy = true;
  wxBusyCursor wait;
  wxWindowUpdateLocker frozen(mainPanel);
  ShowGaugeAtZero();
  Select(nullptr);
  mainPanel->Scroll(0, 0);
  std::unique_ptr<znRepositoryFigure> figure;
  // The gallery's copy wins: the service is asked only for a figure without a local id.
  if (localId == -1) {
    if (remoteId != -1 && ServiceOnline() && !remoteRepository->GetFigureWithId(figure, remoteId)) {
      figure.reset();
      OfflineReaction();
      if (serviceMode) {
        if (!shown) return false;
        Finish(wxID_CANCEL);
      }
    }
  } else {
    localRepository->GetFigureWithId(figure, localId);
  }
  bool opened = false;
  // After a failed fetch the figure is null, so neither crumb, history entry nor page is added and
  // the three stay in step.
  if (figure) {
    PushCrumb(figure->name, 3, -1, -1);
    // A full view has no location of its own, so it repeats the one below it. That keeps the
    // history as deep as the page stack, and GoBack can pop one entry from each.
    history.push_back(CurrentLocation());
    opened = mainPanel->PushDetailPage(std::move(figure));
  }
  mainPanel->LayoutPage();
  return opened;
}

// Rebuilds the top page by removing its crumb, history entry and page and then going there again,
// which adds all three back. Removing the page first makes its parent current, and that is where
// Navigate finds the tile that names the crumb. Must be called with busy cleared, since Navigate
// and Search both refuse to run while it is set.
bool znLoadFigureFromDBDialog::RefreshLocation() {
  wxWindowUpdateLocker frozen(mainPanel);
  Select(nullptr);
  PopCrumb();
  const Location last = CurrentLocation();
  if (!history.empty()) history.pop_back();
  mainPanel->PopPage(true);
  // Search ids are made up by this dialog and cannot be listed, so a results page is rebuilt by
  // running the last search term again.
  if (last.localId < kFirstSearchId)
    Navigate(last.localId, last.remoteId);
  else
    Search(searchTerm);
  return true;
}

bool znLoadFigureFromDBDialog::GoBack() {
  if (busy) return false;
  busy = true;
  bool result = true;
  {
    wxWindowUpdateLocker frozen(mainPanel);
    SetPrimaryLabel(wxGetTranslation("Select"));
    // At least two pages are needed, so Back does not remove the home page.
    if (mainPanel->PageCount() >= 2) {
      // Taken before the pop, so that the tile of the category just left can be selected on the
      // page below.
      const Location left = CurrentLocation();
      history.pop_back();
      PopCrumb();
      topPanel->LayoutStrip();
      mainPanel->Scroll(0, 0);
      Select(nullptr);
      result = mainPanel->PopPage(false);
      if (!mainPanel->CurrentPageValid()) {
        // RefreshLocation works through Navigate or Search, which return at once while busy is
        // set; the flag is therefore lifted for this call only.
        busy = false;
        RefreshLocation();
        busy = true;
      }
      for (RepositoryObjectDisplayPanel* tile : mainPanel->CurrentPage()) {
        if (tile->Object().localId == left.localId && tile->Object().remoteId == left.remoteId) {
          Select(tile);
          break;
        }
      }
      if (result) {
        mainPanel->LayoutPage();
        mainPanel->LayoutPage();
      }
    } else if (mainPanel->PageCount() == 1 && !mainPanel->CurrentPageValid()) {
      busy = false;
      RefreshLocation();
      busy = true;
    }
  }
  busy = false;
  return result;
}

bool znLoadFigureFromDBDialog::GoHome() {
  SetPrimaryLabel(wxGetTranslation("Select"));
  if (busy) return false;
  // The size test keeps an empty history empty; a plain resize(1) would add a home entry.
  if (history.size() > 1) history.resize(1);
  while (topPanel->crumbs->CrumbCount() > 1) PopCrumb();
  topPanel->LayoutStrip();
  mainPanel->Scroll(0, 0);
  Select(nullptr);
  const bool result = mainPanel->PopToFirstPage();
  if (result && !mainPanel->CurrentPageValid()) RefreshLocation();
  mainPanel->LayoutPage();
  mainPanel->LayoutPage();
  return result;
}

// Selecting the selected tile again, or passing null, clears the selection. Otherwise exactly one
// of selectedFigure and selectedCategory is set, pointing at the object the tile owns, so this
// must run with null before that tile is destroyed.
void znLoadFigureFromDBDialog::Select(RepositoryObjectDisplayPanel* tile) {
  RepositoryObjectDisplayPanel* old = selectedPanel;
  if (tile && tile != selectedPanel) {
    if (tile->GetFigure()) {
      selectedFigure = tile->GetFigure();
      selectedCategory = nullptr;
    } else if (tile->GetCategory()) {
      selectedCategory = tile->GetCategory();
      selectedFigure = nullptr;
    }
    selectedPanel = tile;
    if (old) old->Refresh();
    tile->Refresh();
    return;
  }
  // Refresh only schedules a repaint, so the old tile is drawn after the fields below are cleared
  // and appears unselected.
  if (old) old->Refresh();
  selectedPanel = nullptr;
  selectedFigure = nullptr;
  selectedCategory = nullptr;
}

void znLoadFigureFromDBDialog::OnLinkClicked(int kind, std::int32_t localId,
                                             std::int32_t remoteId) {
  if (busy) return;
  switch (kind) {
    case 0: Navigate(localId, remoteId); break;
    case 1:
      if (pickerMode)
        Finish(wxID_OK);
      else
        OpenFigure(localId, remoteId);
      break;
    case 2: {
      if (mainPanel->PageCount() == 0) break;
      BreadcrumbDisplay* crumbs = topPanel->crumbs;
      // Goes back one level at a time until the last crumb carries the clicked ids: with Home, A,
      // B, a click on Home goes back twice. The last crumb is fetched anew in each round because
      // GoBack removes it.
      while (crumbs->CrumbCount() >= 2) {
        const TextLink* last = crumbs->Crumb(crumbs->CrumbCount() - 1);
        if (last->localId == localId && last->remoteId == remoteId) break;
        // A refused step leaves the crumbs as they are, so without this exit the loop would not
        // end.
        if (!GoBack()) break;
      }
      break;
    }
    default: break;
  }
}

void znLoadFigureFromDBDialog::OnButton(wxCommandEvent& event) {
  switch (event.GetId()) {
    case kBackId: GoBack(); break;
    case kHomeId: GoHome(); break;
    case kPrimaryId: PrimaryAction(); break;
    case kReconnectId: Reconnect(); break;
    default: break;
  }
}

void znLoadFigureFromDBDialog::Reconnect() {
  using namespace znLoadFigureFromDBDialogFile;
  ServiceOnline() = remoteRepository->TestConnection();
  if (!ServiceOnline()) {
    Message(wxGetTranslation("Attempt to connect to remote figure gallery failed"));
    return;
  }
  topPanel->reconnect->Hide();
  const MainPanel::Page page = mainPanel->CurrentPage();
  // A figure in full view stays open. Other pages are rebuilt at once to bring the service's
  // content back.
  if (page.empty() || page.front()->Kind() != 3) RefreshLocation();
}

void znLoadFigureFromDBDialog::PrimaryAction() {
  if (selectedCategory) {
    const Location chosen{selectedCategory->localId, selectedCategory->remoteId};
    if (pickerMode) {
      // The choice is added to the history so that CurrentLocation reports the chosen category
      // after the dialog closes.
      history.push_back(chosen);
      Finish(wxID_OK);
    }
    Navigate(chosen.localId, chosen.remoteId);
  } else if (selectedFigure) {
    OpenFigure(selectedFigure->localId, selectedFigure->remoteId);
  } else if (bottomPanel->primary->GetLabel() == wxGetTranslation("Import")) {
    // Reached only with nothing selected, which is the case in a full view, since opening one
    // clears the selection and sets this label.
    if (pickerMode)
      Finish(wxID_OK);
    else
      ImportFigure();
  }
}

void znLoadFigureFromDBDialog::OnSearch(wxCommandEvent&) {
  if (busy) return;
  searchTerm = topPanel->searchField->GetValue();
  if (!searchTerm.empty()) Search(searchTerm);
}

void znLoadFigureFromDBDialog::OnSize(wxSizeEvent& event) {
  // Dragging a border sends many size events; the flag folds them into one layout at the next idle
  // event.
  relayoutPending = true;
  event.Skip();
}

void znLoadFigureFromDBDialog::ServeIdle() {
  if (relayoutPending) {
    wxWindowUpdateLocker frozen(this);
    RelayoutAll();
    relayoutPending = false;
  }
  SetCursor(wxNullCursor);
  // Clicks made during a long load are delivered before the idle event, find the flag set and are
  // dropped instead of starting a second navigation.
  busy = false;
}

void znLoadFigureFromDBDialog::OnIdle(wxIdleEvent& event) {
  ServeIdle();
  event.Skip();
}

void znLoadFigureFromDBDialog::RelayoutAll() {
  topPanel->LayoutStrip();
  bottomPanel->LayoutStrip();
  mainPanel->LayoutPage();
}

void znLoadFigureFromDBDialog::ScrollByWheel(int rotation, int delta) {
  if (delta == 0) return;
  int x = 0, y = 0;
  mainPanel->GetViewStart(&x, &y);
  // One wheel notch moves seven scroll units. From row 20, rotation 120 with delta 120 gives 13;
  // from row 3 it gives -4, which is cut to 0 below.
  const int target = y + static_cast<int>(-7.0 * rotation / delta);
  // The -1 leaves the horizontal position unchanged.
  mainPanel->Scroll(-1, target < 0 ? 0 : target);
}

void znLoadFigureFromDBDialog::OnMouseWheel(wxMouseEvent& event) {
  ScrollByWheel(event.GetWheelRotation(), event.GetWheelDelta());
}

void znLoadFigureFromDBDialog::ShowUnavailableNotice() {
  using namespace znLoadFigureFromDBDialogFile;
  Message(serviceMode
              ? wxGetTranslation(
                    "Either the Geometry Tessaly is unavailable at this time or your computer is "
                    "not connected to the internet.  Until this is fixed you will not be able to "
                    "use the Geometry Tessaly.")
              : wxGetTranslation(
                    "Either the remote figure gallery is unavailable at this time, or your "
                    "computer is not connected to the internet.  Only figures stored on your "
                    "local machine will be available for the time being."));
}

// Prepares the figure in full view for pasting but does not paste it. True means that the
// fragment, its file name and the point set are filled for the caller; service mode opens a
// document of its own and returns false.
bool znLoadFigureFromDBDialog::ImportFigure() {
  using namespace znLoadFigureFromDBDialogFile;
  const MainPanel::Page page = mainPanel->CurrentPage();
  znRepositoryFigure* figure =
      page.size() == 1 && page.front()->Kind() == 3 ? page.front()->GetFigure() : nullptr;
  if (serviceMode) {
    if (!figure || !figure->clipboardData) return false;
    ImportIntoNewDocument(*figure);
    Finish(wxID_OK);
    return false;
  }
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document || busy) return false;
  busy = true;
  pointSet.clear();
  if (!figure || !figure->clipboardData) return false;
  if (figure->localId == -1) localRepository->addFigureToRepository(*figure, 0);
  // Handed to the view directly: the system clipboard stays the user's.
  const wxCustomDataObject& data = *figure->clipboardData;
  const auto* bytes = static_cast<const std::uint8_t*>(data.GetData());
  // The bytes are copied because the figure belongs to a tile and goes away with it.
  importedFragment.assign(bytes, bytes + data.GetSize());
  importedFileName = figure->name + ".vq";
  PointSnapshotVisitor snapshot;
  // Has to happen before the caller pastes: a pasted point caught in the set would count as old
  // and its label would not be placed.
  document->Accept(snapshot, false);
  pointSet = std::move(snapshot.points);
  Finish(wxID_OK);
  return true;
}

// Writes the figure as a compressed file, opens it through the document manager and removes the
// file again. The caller must have checked that clipboardData is not null.
bool znLoadFigureFromDBDialog::ImportIntoNewDocument(const znRepositoryFigure& figure) {
  using namespace znLoadFigureFromDBDialogFile;
  // A file of our own in the temporary folder, whatever the figure's name says.
  std::string path = (wxFileName::GetTempDir() + "/quirelle-importXXXXXX.vq").ToStdString();
  // The 3 is the length of ".vq", which stays behind the six replaced characters. The call writes
  // the final name into path, so the later uses of path refer to the real file.
  const int descriptor = mkstemps(path.data(), 3);
  if (descriptor < 0) return false;
  // A figure file holds the clipboard's UTF-16 text behind its byte-order mark, compressed.
  const wxCustomDataObject& data = *figure.clipboardData;
  wxMemoryOutputStream packed;
  {
    wxZlibOutputStream zip(packed, wxZ_DEFAULT_COMPRESSION, wxZLIB_ZLIB);
    const unsigned char mark[] = {0xFF, 0xFE};
    zip.Write(mark, sizeof mark);
    zip.Write(data.GetData(), data.GetSize());
    // Closing flushes what the compressor still holds; the size read below is complete only after
    // that.
    zip.Close();
  }
  std::vector<char> bytes(packed.GetSize());
  packed.CopyTo(bytes.data(), bytes.size());
  std::size_t written = 0;
  // One write may accept fewer bytes than asked, so the loop continues from where it stopped. An
  // error leaves written short, and the file is then not opened.
  while (written < bytes.size()) {
    const ssize_t n = write(descriptor, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  close(descriptor);
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  wxDocument* opened =
      written == bytes.size() && manager ? manager->CreateDocument(path, wxDOC_SILENT) : nullptr;
  if (opened) {
    // The title replaces the temporary path. Marked as never saved, the document asks for a file
    // name on Save, and marked as modified it prompts before closing.
    opened->SetFilename(SafeTitle(figure.name), false);
    opened->SetDocumentSaved(false);
    opened->Modify(true);
  }
  // Removed whether or not the document opened; an opened one has already read its contents.
  std::remove(path.c_str());
  // Opening a document can enter its path among the recent files, and this path no longer exists,
  // so the entry is taken out.
  if (manager && manager->GetFileHistory()) {
    wxFileHistory* recent = manager->GetFileHistory();
    for (size_t i = 0; i < recent->GetCount(); ++i) {
      if (recent->GetHistoryFile(i) != wxString(path)) continue;
      recent->RemoveFileFromHistory(i);
      // Removal shifts the later entries, so the loop ends here instead of going on with an
      // outdated index.
      break;
    }
  }
  return opened != nullptr;
}

void znLoadFigureFromDBDialog::ResetLabelLocations(const std::set<const znItem*>& points) {
  PlaceNewLabels(view, points);
}

// Static, so it can run after the paste, when the dialog is already destroyed. Without a view or a
// document it does nothing.
void znLoadFigureFromDBDialog::PlaceNewLabels(znDrawView* target,
                                              const std::set<const znItem*>& points) {
  using namespace znLoadFigureFromDBDialogFile;
  znDoc* document = target ? target->GetDoc() : nullptr;
  if (!document) return;
  ResetLabelLocationVisitor visitor(target, points);
  document->Accept(visitor, false);
}
