// The start of an in-place edit: the item's editable value found on the canvas, its request and
// the editor its kind names.
#include <algorithm>
#include <memory>

#include <wx/dcclient.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znItem.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "render/drawing/tqExtentRecorder.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znEditRequest.h"
#include "render/renderers/znItemImage.h"
#include "render/renderers/znItemTarget.h"
#include "view/modes/znEditAnnotationMode.h"
#include "view/modes/znEditExpressionMode.h"
#include "view/modes/znEditLabelMode.h"
#include "view/modes/znEditOutputNameMode.h"
#include "view/modes/znEditSymbolicMode.h"
#include "view/znDrawView.h"
#include "view/znEditRequestCallback.h"

// Opens the editor that suits the request's kind, either as a mode on the stack or as a plain text
// field. It returns false, with nothing opened, when the request is missing, its item is gone, or
// there is no document or geometry.
bool znDrawView::StartTargetEdit(const std::shared_ptr<znEditRequest>& request,
                                 const std::shared_ptr<znDocUndo>& undo,
                                 const std::shared_ptr<znDocResolveConstraints>& resolveScope,
                                 wxKeyEvent* typed, bool resetToSelect) {
  if (!request || !request->item.lock()) return false;
  // An installed starter replaces everything below, including the document and geometry checks,
  // and its answer is returned as it is. It gets only the character of the typed key and not the
  // event.
  if (editStarter) {
    EditStart start;
    start.request = request;
    start.undo = undo;
    start.resolveScope = resolveScope;
    start.resetToSelect = resetToSelect;
    if (typed) start.typed = typed->GetUnicodeKey();
    return editStarter(start);
  }
  // The edit continues the creating command exactly when it was given that command's step; the
  // reset flag only chooses the select mode beneath the editor.
  if (!GetDoc() || !GetGeometry()) return false;
  // The editor modes learn only whether a step was given, while the plain text path hands the step
  // and the resolve scope on to its callback.
  const bool continuesCommand = undo != nullptr;
  ModeHandle mode;
  const znEditKind kind = request->GetKind();
  // Kinds without an editor mode leave here, before the reset, so `resetToSelect` has no effect on
  // them and the current mode stays.
  if (!HasEditorMode(kind)) return StartPlainTextEdit(request, undo, resolveScope, typed);
  // Must come before PushMode, so that the select mode lies beneath the editor and is the one left
  // when the editor ends.
  if (resetToSelect) SetSelectMode();
  switch (kind) {
    case znEditKind::symbolic:
      mode = std::make_shared<EditSymbolicMode>(this, request, continuesCommand);
      break;
    case znEditKind::label:
      mode = std::make_shared<EditLabelMode>(this, request, continuesCommand);
      break;
    case znEditKind::expression:
      mode = std::make_shared<EditExpressionMode>(this, request, continuesCommand);
      break;
    case znEditKind::annotation:
      mode = std::make_shared<EditAnnotationMode>(this, request, continuesCommand);
      break;
    // Takes every remaining kind for which HasEditorMode is true. A new kind with a mode of its
    // own needs a case above, or it would open the output name editor.
    default: mode = std::make_shared<EditOutputNameMode>(this, request, continuesCommand); break;
  }
  PushMode(mode);
  OnUpdate(this, nullptr);
  if (typed) {
    // The key that started the edit becomes the editor's first input. It is copied because the
    // caller's event must stay unchanged and may be of another type than the character event given
    // to OnKey. This can happen only once the mode has been pushed.
    wxKeyEvent replay(*typed);
    replay.SetEventType(wxEVT_CHAR);
    mode->OnKey(replay);
  }
  return true;
}

// Finds where the item's value was drawn and starts its edit there, without a click from the user.
// Each step depends on the one before, and any that fails returns false before an editor is
// opened.
bool znDrawView::EditNewItem(const znItemHandle& item, const std::shared_ptr<znDocUndo>& undo,
                             const std::shared_ptr<znDocResolveConstraints>& resolveScope,
                             wxKeyEvent* typed, bool resetToSelect) {
  // The measuring pass of a paint records where the item's value is drawn now.
  PaintCanvasNow();
  const std::shared_ptr<znItem> locked = item.lock();
  if (!locked) return false;
  znItemImage* renderer = images.GetFor(*locked);
  if (!renderer) return false;
  // A negative index means that the item has no value to edit in place. Otherwise the same key
  // picks the bounds from the recorded shapes and goes to CreateTarget, so the two must agree.
  const int key = renderer->EditTargetIndex();
  if (key < 0) return false;
  tqExtentRecorder shapes;
  if (!itemExtents.Get(item, shapes)) return false;
  const wxRect bounds = shapes.GetKeyBounds(key);
  if (bounds.IsEmpty()) return false;
  std::shared_ptr<znItemTarget> target;
  renderer->CreateTarget(target, item, bounds, key);
  znDoc* document = GetDoc();
  if (!target || !document) return false;
  const znViewGeometry* inUse = GetGeometry();
  // The target gets a pointer to this local copy, which is good only until this method returns.
  // Without a geometry in use a default one is passed.
  const znViewGeometry copy = inUse ? znViewGeometry(*inUse) : znViewGeometry();
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, document, &copy);
  if (!request) return false;
  // Has to be set before StartTargetEdit, which refuses a request whose item cannot be locked.
  request->SetItem(item);
  return StartTargetEdit(request, undo, resolveScope, typed, resetToSelect);
}

// The single entry point for the editing commands. It also binds the selection, properties and
// calculation commands, so calling those binders separately as well would attach their handlers
// twice.
void znDrawView::BindEditCommands() {
  Bind(wxEVT_MENU, &znDrawView::OnCopyCommand, this, wxID_COPY);
  Bind(wxEVT_MENU, &znDrawView::OnCutCommand, this, wxID_CUT);
  Bind(wxEVT_MENU, &znDrawView::OnPasteCommand, this, wxID_PASTE);
  for (const int id : {int(wxID_COPY), int(wxID_CUT), int(wxID_PASTE)})
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, this, id);
  BindSelectionEditCommands();
  BindPropertiesCommand();
  BindCalculationCommands();
}

// Opens a plain text field over the value. Document and geometry are used without a test, so
// callers must have checked them, as StartTargetEdit does.
bool znDrawView::StartPlainTextEdit(const std::shared_ptr<znEditRequest>& request,
                                    const std::shared_ptr<znDocUndo>& undo,
                                    const std::shared_ptr<znDocResolveConstraints>& resolveScope,
                                    wxKeyEvent* typed) {
  znViewGeometry* geometry = GetGeometry();
  // The corner goes through model coordinates because ShowTextEditInPlace takes a model point and
  // converts it back to the canvas and then to the screen.
  const s_point at = geometry->DeviceToModel(request->rect.GetTopLeft());
  auto callback = std::make_shared<znEditRequestCallback>(request, GetDoc(), undo, resolveScope);
  // Typing starts a new value.
  if (typed && typed->GetUnicodeKey() != WXK_NONE)
    request->SetText(wxString(typed->GetUnicodeKey()));
  // The list holds the callback weakly and does not keep it alive. It is there so that
  // CloseOpenEditors can still reach requests in progress.
  openEditRequests.push_back(callback);
  ShowTextEditInPlace(at, request->text, request->GetFont(geometry), callback);
  return true;
}

// Abandons the requests first and removes the fields second, so that anything set off by hiding or
// destroying a field finds its request already given up.
void znDrawView::CloseOpenEditors() {
  for (const auto& held : openEditRequests)
    if (const auto callback = held.lock()) callback->Abandon();
  openEditRequests.clear();
  for (wxTextEditInPlace* editor : openEditors)
    if (editor) {
      // The references become null when a window is destroyed, which is why each is tested first.
      // Hiding takes the field off the screen even if its destruction is put off.
      editor->Hide();
      editor->Destroy();
    }
  openEditors.clear();
}

// Places a text field at a model point, sized for its text. The field is a child of the top-level
// window and not of the canvas, hence the screen position. The font comes by value, so scaling it
// leaves the caller's unchanged.
bool znDrawView::ShowTextEditInPlace(const s_point& at, const wxString& text, wxFont font,
                                     const std::shared_ptr<wxTextEditInPlace::Callback>& callback) {
  znViewGeometry* geometry = GetGeometry();
  wxWindow* parent = canvas ? wxGetTopLevelParent(canvas) : nullptr;
  if (!geometry || !parent || !canvas) return false;
  // The canvas's own point on the screen.
  const wxPoint screen = canvas->ClientToScreen(geometry->ModelToDevice(at));
  // The text is matched to the zoom, cut to whole points and never below 1: 12 points become 18 at
  // a factor of 1.5, and 1 at 0.05.
  const double factor = geometry->ScaleToDevice().value;
  if (factor != 1 && font.IsOk())
    font.SetPointSize(std::max(1, static_cast<int>(font.GetPointSize() * factor)));
  // Measuring has to follow the scaling, since the widths below depend on the final font.
  wxClientDC measure(canvas);
  if (font.IsOk()) measure.SetFont(font);
  const int character = measure.GetCharWidth();
  const wxSize extent = measure.GetTextExtent(text.empty() ? wxString("X") : text);
  // Leaves room for one more character and for at least four. With characters 8 pixels wide, a
  // text of 30 gives 38, while an empty one, measured as a single X of about 8, gives 32.
  const wxSize size(std::max(extent.x + character, 4 * character), extent.y);
  auto* editor = new wxTextEditInPlace(parent, screen, size, 10 * character, font, callback);
  editor->SetText(text);
  editor->Show();
  textEditor = editor;
  // Fields that ended are dropped as the next one opens.
  std::erase_if(openEditors, [](const wxWeakRef<wxTextEditInPlace>& e) { return !e; });
  std::erase_if(openEditRequests, [](const auto& e) { return e.expired(); });
  openEditors.emplace_back(editor);
  return true;
}
