// The in-place formula editor on the canvas: the base of the edit modes.
#include "view/modes/znEditMode.h"

#include <wx/event.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znItem.h"
#include "document/model/znDocUndo.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "engine/nodes/RVExpressionWithAssumptions.h"
#include "engine/parser/FormulaEditor.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMath2D.h"
#include "render/drawing/tqTextLabel.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znEditRequest.h"
#include "toolkit/ScreenServices.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znModeHost.h"

namespace znEditModeFile {

// While one Enter is handled (a message box may be open), another is passed over.
bool enterBeingHandled = false;

// Runs parallel to kOperationKinds: the index found here picks the kind there, so an entry added
// or moved in one list needs the same change in the other. OPERATION_DIVIDE at index 1, for
// example, gives kDivide.
constexpr const char* kOperationIds[] = {
    "OPERATION_ABS",       "OPERATION_DIVIDE", "OPERATION_MULTIPLY",  "OPERATION_PARENTHESES",
    "OPERATION_PIECEWISE", "OPERATION_SQRT",   "OPERATION_SUBSCRIPT", "OPERATION_SUPERSCRIPT"};
constexpr std::int32_t kOperationKinds[] = {
    znEditMode::EditorCommand::kAbs,       znEditMode::EditorCommand::kDivide,
    znEditMode::EditorCommand::kMultiply,  znEditMode::EditorCommand::kParentheses,
    znEditMode::EditorCommand::kPiecewise, znEditMode::EditorCommand::kSqrt,
    znEditMode::EditorCommand::kSubscript, znEditMode::EditorCommand::kSuperscript};

// What first and second mean depends on the kind: a character code, the x and y of a point in
// device coordinates, or a flag for the superscript. Kinds that need neither leave them 0.
znEditMode::EditorCommand Command(std::int32_t kind, std::int32_t first = 0,
                                  std::int32_t second = 0) {
  znEditMode::EditorCommand command;
  command.kind = kind;
  command.first = first;
  command.second = second;
  return command;
}

}  // namespace znEditModeFile

void znEditMode::CursorToggle::Notify() {
  // The owner is null once the mode is destroyed. Otherwise each tick flips the flag that
  // RunEditor reads as caretShown and asks the view for an update to show it.
  if (!owner) return;
  caretVisible = !caretVisible;
  if (owner->view) owner->view->OnUpdate(nullptr, nullptr);
}

znEditMode::znEditMode(znModeHost* owner, std::shared_ptr<znEditRequest> edited, bool continues)
    : znDrawViewMode(owner), request(std::move(edited)), continuesCommand(continues) {
  if (request) {
    editRect = request->rect;
    // The anchor is the centre of the requested rectangle, kept in model coordinates so that the
    // editor holds its place in the drawing when the view moves. A rectangle at x 100 with width
    // 40 is anchored at device x 120.
    if (znViewGeometry* geometry = view ? view->GetGeometry() : nullptr)
      anchor = geometry->DeviceToModel(request->rect.GetPosition() +
                                       wxSize(request->rect.width / 2, request->rect.height / 2));
  }
  if (view) view->FocusCanvas();
}

znEditMode::~znEditMode() {
  if (caretTimer) {
    caretTimer->Stop();
    // Cuts the link back to this mode, so that a later Notify returns at once.
    caretTimer->owner = nullptr;
  }
}

std::shared_ptr<znItem> znEditMode::GetItem() const {
  // The item is locked anew for each call, so the result is null once the item is gone and callers
  // have to test it.
  return request ? request->item.lock() : nullptr;
}

FormulaEditor* znEditMode::GetEditor() const {
  // Null until the first RunEditor pass has created the editor, which is why the Commit functions
  // test for it.
  return editor ? editor->formula.get() : nullptr;
}

void znEditMode::OpenUndo(const wxString& name) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document) return;
  // The old step must end before the new one begins. Assigning directly would construct the second
  // znDocUndo while the first was still open on the same document.
  undo.reset();
  undo = std::make_unique<znDocUndo>(document, name);
}

void znEditMode::MarkChanged() {
  if (undo) undo->discard = 0;
}

MathLayoutOptions znEditMode::ValueLayoutOptions() {
  MathLayoutOptions options;
  options.withDefinitions = true;
  options.degreeForm = false;
  options.digits = 7;
  options.variableValues = true;
  return options;
}

bool znEditMode::OwnsView() const {
  // Another mode may have come to the front while this one handled an event. Callers test this
  // before PopMode, which would otherwise remove the wrong mode.
  return view && view->CurrentMode().get() == this;
}

void znEditMode::Enqueue(EditorCommand command) {
  // Input is only queued here. The formula changes in RunEditor, where a device context is at hand
  // for the layout, so code that reads the formula calls FlushPending first.
  pendingCommands.push_back(std::move(command));
  if (view) view->OnUpdate(nullptr, nullptr);
}

// ---- Drawing and the queue.

std::unique_ptr<tqTextLabel> znEditMode::CreateEditor(tqMath2D& math, const wxPoint& at,
                                                      const tqMathStyle& style) {
  if (initialValue.IsEmpty()) {
    // Nothing to start from: an empty formula to type into.
    return std::make_unique<tqTextLabel>(&math, MUIObjectPtr(), at, 0, style);
  }
  return std::make_unique<tqTextLabel>(&math, initialValue, at, 0, style);
}

bool znEditMode::DrawEditor(tqDC* dc, znViewGeometry* geometry, bool measureOnly) {
  return RunEditor(dc, geometry, measureOnly ? Pass::measure : Pass::draw);
}

void znEditMode::FlushPending() {
  // Without an editor the commands stay in the queue and wait for the pass that creates it.
  if (!view || !editor || pendingCommands.empty()) return;
  const std::shared_ptr<tqDC> dc = view->CreateClientDC(false, false);
  if (!dc) return;
  const bool drawing = dc->IsDrawing;
  dc->IsDrawing = false;
  // The apply pass runs the queue but paints nothing; the view's ordinary drawing shows the result
  // later.
  RunEditor(dc.get(), view->GetGeometry(), Pass::apply);
  dc->IsDrawing = drawing;
}

void znEditMode::SelectAll(FormulaEditor& formula) {
  const wxRect r = editor->GetRect();
  // The caret goes to the last pixel inside the box, and the selection is then extended back to
  // the top left corner. A box at x 10 with width 50 puts the caret at x 59, because x 60 is
  // already outside.
  formula.SetCursorAt(r.x + r.width - 1, r.y + r.height - 1);
  formula.SelectToPoint(r.x, r.y);
  selectAllPending = false;
}

void znEditMode::SelectAllText() {
  // Earlier keys are applied before the flag is set. RunEditor selects before it runs the queue,
  // so a key typed just before Ctrl+A would otherwise replace the whole text.
  FlushPending();
  selectAllPending = true;
  if (view) view->OnUpdate(nullptr, nullptr);
}

void znEditMode::StartCaretTimer() {
  if (caretTimer) return;
  caretTimer = std::make_unique<CursorToggle>(this);
  caretTimer->Start(500);
}

// The passes build on each other: measure creates and places the editor and updates editRect,
// apply also runs the pending selection and the queue, and draw paints as well. The result is
// false when the item, the device context or the geometry is missing, and then no editor is
// created and the queue is kept.
bool znEditMode::RunEditor(tqDC* dc, znViewGeometry* geometry, Pass pass) {
  const std::shared_ptr<znItem> item = GetItem();
  if (!item || !dc || !dc->GetDC() || !geometry) {
    if (pass == Pass::draw && view) view->FocusCanvas();
    return false;
  }
  tqMathStyle style = MakeItemMathStyle(*item, geometry);
  style.mode = 0;
  style.digits = 15;
  tqMath2D math(dc, style);
  // Until the first selection has started the timer, the caret is simply shown.
  math.caretShown = caretTimer ? caretTimer->caretVisible : true;
  const wxPoint at = geometry->ModelToDevice(anchor);
  if (!editor) {
    editor = CreateEditor(math, at, style);
    // Set even in a measure pass, which does not act on it; the first apply or draw pass then
    // selects the starting value.
    selectAllPending = true;
  }
  const tqMathDisplayScope scope(&math);
  editor->Place(wxSize(editor->width, editor->height), at, 0);

  if (pass != Pass::measure && editor->formula) {
    FormulaEditor& formula = *editor->formula;
    wxRect r = editor->GetRect();
    // The layout comes first because SelectAll and the caret commands find their place in the
    // formula by point.
    formula.Layout(r.x, r.y);
    // Selected before the queue is applied, so that the first key typed replaces the value.
    if (selectAllPending) {
      SelectAll(formula);
      StartCaretTimer();
    }
    if (!pendingCommands.empty()) {
      std::list<EditorCommand> commands;
      // Swapping empties the member before the loop, so a command queued while these are applied
      // waits for the next pass and does not alter the list being walked.
      commands.swap(pendingCommands);
      for (const EditorCommand& command : commands) ApplyCommand(formula, command);
      formula.Layout(r.x, r.y);
      // The label stays centred on the anchor as the formula grows.
      r = editor->GetRect();
      formula.Layout(r.x, r.y);
      if (view) view->FocusCanvas();
    }
  }

  wxRect box = editor->GetRect();
  // Leaves room beside the text for two more characters, then a margin of 2 pixels on each side.
  // Text 60 pixels wide with 8 pixel characters gives 60 + 16 + 4 = 80.
  box.width += 2 * dc->GetCharWidth();
  if (extraLine) box.height += dc->GetCharHeight();
  box.Inflate(2, 2);
  // Updated in every pass, not only when drawing: OnMouse tests clicks against it and OnActivate
  // compares it with the canvas.
  editRect = box;

  if (pass == Pass::draw) {
    const wxPen pen = dc->GetPen();
    const wxBrush brush = dc->GetBrush();
    dc->SetPen(*wxBLACK_PEN);
    dc->SetBrush(*wxWHITE_BRUSH);
    dc->DrawRectangle(editRect);
    // The pen and brush are put back before the label is drawn, so that the frame's black and
    // white do not carry over into the formula.
    dc->SetPen(pen);
    dc->SetBrush(brush);
    dc->DrawLabel(math, *editor, style);
    if (view) view->FocusCanvas();
  }
  return true;
}

void znEditMode::ApplyCommand(FormulaEditor& formula, const EditorCommand& command) {
  using Kind = EditorCommand::Kind;
  // The direction codes are the same for moving, deleting and selecting: 0 is up, 1 down, 2 left
  // and 3 right.
  switch (command.kind) {
    case Kind::kMoveLeft: formula.MoveCursor(2); break;
    case Kind::kMoveRight: formula.MoveCursor(3); break;
    case Kind::kMoveUp: formula.MoveCursor(0); break;
    case Kind::kMoveDown: formula.MoveCursor(1); break;
    case Kind::kPlaceCaret: formula.SetCursorAt(command.first, command.second); break;
    case Kind::kDeleteBackward: formula.Delete(2); break;
    case Kind::kDeleteForward: formula.Delete(3); break;
    case Kind::kDeleteSelection: formula.DeleteSelection(); break;
    case Kind::kInsertChar:
    case Kind::kInsertWideChar:
      formula.InsertText(CEString(1, static_cast<wchar_t>(command.first)));
      break;
    case Kind::kInsertText: formula.InsertText(CEString(command.text.ToStdWstring())); break;
    case Kind::kInsertExpression: {
      if (command.expression.IsEmpty()) break;
      SymExpression value = command.expression;
      if (GetAngleMode() == 1) value = value.Object()->RadianTrigsToDegreeTrigs();
      // Tested a second time because the conversion above may have replaced the value.
      if (value.IsEmpty()) break;
      // The conditions a result holds under are not part of the formula the user edits.
      if (value.HoldsScalar()) {
        const SymScalar scalar = value.Object()->AsScalar();
        if (dynamic_cast<const RVExpressionWithAssumptions*>(scalar.Node()))
          value = SymExpression(scalar.Node()->Operand1());
      }
      try {
        formula.InsertLayout(value.Object()->ToMUIObject(ValueLayoutOptions()));
      } catch (const std::exception&) {
        // A value that cannot be laid out is not inserted.
      }
      break;
    }
    case Kind::kInsertLayout: formula.InsertLayout(command.layout); break;
    case Kind::kAbs: formula.InsertAbs(); break;
    case Kind::kDivide: formula.InsertDivide(); break;
    case Kind::kMultiply: formula.InsertText(CEString(1, L'\u00b7')); break;
    case Kind::kParentheses: formula.InsertParentheses(); break;
    case Kind::kPiecewise: formula.InsertPiecewise(); break;
    case Kind::kSqrt: formula.InsertSqrt(); break;
    case Kind::kSubscript: formula.InsertSubscript(); break;
    case Kind::kSuperscript: formula.InsertSuperscript(command.first != 0); break;
    case Kind::kSelectLeft: formula.ExtendSelection(2); break;
    case Kind::kSelectRight: formula.ExtendSelection(3); break;
    case Kind::kSelectUp: formula.ExtendSelection(0); break;
    case Kind::kSelectDown: formula.ExtendSelection(1); break;
    case Kind::kSelectToPoint: formula.SelectToPoint(command.first, command.second); break;
    default: break;
  }
}

void znEditMode::DrawOverlay(tqDC* dc, znViewGeometry* geometry) {
  DrawEditor(dc, geometry, false);
}

// ---- Input.

void znEditMode::OnKey(wxKeyEvent& event) {
  using namespace znEditModeFile;
  using Kind = EditorCommand::Kind;
  // Only wxEVT_CHAR carries the translated character; other key events are left to further
  // handlers.
  if (event.GetEventType() != wxEVT_CHAR) {
    event.Skip();
    return;
  }
  const int code = event.GetKeyCode();
  const wxChar unicode = event.GetUnicodeKey();
  const bool shift = event.ShiftDown();
  switch (code) {
    case WXK_BACK: Enqueue(Command(Kind::kDeleteBackward)); return;
    case WXK_RETURN:
      if (enterBeingHandled) {
        event.Skip();
        return;
      }
      enterBeingHandled = true;
      CommitAndClose();
      enterBeingHandled = false;
      return;
    case WXK_DELETE: Enqueue(Command(Kind::kDeleteForward)); return;
    case WXK_LEFT: Enqueue(Command(shift ? Kind::kSelectLeft : Kind::kMoveLeft)); return;
    case WXK_UP: Enqueue(Command(shift ? Kind::kSelectUp : Kind::kMoveUp)); return;
    case WXK_RIGHT: Enqueue(Command(shift ? Kind::kSelectRight : Kind::kMoveRight)); return;
    case WXK_DOWN: Enqueue(Command(shift ? Kind::kSelectDown : Kind::kMoveDown)); return;
    default: break;
  }
  // Ctrl+A selects the whole text, as in every text field.
  if (code == WXK_CONTROL_A) {
    SelectAllText();
    return;
  }
  // The letter a, code 97, becomes kInsertChar. An accented letter with Unicode value 233 fails
  // the ASCII test and becomes kInsertWideChar. Ctrl+B, code 2, fits neither branch and is
  // skipped.
  const int low = code & 0xffff;
  // Control characters (Tab, Control with a letter) are no text; a character beyond ASCII,
  // typed or from the symbol palette, is never dropped.
  if (low >= 32 && low < 128)
    Enqueue(Command(Kind::kInsertChar, low));
  else if (unicode >= 128 || (code == 0 && unicode >= 32))
    Enqueue(Command(Kind::kInsertWideChar, static_cast<std::int32_t>(unicode)));
  else
    event.Skip();
}

void znEditMode::OnMouse(wxMouseEvent& event) {
  using namespace znEditModeFile;
  using Kind = EditorCommand::Kind;
  if (!view) return;
  const wxPoint at = event.GetPosition();
  if (event.LeftDown()) {
    // The right and bottom edges count as outside: a box at x 10 with width 50 takes clicks from x
    // 10 to 59. A click outside commits the edit, just as Enter does.
    const bool inside = at.x >= editRect.x && at.x < editRect.x + editRect.width &&
                        at.y >= editRect.y && at.y < editRect.y + editRect.height;
    if (inside)
      Enqueue(Command(event.ShiftDown() ? Kind::kSelectToPoint : Kind::kPlaceCaret, at.x, at.y));
    else
      CommitAndClose();
  } else if (event.RightDown()) {
    wxXmlResource* resources = wxXmlResource::Get();
    wxMenu* menu = resources ? resources->LoadMenu("CONTEXT_MENU_EDIT_MODE") : nullptr;
    if (menu && view->GetCanvas()) view->GetCanvas()->PopupMenu(menu, at);
    // PopupMenu does not take the menu over, so it is deleted here; deleting null does nothing if
    // the resource was not found.
    delete menu;
  } else if (event.Dragging() && event.ButtonIsDown(wxMOUSE_BTN_ANY)) {
    // Extends the selection from the caret that the button press placed.
    Enqueue(Command(Kind::kSelectToPoint, at.x, at.y));
  }
}

void znEditMode::OnEditorOperation(wxCommandEvent& event) {
  using namespace znEditModeFile;
  for (std::size_t i = 0; i < std::size(kOperationIds); ++i) {
    // The numeric ids are given out at run time, so they are looked up by name. An id that matches
    // no entry queues nothing.
    if (wxXmlResource::GetXRCID(kOperationIds[i]) != event.GetId()) continue;
    const std::int32_t kind = kOperationKinds[i];
    // The flag arrives as 1 or 0 in first, and ApplyCommand passes it to InsertSuperscript; for
    // the other operations it is 0.
    Enqueue(Command(kind, kind == EditorCommand::kSuperscript && ParenthesizeSuperscriptBase()));
    return;
  }
}

int znEditMode::HandleDelete(wxCommandEvent&) {
  Enqueue(znEditModeFile::Command(EditorCommand::kDeleteForward));
  return 1;
}

int znEditMode::HandleCut(wxCommandEvent& event) {
  // The copy comes first because it needs the selection that the queued deletion removes.
  HandleCopy(event);
  Enqueue(znEditModeFile::Command(EditorCommand::kDeleteSelection));
  return 1;
}

const wxCursor* znEditMode::GetCursor() {
  const znCursorTable* table = znCursorTable::Get();
  const wxCursor* cursor = table ? table->GetCursor(znCursorTable::kEdit) : nullptr;
  return cursor ? cursor : znDrawViewMode::GetCursor();
}

// ---- Life.

void znEditMode::OnActivate() {
  if (!view) return;
  const std::shared_ptr<tqDC> dc = view->CreateClientDC(false, false);
  znViewGeometry* geometry = view->GetGeometry();
  // The measure pass creates the editor and sets editRect, which the test against the canvas below
  // depends on.
  if (!dc || !geometry || !DrawEditor(dc.get(), geometry, true)) return;
  const wxWindow* canvas = view->GetCanvas();
  if (!canvas) return;
  const wxSize client = canvas->GetClientSize();
  if (!wxRect(0, 0, client.x, client.y).Contains(editRect)) {
    // Kept for OnDeactivate, which puts the view back. The view is moved only when some part of
    // the box lies outside the canvas.
    savedOrigin = geometry->GetModelOrigin();
    geometry->CentreOn(anchor);
    recentred = true;
  }
  view->SetFrameInputState(1);
}

void znEditMode::OnDeactivate() {
  // Reached with both flags false when the mode is left some other way than by Enter, a click
  // outside or a cancel. The input is then committed without a message box, and committed is set
  // whatever the outcome, so that it is not tried again.
  if (!cancelled && !committed) {
    FlushPending();
    Commit(false);
    committed = true;
  }
  if (view) view->SetFrameInputState(0);
  if (recentred) {
    if (znViewGeometry* geometry = view ? view->GetGeometry() : nullptr)
      geometry->SetModelOrigin(savedOrigin);
    recentred = false;
  }
}

bool znEditMode::Commit(bool) {
  return true;
}

bool znEditMode::ReportSyntaxError() {
  return ScreenServices::Get().ShowMessage(
             wxGetTranslation("There was a syntax error with your input."),
             wxGetTranslation("Input Error"), wxOK | wxCANCEL | wxICON_ERROR) == wxOK;
}

bool znEditMode::KeepGoing(bool report) {
  // A true result lets the edit close. With a report, OK returns false and keeps the editor open
  // for correction, while Cancel returns true and ends the edit with the input not accepted.
  // Without a report nobody is asked and the commit counts as failed.
  if (!report) return false;
  return !ReportSyntaxError();
}

void znEditMode::CommitAndClose() {
  if (!committed) {
    FlushPending();
    // Set before PopMode, so that OnDeactivate finds the work done and does not commit a second
    // time. On failure the mode stays in front with its text.
    committed = Commit(true);
    if (!committed) return;
  }
  if (!OwnsView()) return;
  view->PopMode();
  view->OnUpdate(nullptr, nullptr);
}

void znEditMode::Abandon() {
  if (undo) {
    undo->RequestRollBack();
    // Set before PopMode, so that OnDeactivate does not commit the input that is being given up.
    cancelled = true;
  }
  if (!OwnsView()) return;
  view->PopMode();
  view->OnUpdate(nullptr, nullptr);
}

void znEditMode::OnUndo(wxCommandEvent&) {
  Abandon();
}

void znEditMode::Cancel() {
  Abandon();
  cancelled = true;
}
