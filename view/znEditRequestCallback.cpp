// The end of a plain text field opened for an edit request.
#include "view/znEditRequestCallback.h"

#include "document/items/znItem.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "render/renderers/znEditRequest.h"

znEditRequestCallback::znEditRequestCallback(std::shared_ptr<znEditRequest> edited, znDoc* owner,
                                             std::shared_ptr<znDocUndo> step,
                                             std::shared_ptr<znDocResolveConstraints> lock)
    : request(std::move(edited)),
      document(owner),
      undo(std::move(step)),
      resolveScope(std::move(lock)) {}

void znEditRequestCallback::EditDone(wxTextEditInPlace* editor, int keyCode) {
  // The plain field sets no label's or annotation's text.
  const znEditKind kind = request ? request->GetKind() : znEditKind::plain_text;
  if (keyCode == wxTextEditInPlace::kCommitted && kind != znEditKind::label &&
      kind != znEditKind::annotation && document && editor && request->item.lock()) {
    document->SetItemText(request->item, editor->GetText(), true);
    document->UpdateAllViews();
  }
  // The field is done: the command's lock and step close now, in that order.
  resolveScope.reset();
  undo.reset();
  if (editor) editor->Destroy();
}

void znEditRequestCallback::Abandon() {
  request.reset();
  document = nullptr;
  resolveScope.reset();
  undo.reset();
}
