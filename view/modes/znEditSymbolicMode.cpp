// The in-place edit of an item's value, checked by its renderer and stored through the document.
#include "view/modes/znEditSymbolicMode.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/regex.h>

#include "document/items/znItem.h"
#include "document/results/znValueObject.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "engine/core/ZQBufObject.h"
#include "engine/parser/FormulaEditor.h"
#include "engine/parser/ParseMathMLContent.h"
#include "engine/parser/ParseMathMLPresentation.h"
#include "render/drawing/FormulaBitmaps.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMath2D.h"
#include "render/renderers/znEditRequest.h"
#include "render/renderers/znItemImage.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znItemValueVisitor.h"
#include "view/modes/znModeHost.h"
#include "view/modes/znModeId.h"

namespace znEditSymbolicModeFile {

// The typeset value on white, for programs that take only pictures.
wxBitmap FormulaPicture(const MUIObjectPtr& layout) {
  const wxSize size = MeasureFormula(layout, nullptr);
  // An empty bitmap tells the caller that there is no picture; it tests IsOk before using it.
  if (size.x <= 0 || size.y <= 0) return wxBitmap();
  wxBitmap bitmap(size.x, size.y, 24);
  wxMemoryDC memory(bitmap);
  memory.SetBackground(*wxWHITE_BRUSH);
  memory.Clear();
  memory.SetTextForeground(*wxBLACK);
  memory.SetPen(*wxBLACK_PEN);
  {
    // The inner block ends the drawing objects while the memory DC they draw through still has its
    // bitmap.
    tqDC dc(&memory);
    tqMathStyle style;
    style.SetColour(*wxBLACK);
    tqMath2D math(&dc, style);
    math.caretShown = false;
    const tqMathDisplayScope scope(&math);
    FormulaEditor picture(layout);
    picture.Measure();
    picture.Draw(0, 0);
  }
  // The bitmap has to be released from the DC before it is used elsewhere.
  memory.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace znEditSymbolicModeFile

znEditSymbolicMode::znEditSymbolicMode(znModeHost* owner, std::shared_ptr<znEditRequest> edited,
                                       bool continues)
    : znEditMode(owner, std::move(edited), continues) {
  if (znDoc* document = view ? view->GetDoc() : nullptr)
    resolveScope = std::make_unique<znDocResolveConstraints>(document);
  if (const std::shared_ptr<znItem> item = GetItem()) {
    znItemValueVisitor values(request ? request->index : -1);
    item->Accept(values, request->item);
    initialValue = values.value;
  }
  OpenUndo(wxGetTranslation("Edit Symbolic Value"));
}

znEditSymbolicMode::~znEditSymbolicMode() {
  // The figure solves and the views update before the edit's step closes.
  resolveScope.reset();
}

int znEditSymbolicMode::GetModeId() {
  return kEditSymbolicModeId;
}

const wxCursor* znEditSymbolicMode::GetCursor() {
  const znCursorTable* table = znCursorTable::Get();
  const wxCursor* cursor = table ? table->GetCursor(znCursorTable::kEditSymbolic) : nullptr;
  return cursor ? cursor : znDrawViewMode::GetCursor();
}

// The formula passes four gates in order: it must convert to a value, have a renderer, pass the
// renderer's check and be accepted by the document. A true result lets the mode end; it does not
// by itself mean that something was stored.
bool znEditSymbolicMode::Commit(bool report) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  FormulaEditor* formula = GetEditor();
  if (!document || !formula || !request) return false;
  // The step of the command that made the item is kept whatever the edit does.
  if (continuesCommand) MarkChanged();
  const std::shared_ptr<znItem> item = GetItem();
  if (!item) return false;
  znItemImage* renderer = view->RendererFor(*item);
  SymExpression value;
  if (!formula->Root().ToSymExpression(value, true, request->isVector)) return KeepGoing(report);
  const znValuePtr object = MakeValueObject(value, GetAngleMode());
  SetValueMode(object, request->isAngle);
  if (!renderer) return KeepGoing(report);
  // 0 goes on to store the value, 2 ends the mode with nothing stored, and any other answer keeps
  // the editor open. That last case does not go through KeepGoing; the renderer has been given the
  // report flag itself.
  switch (renderer->ValidateEdit(document, request->item, &value, report)) {
    case 0:
      if (!HasValue(object)) return KeepGoing(report);
      // A value the document refuses is no success: the editor stays.
      if (!document->SetItemValue(request->item, object, request->index, true))
        return KeepGoing(report);
      MarkChanged();
      return true;
    case 2: return true;
    default: return false;
  }
}

// Offers the selection in up to three forms: the value's own bytes, a picture and MathML. Each
// form is built independently and may be left out, and all are ready before the clipboard is
// opened, so it is held only briefly. The result is 1 on every path, copied or not.
int znEditSymbolicMode::HandleCopy(wxCommandEvent&) {
  using namespace znEditSymbolicModeFile;
  FlushPending();
  FormulaEditor* formula = GetEditor();
  if (!formula) return 1;
  std::unique_ptr<wxCustomDataObject> value;
  std::unique_ptr<wxBitmapDataObject> picture;
  SymExpression selected;
  if (formula->ToSymExpression(selected) && !selected.IsEmpty()) {
    const RefCountPtr<ZQBufObject> bytes = selected.ToBuffer();
    if (bytes) {
      value = std::make_unique<wxCustomDataObject>(wxDataFormat("SymExpression"));
      value->SetData(bytes->Size(), bytes->Data());
    }
    // The picture is optional: an exception here leaves it null, and the value and the markup are
    // still copied.
    try {
      const wxBitmap bitmap = FormulaPicture(selected.Object()->ToMUIObject(ValueLayoutOptions()));
      if (bitmap.IsOk()) picture = std::make_unique<wxBitmapDataObject>(bitmap);
    } catch (const std::exception&) {
      // No picture for a value that cannot be laid out.
    }
  }
  std::unique_ptr<wxTextDataObject> markup;
  CEString mathml;
  // This stands outside the test above, so a selection that does not convert to a value can still
  // be copied as MathML.
  if (formula->ToMathML(mathml, ValueLayoutOptions()))
    markup = std::make_unique<wxTextDataObject>(
        wxString("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + wxString(mathml));
  // With nothing to offer, the clipboard keeps its old content.
  if (!value && !markup && !picture) return 1;
  if (!wxTheClipboard->Open()) return 1;
  auto composite = new wxDataObjectComposite;
  // The composite takes ownership of each part, hence the release calls. The value is added first,
  // and wxWidgets prefers the first part when none is marked as preferred.
  if (value) composite->Add(value.release());
  if (markup) composite->Add(markup.release());
  if (picture) composite->Add(picture.release());
  // The clipboard owns the composite from here on, so it must not be deleted.
  wxTheClipboard->SetData(composite);
  wxTheClipboard->Close();
  return 1;
}

// Tries the richest form first: the value's own bytes, then MathML content, then MathML
// presentation, then plain text. A form that cannot be read falls through to the next one.
int znEditSymbolicMode::HandlePaste(wxCommandEvent&) {
  if (!GetEditor()) return 1;
  if (!wxTheClipboard->Open()) return 1;
  // The kind stays 0 until some form has been read; the later tests use this to see whether there
  // is still something to find or anything to insert.
  EditorCommand command;
  const wxDataFormat format("SymExpression");
  if (wxTheClipboard->IsSupported(format)) {
    wxCustomDataObject data(format);
    SymExpression value;
    // Unreadable bytes or an empty value leave the kind at 0, so the text on the clipboard still
    // gets its turn.
    if (wxTheClipboard->GetData(data) &&
        value.FromBuffer(data.GetData(), static_cast<std::int32_t>(data.GetSize())) ==
            SymExpressionReadStatus::Ok &&
        !value.IsEmpty()) {
      command.kind = EditorCommand::kInsertExpression;
      command.expression = value;
    }
  }
  if (command.kind == 0 && wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data)) {
      const wxString text = data.GetText();
      // Markup is recognised by an opening tag anywhere in the text, with or without attributes:
      // "<math>" and "<math display='block'>" both match.
      static const wxRegEx markup("<math.*>");
      SymExpression value;
      MUIObjectPtr layout;
      // Content markup yields a value, presentation markup only a layout. Text that looks like
      // markup but fails both parsers goes in literally as text.
      if (markup.Matches(text) && ParseMathMLContent(value, text.ToStdWstring(), false) &&
          !value.IsEmpty()) {
        command.kind = EditorCommand::kInsertExpression;
        command.expression = value;
      } else if (markup.Matches(text) && ParseMathMLPresentation(layout, text.ToStdWstring()) &&
                 !layout->IsEmpty()) {
        command.kind = EditorCommand::kInsertLayout;
        command.layout = layout;
      } else {
        command.kind = EditorCommand::kInsertText;
        command.text = text;
      }
    }
  }
  wxTheClipboard->Close();
  // The input is queued rather than applied, so it lands after keys typed earlier that are still
  // waiting for the next editor pass.
  if (command.kind != 0) Enqueue(std::move(command));
  return 1;
}
