// The output window's pages, its notebook and its bookkeeping of which result has which page.
#include "dialogs/znOutputWindow.h"

#include <algorithm>
#include <vector>

#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItem.h"
#include "document/items/znItemLookup.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/results/znResult.h"
#include "document/results/znResultSettings.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMathStyle.h"
#include "render/geometry/znValueBufferSet.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znResultLabel.h"
#include "view/znOutputWindowHandler.h"

namespace znOutputWindow_cpp {

// The selection's look frames the label of a selected item's page.
constexpr int kSelectionCategory = 7;
// An image list holds pictures of one size, so a longer result name is cut off at these bounds.
constexpr int kTabImageWidth = 32;
constexpr int kTabImageHeight = 16;

// The view's callbacks behind the window's handler.
class ViewHandler : public znOutputWindow::Handler {
 public:
  // This adapter lets the pages and the window speak to their own Handler interface while the view
  // supplies a znOutputWindowHandler. The view may be null, in which case calls do nothing, and
  // the output index is dropped because the view is told the item alone.
  explicit ViewHandler(std::shared_ptr<znOutputWindowHandler> callbacks)
      : view_(std::move(callbacks)) {}
  void OnSelectOutput(const znItemHandle& item, int) override {
    if (view_) view_->OnResultActivated(item);
  }
  void OnRefresh() override {
    if (view_) view_->OnRefresh();
  }
  void OnEmpty() override {
    if (view_) view_->OnOutputWindowHidden();
  }
  void OnNotEmpty() override {
    if (view_) view_->OnOutputWindowShown();
  }

 private:
  std::shared_ptr<znOutputWindowHandler> view_;
};

}  // namespace znOutputWindow_cpp

znOutputWindow::Handler::~Handler() = default;
znOutputWindow::Notebook::Handler::~Handler() = default;
znOutputWindow::MeasurementPage::Handler::~Handler() = default;

class znOutputWindow::NotebookHandler : public Notebook::Handler {
 public:
  explicit NotebookHandler(znOutputWindow* owner) : owner_(owner) {}
  // The notebook belongs to its parent window and may go first. Clearing the pointer is what the
  // null tests on notebook_ throughout the window rely on.
  void OnNotebookDestroyed() override { owner_->notebook_ = nullptr; }
  void OnPageClosing(wxWindow* page) override { owner_->ForgetPage(page); }

 private:
  znOutputWindow* owner_;
};

class znOutputWindow::PageHandler : public MeasurementPage::Handler {
 public:
  explicit PageHandler(znOutputWindow* owner) : owner_(owner) {}
  void OnPageClicked(const znItemHandle& item, int index) override {
    const std::shared_ptr<znItem> live = item.lock();
    // A click on the page of an item that is already selected is not reported, so it does not run
    // the selection again. An item that no longer exists is ignored.
    if (owner_->handler_ && live && !live->IsSelected())
      owner_->handler_->OnSelectOutput(item, index);
  }

 private:
  znOutputWindow* owner_;
};

// ---- The notebook.

znOutputWindow::Notebook::Notebook(wxWindow* parent, wxWindowID id)
    : wxAuiNotebookEx(parent, id, wxDefaultPosition, wxDefaultSize, wxAUI_NB_DEFAULT_STYLE) {
  // This event is not in the list below, but OnTabRightUp does not skip it, so it ends at the
  // notebook as well.
  Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, &Notebook::OnTabRightUp, this, id);
  // The notebook's events end here: the frame's notebook of figures, an ancestor, would take a
  // closing output page for its own page and close the figure.
  for (const wxEventTypeTag<wxAuiNotebookEvent>& type :
       {wxEVT_AUINOTEBOOK_PAGE_CHANGING, wxEVT_AUINOTEBOOK_PAGE_CHANGED,
        wxEVT_AUINOTEBOOK_PAGE_CLOSE, wxEVT_AUINOTEBOOK_PAGE_CLOSED, wxEVT_AUINOTEBOOK_BUTTON,
        wxEVT_AUINOTEBOOK_TAB_MIDDLE_DOWN, wxEVT_AUINOTEBOOK_TAB_MIDDLE_UP,
        wxEVT_AUINOTEBOOK_TAB_RIGHT_DOWN, wxEVT_AUINOTEBOOK_BEGIN_DRAG, wxEVT_AUINOTEBOOK_END_DRAG,
        wxEVT_AUINOTEBOOK_DRAG_MOTION, wxEVT_AUINOTEBOOK_ALLOW_DND, wxEVT_AUINOTEBOOK_DRAG_DONE,
        wxEVT_AUINOTEBOOK_BG_DCLICK})
    Bind(type, [](wxAuiNotebookEvent& event) {
      // The two calls do different jobs: StopPropagation keeps the event from the parent windows,
      // while Skip lets the notebook's own handlers still process it. Without Skip the notebook
      // would stop reacting to its tabs.
      event.StopPropagation();
      event.Skip();
    });
}

znOutputWindow::Notebook::~Notebook() {
  // The window pushed itself onto the chain; it is not the notebook's to delete.
  if (dynamic_cast<znOutputWindow*>(GetEventHandler())) PopEventHandler(false);
  // The handler is held weakly, so a window that has already gone, or has reset it, is not called.
  if (const std::shared_ptr<Handler> told = handler.lock()) told->OnNotebookDestroyed();
}

void znOutputWindow::Notebook::RequestCloseTab() {
  // Closing is sent as the ordinary menu command, which travels up through the parent windows, so
  // the tab's menu and any other source of the command share one implementation. Nothing is
  // removed here.
  wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID("CALC_CLOSE_OUTPUT_TAB"));
  command.SetEventObject(this);
  ProcessWindowEvent(command);
}

void znOutputWindow::Notebook::NotifyPageClosing(wxWindow* page) {
  // Through NotebookHandler this reaches ForgetPage, so it has to be called while the page still
  // exists.
  if (const std::shared_ptr<Handler> told = handler.lock()) told->OnPageClosing(page);
}

void znOutputWindow::Notebook::OnTabRightUp(wxAuiNotebookEvent& event) {
  // The tab's page becomes current first, which selects its result: the menu's command acts on
  // the selection.
  const int tab = event.GetSelection();
  if (tab != wxNOT_FOUND && tab != GetSelection()) SetSelection(static_cast<size_t>(tab));
  std::unique_ptr<wxMenu> menu(wxXmlResource::Get()->LoadMenu(L"CONTEXT_MENU_OUTPUT_TAB"));
  if (!menu) return;
  const int chosen = GetPopupMenuSelectionFromUser(*menu, ScreenToClient(wxGetMousePosition()));
  // A menu dismissed without a choice returns an id that does not match, and nothing happens.
  if (chosen == wxXmlResource::GetXRCID("CALC_CLOSE_OUTPUT_TAB")) RequestCloseTab();
}

// ---- A page.

znOutputWindow::MeasurementPage::MeasurementPage(const znItemHandle& item, int index,
                                                 std::shared_ptr<znItemLookup> lookup,
                                                 wxWindow* parent, wxWindowID id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL,
                       L"panel"),
      item_(item),
      index_(index),
      values_(std::make_shared<znValueBufferSet>()),
      lookup_(std::move(lookup)) {
  SetScrollRate(20, 20);
  // With this style the toolkit does not erase the background, so OnPaint must cover the whole
  // page on every path.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &MeasurementPage::OnPaint, this);
  for (const wxEventTypeTag<wxMouseEvent>& type :
       {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
        wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DOWN,
        wxEVT_AUX1_UP, wxEVT_AUX1_DCLICK, wxEVT_AUX2_DOWN, wxEVT_AUX2_UP, wxEVT_AUX2_DCLICK,
        wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW})
    Bind(type, &MeasurementPage::OnMouse, this);
}

znOutputWindow::MeasurementPage::~MeasurementPage() = default;

void znOutputWindow::MeasurementPage::OnPaint(wxPaintEvent&) {
  wxPaintDC paint(this);
  // This shifts the drawing by the scroll position, so the code below works in page coordinates.
  DoPrepareDC(paint);
  tqDC target(&paint);
  target.SetValueBufferSet(values_);
  // The old rectangle is kept so that the scrollable size is updated only when the label has
  // really changed.
  const wxRect before = labelRect_;
  bool drawn = false;
  const std::shared_ptr<znItem> item = item_.lock();
  if (item && item->IsShown(lookup_.get(), false)) {
    const znDisplayProperties defaults;
    // The width of the selection look is used three ways: as the label's offset from the corner,
    // as the frame around it and as the radius of the rounded corners. The offset applies to
    // unselected items too, so the label does not jump when it is selected.
    const int margin = defaults.GetLineWidth(znOutputWindow_cpp::kSelectionCategory);
    const bool highlighted = item->IsSelected();
    const znResult result = item->GetResult(index_);
    const tqMathStyle style = MakeItemMathStyle(*item, nullptr);
    const wxPoint anchor(margin, margin);
    const int flags = kLabelOutputVisibility;
    labelRect_ = MeasureResultLabel(&target, result, anchor, style, flags).Inflate(margin);
    wxRect area(GetClientSize());
    // The picture covers both the visible page and the label. With a client area of 200 by 100 and
    // a label whose right edge is pixel 259 and bottom edge pixel 40, it becomes 260 by 100.
    // GetRight and GetBottom name the last pixel inside, hence the added 1.
    area.Union(labelRect_);
    tqDC& dc = image_.Begin(
        wxSize(std::max(1, area.GetRight() + 1), std::max(1, area.GetBottom() + 1)), wxWHITE_BRUSH);
    // If the buffer cannot be made, drawn stays false and the page is cleared below.
    if (dc.IsOk()) {
      dc.SetValueBufferSet(values_);
      // The frame goes down before the label, which would otherwise be painted over.
      if (highlighted) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(defaults.GetLineColour(znOutputWindow_cpp::kSelectionCategory)));
        dc.DrawRoundedRectangle(labelRect_, margin);
      }
      DrawResultLabel(&dc, result, anchor, style, flags);
      dc.SetBrush(wxNullBrush);
      dc.SetPen(wxNullPen);
      image_.Finish();
      image_.Draw(target, 0, 0);
      drawn = true;
    }
    if (labelRect_ != before) SetVirtualSize(labelRect_.GetRight() + 1, labelRect_.GetBottom() + 1);
  }
  // Reached with drawn false when the item is gone, is not shown, or the buffer failed. Since
  // nothing else erases the page, skipping this would leave stale pixels.
  if (!drawn) {
    paint.SetBackground(*wxWHITE_BRUSH);
    paint.Clear();
  }
}

void znOutputWindow::MeasurementPage::OnMouse(wxMouseEvent& event) {
  // Every other mouse event is consumed: the page has nothing to drag or hover. A right click
  // goes on, so that the toolkit asks the frame for the output's context menu.
  if (event.LeftDown() && handler_) handler_->OnPageClicked(item_, index_);
  if (event.RightDown() || event.RightUp()) event.Skip();
}

// ---- The window.

znOutputWindow::znOutputWindow(std::shared_ptr<znItemLookup> lookup, wxWindow* parent,
                               wxWindowID id)
    : lookup_(std::move(lookup)) {
  // The notebook is created as a child of parent, which destroys it. This window is only an event
  // handler beside it, and either of the two may go first.
  notebook_ = new Notebook(parent, id);
  notebook_->Hide();
  notebookHandler_ = std::make_shared<NotebookHandler>(this);
  notebook_->handler = notebookHandler_;
  Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &znOutputWindow::OnPageChanged, this, id);
  Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &znOutputWindow::OnPageClose, this, id);
  // Pushing puts this window ahead of the notebook in the event chain, which is how the two
  // bindings above get their events. It must be undone by whichever goes first: the notebook's
  // destructor pops it, this window's destructor removes it.
  notebook_->PushEventHandler(this);
  // One handler serves all pages, as each click brings its item and index along.
  pageHandler_ = std::make_shared<PageHandler>(this);
}

znOutputWindow::~znOutputWindow() {
  // A view that goes before its page's windows takes the window off the notebook's chain: the
  // notebook must never pass an event to it afterwards.
  if (notebook_) {
    // A null notebook_ means the notebook has already gone and popped this window itself.
    notebook_->RemoveEventHandler(this);
    notebook_->handler.reset();
    // The pages outlive the window until their parent goes; a click then tells nobody.
    for (size_t position = 0; position < notebook_->GetPageCount(); ++position)
      if (MeasurementPage* page = PageAt(position)) page->SetHandler(nullptr);
  }
  // The map holds plain pointers, so clearing it does not destroy a page.
  pages_.clear();
}

bool znOutputWindow::ReadSettings(znItem& item, int index, znResultSettings& settings) {
  // A velocity and acceleration measure keeps settings per index. Other items have a single
  // result, so an index other than 0 is answered with false. WriteSettings follows the same rule.
  if (auto* motion = dynamic_cast<znVelocityAccelerationMeasure*>(&item))
    return motion->GetResultSettings(settings, index);
  return index == 0 && item.GetResultSettings(settings);
}

bool znOutputWindow::WriteSettings(znItem& item, int index, const znResultSettings& settings) {
  if (auto* motion = dynamic_cast<znVelocityAccelerationMeasure*>(&item))
    return motion->SetResultSettings(settings, index);
  return index == 0 && item.SetResultSettings(settings);
}

bool znOutputWindow::IsEmpty() const {
  return !notebook_ || notebook_->GetPageCount() == 0;
}

void znOutputWindow::SetHandler(std::shared_ptr<znOutputWindowHandler> callbacks) {
  // The base class takes a copy of the callbacks first; the next statement moves them into the
  // adapter, so the order matters.
  znViewOutput::SetHandler(callbacks);
  SetHandler(std::static_pointer_cast<Handler>(
      std::make_shared<znOutputWindow_cpp::ViewHandler>(std::move(callbacks))));
}

znOutputWindow::MeasurementPage* znOutputWindow::PageAt(size_t position) const {
  // The cast gives null for a page of another class, and callers skip such pages.
  return notebook_ ? dynamic_cast<MeasurementPage*>(notebook_->GetPage(position)) : nullptr;
}

bool znOutputWindow::AddOutput(const znItemHandle& item, int index) {
  if (!notebook_) return false;
  const std::shared_ptr<znItem> live = item.lock();
  if (!live) return false;
  // A result has at most one page: a repeated request just repaints the existing one.
  if (MeasurementPage* page = FindPage(item, index)) {
    page->Refresh(false);
    return false;
  }
  znResultSettings settings;
  if (!ReadSettings(*live, index, settings) || !settings.IsShownInOutput()) return false;
  auto* page = new MeasurementPage(item, index, lookup_, notebook_, wxID_ANY);
  // This must be read before the page is added, so that OnNotEmpty is sent on the step from no
  // pages to one and not for later pages.
  const bool wasEmpty = IsEmpty();
  page->SetHandler(pageHandler_);
  // Adding a page can change the notebook's selection, and OnPageChanged would report that as the
  // user choosing an output. The flag holds such reports back until the page is in place.
  suppress_ = true;
  InsertPage(item, index, page);
  // The caption is empty because the tab shows the result's name as an image, drawn by
  // RefreshTabImages.
  notebook_->AddPage(page, wxString(), live->IsSelected(), -1);
  suppress_ = false;
  RefreshTabImages();
  if (wasEmpty && !IsEmpty() && handler_) handler_->OnNotEmpty();
  return false;
}

void znOutputWindow::SelectOutput(const znItemHandle& item, int index) {
  if (!notebook_) return;
  MeasurementPage* page = FindPage(item, index);
  if (!page) return;
  const int position = notebook_->GetPageIndex(page);
  if (position == wxNOT_FOUND) return;
  // The change comes from code and not from a click on a tab, so it is not reported back as a new
  // selection.
  suppress_ = true;
  notebook_->SetSelection(static_cast<size_t>(position));
  suppress_ = false;
}

void znOutputWindow::ShowDrawnResult(const znItemHandle& item, int index) {
  if (!notebook_ || item.expired()) return;
  if (MeasurementPage* page = FindPage(item, index)) {
    page->Refresh(false);
    return;
  }
  // A result without a page is only queued; its page is created in the next Update and not while
  // the figure is being drawn.
  drawn_.emplace_back(item, index);
}

void znOutputWindow::Update() {
  // In the order the figure drew them; a result drawn twice gets its page once.
  std::vector<Key> drawn;
  // The queue is emptied before the pages are made, so a result queued in the meantime waits for
  // the next call and does not disturb this loop.
  drawn.swap(drawn_);
  for (const Key& result : drawn) AddOutput(result.first, result.second);
  // This drops map entries of items that no longer exist. Their pages are still in the notebook
  // and are collected below, where the item handle fails to lock.
  PruneExpired();
  if (!notebook_) return;
  std::vector<size_t> doomed;
  for (size_t position = 0; position < notebook_->GetPageCount(); ++position) {
    MeasurementPage* page = PageAt(position);
    if (!page) continue;
    const std::shared_ptr<znItem> live = page->GetItem().lock();
    if (live) {
      znResultSettings settings;
      if (ReadSettings(*live, page->GetOutputIndex(), settings) && settings.IsShownInOutput())
        continue;
      // The item lives on but its result is no longer to be shown, so the map entry goes and the
      // display flag is cleared with it.
      ForgetOutput(page->GetItem(), page->GetOutputIndex());
    }
    doomed.push_back(position);
  }
  // From the highest position down, so the positions still to go stay where they were.
  for (auto at = doomed.rbegin(); at != doomed.rend(); ++at) {
    // The entry has to go before the page does, or the map would keep a dangling pointer.
    ErasePage(notebook_->GetPage(*at));
    suppress_ = true;
    notebook_->DeletePage(*at);
    suppress_ = false;
  }
  if (doomed.empty()) return;
  RefreshTabImages();
  // Sent only when this call removed something, so a window that was empty all along is not
  // reported again.
  if (IsEmpty() && handler_) handler_->OnEmpty();
}

void znOutputWindow::RefreshTabImages() {
  if (!notebook_) return;
  const size_t count = notebook_->GetPageCount();
  // The list is rebuilt for all pages, so it stays in step after an insertion or a removal.
  // AssignImageList below hands its ownership to the notebook, and it must not be deleted here.
  auto* list = new wxImageList(znOutputWindow_cpp::kTabImageWidth,
                               znOutputWindow_cpp::kTabImageHeight, true, static_cast<int>(count));
  std::vector<int> images;
  for (size_t position = 0; position < count; ++position) {
    znImageBuffer picture;
    tqDC& dc = picture.Begin(
        wxSize(znOutputWindow_cpp::kTabImageWidth, znOutputWindow_cpp::kTabImageHeight),
        wxWHITE_BRUSH);
    if (MeasurementPage* page = PageAt(position)) {
      if (const std::shared_ptr<znItem> live = page->GetItem().lock()) {
        const znResult result = live->GetResult(page->GetOutputIndex());
        const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        // A result without a name, or a page whose item has gone, leaves a plain white picture.
        if (dc.IsOk() && !result.name.ToString().empty())
          dc.DrawName(result.name, wxPoint(0, 0), &font, *wxBLACK);
      }
    }
    picture.Finish();
    const std::shared_ptr<wxBitmap>& bitmap = picture.GetBitmap();
    // White is given as the mask colour, so the tab's own background shows around the name. A
    // picture that could not be made is recorded as -1, meaning no image.
    images.push_back(bitmap && bitmap->IsOk() ? list->Add(*bitmap, *wxWHITE) : -1);
  }
  notebook_->AssignImageList(list);
  // The positions refer to the new list, so they are set after it has been assigned.
  for (size_t position = 0; position < count; ++position)
    notebook_->SetPageImage(position, images[position]);
}

void znOutputWindow::ForgetPage(wxWindow* window) {
  if (auto* page = dynamic_cast<MeasurementPage*>(window)) {
    ForgetOutput(page->GetItem(), page->GetOutputIndex());
    // ForgetOutput returns early for an item that no longer exists; erasing by page pointer
    // removes the entry in that case too.
    ErasePage(page);
  }
  // The page being closed is still counted here, so a count of 1 means that the last one is going.
  if (notebook_ && notebook_->GetPageCount() == 1 && handler_) handler_->OnEmpty();
}

void znOutputWindow::ForgetOutput(const znItemHandle& item, int index) {
  const std::shared_ptr<znItem> live = item.lock();
  if (!live) return;
  // Without a map entry there is nothing to undo, so a second call for the same output does not
  // write the settings again.
  const auto entry = pages_.find(Key(item, index));
  if (entry == pages_.end()) return;
  znResultSettings settings;
  if (ReadSettings(*live, index, settings)) {
    // The closing is recorded in the item's own settings, not just in the window's map.
    settings.SetDisplayFlag(false);
    WriteSettings(*live, index, settings);
  }
  pages_.erase(entry);
}

znOutputWindow::MeasurementPage* znOutputWindow::FindPage(const znItemHandle& item, int index) {
  const auto entry = pages_.find(Key(item, index));
  if (entry == pages_.end()) return nullptr;
  // A dead entry's page may be gone already; it is never looked at.
  if (entry->first.first.expired()) {
    pages_.erase(entry);
    return nullptr;
  }
  return entry->second;
}

bool znOutputWindow::InsertPage(const znItemHandle& item, int index, MeasurementPage* page) {
  // An existing entry is kept and false returned; AddOutput avoids that case by calling FindPage
  // first.
  return pages_.emplace(Key(item, index), page).second;
}

void znOutputWindow::PruneExpired() {
  std::erase_if(pages_, [](const auto& entry) { return entry.first.first.expired(); });
}

void znOutputWindow::ErasePage(const wxWindow* page) {
  std::erase_if(pages_, [page](const auto& entry) { return entry.second == page; });
}

void znOutputWindow::OnPageChanged(wxAuiNotebookEvent& event) {
  // The window comes first in the chain, so without Skip the notebook's own handlers would not see
  // the event.
  event.Skip();
  // Changes made by AddOutput, SelectOutput and Update stop here; what remains is reported as the
  // user's choice.
  if (!notebook_ || suppress_) return;
  const int position = event.GetSelection();
  if (position < 0 || static_cast<size_t>(position) >= notebook_->GetPageCount()) return;
  if (MeasurementPage* page = PageAt(static_cast<size_t>(position)); page && handler_)
    handler_->OnSelectOutput(page->GetItem(), page->GetOutputIndex());
}

void znOutputWindow::OnPageClose(wxAuiNotebookEvent& event) {
  event.Skip();
  if (!notebook_) return;
  const int position = event.GetSelection();
  if (position < 0 || static_cast<size_t>(position) >= notebook_->GetPageCount()) return;
  // The close event arrives before the page is removed, so its item and index can still be read.
  // The notebook then carries out the removal, since the event is neither vetoed nor consumed.
  ForgetPage(notebook_->GetPage(static_cast<size_t>(position)));
}

void znOutputWindow::Install() {
  // After this call the base class can create the window without knowing its class. The factory
  // uses the document at once, so it must not be null, and the caller owns the window it gets.
  znViewOutput::SetFactory([](znDoc* document, wxWindow* parent, int id) {
    return std::unique_ptr<znViewOutput>(
        new znOutputWindow(document->CreateItemLookup(), parent, id));
  });
}
