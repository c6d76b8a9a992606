// The drawing view: construction, accessors, its page's life in the main frame, the axes flag
// and the error dialog.
#include "view/znDrawView.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znItemVisitor.h"
#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "engine/core/QuirelleAssert.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znLineAxisImage.h"
#include "view/modes/znModeId.h"
#include "view/modes/znSelectMode.h"
#include "view/znCanvas.h"
#include "view/znDrawVisitor.h"
#include "view/znFramePage.h"
#include "view/znLayOutVisitor.h"
#include "view/znOutputWindowHandler.h"
#include "view/znViewFrame.h"
#include "view/znViewOutput.h"

// Builds the view's page, canvas and output pane when a document opens, paints the figure on them
// and takes them down again on close. A paint runs LayOutFigure and then DrawFigure, which refills
// itemExtents; highlights and picking read that store until the next paint, and RedrawItem renews
// one entry in it. Page and canvas are weak references and the document may be absent or of
// another class, so methods test for null before using them. Activation brings back the select
// mode and matches the document's axes to the view's record.
wxIMPLEMENT_DYNAMIC_CLASS(znDrawView, wxView);

namespace {

// Marks the grid for rebuilding when the zoom changes.
class DrawViewGridZoomHandler final : public znZoom::Handler {
 public:
  explicit DrawViewGridZoomHandler(znDrawView* owner) : view_(owner) {}
  void OnZoomChanged(int) override { view_->gridDirty = true; }

 private:
  znDrawView* view_;
};

// Whether some axis of the document is shown otherwise than asked.
class DrawViewAxesMismatchVisitor : public znItemVisitor {
 public:
  explicit DrawViewAxesMismatchVisitor(bool visible) : visible_(visible) {}
  void VisitLineAxis(znLineAxis& item, const znItemHandle&) override {
    const znDisplayProperties* own = item.GetDisplayProperties();
    // An axis without a record of its own is judged by a default-constructed one.
    const bool shown = own ? own->GetVisible(item.GetDisplayCategory())
                           : znDisplayProperties().GetVisible(item.GetDisplayCategory());
    if (shown != visible_) mismatch = true;
  }
  bool mismatch = false;

 private:
  bool visible_;
};

// wxWidgets gives a name the same id at each request, so it can be fetched during static
// initialisation, before the resources are loaded.
const int kOutputNotebookId = wxXmlResource::GetXRCID("VIEW_OUTPUT_NOTEBOOK");

}  // namespace

znDrawView::znDrawView() : ownGeometry(std::make_unique<znViewGeometry>()) {
  BindCommands();
  BindGeneratorCommands();
  BindMechanicsCommands();
  BindToggleShowCommand();
  BindTransformCommands();
  BindExportCommands();
  BindPrintCommands();
  BindFormulaCommands();
  BindFileCommands();
  // The axes ask this view for their ticks.
  images.Set(znRendererKind::LineAxis,
             std::make_shared<znLineAxisImage>(this, znRendererTable::kMargin));
  ClearModifierFlags();
  // No canvas yet: the select mode starts without a geometry.
  modes.push_front(std::make_shared<SelectMode>(this));
  gridDirty = true;
}

// Also runs after a successful OnClose, which leaves page and canvas empty; both window branches
// are then skipped and only the view's own objects go.
znDrawView::~znDrawView() {
  if (outputHandler) outputHandler->view = nullptr;
  CloseOpenEditors();
  if (canvas && canvas->HasCapture()) canvas->ReleaseMouse();
  conflictLock = false;
  if (page) {
    if (znViewFrame* frame = GetMainFrame()) frame->RemovePageOf(page);
    if (canvas) canvas->DetachView();
    // Cleared before Destroy, so page code that runs during the destruction finds null instead of
    // a view half torn down.
    page->view = nullptr;
    page->Destroy();
  } else if (canvas) {
    canvas->DetachView();
  }
  ownGeometry.reset();
  output.reset();
  gridZoomHandler.reset();
  images.Clear();
  itemExtents.Clear();
  // Modes hold the view: they go last, while it is still whole.
  modes.clear();
}

// Null without a document and also when the document is not a znDoc. Methods that need only the
// toolkit's document, such as GetTitle, ask GetDocument instead.
znDoc* znDrawView::GetDoc() const {
  return dynamic_cast<znDoc*>(GetDocument());
}

znViewFrame* znDrawView::GetMainFrame() const {
  return GetMainViewFrame();
}

// With the override off this is null until OnCreate has made the canvas and again once the canvas
// is gone, so callers must check it.
znViewGeometry* znDrawView::GetGeometry() const {
  if (geometryOverride) return ownGeometry.get();
  return canvas ? canvas->GetGeometry() : nullptr;
}

// Without force, only a capture the canvas really holds is released, as wxWidgets asserts on
// releasing one that is not held.
void znDrawView::ReleaseMouse(bool force) {
  if (canvas && (force || canvas->HasCapture())) canvas->ReleaseMouse();
}

void znDrawView::FocusCanvas() {
  if (canvas) canvas->SetFocus();
}

void znDrawView::PaintCanvasNow() {
  if (!canvas) return;
  wxClientDC dc(canvas);
  canvas->PaintOn(dc);
}

std::shared_ptr<tqDC> znDrawView::CreateClientDC(bool useValueBuffers, bool useEnvelopeBuffers) {
  // Callers get a default-constructed context rather than null when there is no canvas.
  if (!canvas) return std::make_shared<tqDC>();
  return canvas->CreateDC(std::make_shared<wxClientDC>(canvas), useValueBuffers,
                          useEnvelopeBuffers);
}

void znDrawView::LayOutFigure(tqDC& dc) {
  znDoc* document = GetDoc();
  if (!document) return;
  znLayOutVisitor layOut(this, &dc, GetCurrentModeId() == kHideShowModeId);
  document->Accept(layOut, 1);
}

void znDrawView::DrawFigure(tqDC& dc) {
  // Must come first: on a geometry's first paint it moves the model origin, on which the visible
  // ranges published below depend.
  InitialiseNewGeometry(dc);
  itemExtents.Clear();
  PublishVisibleRanges();
  if (dc.IsDrawing && GetDoc()) {
    DrawBackground(dc);
    DrawGrid(dc, false);
    DrawPageBoundaries(dc, znDisplayProperties());
  }
  if (znDoc* document = GetDoc()) {
    const bool ghost = GetCurrentModeId() == kHideShowModeId;
    // The caller's flag is restored, not forced on: a call made with drawing off skips the
    // background and grid and runs the second walk with it off too.
    const bool drawing = dc.IsDrawing;
    // This walk has to finish before the drawing one, because DrawItemHighlight finds its shapes
    // in the entries filed here.
    dc.IsDrawing = false;
    znDrawVisitor measure(this, &dc, znDrawVisitor::measuring, ghost);
    document->Accept(measure, 1);
    dc.IsDrawing = drawing;
    znDrawVisitor draw(this, &dc, znDrawVisitor::drawing, ghost);
    document->Accept(draw, 1);
  }
  ModeHandle mode = CurrentMode();
  // A mode that tracks the mouse shows its overlay only while the pointer is inside; any other
  // mode shows it at each paint.
  if (mode && (!mode->TracksMouse() || pointerInside)) mode->DrawOverlay(&dc, GetGeometry());
}

// Runs the same layout, measuring and drawing sequence as a full paint, but for one item;
// background, grid and the mode's overlay are not repainted.
void znDrawView::RedrawItem(tqDC& dc, const znItemHandle& handle) {
  const std::shared_ptr<znItem> item = handle.lock();
  if (!item || !GetDoc()) return;
  const znItemExtentStore::Entry* old = itemExtents.Find(handle);
  const bool filed = old != nullptr;
  // Copied before Remove discards the entry that old points to. An item filed with order 3, for
  // example, is measured into a new entry and then given 3 back; one not filed before keeps the
  // order measuring gives it.
  const std::uint64_t order = filed ? old->order : 0;
  itemExtents.Remove(handle);
  const bool ghost = GetCurrentModeId() == kHideShowModeId;
  znLayOutVisitor layOut(this, &dc, ghost);
  item->Accept(layOut, handle);
  const bool drawing = dc.IsDrawing;
  dc.IsDrawing = false;
  znDrawVisitor measure(this, &dc, znDrawVisitor::measuring, ghost);
  item->Accept(measure, handle);
  dc.IsDrawing = drawing;
  // Picking reads the filing order as the drawing order: the item keeps its place.
  if (filed) itemExtents.SetOrder(handle, order);
  znDrawVisitor draw(this, &dc, znDrawVisitor::drawing, ghost);
  item->Accept(draw, handle);
}

namespace znDrawView_cpp {

// Whether the renderer lights some key the store filed for the item.
bool LightsAnyKey(const znItemExtentStore& store, const znItemHandle& item, znItemImage& renderer) {
  // Serves only the assertion in DrawItemHighlight. The colour is passed as null because just the
  // yes or no answer counts.
  const znItemExtentStore::Entry* entry = store.Find(item);
  if (!entry) return false;
  for (const auto& [key, filed] : entry->shapes.GetFiled()) {
    int width = 0;
    if (renderer.GetHighlightColour(item, key, &width, nullptr)) return true;
  }
  return false;
}

}  // namespace znDrawView_cpp

void znDrawView::DrawItemHighlight(tqDC& dc, const znItemHandle& item, znItemImage& renderer,
                                   const znItem* locked) {
  if (dc.GetExtentRecorder().IsOn()) return;
  // Most items light nothing: their entry is not looked up.
  std::shared_ptr<znItem> held;
  if (!locked) {
    // Keeps the item alive to the end of the call; a caller that passes locked must do so itself.
    held = item.lock();
    locked = held.get();
  }
  if (!locked) return;
  if (!renderer.MayHighlight(*locked)) {
    // A renderer's MayHighlight may answer true for an item that lights nothing, but false is a
    // promise that no filed key lights up. Breaking it would lose the highlight, which this check
    // catches.
    QUIRELLE_ASSERT(!znDrawView_cpp::LightsAnyKey(itemExtents, item, renderer));
    return;
  }
  const znItemExtentStore::Entry* entry = itemExtents.Find(item);
  if (!entry) return;
  // The filed keys in their order, without a set of them made per item and paint.
  for (const auto& [key, filed] : entry->shapes.GetFiled()) {
    // Width and colour start afresh for each key, so a value set for one key cannot carry over to
    // the next.
    int width = 0;
    wxColour colour;
    if (renderer.GetHighlightColour(item, key, &width, &colour))
      entry->shapes.DrawKey(&dc, colour, width, key);
  }
}

void znDrawView::OnUpdate(wxView*, wxObject*) {
  // A result that has come gives its new label its size, and so its place.
  if (znDoc* document = GetDoc(); document && !document->firstPlaces.empty()) {
    // At undo level 0 the labels are placed at once; at any other level placing waits until the
    // event in hand is done.
    if (document->undoLevel == 0)
      PlaceWaitingItems();
    else
      PlaceWaitingItemsLater();
  }
  // False leaves out erasing the background, which DrawFigure paints itself.
  if (canvas) canvas->Refresh(false);
}

void znDrawView::OnActivateView(bool activate, wxView*, wxView*) {
  if (!activate) return;
  // A running conflict resolution stays: its dialog is open and the add's step waits on it.
  if (!conflictModeAlive) SetSelectMode();
  gridDirty = true;
  ApplyAxesVisibility();
}

// Looks before it changes anything: with the view's axes visible and one axis hidden, mismatch is
// set and HideAxes(false) is called; when all axes agree, the document is left alone.
void znDrawView::ApplyAxesVisibility() {
  znDoc* document = GetDoc();
  if (!document) return;
  const bool visible = AxesVisible();
  DrawViewAxesMismatchVisitor visitor(visible);
  document->Accept(visitor, false);
  // The document's hide leaves the modified flag as it was.
  if (visitor.mismatch) document->HideAxes(!visible);
}

bool znDrawView::OnCreate(wxDocument* document, long) {
  znViewFrame* frame = GetMainFrame();
  if (!frame) return false;
  // Needed before the rest: GetDoc, the output pane and the page title all read the document set
  // here.
  SetDocument(document);
  int width = 0;
  int height = 0;
  frame->GetNotebookClientSize(width, height);
  page = new znFramePage(frame->GetNotebook(), this);
  canvas = new znCanvas(this, page, wxDefaultPosition, wxSize(width, height),
                        wxHSCROLL | wxVSCROLL | wxWANTS_CHARS);
  canvas->SetCursor(*wxSTANDARD_CURSOR);
  BindContextMenu();
  // A document that is not a znDoc still gets its page and canvas, but no output pane.
  if (znDoc* figure = GetDoc()) {
    output = znViewOutput::Create(figure, page, kOutputNotebookId);
    outputHandler = std::make_shared<OutputWindowHandler>(this);
    output->SetHandler(outputHandler);
    page->SetMinimumPaneSize(20);
  }
  page->Initialize(canvas);
  AddPageToFrame();
  // wxWidgets calls OnActivateView from here, so document and canvas must already be in place.
  Activate(true);
  // The geometry belongs to the canvas, so the zoom handler can be added only after the canvas
  // exists.
  if (znViewGeometry* geometry = GetGeometry()) {
    gridZoomHandler = std::make_shared<DrawViewGridZoomHandler>(this);
    geometry->AddHandler(gridZoomHandler);
  }
  return true;
}

bool znDrawView::OnClose(bool) {
  znDoc* figure = GetDoc();
  // Read before the editors and modes end, since ending them can mark the figure modified. A
  // figure unmodified at this point has the flag cleared again, so the close does not ask to save
  // it.
  const bool modified = GetDocument() && GetDocument()->IsModified();
  CloseOpenEditors();
  PopAllModes();
  if (figure && !modified && figure->IsModified()) figure->Modify(false);
  // A refused close returns here with page, canvas and output still in place.
  if (GetDocument() && !GetDocument()->Close()) return false;
  znViewFrame* frame = GetMainFrame();
  if (page) {
    if (frame) frame->RemovePageOf(page);
    if (canvas) canvas->DetachView();
    page->view = nullptr;
    output.reset();
    page->Destroy();
  }
  // Release only empties the weak reference and destroys nothing; the destructor then finds no
  // window to take down a second time.
  canvas.Release();
  page.Release();
  // OnActivateView returns at once for false, so this only tells the document manager that the
  // view is no longer active.
  Activate(false);
  if (frame) {
    znToolPanelState closed;
    closed.kind = 3;
    frame->SetToolPanelModeState(wxXmlResource::GetXRCID("wxID_PANEL_VARIABLES_AUI"), closed);
    frame->SetToolPanelModeState(wxXmlResource::GetXRCID("wxID_PANEL_ANNOTATIONS_AUI"), closed);
  }
  return true;
}

void znDrawView::OnChangeFilename() {
  UpdatePageTitle();
}

wxString znDrawView::GetTitle() const {
  return GetDocument() ? GetDocument()->GetUserReadableName() : wxString();
}

// Only the last extension is dropped: "arm.v2.dat" gives "arm.v2". An empty title gives an empty
// name.
wxString znDrawView::GetTitleName() const {
  return wxFileName(GetTitle()).GetName();
}

bool znDrawView::AddPageToFrame() {
  znViewFrame* frame = GetMainFrame();
  znDoc* figure = GetDoc();
  if (!frame || !GetDocument() || !page) return false;
  // Picture 1 stands for documentType 1 and picture 0 for everything else, a document that is no
  // znDoc included. ActivatePage makes the same choice, so change both together.
  const int image = figure && figure->documentType == 1 ? 1 : 0;
  return frame->AddNotebookPage(page, GetTitle(), true, image);
}

bool znDrawView::UpdatePageTitle() {
  znViewFrame* frame = GetMainFrame();
  if (!frame || !GetDocument() || !page) return false;
  return frame->SetPageTitle(page, GetTitle());
}

bool znDrawView::ActivatePage() {
  znViewFrame* frame = GetMainFrame();
  if (!frame || !GetDocument() || !page) return false;
  if (!frame->SelectPageOf(page)) return false;
  znDoc* figure = GetDoc();
  // Set again at each activation, so a documentType changed since the page was added shows now.
  frame->SetNotebookPageImage(frame->FindNotebookPage(page),
                              figure && figure->documentType == 1 ? 1 : 0);
  return true;
}

void znDrawView::ShowErrorDialog(const wxString& text) {
  wxXmlResource* resources = wxXmlResource::Get();
  if (!resources) return;
  znViewFrame* frame = GetMainFrame();
  // The frame is cast because its class need not be a window; a null parent is accepted by
  // LoadDialog.
  wxWindow* parent = frame ? dynamic_cast<wxWindow*>(frame) : nullptr;
  wxDialog dialog;
  if (!resources->LoadDialog(&dialog, parent, "DIALOG_ERROR")) return;
  auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(wxXmlResource::GetXRCID("DE_ERROR")));
  if (!field) return;
  field->SetValue(text);
  dialog.Fit();
  dialog.CentreOnScreen();
  dialog.ShowModal();
}
