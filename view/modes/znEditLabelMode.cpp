// The in-place edit of a point's label: flat text only, stored as the point's new name.
#include "view/modes/znEditLabelMode.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/intl.h>

#include "document/items/znItemCast.h"
#include "document/items/znLabel.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/parser/FormulaEditor.h"
#include "render/renderers/znEditRequest.h"
#include "view/modes/znModeHost.h"
#include "view/modes/znModeId.h"

// Edits a point's name as one flat line of text. The constructor starts from the name of the
// label's parent, ApplyCommand passes only flat commands on to the base editor, and Commit stores
// the formula's linear text. Paste does not touch the formula itself: it queues a text command
// that the base class applies in its next pass.
znEditLabelMode::znEditLabelMode(znModeHost* owner, std::shared_ptr<znEditRequest> edited,
                                 bool continues)
    : znEditMode(owner, std::move(edited), continues) {
  if (const auto label = AsPtr<znLabel>(GetItem())) {
    const wxString name = label->GetParentName();
    if (!name.empty())
      initialValue =
          SymExpression(SymScalar(ZQName(CEString(name.ToStdWstring())), ZQReal(0), false));
  }
  extraLine = false;
  OpenUndo(wxGetTranslation("Edit Label"));
}

int znEditLabelMode::GetModeId() {
  return kEditLabelModeId;
}

void znEditLabelMode::ApplyCommand(FormulaEditor& formula, const EditorCommand& command) {
  switch (command.kind) {
    case EditorCommand::kMoveLeft:
    case EditorCommand::kMoveRight:
    case EditorCommand::kPlaceCaret:
    case EditorCommand::kDeleteBackward:
    case EditorCommand::kDeleteForward:
    case EditorCommand::kDeleteSelection:
    case EditorCommand::kInsertChar:
    case EditorCommand::kInsertWideChar:
    case EditorCommand::kInsertText:
    case EditorCommand::kSelectLeft:
    case EditorCommand::kSelectRight:
    case EditorCommand::kSelectToPoint: znEditMode::ApplyCommand(formula, command); break;
    // Structure commands such as a fraction or a root end here, as do the vertical moves; Commit
    // reads the formula back as linear text.
    default: break;
  }
}

bool znEditLabelMode::Commit(bool report) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  FormulaEditor* formula = GetEditor();
  if (!document || !formula || !request) return false;
  const wxString text(formula->Root()->LinearText());
  if (!document->SetItemText(request->item, text, true)) return KeepGoing(report);
  MarkChanged();
  return true;
}

int znEditLabelMode::HandleCopy(wxCommandEvent&) {
  // Keys still in the queue have to reach the formula first, or the copy would miss them.
  FlushPending();
  FormulaEditor* formula = GetEditor();
  SymExpression selected;
  // Returns 1 even with nothing to copy, so that the view does not go on to handle the command
  // itself.
  if (!formula || !formula->ToSymExpression(selected) || selected.IsEmpty()) return 1;
  if (!wxTheClipboard->Open()) return 1;
  // The clipboard takes ownership of the data object, so it is not deleted here.
  wxTheClipboard->SetData(new wxTextDataObject(wxString(selected.AsString(15))));
  wxTheClipboard->Close();
  return 1;
}

int znEditLabelMode::HandlePaste(wxCommandEvent&) {
  if (!wxTheClipboard->Open()) return 1;
  EditorCommand command;
  command.kind = EditorCommand::kInsertText;
  const wxDataFormat format("SymExpression");
  // The expression format comes first. Text is tried only when that format is absent, not when
  // reading it fails.
  if (wxTheClipboard->IsSupported(format)) {
    wxCustomDataObject data(format);
    SymExpression value;
    if (wxTheClipboard->GetData(data) &&
        value.FromBuffer(data.GetData(), static_cast<std::int32_t>(data.GetSize())) ==
            SymExpressionReadStatus::Ok)
      command.text = wxString(value.AsString(15));
  } else if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data)) command.text = data.GetText();
  }
  wxTheClipboard->Close();
  // An empty text, left by a failed read or an unsupported format, queues nothing.
  if (!command.text.empty()) Enqueue(std::move(command));
  return 1;
}
