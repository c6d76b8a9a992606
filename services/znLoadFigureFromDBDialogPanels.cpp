// The library browser's strips, crumb trail, page stack and tiles, laid out by hand from fixed
// constants and painted by themselves.
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/filesys.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/wupdlock.h>

#include <algorithm>

#include "services/znLoadFigureFromDBDialog.h"
#include "toolkit/ResourcePath.h"

namespace znLoadFigureFromDBDialogPanelsFile {

// The two strip heights frame the page area: LayoutPage places the pages at y = 60 and takes the
// client height less both strips, so a client 600 high leaves 500.
constexpr int kTopHeight = 60;
constexpr int kBottomHeight = 40;
constexpr int kSmallGap = 5;
constexpr int kGap = 10;
constexpr int kMargin = 10;
constexpr int kRowGap = 10;
constexpr int kFramePen = 3;
constexpr int kTileWidth = 250;
constexpr int kScrollRate = 7;
constexpr int kThumbnailPen = 3;

const wxColour kStripColour(220, 220, 220);
const wxColour kCrumbColour(70, 70, 200);
const wxColour kTileColour(255, 255, 255);
const wxColour kFrameColour(140, 140, 140);
const wxColour kSelectedColour(100, 100, 150);
const wxColour kThumbnailColour(100, 100, 100);

// The null bitmap when the file is missing or not a PNG.
wxBitmap LoadIcon(const wxString& name) {
  wxFileSystem files;
  // The wxFSFile owns the stream that is decoded below, so it has to stay alive until LoadFile has
  // returned.
  std::unique_ptr<wxFSFile> file(files.OpenFile(GetResourcePath(name)));
  if (!file || !file->GetStream()) return wxNullBitmap;
  wxImage image;
  // wxImage can decode a PNG only once a handler for that format is registered; without one this
  // ends in the null bitmap too.
  if (!image.LoadFile(*file->GetStream(), wxBITMAP_TYPE_PNG)) return wxNullBitmap;
  return wxBitmap(image);
}

struct Icons {
  wxBitmap folder, folderUp, home, cut, refresh;
};

// The icons are loaded on the first call and kept for the rest of the run. Loading them at static
// initialisation would be too early, since bitmaps need a running toolkit.
const Icons& TheIcons() {
  static const Icons icons{LoadIcon("folder.png"), LoadIcon("folder_up.png"), LoadIcon("home.png"),
                           LoadIcon("cut.png"), LoadIcon("refresh.png")};
  return icons;
}

// A null bitmap counts as zero wide, here and in Height below, so tile layout still works when an
// icon or picture is absent.
int Width(const wxBitmap& bitmap) {
  return bitmap.IsOk() ? bitmap.GetWidth() : 0;
}

int Height(const wxBitmap& bitmap) {
  return bitmap.IsOk() ? bitmap.GetHeight() : 0;
}

// Made from the first category tile's label, 17 points; null before that.
wxFont& TileFont() {
  // Handed out by reference so that the first CategoryDisplayPanel can fill it in. A figure tile
  // built while it is still null keeps its label's default font.
  static wxFont font;
  return font;
}

// The label sized to its text in its own font: the toolkit's best size can lag a font change.
void FitLabel(wxStaticText* label) {
  wxClientDC dc(label);
  dc.SetFont(label->GetFont());
  wxCoord width = 0, height = 0;
  dc.GetMultiLineTextExtent(label->GetLabelText(), &width, &height);
  const wxSize best = label->GetBestSize();
  // Takes the larger of the measured and the reported size on each axis, so neither a stale best
  // size nor a tight text extent can clip the label.
  label->SetSize(std::max<int>(width, best.GetWidth()), std::max<int>(height, best.GetHeight()));
}

// Wraps a plain text (never markup or mnemonics) at `width` pixels.
void SetWrapped(wxStaticText* label, const wxString& text, int width) {
  // Wrap puts line breaks into the label itself, so every wrap has to start again from the
  // unbroken text; otherwise the breaks of an earlier, narrower wrap would remain.
  label->SetLabelText(text);
  label->Wrap(width);
}

}  // namespace znLoadFigureFromDBDialogPanelsFile

using namespace znLoadFigureFromDBDialogPanelsFile;
using Dialog = znLoadFigureFromDBDialog;

// ---- Links and crumbs.

Dialog::TextLink::TextLink(Dialog& owner, int linkKind, std::int32_t local, std::int32_t remote,
                           wxWindow* parent, const wxString& label)
    : wxStaticText(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                   wxALIGN_CENTRE_HORIZONTAL, "staticText"),
      kind(linkKind),
      localId(local),
      remoteId(remote),
      browser(owner) {
  // The base class is given an empty label and the text is set here, because SetLabelText takes
  // "&" literally where a constructor label would read it as a mnemonic.
  SetLabelText(label);
  // A mouse click on a child window is not passed up to its parent, so the label has to report its
  // own clicks to the browser.
  Bind(wxEVT_LEFT_DOWN, &TextLink::OnLeftDown, this);
  Bind(wxEVT_MOUSEWHEEL, &TextLink::OnMouseWheel, this);
}

void Dialog::TextLink::OnLeftDown(wxMouseEvent&) {
  browser.OnLinkClicked(kind, localId, remoteId);
}

void Dialog::TextLink::OnMouseWheel(wxMouseEvent& event) {
  browser.ScrollByWheel(event.GetWheelRotation(), event.GetWheelDelta());
}

Dialog::BreadcrumbDisplay::BreadcrumbDisplay(Dialog& owner, wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel"), browser(owner) {
  SetForegroundColour(kCrumbColour);
}

// Keeps three lists in step: kinds has one entry for each crumb, and separators has one fewer. The
// last crumb always carries link kind 3 while its real kind waits in kinds, to be restored once
// another crumb follows it.
void Dialog::BreadcrumbDisplay::Push(const wxString& text, int kind, std::int32_t localId,
                                     std::int32_t remoteId) {
  // Thirteen characters are shown whole; fourteen become ten plus "...", which is again thirteen.
  const wxString visible = text.length() > 13 ? text.Left(10) + "..." : text;
  if (!crumbs.empty()) {
    TextLink* last = crumbs.back();
    wxFont font = last->GetFont();
    font.SetUnderlined(true);
    last->SetFont(font);
    // Must run before the new kind is pushed, while kinds.back() still belongs to the crumb that
    // was last until now.
    last->kind = kinds.back();
    separators.push_back(
        new wxStaticText(this, wxID_ANY, ">", wxDefaultPosition, wxDefaultSize, 0, "staticText"));
  }
  kinds.push_back(kind);
  crumbs.push_back(new TextLink(browser, 3, localId, remoteId, this, visible));
  LayoutCrumbs();
}

// Undoes one Push: the last crumb and the separator before it go, and the crumb now at the end
// loses its underline and returns to kind 3. On an empty trail only the layout runs.
void Dialog::BreadcrumbDisplay::Pop() {
  if (!crumbs.empty()) {
    crumbs.back()->Destroy();
    crumbs.pop_back();
    kinds.pop_back();
    if (!crumbs.empty()) {
      TextLink* last = crumbs.back();
      wxFont font = last->GetFont();
      font.SetUnderlined(false);
      last->SetFont(font);
      last->kind = 3;
    }
  }
  // With a single crumb there is no separator, so this test is separate from the one for crumbs.
  if (!separators.empty()) {
    separators.back()->Destroy();
    separators.pop_back();
  }
  LayoutCrumbs();
}

void Dialog::BreadcrumbDisplay::LayoutCrumbs() {
  const int width = browser.GetClientSize().GetWidth();
  // GetRight is the last pixel inside the button, hence the + 1. Until the strip and its Go button
  // exist the edge counts as 0.
  const int goRight =
      browser.topPanel && browser.topPanel->go ? browser.topPanel->go->GetRect().GetRight() + 1 : 0;
  // Outside service mode the trail is centred, so its room is twice the distance from the middle
  // to the Go button. With a width of 1000 and Go ending at 300 that is 400, against 680 in
  // service mode.
  const int available = browser.IsServiceMode() ? width - goRight - 20 : 2 * (width / 2 - goRight);
  int x = 0, y = 0, widest = 0;
  for (std::size_t i = 0; i < crumbs.size(); ++i) {
    const wxSize size = crumbs[i]->GetBestSize();
    crumbs[i]->SetSize(size);
    // A crumb that would pass the edge starts a new row: with 400 available, x at 350 and a crumb
    // 60 wide, 415 is too far.
    if (available < x + size.GetWidth() + kSmallGap) {
      y += size.GetHeight() + kSmallGap;
      x = 0;
    }
    crumbs[i]->Move(x, y);
    x += size.GetWidth() + kSmallGap;
    // A separator follows its crumb on the same row without a width test of its own, so a row
    // never begins with ">".
    if (i < separators.size()) {
      separators[i]->Move(x, y);
      x += separators[i]->GetSize().GetWidth() + kSmallGap;
    }
    widest = std::max(widest, x);
  }
  // The window shrinks to its contents, the widest row by the bottom of the last one, because
  // LayoutStrip centres it by this size.
  SetSize(crumbs.empty() ? wxSize(0, 0) : wxSize(widest, y + crumbs.back()->GetSize().GetHeight()));
}

// ---- Strips.

Dialog::TopPanel::TopPanel(Dialog& owner)
    : wxWindow(&owner, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE, "panel"),
      browser(owner) {
  SetBackgroundColour(kStripColour);
}

// Has to run before LayoutStrip, which uses these controls without testing them. The crumb trail
// comes last; its layout measures from the Go button.
void Dialog::TopPanel::CreateControls() {
  const Icons& icons = TheIcons();
  back = new wxBitmapButton(this, kBackId, icons.folderUp, wxDefaultPosition, wxDefaultSize,
                            wxBU_AUTODRAW, wxDefaultValidator, "button");
  back->SetToolTip(wxGetTranslation("Back"));
  home = new wxBitmapButton(this, kHomeId, icons.home, wxDefaultPosition, wxDefaultSize,
                            wxBU_AUTODRAW, wxDefaultValidator, "button");
  home->SetToolTip(wxGetTranslation("Home"));
  reconnect = new wxBitmapButton(this, kReconnectId, icons.refresh, wxDefaultPosition,
                                 wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator, "button");
  reconnect->SetToolTip(wxGetTranslation("Attempt to Reconnect"));
  // The button takes part only while the service is offline; LayoutRightButtons skips it when
  // hidden.
  reconnect->Show(!ServiceOnline());
  // wxTE_PROCESS_ENTER makes the Enter key arrive as an event of the field instead of pressing the
  // dialog's default button.
  searchField = new wxTextCtrl(this, kSearchFieldId, wxGetTranslation("Search"), wxDefaultPosition,
                               wxDefaultSize, wxTE_PROCESS_ENTER, wxDefaultValidator, "text");
  go = new wxButton(this, kGoId, wxGetTranslation("Go"), wxDefaultPosition, wxDefaultSize, 0,
                    wxDefaultValidator, "button");
  crumbs = new BreadcrumbDisplay(browser, this);
}

// Works from left to right, each control placed from the right edge of the one before, so the
// order of the moves matters. With buttons 40 by 40 the pad is 10: back covers 10 to 50 and home
// starts at 60.
void Dialog::TopPanel::LayoutStrip() {
  const int width = browser.GetClientSize().GetWidth();
  SetSize(0, 0, width, kTopHeight);
  const int pad = (kTopHeight - home->GetSize().GetHeight()) / 2;
  back->Move(pad, pad - 1);
  home->Move(back->GetRect().GetRight() + 1 + pad, pad - 1);
  searchField->Move(home->GetRect().GetRight() + 1 + pad,
                    (kTopHeight - searchField->GetSize().GetHeight()) / 2);
  go->Move(searchField->GetRect().GetRight() + 1 + pad,
           (kTopHeight - go->GetSize().GetHeight()) / 2);
  LayoutRightButtons();
  // Only now is the Go button in its final place, which LayoutCrumbs reads to find its room; the
  // size taken next depends on that result.
  crumbs->LayoutCrumbs();
  const wxSize size = crumbs->GetSize();
  // Centred, but never over the Go button: in a width of 1000 a trail 300 wide would start at 350,
  // yet with Go ending at 400 it starts at 405.
  crumbs->Move(std::max((width - size.GetWidth()) / 2, go->GetRect().GetRight() + 1 + kSmallGap),
               (kTopHeight - size.GetHeight()) / 2);
}

void Dialog::TopPanel::LayoutRightButtons() {
  if (!reconnect || !reconnect->IsShown()) return;
  const int pad = (kTopHeight - home->GetSize().GetHeight()) / 2;
  reconnect->Move(browser.GetClientSize().GetWidth() - reconnect->GetSize().GetWidth() - pad,
                  pad - 1);
}

Dialog::BottomPanel::BottomPanel(Dialog& owner)
    : wxWindow(&owner, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE, "panel"),
      browser(owner) {
  SetBackgroundColour(kStripColour);
}

void Dialog::BottomPanel::CreateControls() {
  primary = new wxButton(this, kPrimaryId, wxGetTranslation("Import"), wxDefaultPosition,
                         wxDefaultSize, 0, wxDefaultValidator, "button");
  primary->SetLabel(wxGetTranslation("Select"));
  // The standard cancel id also lets wxDialog route the Escape key to this button.
  cancel = new wxButton(this, wxID_CANCEL, wxGetTranslation("Cancel"));
  gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(200, 20), wxGA_HORIZONTAL,
                      wxDefaultValidator, "gauge");
  // The gauge exists in every mode so that other code can reach it, but starts out hidden.
  gauge->Hide();
}

void Dialog::BottomPanel::LayoutStrip() {
  const wxSize client = browser.GetClientSize();
  // Pinned to the lower edge: a client 600 high puts the strip at y = 560.
  SetSize(0, client.GetHeight() - kBottomHeight, client.GetWidth(), kBottomHeight);
  const int pad = (kBottomHeight - primary->GetSize().GetHeight()) / 2;
  primary->Move(client.GetWidth() - primary->GetSize().GetWidth() - pad, pad);
  cancel->Move(pad, pad);
  if (browser.IsServiceMode())
    gauge->Move((client.GetWidth() - gauge->GetSize().GetWidth()) / 2,
                (kBottomHeight - gauge->GetSize().GetHeight()) / 2);
}

// ---- The page stack.

Dialog::MainPanel::MainPanel(Dialog& owner)
    : wxScrolledWindow(&owner, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxVSCROLL | wxBORDER_SIMPLE | wxWANTS_CHARS, "panel"),
      browser(owner) {
  // A horizontal rate of 0 turns off sideways scrolling; vertically one scroll unit is 7 pixels.
  SetScrollRate(0, kScrollRate);
  Bind(wxEVT_PAINT, &MainPanel::OnPaint, this);
  Bind(wxEVT_KEY_DOWN, &MainPanel::OnKeyDown, this);
  Bind(wxEVT_LEFT_DOWN, &MainPanel::OnLeftDown, this);
}

// Returns a copy of the tile pointers, or an empty page when the stack is empty, so callers can
// loop without a test. Changing the copy does not change the stack; the tiles themselves are child
// windows of this panel.
Dialog::MainPanel::Page Dialog::MainPanel::CurrentPage() const {
  return pages.empty() ? Page() : pages.back();
}

void Dialog::MainPanel::ShowCurrentPage(bool show) {
  for (RepositoryObjectDisplayPanel* tile : CurrentPage()) tile->Show(show);
}

void Dialog::MainPanel::SetGauge(int value) {
  if (!browser.IsServiceMode()) return;
  browser.bottomPanel->gauge->SetValue(value);
  // Repaints at once, because the loops that build tiles do not return to the event loop in
  // between.
  browser.bottomPanel->gauge->Update();
}

// Takes over the entries, turns each into a tile and puts the new page on top of the hidden one.
// The tiles get their natural sizes here but no place; LayoutPage must follow to arrange them.
bool Dialog::MainPanel::PushPage(znRepositoryCategoryList categories,
                                 znRepositoryFigureList figures, bool sort) {
  ShowCurrentPage(false);
  const std::size_t total = figures.size() + categories.size();
  std::size_t k = 0;
  Page figureTiles, categoryTiles;
  for (std::unique_ptr<znRepositoryFigure>& figure : figures) {
    // Building tiles fills the second half of the gauge, and k runs on through both loops: with
    // four entries the steps are 62, 75, 87 and 100. The total cannot be 0 inside a loop.
    SetGauge(static_cast<int>(50 + 50.0 * static_cast<double>(++k) / static_cast<double>(total)));
    auto* tile = new FigureDisplayPanel(browser, this, std::move(figure));
    tile->LayoutTile();
    figureTiles.push_back(tile);
  }
  for (std::unique_ptr<znRepositoryCategory>& category : categories) {
    SetGauge(static_cast<int>(50 + 50.0 * static_cast<double>(++k) / static_cast<double>(total)));
    auto* tile = new CategoryDisplayPanel(browser, this, std::move(category));
    tile->LayoutTile();
    categoryTiles.push_back(tile);
  }
  // Figures and categories are sorted apart, ignoring case, and equal names keep the order they
  // came in.
  if (sort) {
    const auto byName = [](const RepositoryObjectDisplayPanel* a,
                           const RepositoryObjectDisplayPanel* b) {
      return a->Object().name.CmpNoCase(b->Object().name) < 0;
    };
    std::stable_sort(figureTiles.begin(), figureTiles.end(), byName);
    std::stable_sort(categoryTiles.begin(), categoryTiles.end(), byName);
  }
  Page page = std::move(categoryTiles);
  // Categories always come before figures, sorted or not.
  page.insert(page.end(), figureTiles.begin(), figureTiles.end());
  pages.push_back(std::move(page));
  // pageValid runs parallel to pages, so each push or pop has to change both.
  pageValid.push_back(true);
  return true;
}

bool Dialog::MainPanel::PushDetailPage(std::unique_ptr<znRepositoryFigure> figure) {
  // Turned down before the current page is hidden, so a failed fetch leaves the screen as it was.
  if (!figure) return false;
  ShowCurrentPage(false);
  auto* tile = new FigureDetailDisplayPanel(browser, this, std::move(figure));
  tile->LayoutTile();
  pages.push_back({tile});
  pageValid.push_back(true);
  SetGauge(100);
  return true;
}

// Without force the last page stays and the result is false. With force the stack may become
// empty, and popping an empty one counts as success.
bool Dialog::MainPanel::PopPage(bool force) {
  if (pages.size() < 2 && !force) return false;
  if (pages.empty()) return true;
  for (RepositoryObjectDisplayPanel* tile : pages.back()) {
    // The selection points at the tile and its object, so it has to be cleared before Destroy
    // takes both away.
    if (browser.selectedPanel == tile) browser.Select(nullptr);
    tile->Destroy();
  }
  pages.pop_back();
  pageValid.pop_back();
  // Shows the page below; when none is left CurrentPage is empty and nothing happens.
  ShowCurrentPage(true);
  return true;
}

bool Dialog::MainPanel::PopToFirstPage() {
  if (pages.empty()) return false;
  while (pages.size() > 1) PopPage(false);
  ShowCurrentPage(true);
  return true;
}

void Dialog::MainPanel::MarkAllStale() {
  // Only the flags change; the tiles of the pages stay as they are.
  std::fill(pageValid.begin(), pageValid.end(), false);
}

// Arranges the top page as a grid: widens all tiles to the widest, fits as many columns as the
// area allows, then gives the tiles of a row the height of the tallest.
void Dialog::MainPanel::LayoutPage() {
  // Holds back repainting until the function returns, so the tiles are not seen moving one by one.
  wxWindowUpdateLocker frozen(this);
  // Child windows are placed relative to the scrolled view. Back at the top, the positions
  // computed below equal those on the whole page.
  Scroll(0, 0);
  const wxSize client = browser.GetClientSize();
  // Before the dialog has its size the page area has none.
  SetSize(0, kTopHeight, client.GetWidth(),
          std::max(0, client.GetHeight() - kBottomHeight - kTopHeight));
  if (pages.empty()) return;
  Page& page = pages.back();
  // A detail page is a single tile of kind 3 whose width follows the panel, so it is laid out
  // again for the size just set.
  if (page.size() == 1 && page.front()->Kind() == 3) {
    RepositoryObjectDisplayPanel* tile = page.front();
    tile->LayoutTile();
    // A tile taller than the panel less its margins gives up 20 pixels of width: in a panel 500
    // high that applies above 480.
    if (GetSize().GetHeight() - 2 * kMargin < tile->GetSize().GetHeight())
      tile->SetSize(std::max(0, tile->GetSize().GetWidth() - 20), tile->GetSize().GetHeight());
  }
  int colW = 0;
  for (const RepositoryObjectDisplayPanel* tile : page)
    colW = std::max(colW, tile->GetSize().GetWidth());
  for (RepositoryObjectDisplayPanel* tile : page) {
    tile->SetSize(colW, tile->GetSize().GetHeight());
    // Widening the tile moved its middle, so the label is centred again: a label 100 wide in a
    // column of 250 goes to x = 75. A detail tile places its own label.
    if (tile->nameLabel && (tile->Kind() == 1 || tile->Kind() == 2))
      tile->nameLabel->Move(static_cast<int>((colW - tile->nameLabel->GetSize().GetWidth()) * 0.5),
                            kSmallGap);
  }
  int y = 2 * kMargin, rowMax = 0;
  if (!page.empty()) {
    const int cw = GetClientSize().GetWidth();
    // At least one column, however narrow the area, which also keeps the divisions below from
    // dividing by 0. With cw = 1000 and tiles 250 wide, 960 / 250 gives 3 columns and cells 320
    // wide.
    const int columns = std::max(1, (cw - 4 * kMargin) / std::max(1, colW));
    const int cellW = (cw - 4 * kMargin) / columns;
    const auto finishRow = [&](std::size_t end) {
      // Finds the start of the row that ends before `end`: with 3 columns, end = 5 gives 3 and end
      // = 3 gives 0. `end` must be at least 1, which both callers ensure.
      const std::size_t begin = (end - 1) / columns * columns;
      for (std::size_t i = begin; i < end; ++i)
        page[i]->SetSize(page[i]->GetSize().GetWidth(), rowMax);
    };
    // Centres the tile in its cell and adds the left margin: (320 - 250) / 2 + 20 = 55, then 375
    // and 695 for the next two columns.
    int x = (cellW - page[0]->GetSize().GetWidth()) / 2 + 2 * kMargin;
    for (std::size_t k = 0; k < page.size(); ++k) {
      if (k > 0 && k % columns == 0) {
        // The finished row needs its own rowMax, so this comes before the reset to 0.
        finishRow(k);
        y += rowMax + kRowGap;
        rowMax = 0;
        x = (cellW - page[k]->GetSize().GetWidth()) / 2 + 2 * kMargin;
      }
      page[k]->Move(x, y);
      rowMax = std::max(rowMax, page[k]->GetSize().GetHeight());
      x += cellW;
    }
    finishRow(page.size());
  }
  // OnPaint draws the frame from this height, so it is kept even for an empty page, where it is 20
  // + 0 + 20 = 40.
  virtualHeight = y + rowMax + 2 * kMargin;
  SetVirtualSize(client.GetWidth(), virtualHeight);
}

void Dialog::MainPanel::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  SetCursor(wxNullCursor);
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.SetPen(wxPen(kFrameColour, kFramePen));
  const int cw = GetClientSize().GetWidth();
  const int vh = virtualHeight;
  int offset = 0;
  if (HasFlag(wxVSCROLL)) {
    // The paint DC is not shifted for scrolling, so the frame is moved by hand. The position's
    // share of the range is scaled to pixels: 25 of 100 units on a page 700 high gives 175. A
    // range of 0 means nothing to scroll and would divide by 0.
    const int range = GetScrollRange(wxVERTICAL);
    if (range > 0)
      offset =
          std::max(0, static_cast<int>(static_cast<double>(GetScrollPos(wxVERTICAL)) / range * vh));
  }
  dc.DrawRoundedRectangle(kMargin, kMargin - offset, cw - 2 * kMargin, vh - 2 * kMargin, kMargin);
}

void Dialog::MainPanel::OnKeyDown(wxKeyEvent& event) {
  // Passes the key on, so the default handling still takes place.
  event.Skip();
}

void Dialog::MainPanel::OnLeftDown(wxMouseEvent&) {
  // Reached only by clicks beside the tiles, which therefore clear the selection.
  browser.Select(nullptr);
}

// ---- Tiles.

Dialog::RepositoryObjectDisplayPanel::RepositoryObjectDisplayPanel(
    Dialog& owner, MainPanel* parent, std::unique_ptr<znRepositoryObject> shown)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel"),
      browser(owner),
      object(std::move(shown)) {
  // A tile cannot work without its object; layout and painting read it without a test.
  wxASSERT(object);
  Bind(wxEVT_PAINT, &RepositoryObjectDisplayPanel::OnPaint, this);
  Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& event) { event.Skip(); });
  // Single and double clicks both end in the virtual OnClick, and the overrides tell them apart by
  // ButtonDClick. A double click is preceded by an ordinary press, so the tile has already had its
  // single click by then.
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { OnClick(event); });
  Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) { OnClick(event); });
  Bind(wxEVT_MOUSEWHEEL, &RepositoryObjectDisplayPanel::OnMouseWheel, this);
}

void Dialog::RepositoryObjectDisplayPanel::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Paint(dc);
}

void Dialog::RepositoryObjectDisplayPanel::OnMouseWheel(wxMouseEvent& event) {
  browser.ScrollByWheel(event.GetWheelRotation(), event.GetWheelDelta());
}

// Fills the tile only when selected and restores the brush, but leaves the black pen set; a caller
// that draws outlines afterwards sets its own.
void Dialog::RepositoryObjectDisplayPanel::DrawSelection(wxDC& dc, const wxColour& colour) {
  const wxSize size = GetClientSize();
  if (IsSelected()) {
    const wxBrush previous = dc.GetBrush();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRoundedRectangle(1, 1, size.GetWidth() - 2, size.GetHeight() - 2, 5);
    dc.SetBrush(previous);
  }
  // Done in both states, since the label is a window of its own and would otherwise keep the
  // selected colour after deselection.
  if (nameLabel) nameLabel->SetBackgroundColour(colour);
}

Dialog::FigureDisplayPanel::FigureDisplayPanel(Dialog& owner, MainPanel* parent,
                                               std::unique_ptr<znRepositoryFigure> figure)
    : RepositoryObjectDisplayPanel(owner, parent, std::move(figure)) {
  SetBackgroundColour(kTileColour);
  // Reads from object, because the constructor's figure pointer has already been moved into the
  // base class.
  nameLabel = new TextLink(browser, 3, object->localId, object->remoteId, this, object->name);
  if (TileFont().IsOk()) nameLabel->SetFont(TileFont());
}

znRepositoryFigure* Dialog::FigureDisplayPanel::GetFigure() const {
  // The cast holds because the constructor accepts nothing but a figure; GetCategory relies on the
  // same rule.
  return static_cast<znRepositoryFigure*>(object.get());
}

bool Dialog::FigureDisplayPanel::IsSelected() const {
  return browser.selectedFigure == GetFigure();
}

void Dialog::FigureDisplayPanel::LayoutTile() {
  const int labelTop = nameLabel->GetPosition().y;
  nameLabel->SetSize(245, nameLabel->GetSize().GetHeight());
  SetWrapped(nameLabel, object->name, 245);
  // The wrapped text in the tile font decides the height.
  FitLabel(nameLabel);
  // FitLabel may have changed the width, so 245 is set again; the text is centred within that
  // width, and with the gap of 5 it fills the tile's 250.
  nameLabel->SetSize(245, nameLabel->GetSize().GetHeight());
  SetSize(kTileWidth, Height(object->image) + 30 + labelTop + nameLabel->GetSize().GetHeight());
  nameLabel->Move(kSmallGap, kSmallGap);
}

void Dialog::FigureDisplayPanel::Paint(wxDC& dc) {
  const wxColour colour = IsSelected() ? kSelectedColour : kTileColour;
  DrawSelection(dc, colour);
  const wxSize size = GetClientSize();
  const wxRect label = nameLabel->GetRect();
  dc.SetPen(wxPen(kThumbnailColour, kThumbnailPen));
  // The room for the picture below the label: a tile 225 high with a label 40 high at y = 5 leaves
  // 160. The box then runs from 48 to 215, and a picture 150 high is drawn at 55.
  const int free = size.GetHeight() - 20 - label.height - label.y;
  dc.DrawRoundedRectangle(8, label.y + label.height + 3, size.GetWidth() - 16, free + 7, 1);
  if (object->image.IsOk())
    dc.DrawBitmap(object->image, 10 + ((size.GetWidth() - 20) - object->image.GetWidth()) / 2,
                  label.y + label.height + 5 + (free - object->image.GetHeight()) / 2);
}

void Dialog::FigureDisplayPanel::OnClick(wxMouseEvent& event) {
  if (event.ButtonDClick()) {
    // In picker mode a double click does nothing beyond the selection its first press made.
    if (!browser.IsPickerMode()) browser.OpenFigure(object->localId, object->remoteId);
    return;
  }
  browser.Select(this);
}

Dialog::CategoryDisplayPanel::CategoryDisplayPanel(Dialog& owner, MainPanel* parent,
                                                   std::unique_ptr<znRepositoryCategory> category)
    : RepositoryObjectDisplayPanel(owner, parent, std::move(category)) {
  SetBackgroundColour(kTileColour);
  Show();
  const znRepositoryCategory& entry = *GetCategory();
  // The full text is kept apart from the label, because wrapping changes the label and LayoutTile
  // must start from the original.
  labelText = entry.name;
  // The values -1 and -2 stand for no usable count and add nothing; a count of 0 is shown as
  // "(0)".
  if (entry.numFigures != -1 && entry.numFigures != -2)
    labelText += wxString::Format(" (%d)", static_cast<int>(entry.numFigures));
  nameLabel = new TextLink(browser, 3, entry.localId, entry.remoteId, this, labelText);
  if (!TileFont().IsOk()) {
    TileFont() = nameLabel->GetFont();
    TileFont().SetPointSize(17);
  }
  nameLabel->SetFont(TileFont());
}

znRepositoryCategory* Dialog::CategoryDisplayPanel::GetCategory() const {
  return static_cast<znRepositoryCategory*>(object.get());
}

bool Dialog::CategoryDisplayPanel::IsSelected() const {
  return browser.selectedCategory == GetCategory();
}

void Dialog::CategoryDisplayPanel::LayoutTile() {
  FitLabel(nameLabel);
  // Only a label wider than 250 is wrapped; it is then measured again, as more lines make it
  // higher.
  if (nameLabel->GetSize().GetWidth() > kTileWidth) {
    nameLabel->SetSize(kTileWidth, nameLabel->GetSize().GetHeight());
    SetWrapped(nameLabel, labelText, kTileWidth);
    FitLabel(nameLabel);
  }
  const Icons& icons = TheIcons();
  const wxSize label = nameLabel->GetSize();
  // With a label of 120 by 30, a cut icon 16 wide and a folder of 96 by 96 the tile is max(141,
  // 106) = 141 wide and 146 high. Paint puts the folder at y = 45, so 5 pixels remain below it.
  SetSize(std::max(label.GetWidth() + Width(icons.cut) + kSmallGap, Width(icons.folder) + kGap),
          Height(icons.folder) + label.GetHeight() + 20);
  nameLabel->Move(static_cast<int>((GetClientSize().GetWidth() - label.GetWidth()) * 0.5),
                  kSmallGap);
}

void Dialog::CategoryDisplayPanel::Paint(wxDC& dc) {
  const wxColour colour = IsSelected() ? kSelectedColour : kTileColour;
  DrawSelection(dc, colour);
  const wxBitmap& folder = TheIcons().folder;
  if (!folder.IsOk()) return;
  const wxRect label = nameLabel->GetRect();
  dc.DrawBitmap(folder, static_cast<int>((GetClientSize().GetWidth() - folder.GetWidth()) * 0.5),
                label.y + label.height + kGap, true);
}

void Dialog::CategoryDisplayPanel::OnClick(wxMouseEvent& event) {
  if (event.ButtonDClick()) {
    browser.Navigate(object->localId, object->remoteId);
    return;
  }
  browser.Select(this);
}

Dialog::FigureDetailDisplayPanel::FigureDetailDisplayPanel(
    Dialog& owner, MainPanel* parent, std::unique_ptr<znRepositoryFigure> figure)
    : FigureDisplayPanel(owner, parent, std::move(figure)) {
  footerText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                "staticText");
  // Header and footer are set as plain text, like the name label, so an "&" in them stays visible.
  footerText->SetLabelText(GetFigure()->footer);
  headerText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                "staticText");
  headerText->SetLabelText(GetFigure()->header);
}

// Stacks name, header, picture and footer from top to bottom, each placed from the rectangle of
// the one above, so every text must have its final height before the next is moved.
void Dialog::FigureDetailDisplayPanel::LayoutTile() {
  // Before the page area has its size the tile is laid out at no width.
  const int tw = std::max(kGap, GetParent()->GetClientSize().GetWidth() - 4 * kMargin);
  FitLabel(nameLabel);
  // In a panel 800 wide tw is 760, and a label 300 wide gets x = 225. A negative x means the name
  // is too wide; it is then wrapped at tw - 10 and starts at the left.
  int x = (tw - kGap - nameLabel->GetSize().GetWidth()) / 2;
  if (x < 0) {
    SetWrapped(nameLabel, object->name, tw - kGap);
    FitLabel(nameLabel);
    x = 0;
  }
  nameLabel->Move(x + kSmallGap, kSmallGap);
  const znRepositoryFigure& figure = *GetFigure();
  SetWrapped(headerText, figure.header, tw - kGap);
  SetWrapped(footerText, figure.footer, tw - kGap);
  FitLabel(headerText);
  FitLabel(footerText);
  const wxRect label = nameLabel->GetRect();
  headerText->Move(0, label.y + label.height + kSmallGap);
  const wxRect header = headerText->GetRect();
  // Leaves the picture's height plus 20: Paint draws it 10 below the header, so 10 remain above
  // the footer.
  footerText->Move(0, header.y + header.height + Height(figure.image) + 20);
  const wxRect footer = footerText->GetRect();
  SetSize(tw, footer.y + footer.height + kGap);
}

void Dialog::FigureDetailDisplayPanel::Paint(wxDC& dc) {
  const znRepositoryFigure& figure = *GetFigure();
  // Header and footer are child windows that draw themselves, so without a picture there is
  // nothing left to paint.
  if (!figure.image.IsOk()) return;
  const wxRect header = headerText->GetRect();
  dc.DrawBitmap(figure.image, (GetClientSize().GetWidth() - figure.image.GetWidth()) / 2,
                header.y + header.height + kGap);
}

void Dialog::FigureDetailDisplayPanel::OnClick(wxMouseEvent& event) {
  // A single click is ignored here, so a detail tile is not selected by the mouse.
  if (event.ButtonDClick()) browser.ImportFigure();
}
