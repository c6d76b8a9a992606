// The drawing view of a figure: its page in the main frame, its canvas, its stack of
// interaction modes and the routing of every input event to the current mode.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <wx/bitmap.h>
#include <wx/buffer.h>
#include <wx/docview.h>
#include <wx/event.h>
#include <wx/geometry.h>
#include <wx/weakref.h>

#include "document/items/znDisplayProperties.h"
#include "fileformat/znDocViewStateReader.h"
#include "geometry/solver/gobject.h"
#include "render/renderers/znAxisTicksView.h"
#include "toolkit/DrawingPageView.h"
#include "toolkit/wxTextEditInPlace.h"
#include "view/modes/znDrawViewMode.h"
#include "view/modes/znModeHost.h"
#include "view/znCanvas.h"
#include "view/znFramePage.h"
#include "view/znItemExtentStore.h"
#include "view/znRendererTable.h"

class s_line;
class s_region;
class tqDC;
class znDoc;
class znEditRequestCallback;
class znHasAlphaVisitor;
class znImageVisitor;
class znItemTarget;
class znPickClosestItemsTargetVisitor;
class znPickItemTargetVisitor;
class znDragFromOutsideMode;
class znDragGridMode;
class znDragMode;
class znDocClipboardData;
class znDocConstraintAddedReport;
class znDocResolveConstraints;
class znDocTransformEvent;
struct znDocTransformRecord;
class znDocUndo;
class znEditAnnotationMode;
class znEditExpressionMode;
class znEditLabelMode;
class znEditOutputNameMode;
class znEditMode;
class znEditRequest;
class znEditSymbolicMode;
class znSelectMode;
class znViewFrame;
class znViewGeometry;
class znViewOutput;
class wxDataObjectComposite;
class wxDialog;
class variable_array;
class znOutputWindowHandler;
class wxImage;
class wxMenu;
class wxContextMenuEvent;
class wxPrintPreviewEx;
class wxPrintout;
struct znImageExportRequest;

namespace znZoom {
class Handler;
}

// Sent to a view when the program's settings changed: the document as object, the integer 1.
wxDECLARE_EVENT(znEVT_SETTINGS_CHANGED, wxCommandEvent);

class znDrawView : public wxView,
                   public DrawingPageView,
                   public znDocViewStateReader,
                   public znAxisTicksView,
                   public znModeHost {
 public:
  using Mode = znDrawViewMode;
  using ModeHandle = std::shared_ptr<Mode>;
  using SelectMode = znSelectMode;
  using DragGridMode = znDragGridMode;
  using DragMode = znDragMode;
  using DragFromOutsideMode = znDragFromOutsideMode;
  using EditMode = znEditMode;
  using EditAnnotationMode = znEditAnnotationMode;
  using EditExpressionMode = znEditExpressionMode;
  using EditOutputNameMode = znEditOutputNameMode;
  using EditLabelMode = znEditLabelMode;
  using EditSymbolicMode = znEditSymbolicMode;
  using ImageVisitor = znImageVisitor;
  using PickItemTargetVisitor = znPickItemTargetVisitor;
  using PickClosestItemsTargetVisitor = znPickClosestItemsTargetVisitor;
  using HasAlphaVisitor = znHasAlphaVisitor;

  // The display category of the view's axes record.
  static constexpr int kAxesCategory = 11;
  // The highlight category of what a new point would attach to.
  static constexpr int kSnapHighlightCategory = 20;

  znDrawView();
  ~znDrawView() override;

  // The toolkit view's slots.
  bool OnCreate(wxDocument* document, long flags) override;
  bool OnClose(bool deleteWindow) override;
  void OnDraw(wxDC*) override {}
  // Invalidates the canvas; the next paint redraws the figure.
  void OnUpdate(wxView* sender, wxObject* hint) override;
  void OnActivateView(bool activate, wxView* activated, wxView* deactivated) override;
  void OnChangeFilename() override;
  bool ShowPage() override { return ActivatePage(); }
  // The print preview's zoom lays the page out again, grid included.
  void SetLayoutRefresh(bool refresh) override {
    layoutRefresh = refresh;
    if (refresh) gridDirty = true;
  }

  // Accessors.
  znDoc* GetDoc() const override;
  znViewFrame* GetMainFrame() const;
  // The view's own geometry while printing or exporting overrides the canvas's.
  znViewGeometry* GetGeometry() const override;
  znCanvas* GetCanvas() const override { return canvas; }
  // What the modes ask of the view besides (znDrawViewModeHost.cpp; the generators they arm in
  // view/generators/znDrawViewModeGenerators.cpp).
  void AddPendingEvent(const wxEvent& event) override { wxView::AddPendingEvent(event); }
  bool ControlDown() const override { return controlDown; }
  bool ShiftDown() const override { return shiftDown; }
  void SetFrameInputState(int state) override;
  void SetVariablesPanelState(int kind) override;
  wxWindow* GetFrameWindow() const override;
  wxRect GetDrawnExtent() const override;
  void DisplayHelp(const wxString& helpPage) override;
  znItemImage* Renderer(znRendererKind kind) const override { return images.Get(kind); }
  znItemImage* RendererFor(znItem& item) const override { return images.GetFor(item); }
  void SetConflictModeAlive(bool alive) override { conflictModeAlive = alive; }
  std::shared_ptr<znItem> RunArcGenerator(const znItemHandle& curve, const ZQReal& start,
                                          const ZQReal& end, bool whole,
                                          const std::shared_ptr<znItem>& startAt,
                                          const std::shared_ptr<znItem>& endAt) override;
  std::shared_ptr<znItem> RunCurveApproximationGenerator(
      const znItemHandle& curve, const ZQReal& start, const ZQReal& end, bool whole,
      const std::shared_ptr<znItem>& startAt, const std::shared_ptr<znItem>& endAt) override;
  bool RunNgonGenerator(const znItemHandle& centre, const znItemHandle& vertex,
                        std::shared_ptr<znItem>& polygon) override;
  void RunExpressionGenerator(const s_point& pagePosition, bool annotation) override;
  void RunTransformGenerator(Transform kind, const znItemHandle& defining,
                             const std::vector<znItemHandle>& items) override;
  void ReleaseMouse(bool force) override;
  void FocusCanvas() override;
  // Paints the canvas at once, without waiting for the event loop.
  void PaintCanvasNow();
  std::shared_ptr<tqDC> CreateClientDC(bool useValueBuffers, bool useEnvelopeBuffers) override;

  // The view's update before a paint on the context: every item the paint draws is laid out
  // by its renderer for the context and the geometry (a distance label's size and clearance).
  void LayOutFigure(tqDC& dc);
  // The paint, after LayOutFigure: the store emptied, every item measured with drawing off,
  // then drawn over its highlight, then the current mode's overlay. It changes nothing in the
  // document.
  virtual void DrawFigure(tqDC& dc);
  // The item alone laid out and drawn again at once, its record replaced in its place among the
  // others'.
  void RedrawItem(tqDC& dc, const znItemHandle& item);
  // The item's highlight from its recorded shapes, in its renderer's style; nothing while the
  // dc records. locked, when given, is the item, held already.
  void DrawItemHighlight(tqDC& dc, const znItemHandle& item, znItemImage& renderer,
                         const znItem* locked = nullptr) override;

  // Picking reads only the shapes of the last paint. The single best target under the box of
  // half size `half` around the point, topmost first; null when nothing is hit. Flag 2 includes
  // hidden items.
  std::shared_ptr<znItemTarget> PickTarget(const wxPoint& at, int half, int flags) override;
  // The document's items the last paint recorded near the rectangle, in drawing order (topmost
  // first when asked). While an item is visited, `visiting` (when given) holds its entry. With a
  // box, the visitor promises that an item none of whose shapes meets it (only their outlines,
  // with `outlines`, as HitKeyOutline tests) can be hit only through a key that draws a
  // highlight, and such items are passed over while none of their keys can draw one. The walk
  // ends once `settled` (when given) is set after a visit. With `rankBar`, the visitor promises
  // that an item filed with a rank floor not below it cannot change its answer, and with
  // `classBar` that an item of a class above it cannot; such items are passed over.
  void VisitRecordedNear(znItemVisitor& visitor, const wxRect& reach, bool topFirst,
                         const znItemExtentStore::Entry** visiting = nullptr,
                         const wxRect* box = nullptr, bool outlines = false,
                         const bool* settled = nullptr, const int* rankBar = nullptr,
                         const int* classBar = nullptr);
  // Every target whose outline lies under the box of `size` around the point, best first. It
  // changes nothing: a mode that must end its gesture first does so itself.
  std::list<std::shared_ptr<znItemTarget>> PickClosestTargets(const wxPoint& at, int size,
                                                              int flags) override;
  // The marquee's query: mode 1 the parts wholly inside, else those touching.
  std::list<znPickedItem> FindItems(const wxRect& r, int mode) const {
    return itemExtents.FindItems(r, mode);
  }

  // The marquee's selection: every item whose shapes touch the device rectangle (mode 1: whose
  // shapes lie inside it) is selected and takes the rectangle's centre as its click position.
  void SelectInRect(const wxRect& r, int mode) override;

  // ---- In-place editing.
  // What an in-place edit starts from: the request (its item set), the step and the update lock
  // of the command that has just made the item (both empty otherwise), the key that opened the
  // edit (0 for a double click or a command) and whether the select mode is made current first.
  struct EditStart {
    std::shared_ptr<znEditRequest> request;
    std::shared_ptr<znDocUndo> undo;
    std::shared_ptr<znDocResolveConstraints> resolveScope;
    wxChar typed = 0;
    bool resetToSelect = false;
  };
  // Opens the editor the request's kind names and replays the key to it; true when one opened.
  // An edit given a command's step nests its own step in it, so the new item and its value are
  // stored, or rolled back, together; the step and the lock are released when the call returns
  // unless a plain text field holds them until its edit ends.
  bool StartTargetEdit(const std::shared_ptr<znEditRequest>& request,
                       const std::shared_ptr<znDocUndo>& undo,
                       const std::shared_ptr<znDocResolveConstraints>& resolveScope,
                       wxKeyEvent* typed, bool resetToSelect) override;
  // The item's own value editor, found through the shapes of an immediate paint; false and
  // nothing changed when the item has no editable value drawn.
  bool EditNewItem(const znItemHandle& item, const std::shared_ptr<znDocUndo>& undo,
                   const std::shared_ptr<znDocResolveConstraints>& resolveScope, wxKeyEvent* typed,
                   bool resetToSelect) override;
  // Kinds without an edit mode: a plain text field at the request's place, holding the step and
  // the lock until it ends; true also when no field could be shown.
  bool StartPlainTextEdit(const std::shared_ptr<znEditRequest>& request,
                          const std::shared_ptr<znDocUndo>& undo,
                          const std::shared_ptr<znDocResolveConstraints>& resolveScope,
                          wxKeyEvent* typed);
  // The toolkit's text field at the model point, its font scaled with the view; false without
  // a geometry or a canvas.
  bool ShowTextEditInPlace(const s_point& at, const wxString& text, wxFont font,
                           const std::shared_ptr<wxTextEditInPlace::Callback>& callback);
  // The plain text field last opened, while it lives.
  wxWeakRef<wxTextEditInPlace> textEditor;
  // Every field opened, and the edit-request ends they report to: a field outlives no view.
  std::vector<wxWeakRef<wxTextEditInPlace>> openEditors;
  std::vector<std::weak_ptr<znEditRequestCallback>> openEditRequests;
  // The open fields go without storing anything, their steps and locks released now, while the
  // document still lives.
  void CloseOpenEditors();
  // Installed (by tests), it takes every start instead of the edit modes.
  std::function<bool(const EditStart&)> editStarter;
  // The clipboard commands, offered to the current mode first; what the mode declines acts on
  // the figure (znDrawViewClipboard.cpp).
  void OnCopyCommand(wxCommandEvent& event);
  void OnCutCommand(wxCommandEvent& event);
  void OnPasteCommand(wxCommandEvent& event);
  // The selection (the whole figure when nothing is selected, which stays unselected) as the
  // "XML" fragment, the one selected item's MathML or plain text, and a rendering: no step.
  void CopySelection();
  // The fragment alone on the clipboard, then the selection removed: one "Cut" step.
  void CutSelection();
  // A fragment, else a bitmap, from the clipboard: one "Paste" step, stored only when
  // something was inserted. Each repeat of one fragment moves it 20 pixels further right and
  // up when it lies on what was there.
  void PasteClipboard();
  // A fragment of the clipboard's figure format merged into the figure, the new items selected;
  // false when nothing was inserted (the user is told why when it did not read).
  bool PasteFragment(znDocClipboardData& data);
  // A picture item centred in the canvas, fitted to 90 % of it when larger: one "Paste Image"
  // step (nested in an enclosing one).
  bool PasteImage(const wxImage& image);
  // The selection's rendering (grown by a tenth about its centre) as SVG and a bitmap, or the
  // whole canvas without a selection; the mode stack, the selection and frames as they were.
  void CopyRenderedSelection(wxDataObjectComposite& composite);
  // The device rectangle the selected items covered at the last paint; empty without any.
  wxRect GetSelectionExtent();
  // Repeats of one fragment: its CRC-32 and how many times it was pasted before this one.
  std::uint32_t lastPasteChecksum = 0;
  std::int32_t pasteRepeatCount = 0;
  // ---- The selection's edit commands (znDrawViewSelectionEdits.cpp). The drawing order: one
  // "Arrange" step, stored only when the order changed.
  void BindSelectionEditCommands();
  void OnArrangeCommand(wxCommandEvent& event);
  // The first selected item converted between constraint and measurement.
  void OnConvertCommand(wxCommandEvent& event);
  // Properties (znDrawViewProperties.cpp): without a selection the page and grid records,
  // else one dialog for the selected items (plot and table boxes aside), its answer given to
  // each, as one "Set Properties" step; Cancel stores nothing. Enabled when the selected items
  // share one display category.
  void BindPropertiesCommand();
  void OnPropertiesCommand(wxCommandEvent& event);
  void OnUpdatePropertiesCommand(wxUpdateUIEvent& event);
  void OnUpdateConvertCommand(wxUpdateUIEvent& event);
  // Free constraints (code 49 frees, else code 50 fixes again), the box or text's own editor,
  // the program settings and a curve's domain or an actuator's parameters.
  void OnFreeConstraintCommand(wxCommandEvent& event);
  void OnUpdateFreeConstraint(wxUpdateUIEvent& event);
  void OnDetailsCommand(wxCommandEvent& event);
  void OnUpdateDetails(wxUpdateUIEvent& event);
  void OnSettingsCommand(wxCommandEvent& event);
  // Sends the view the settings-changed event, synchronously; nothing without a document.
  void NotifySettingsChanged();
  void OnCurveDomainCommand(wxCommandEvent& event);
  void OnUpdateCurveDomain(wxUpdateUIEvent& event);
  // The parameter dialog; on OK with a part present, one "Set Spring-Damper-Actuator Values"
  // step and the figure solved.
  void EditSpringDamperActuator(const znItemHandle& item);
  class EditDetailsVisitor;
  // The properties loop's plot or table box: its own dialog; whether it was applied.
  bool EditBoxProperties(const std::shared_ptr<znItem>& item);
  void OnSelectAllCommand(wxCommandEvent& event);
  // Every point, label, constraint, measure or annotation, the select mode current first.
  void OnSelectByClassCommand(wxCommandEvent& event);
  void OnClearSelectionCommand(wxCommandEvent& event);

  // ---- Calculation and output settings (znDrawViewCalculation.cpp). The output settings of
  // the selected result change as one "Change Output Settings" step; none without settings.
  using OutputWindowHandler = znOutputWindowHandler;
  void BindCalculationCommands();
  void OnCalcGoCommand(wxCommandEvent& event);
  void OnUpdateCalcGo(wxUpdateUIEvent& event);
  void OnCalcStopCommand(wxCommandEvent& event);
  void OnUpdateCalcStop(wxUpdateUIEvent& event);
  void OnOutputSettingCommand(wxCommandEvent& event);
  void OnUpdateOutputSetting(wxUpdateUIEvent& event);
  void OnTooBigCommand(wxCommandEvent& event);
  void OnUpdateTooBig(wxUpdateUIEvent& event);
  // Asks for a real value of each variable ("Assign Variables") and stores them; true.
  bool AssignVariables(variable_array& variables);
  void RefreshOutputWindow();
  // Tests answer the modal dialog through it once it is laid out.
  std::function<void(wxDialog& dialog)> assignVariablesShown;
  // Handed to the output window; its view is cleared when the view goes.
  std::shared_ptr<OutputWindowHandler> outputHandler;

  // ---- Formula copies and the send to Mathematica (znDrawViewMathematica.cpp).
  void BindFormulaCommands();
  // Enabled in the select mode for one result that is no constraint of position or transform;
  // the send also needs the MathLink library.
  void OnUpdateFormulaCommand(wxUpdateUIEvent& event);
  // The selected result's text in the notation `code` put on the clipboard; the text, empty
  // when the mode took the copy or there is none.
  wxString CopyFormula(wxCommandEvent& event, int code);
  void OnSendToMathematica(wxCommandEvent& event);

  // ---- The file, figure library and language commands (znDrawViewFile.cpp).
  void BindFileCommands();
  // A save of a figure never saved, or without a file name, finishes an in-place edit first;
  // the document manager saves.
  void OnSave(wxCommandEvent& event);
  void OnSaveAsOrClose(wxCommandEvent& event);
  // Enabled for a modified figure with a file name, never under the conflict lock.
  void OnUpdateSave(wxUpdateUIEvent& event);
  // The figure chosen in the library browser imported as one "Import Figure" step.
  void OnImportFigure(wxCommandEvent& event);
  // Enabled with a library installed, except in a graph document.
  void OnUpdateImportFigure(wxUpdateUIEvent& event);
  void OnSaveFigureToLibrary(wxCommandEvent& event);
  // The browser shown alone, over the library or (for the second test command) the second
  // service; nothing is imported.
  void OnBrowseLibrary(wxCommandEvent& event);
  // Enabled with a library installed.
  void OnUpdateLibraryCommand(wxUpdateUIEvent& event);
  // Enabled with a library that has its save dialog.
  void OnUpdateSaveToLibrary(wxUpdateUIEvent& event);
  // A fragment of the clipboard's figure format pasted, its items fitted to 90 % of the canvas
  // and centred in it; false when nothing was inserted.
  bool ImportFigureFragment(const std::vector<std::uint8_t>& fragment);
  // A point's label next to its anchor, as a new point's label is placed.
  void PlacePointLabel(const std::shared_ptr<znItem>& point, const s_point& position) {
    PlaceNewPointLabel(point, position);
  }
  // The language of the menu entry stored as the program's language for its next start.
  void OnLanguage(wxCommandEvent& event);

  // ---- The canvas's context menu (znDrawViewContextMenu.cpp), in the select mode and outside
  // a conflict resolution only.
  void BindContextMenu();
  void OnContextMenu(wxContextMenuEvent& event);
  void OnContextMenuRelease(wxMouseEvent& event);
  // The screen point of a menu asked for on a right press, shown on its release.
  wxPoint pendingContextMenu = wxDefaultPosition;
  // The menu for the selection at the screen point; false without a document, a panel or the
  // menu resource.
  bool ShowContextMenu(wxWindow* window, int id, int x, int y);
  // The selected item's conversions above EDIT_PROPERTIES: real or symbolic first, then
  // constraint or measurement, under a new separator.
  void AddConvertMenuEntries(wxMenu& menu);
  // Whether the submenu `id` of the menu has an entry its update handler enables.
  bool MenuHasEnabledEntry(wxMenu& menu, int id);
  // The command's update handler run on a fresh event starting with the given state.
  bool IsCommandEnabled(int id, bool enabledFirst);
  // Installed (by tests), it shows the menu instead of the toolkit's pop-up.
  std::function<void(wxMenu& menu, const wxPoint& at)> contextMenuShower;

  // Envelopes marked to hide while dragging stay hidden from the first drag step to the end
  // (znDrawViewEnvelopes.cpp); their pictures are dropped at the start.
  void HideEnvelopesForDrag(bool dragFinished);
  void SetEnvelopesHiddenForDrag(bool hidden) override { HideEnvelopesForDrag(!hidden); }
  bool envelopesHiddenForDrag = false;

  // The page rectangle (millimetres) of every item as last painted; all zero when none.
  wxRect2DDouble GetFigurePageExtent();

  // The mode stack; its front is the current mode.
  ModeHandle CurrentMode() const override { return modes.empty() ? ModeHandle() : modes.front(); }
  bool HoldsMode(const znDrawViewMode* mode) const override;
  int GetCurrentModeId() const;
  void PushMode(ModeHandle mode) override;
  // Requires a mode on the stack.
  void PopMode() override;
  void PopAllModes();
  // The only mode afterwards; choosing the current mode's tool again selects instead.
  void SetMode(ModeHandle mode);
  void SetSelectMode() override;
  void EndCurrentMode() override;
  // Ends an unfinished in-place edit, committing it; false when that left a constraint conflict,
  // whose resolution then starts, so that whatever asked (a close, a save) waits for it.
  bool FinishPendingEdit();
  void ClearModifierFlags();
  // False when the frame holds the capture, without a canvas, or (unless forced) when the canvas
  // holds it already.
  bool CaptureMouse(bool force) override;
  // Whether the zoom keys, the wheel and the temporary drag scale the geometry rather than
  // zoom the view: Alt forces it, Control forbids it, else the program-wide default.
  bool IsMoveGeometry() const;

  // Status and cursor.
  void SetStatusPrompt(const wxString& text);
  void SetCanvasCursor(const wxCursor* cursor) override;
  // The model coordinates of the device point, or the model point itself, as "(x,y)" in field 2
  // of the main frame's status bar at the next idle event (setting a status text repaints the
  // whole window at once, so each motion would force a paint); nothing without a geometry for
  // the device point.
  void ShowPointerPosition(const wxPoint& device) override;
  void ShowModelPosition(const s_point& model) override;
  // Sets the text the last call asked for; nothing without a frame.
  void ShowPendingPosition();
  wxString pendingPosition;
  // Each result of an item shown symbolically goes to the output window; nothing for an item
  // gone, of real results or without any, or before the window exists.
  void AddItemResultsToOutput(const znItemHandle& item) override;
  // Zoom steps: the view's zoom about the window centre, or the geometry's scale as one undo
  // step, as IsMoveGeometry chooses.
  void ZoomButton(bool in);

  // ---- Zooming and scaling the geometry (znDrawViewZoom.cpp). A zoom changes only how the
  // page is shown and stores no step; a scale changes the figure and is one step.
  // The widest page a zoom may leave, in device pixels.
  static constexpr int kMaxPageWidth = 58000;
  bool ZoomStep(bool in);
  bool ScaleGeometryStep(bool up);
  // The rectangle (page millimetres) centred in the window and filling it; false, and the zoom
  // taken back, when the page would grow past kMaxPageWidth.
  bool ZoomToPageRect(const wxRect2DDouble& r);
  // The geometry scaled so that the rectangle fills the window, its centre at the centre.
  bool ScaleGeometryToPageRect(const wxRect2DDouble& r);
  bool ZoomToFit();
  bool ZoomToPage();
  bool ScaleGeometryToFit();
  bool ScaleGeometryToPage();
  // The page's device width; false without document or geometry.
  bool GetPageWidth(int& width);
  void OnZoomCommand(wxCommandEvent& event);
  void OnZoomButtonCommand(wxCommandEvent& event);
  void OnUpdateZoomButton(wxUpdateUIEvent& event);
  // Made by the selection commands; tests replace it. Zoom form when `scale` is false.
  std::function<ModeHandle(bool scale)> zoomSelectModeMaker;

  // ---- The model transform and attached items (znDrawViewTransform.cpp).
  // Every attachment but those of distance constraints and measures scaled by old / new.
  void AdjustAttachedItemsForScale(double oldScale, double newScale);
  void AdjustAttachedItemsForFactor(double factor) { AdjustAttachedItemsForScale(1, factor); }
  bool SetGeometryScaleXY(double sx, double sy, bool update);
  bool SetGeometryScaleUniform(double s) { return SetGeometryScaleXY(s, s, false); }
  void OnModelTransformed(znDocTransformEvent& event);
  void ApplyModelTransform(const znDocTransformRecord& record);

  // ---- View toggles and the output pane (znDrawViewToggles.cpp).
  void OnViewAxesCommand(wxCommandEvent& event);
  void OnViewGridCommand(wxCommandEvent& event);
  void OnToggleGridCommand(wxCommandEvent& event);
  void OnPageBoundariesCommand(wxCommandEvent& event);
  void OnShowCommand(wxCommandEvent& event);
  void OnToggleMarkupCommand(wxCommandEvent& event);
  void OnOutputCommand(wxCommandEvent& event);
  void OnUpdateViewAxes(wxUpdateUIEvent& event);
  void OnUpdateViewGrid(wxUpdateUIEvent& event);
  void OnUpdatePageBoundaries(wxUpdateUIEvent& event);
  void OnUpdateHide(wxUpdateUIEvent& event);
  void OnUpdateShow(wxUpdateUIEvent& event);
  void OnUpdateOutput(wxUpdateUIEvent& event);
  // The pane below the canvas; a first show gives it a quarter of the canvas height.
  void ShowOutputPane(bool show);
  bool IsOutputPaneShown() const;
  int outputSashPosition = 0;

  // ---- The page, the grid and the scroll bars (znDrawViewPage.cpp).
  // Device rectangles of the paper and of its printable part inside the margins.
  bool GetPageRects(wxRect& page, wxRect& printable);
  // The page's device rectangle with the flag, else the canvas's; empty without either.
  wxRect GetPageOrWindowRect(bool page);
  void DrawBackground(tqDC& dc);
  void DrawPageBoundaries(tqDC& dc, const znDisplayProperties& boundary);
  void DrawGrid(tqDC& dc, bool clipToPage);
  // The scroll bars in page millimetres over the figure, the page and the visible area.
  void UpdateScrollbars() override;
  // The model origin to the middle of the window.
  void CentrePage();
  // The first paint of a new canvas geometry: the history cleared, the device's resolution,
  // the frame's update hook, the page centre as the model origin in the middle of the window and
  // the scroll bars. Nothing for a geometry that has its resolution, or for an export's own.
  void InitialiseNewGeometry(tqDC& dc);
  // A canvas geometry without a resolution takes the screen's, and the frame is told; the view
  // state read from a file applies to it then, and the first paint leaves it as read.
  void InitGeometryResolution();
  // The window's centre and visible ranges in model units, for function graphs without a
  // domain of their own; published before every paint.
  void PublishVisibleRanges();
  void SetViewOffset(const s_point& page, bool update);
  void SetViewZoom(double zoom, const s_point& centre, bool update);
  void ScaleGeometryToDeviceRect(const wxRect& r) override;
  bool ZoomToDeviceRectIfValid(const wxRect& r) override;
  bool SetGeometryScale(double scale);
  double GetViewZoom() const;
  // How often the grid tile was drawn again, for tests and the benchmark.
  int gridTileBuilds = 0;
  bool keepGridSpacing = false;
  // The grid's steps and subdivisions and what its tile was drawn with.
  struct GridTile {
    double stepX = 0, stepY = 0;
    int subdivisionsX = 0, subdivisionsY = 0;
    wxColour gridColour, axisColour, background;
    int gridWidth = -1, gridStyle = -1, axisWidth = -1, axisStyle = -1, axisSubdivisions = -1;
    int backgroundTransparency = -1;
    wxBitmap bitmap;
  };
  std::shared_ptr<GridTile> gridTile;

  // ---- Image, SVG and EPS export and the drawing copy (znDrawViewExport.cpp). Each draws
  // through the export geometry at the output's resolution; the screen stays as it was.
  static constexpr int kMaxExportDpi = 10000;
  static constexpr int kMaxExportPixels = 16384;
  // False without a canvas geometry or when nothing could be drawn.
  bool RenderImage(znImageExportRequest& request);
  // Each false, after telling the user, when the file could not be written (none is left then).
  bool ExportImage(const wxString& file, int dpi, int type, wxDataObjectComposite* data,
                   const wxRect& rect) override;
  bool ExportSVG(const wxString& file, const wxRect& rect, double dpi) override;
  // The visible area as a PNG file at the largest whole resolution at which it fits 688 x 585
  // pixels; answers that resolution, 0 when nothing was written.
  int ExportVisibleImage(const wxString& file);
  bool ExportEPS(const wxString& file, const wxRect& rect) override;
  // This platform has no enhanced metafiles: nothing is written.
  bool ExportEMF(const wxString& file, const wxRect& rect) override;
  // 1 when some item is drawn with transparency, else 2.
  int HasTransparency();
  // The region's figure as SVG bytes; empty when it could not be drawn.
  wxMemoryBuffer RenderSVG(const wxRect& rect, double dpi);
  // The whole canvas as SVG (preferred) and a bitmap at screen resolution.
  void AddDrawingToDataObject(wxDataObjectComposite& composite);
  // The region as SVG (preferred) and a bitmap.
  void AddRegionToDataObject(wxDataObjectComposite& composite, const wxRect& rect);
  void CopyRegionToClipboard(const wxRect& rect) override;
  // The chosen SVG path with ".svg" unless it ends so in any letter case.
  static wxString SvgFileName(const wxString& chosen);
  // The culling rectangle of a rendering at `dpi`: floor(dpi / 72) times its size more on each
  // side.
  static wxRect ExportCullingRect(const wxRect& visible, int dpi);
  void BindExportCommands();
  void OnExportBitmap(wxCommandEvent& event);
  void OnExportSVG(wxCommandEvent& event);
  void OnExportEPS(wxCommandEvent& event);
  void OnExportEMF(wxCommandEvent& event);
  void OnCopyDrawing(wxCommandEvent& event);
  void OnCopyMarquee(wxCommandEvent& event);
  void OnUpdateExportEMF(wxUpdateUIEvent& event);
  void OnUpdateCopyMarquee(wxUpdateUIEvent& event);
  // Told to the user: the file could not be written. What a failed write left goes first.
  static void ReportWriteFailure(const wxString& file);
  static void RemovePartialFile(const wxString& file);
  // ---- The app exports (znDrawViewAppExport.cpp): the JavaScript page, the Lua program and the
  // widget bundle of a canvas region, or, for an empty rectangle, of the bounds the command
  // stored. Each false, after telling the user, when a file could not be written (none is left).
  // The model rectangle (x, y, width, height) of what the figure draws; all 0 when it draws
  // nothing.
  wxRect2DDouble GetFigureExtent();
  bool ExportApplet(const wxString& file, const wxString& pagePath, const wxRect& rect,
                    bool styleInline, const wxString& styleSheet, const wxString& script,
                    bool pageFlag) override;
  bool ExportLuaApplet(const wxString& file, const wxRect& rect) override;
  bool ExportWidget(const wxString& bundle, const wxRect& rect) override;
  // The settings' bounds and pixel bounds made the region's, stored into the document; nothing
  // for an empty rectangle.
  void SetAppBounds(const wxRect& rect);
  void BindAppExportCommands();
  void OnExportJavaScript(wxCommandEvent& event);
  void OnExportLua(wxCommandEvent& event);
  void OnExportWidget(wxCommandEvent& event);
  // The Java applet's source with the lines of its support files, written whole or not at all.
  void OnExportJavaApplet(wxCommandEvent& event);
  bool ExportJavaApplet(const wxString& file);
  // The Mathematica app's program on the clipboard as text alone.
  void OnCopyMathematicaApplet(wxCommandEvent& event);
  // The page of the figure with its outputs, written by the page writer for a dragged region.
  void OnExportHtml(wxCommandEvent& event);
  bool ExportHtmlPage(const wxRect& rect) override;
  // Each app command is enabled when its dialog is installed, never under the conflict lock.
  void OnUpdateAppExport(wxUpdateUIEvent& event);
  // The page also needs its writer.
  void OnUpdateHtmlExport(wxUpdateUIEvent& event);
  // The commands' common start: evaluations stopped, the dialog, the sizes checked, the bounds
  // from the figure, the settings stored; false when there is nothing to export.
  bool AskAppExport(int kind, wxString& outputPath, wxString& pagePath);
  // ---- The animated GIF (znDrawViewAnimation.cpp). Steps from the first value to the last
  // (twice as many each way for the ping-pong modes 2 and 3), never fewer than one each way.
  static int AnimationFrameSteps(double fps, int duration, int mode);
  // The frames: one more than the steps for the modes that play once (0 and 2).
  static int AnimationFrameCount(double fps, int duration, int mode);
  static double AnimationValue(int frame, int steps, int mode, double minimum, double maximum);
  void OnExportAnimation(wxCommandEvent& event);
  // Enabled when the document has a variable, never under the conflict lock.
  void OnUpdateExportAnimation(wxUpdateUIEvent& event);
  // The frames written; the variable's record as it was afterwards, also after a cancel.
  int ExportAnimation(const wxString& file, int dpi, int iterations, double fps,
                      const wxString& variableName, const wxRect& rect) override;
  // Installed (by tests), it replaces the progress dialog: false cancels before the frame.
  std::function<bool(int frame, int frames)> animationProgress;
  // Set by a copy of the selection: its rendering keeps the current mode.
  bool selectionOnly = false;
  // While not empty, the only items drawn (the rendered copy of the selection).
  std::set<const znItem*> renderedAlone;

  // ---- Page setup, printing and the print preview (znDrawViewPrint.cpp).
  // Mode 0 the preview, 1 through a bitmap (a figure with transparency), 2 direct; -1 is 2.
  virtual wxPrintout* CreatePrintout(int mode);
  wxPrintout* OnCreatePrintout() override;
  // The page at the printer's resolution: the figure's two passes with the selection and the
  // highlights hidden; the screen's geometry and shapes stay as they were.
  void PrintFigure(wxDC& dc, double scale, wxPrintout& printout);
  // The preview of the page setup's page; null without a document.
  wxPrintPreviewEx* MakePrintPreview();
  void BindPrintCommands();
  void OnPrintSetupCommand(wxCommandEvent& event);
  void OnPrintCommand(wxCommandEvent& event);
  void OnPrintPreviewCommand(wxCommandEvent& event);
  bool printing = false;

  // ---- Axes, ticks and tick labels (znDrawViewAxes.cpp).
  struct TickRecord {
    int subdivisions = 0;
    int labelMode = 0;
    double step = 0;
    double minorStep = 0;
    int axisX = 0;
    int axisY = 0;
    int majorHalf = 0;
    int minorHalf = 0;
    int placement = 0;
    bool labels = false;
    int walkX = 0;
    int walkY = 0;
  };
  struct TickLabelRequest {
    wxDC* dc = nullptr;
    double step = 0;
    int spacing = 0;
    double value = 0;
    int x = 0;
    int y = 0;
    int placement = 0;
    bool stagger = false;
    int mode = 0;
  };
  void DrawAxisTicks(wxDC* dc, const znDisplayProperties& axis, bool vertical, int code) override;
  void DrawTicksAlongAxis(wxDC& dc, const znViewGeometry& geometry, const TickRecord& record);
  void DrawTickLabel(TickLabelRequest request);
  int ChooseSubdivisions(int requested, int minimumPixels, int type, int vertical, bool page);
  // The step of the tick rule of `type` over the page or window rectangle.
  double TickStep(int type, int vertical, bool page);
  // The last tick layout per axis key (bit 0 x, bit 1 y), reused while an export draws.
  std::map<int, TickRecord> tickRecords;
  bool keepAxisSpacing = false;
  int tickSetting = 0;

  // ---- The view's own state in its document (znDrawViewState.cpp).
  bool ReadViewState(const void* bytes, std::size_t count) override;
  bool ReadViewState(const std::filesystem::path& path) override { return ReadViewStateFile(path); }
  bool ReadViewStateFile(const std::filesystem::path& path);
  // The banner and draw_view; pan and zoom only when saving to a file.
  void WriteViewState(wxXmlOutputStream& out, bool save) override;
  void SetModelOrigin(const s_point& pagePoint, bool refresh);
  bool SetModelScale(double sx, double sy, bool refresh);
  // Zoom and the page's whole offset in the window, as the writer gave them.
  void SetZoomAndPan(double zoom, const s_vector& pan, bool refresh);
  void SetGridStyle(bool major, const wxColour& colour, int style, int width, int subdivisions);
  void RefreshViewState(bool refresh);
  static constexpr int kMajorGridCategory = 9;
  static constexpr int kMinorGridCategory = 10;
  static constexpr int kPageBoundaryCategory = 12;
  static constexpr int kBackgroundCategory = 35;

  // ---- Constraint conflicts (znDrawViewConflict.cpp). Pushes the resolution mode with the
  // report over the current mode and locks the view, unless one runs already.
  void StartConflictResolution(std::shared_ptr<znDocConstraintAddedReport> report);
  // The lock of a running resolution: the frame's file and undo commands, the view's commands
  // and the output pane follow it.
  void SetResolvingConflict(bool resolving) override;
  void UpdateOutputPaneForConflict(bool hide);
  // Hidden items are drawn and picked while set.
  void SetShowHidden(bool show) override;
  bool conflictModeAlive = false;
  bool outputHiddenForConflict = false;

  // ---- The hide/show command (znDrawViewToggleShow.cpp): the mode laid over the current one,
  // or taken away when it is current; checked while it is.
  void BindToggleShowCommand();
  void OnToggleShowCommand(wxCommandEvent& event);
  void OnUpdateToggleShowCommand(wxUpdateUIEvent& event);
  // ---- The transformation tools' commands (znDrawViewTransformCommands.cpp): each lays its
  // tool over the current mode, enabled in the select mode with something selected.
  void BindTransformCommands();
  void OnTransformCommand(wxCommandEvent& event);
  void OnUpdateTransformCommand(wxUpdateUIEvent& event);
  class TransformGenerator;
  class ReflectionGenerator;
  class RotationGenerator;
  class DilationGenerator;
  class TranslationGenerator;

  // The document's axes flag follows the view's axes record, without an undo step.
  void ApplyAxesVisibility();
  bool AxesVisible() const { return axesProperties.GetVisible(kAxesCategory); }

  // The page in the frame's notebook; each false without main frame or document.
  bool AddPageToFrame();
  bool UpdatePageTitle();
  bool ActivatePage();
  wxString GetTitle() const;
  // The title as a file name without folder and extension.
  wxString GetTitleName() const;
  void ShowErrorDialog(const wxString& text);

  // Item generators (view/generators): the driver, the enabling of their commands and the
  // generator classes.
  class ItemGenerator;
  class AngleGenerator;
  class CoordinateGenerator;
  class DirectionGenerator;
  class DistanceGenerator;
  class AngleMeasureGenerator;
  class AreaMeasureGenerator;
  class CircleRadiusMeasureGenerator;
  class CoordinateMeasureGenerator;
  class DirectionMeasureGenerator;
  class DistanceMeasureGenerator;
  class EquationMeasureGenerator;
  class PerimeterMeasureGenerator;
  class VectorCoefficientMeasureGenerator;
  class PinReactionMeasureGenerator;
  class ReactionForceMeasureGenerator;
  class ResultantAccelerationGenerator;
  class VelocityAccelerationMeasureGenerator;
  class AngleAnnotationGenerator;
  class AngleCongruenceAnnotationGenerator;
  class CircleRadiusAnnotationGenerator;
  class CongruenceAnnotationGenerator;
  class CoordinateConstraintGenerator;
  class CoordinateAnnotationGenerator;
  class DirectionAnnotationGenerator;
  class DistanceAnnotationGenerator;
  class ParallelAnnotationGenerator;
  class PerpendicularAnnotationGenerator;
  class VectorCoefficientAnnotationGenerator;
  class AngleConstraintGenerator;
  class CircleRadiusConstraintGenerator;
  class CongruenceConstraintGenerator;
  class DirectionConstraintGenerator;
  class DistanceConstraintGenerator;
  class EquationConstraintGenerator;
  class IncidenceConstraintGenerator;
  class ParallelConstraintGenerator;
  class PerpendicularConstraintGenerator;
  class PointProportionalGenerator;
  class TangencyConstraintGenerator;
  class VectorCoefficientConstraintGenerator;
  class AngleBisectorGenerator;
  class IntersectionGenerator;
  class MidpointGenerator;
  class ParallelGenerator;
  class PerpendicularGenerator;
  class PerpendicularBisectorGenerator;
  class TangencyGenerator;
  class PolygonGenerator;
  // Armed by the drawing modes with what their clicks and traces collected.
  class NgonGenerator;
  class ExpressionGenerator;
  class ExpressionAnnotationGenerator;
  class TracedItemGenerator;
  class ArcGenerator;
  class CurveApproximationGenerator;
  class LocusGenerator;
  class EnvelopeGenerator;
  // Runs the generator as one undo step and one solve, then places the new item, opens its
  // value editor and asks for its result as the generator wants (znDrawViewGenerators.cpp).
  void RunGenerator(ItemGenerator& generator);
  // The handler of every selection-driven command: its row's generator, armed and run.
  void OnGeneratorCommand(wxCommandEvent& event);
  // Enabled in the select mode, without the conflict lock, when the selection has the
  // command's capability; a graph document disables the commands it does not offer.
  void UpdateGeneratorCommand(wxUpdateUIEvent& event);
  static bool IsCommandAllowedInGraph(int id);

  // ---- The mechanics commands (znDrawViewMechanicsCommands.cpp): the inputs made on the
  // selection with fresh names, each one step with its value edit; the spring-damper-actuator
  // family through its parameters dialog; the equations of motion. Their enabling reads the
  // selection and the document alone, never the mode or the conflict lock.
  void BindMechanicsCommands();
  void OnMechanicsCommand(wxCommandEvent& event);
  void OnUpdateMechanicsCommand(wxUpdateUIEvent& event);
  void OnAddAppliedForce(bool friction);
  void OnAddAppliedTorque();
  void OnAddMass();
  void OnAddMoment();
  void OnAddVelocityAcceleration();
  void OnSpringDamperActuatorCommand(int id);
  void OnDifferentialEquations();
  // The add inside a step of its own named by the command; the new item's value editor opens
  // inside it and its result is asked for.
  void AddMechanicsInput(const wxString& stepName,
                         const std::function<std::shared_ptr<znItem>(znDoc&)>& add);
  class DifferentialEquationGenerator;
  // ---- The function command (znDrawViewFunctionCommand.cpp): the function its dialog asks for
  // and its equation constraint, as one step.
  void OnAddFunction(wxCommandEvent& event);
  void OnUpdateAddFunction(wxUpdateUIEvent& event);
  class FunctionGenerator;
  class FunctionEquationConstraintGenerator;
  // ---- The area under an arc of a graph (znDrawViewAreaUnderArc.cpp): the region between the
  // arc, its feet on the x axis and the axis, as one step.
  bool ConstructAreaUnderArc(bool checkOnly);
  void OnConstructAreaUnderArc(wxCommandEvent& event);
  void OnUpdateConstructAreaUnderArc(wxUpdateUIEvent& event);

  // Input, as the canvas and the view's event table deliver it.
  void OnChar(wxKeyEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void OnMouseEvent(wxMouseEvent& event);
  void OnMouseWheel(wxMouseEvent& event);
  void OnEnterWindow(wxMouseEvent& event);
  void OnScrollWin(wxScrollWinEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnVariableChanged(wxCommandEvent& event);
  void OnCursorKeyCommand(wxCommandEvent& event);
  void OnEditorOperationCommand(wxCommandEvent& event);
  void OnSymbolCommand(wxCommandEvent& event);
  // Offered to the mode first; a skipped undo goes on to the document's.
  void OnUndoCommand(wxCommandEvent& event);
  void OnDeleteCommand(wxCommandEvent& event);
  void OnHideCommand(wxCommandEvent& event);
  // The common enabling rule: enabled unless the view is locked for a conflict.
  void OnUpdateCommonCommand(wxUpdateUIEvent& event);

  // The new scroll position of a scroll event of `type` (a wxEVT_SCROLLWIN_* kind), inside
  // [0, max(0, range - thumb)].
  static int ScrollPosition(wxEventType type, int current, int eventPosition, int thumb, int range);

  // The mode commands (znDrawViewModeCommands.cpp). The command whose button shows the mode of
  // the id pressed; 0 when it has none.
  static int ModeButtonCommand(int modeId);
  // Ends the current mode's pending work, then the new mode replaces the stack (choosing the
  // current tool again selects instead).
  void StartDrawMode(ModeHandle mode);
  // Ends the current mode's pending work; the new mode lies over the current one.
  void StartOverlayMode(ModeHandle mode);
  void OnSelectModeCommand(wxCommandEvent& event);
  void OnDragGridModeCommand(wxCommandEvent& event);
  void OnPanModeCommand(wxCommandEvent& event);
  void OnMoveOrPanModeCommand(wxCommandEvent& event);
  void OnDrawModeCommand(wxCommandEvent& event);
  void OnUpdateModeCommand(wxUpdateUIEvent& event);
  void OnUpdateMoveOrPanCommand(wxUpdateUIEvent& event);

  // Snapping (znDrawViewSnapping.cpp). The mask's bits admit: 0x1 a crossing of two objects,
  // 0x2 points, 0x4 lines, 0x8 segments, 0x10 circles, 0x20 conics and curves, 0x40 vectors,
  // 0x80 rotations, 0x100 translations, 0x200 dilatations, 0x400 reflections. The codes:
  // 0 nothing, 1 a point, 3 one line, segment, vector or circle, 4 two of them, 5 a conic or
  // curve among them, 6 a transform.
  int ClassifySnapTargets(const TargetList& targets, gobject_ptr& first, gobject_ptr& second,
                          const s_region& region, int mask) const override;
  // One more line, segment, vector or circle under the pointer.
  static void AddSnapCurve(const gobject_ptr& object, int& count, gobject_ptr& first,
                           gobject_ptr& second, const s_region& region, int mask);
  // Where a new point placed at `at` would lie on what the targets offer.
  s_point SnapPoint(const TargetList& targets, const s_point& at, const s_region& region,
                    s_line& snapLine, bool onCurves) override;
  // The transformation modes' snapping: the shown objects under the model point decide.
  s_point SnapModelPoint(const s_point& at, const s_region& region);
  // Highlights the items a new point would attach to, and only those; the selection stays.
  void HighlightSnapTargets(const TargetList& targets, const s_region& region, int mask) override;
  void ClearSnapHighlight() override;
  // The new point's label beside it, on the side away from the window centre.
  void PlaceNewPointLabel(const std::shared_ptr<znItem>& point, const s_point& position) override;
  // The incidence marks a point item not yet in the figure would get with the selected items.
  void DrawIncidenceToSelected(tqDC* dc, const std::shared_ptr<znItem>& preview,
                               const s_line& line) override;
  std::list<znItemHandle> snapHighlighted;

  // Set by the command-line switch that makes the zoom keys zoom the view.
  static bool zoomScalesGeometryDefault;
  // Whether a canvas geometry without a resolution is set up, at its first paint or when a view
  // state is read into it; tests written against the bare geometry switch it off.
  static bool setUpNewGeometries;
  // Whether a key is held now; tests replace the keyboard query.
  static std::function<bool(wxKeyCode)> keyStateQuery;

  std::list<ModeHandle> modes;
  bool altDown = false;
  bool controlDown = false;
  bool shiftDown = false;
  bool pointerInside = false;
  bool temporaryPan = false;
  // Set while a constraint conflict is resolved; the update handlers disable their commands.
  bool conflictLock = false;
  bool gridDirty = true;
  bool layoutRefresh = false;
  wxPoint scrollOrigin = wxPoint(0, 0);
  // The axes (category 11), the page background (35) and the minor (10) and major (9) grid;
  // each "drawn" copy is the record as last applied, to tell when cached pixels are stale.
  znDisplayProperties axesProperties;
  znDisplayProperties backgroundProperties;
  znDisplayProperties backgroundDrawn;
  znDisplayProperties minorGridProperties;
  znDisplayProperties minorGridDrawn;
  znDisplayProperties majorGridProperties;
  znDisplayProperties majorGridDrawn;
  // Whether hidden items are shown (the hide/show mode sets it).
  bool showHidden = false;
  // What each item drew at the last paint, per clickable part.
  znItemExtentStore itemExtents;
  // New labels and result boxes, listed by the document, whose first place waits for their
  // value (and so their drawn size): each is placed when the value comes, inside the canvas and
  // clear of the other labels and of the points.
  bool placingNewItems = false;
  void AwaitFreePlace(const znItemHandle& item);
  // Places those whose value has come; true when something moved.
  bool PlaceWaitingItems();
  // The same once the event in hand is done: a restore lists its waiting labels before the
  // history has moved to its step, whose snapshot the places belong in.
  void PlaceWaitingItemsLater();
  bool placingPosted = false;
  // The renderers' record of every shown item, on the context with drawing off, as a paint's
  // measuring walk makes it.
  void MeasureFigure(tqDC& dc);
  znRendererTable images;

  // Null once their windows are gone, also when the frame destroyed them first.
  wxWeakRef<znFramePage> page;
  wxWeakRef<znCanvas> canvas;
  std::unique_ptr<znViewOutput> output;
  std::shared_ptr<znZoom::Handler> gridZoomHandler;
  // Printing and export draw through the view's own geometry while the flag is set.
  bool geometryOverride = false;
  std::unique_ptr<znViewGeometry> ownGeometry;

 private:
  void BindCommands();
  void BindGeneratorCommands();
  void BindModeCommands();
  void BindEditCommands();
  void BindViewCommands();
  void ModeChanged(const ModeHandle& previous);
  void SendModeStateToPanels(const struct znToolPanelState& state);

  wxDECLARE_DYNAMIC_CLASS(znDrawView);
  wxDECLARE_EVENT_TABLE();
};
