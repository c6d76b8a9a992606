// The in-place edit of the name a measure's result goes by.
#include "view/modes/znEditOutputNameMode.h"

#include <wx/intl.h>
#include <wx/regex.h>

#include "document/items/znItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znItemTwoSymbolicResults.h"
#include "document/znDoc.h"
#include "engine/parser/FormulaEditor.h"
#include "render/renderers/znEditRequest.h"
#include "view/modes/znModeHost.h"
#include "view/modes/znModeId.h"

// Edits the name of a result in the formula editor and stores it as a rename. The constructor
// loads the item's current name, ApplyCommand filters the input on its way to the editor, and
// Commit reads the whole formula back as text, checks it and passes it to the document.
// originalName ties the two ends together: it is taken at the start, and a commit that finds the
// same text ends without a rename.
znEditOutputNameMode::znEditOutputNameMode(znModeHost* owner, std::shared_ptr<znEditRequest> edited,
                                           bool continues)
    : znEditAnnotationMode(owner, std::move(edited), continues) {
  // Both are emptied before the item is looked at, so an item of neither result kind, or one with
  // an empty name, opens with no layout and no value.
  annotationLayout = MUIObjectPtr();
  initialValue.Clear();
  const std::shared_ptr<znItem> item = GetItem();
  ZQName name;
  if (const auto* result = AsPtr<const znItemSymbolicResult>(item.get())) {
    name = result->generator.GetName();
    originalName = result->GetNameString();
  } else if (const auto* pair = AsPtr<const znItemTwoSymbolicResults>(item.get())) {
    // Value index 1 is the first result, as the rename numbers them.
    const bool first = request && request->index == 1;
    name = first ? pair->first.GetName() : pair->second.GetName();
    originalName = name.ToString();
  }
  if (!originalName.empty()) {
    annotationLayout = name.ToMUIObject();
    SymExpression value;
    if (annotationLayout.ToSymExpression(value, false, false)) initialValue = value;
  }
  OpenUndo(wxGetTranslation("Edit Output Name"));
}

int znEditOutputNameMode::GetModeId() {
  return kEditOutputNameModeId;
}

bool znEditOutputNameMode::IsValidOutputName(const wxString& text) {
  // "]" stands first in the negated set so that it counts as a plain character. "a_[1]" passes and
  // "a+b" does not; empty text passes too, which is why Commit tests for it separately.
  static const wxRegEx other("[^][[:alnum:]_]+", wxRE_EXTENDED);
  return !other.Matches(text);
}

void znEditOutputNameMode::ApplyCommand(FormulaEditor& formula, const EditorCommand& command) {
  switch (command.kind) {
    case EditorCommand::kInsertChar:
    case EditorCommand::kInsertWideChar:
      if (IsValidOutputName(wxString(wxUniChar(static_cast<unsigned>(command.first)))))
        znEditMode::ApplyCommand(formula, command);
      break;
    case EditorCommand::kInsertText:
      // Text is taken or refused as a whole: "a b" inserts nothing, not even the "a".
      if (IsValidOutputName(command.text)) znEditMode::ApplyCommand(formula, command);
      break;
    case EditorCommand::kInsertExpression:
    case EditorCommand::kInsertLayout:
    case EditorCommand::kAbs:
    case EditorCommand::kDivide:
    case EditorCommand::kMultiply:
    case EditorCommand::kParentheses:
    case EditorCommand::kPiecewise:
    case EditorCommand::kSqrt:
    case EditorCommand::kSuperscript: break;
    default: znEditMode::ApplyCommand(formula, command); break;
  }
}

bool znEditOutputNameMode::Commit(bool report) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  FormulaEditor* formula = GetEditor();
  if (!document || !formula || !request) return false;
  if (continuesCommand) MarkChanged();
  SymExpression value;
  if (!formula->Root().ToSymExpression(value, false, false)) return KeepGoing(report);
  const wxString text(value.AsString(15));
  // The name is checked again as a whole, because subscripts and other commands reach the editor
  // without the character test.
  if (text.empty() || !IsValidOutputName(text)) return KeepGoing(report);
  // The name as it was: nothing to store.
  if (text == originalName) return true;
  // Results are numbered from 1; the main result is the first.
  const std::int32_t number = request->index >= 1 ? request->index : 1;
  // A refused rename is treated like a bad name: KeepGoing decides whether the mode may end, and
  // the edit is not marked as changed.
  if (!document->RenameResult(request->item, text, number, false)) return KeepGoing(report);
  document->Modify(true);
  MarkChanged();
  return true;
}
