// Toggling the hidden state of items by clicks.
#include "view/modes/znHideShowMode.h"

#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znEnvelope.h"
#include "document/items/znItemCast.h"
#include "document/model/znDocUndo.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "render/renderers/znItemTarget.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znModeHost.h"
#include "view/modes/znVisibilityConditionAsker.h"

// Hides or shows the item under a left click and highlights the item under the pointer otherwise.
// OnMouse picks the target and passes a click on to ToggleItem, which flips the hidden flag of a
// plain item or opens the dialog for one with a visibility condition. Either way the work runs
// inside one undo step, whose discard flag is cleared only when something changed. Envelopes are
// invalidated when the mode starts and again when it ends.
znHideShowMode::znHideShowMode(znModeHost* owner) : znDrawViewMode(owner) {
  if (znDoc* document = view ? view->GetDoc() : nullptr) document->InvalidateEnvelopes(false);
}

znHideShowMode::~znHideShowMode() {
  if (znDoc* document = view ? view->GetDoc() : nullptr) document->InvalidateEnvelopes(false);
}

wxString znHideShowMode::GetPrompt() {
  return wxGetTranslation("Toggling Hidden");
}

const wxCursor* znHideShowMode::GetCursor() {
  return znCursorTable::Get()->GetCursor(znCursorTable::kHideShow);
}

void znHideShowMode::OnMouse(wxMouseEvent& event) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document || !view->GetGeometry()) return;
  view->ShowPointerPosition(event.GetPosition());
  // Hidden items are picked too: they are what is shown again.
  const std::shared_ptr<znItemTarget> target = view->PickTarget(event.GetPosition(), 2, 2);
  if (!target) {
    document->ClearSelection();
    return;
  }
  if (event.LeftDown()) {
    ToggleItem(target->item);
    return;
  }
  document->ClearSelection();
  const auto item = target->item.lock();
  if (!item) return;
  const auto lookup = document->CreateItemLookup();
  // An item without display properties of its own is judged by default ones.
  const znDisplayProperties* own = item->GetDisplayProperties();
  const bool visible = own ? own->GetVisible(item->GetDisplayCategory())
                           : znDisplayProperties().GetVisible(item->GetDisplayCategory());
  item->highlight = item->IsShown(lookup.get(), false) && visible ? kShownHighlightCategory
                                                                  : kHiddenHighlightCategory;
}

void znHideShowMode::ToggleItem(const znItemHandle& handle) {
  const auto item = handle.lock();
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!item || !document) return;
  const auto lookup = document->CreateItemLookup();
  const int category = item->GetDisplayCategory();
  // This is a copy: changes to it reach the item only through SetDisplayProperties.
  znDisplayProperties properties =
      item->GetDisplayProperties() ? *item->GetDisplayProperties() : znDisplayProperties();
  const bool visible = properties.GetVisible(category);
  // Form 0 serves only to see whether there is a condition; the text shown in the dialog is read
  // below in the form of the current angle mode.
  if (properties.GetVisibilityCondition(category, 0).empty()) {
    // Both tests must hold. An item whose own flag is on but which IsShown rejects counts as
    // hidden, so the click shows it.
    const bool shown = item->IsShown(lookup.get(), false) && visible;
    // The item and the parents shown with it are one step.
    znDocUndo undo(document, shown ? wxGetTranslation("Hide Item") : wxGetTranslation("Show Item"));
    // The second argument is the new hidden state, so passing the present shown state flips the
    // item.
    int changed = document->SetItemHidden(handle, shown);
    // Showing also unhides the parents; hiding leaves them alone.
    if (!shown) {
      std::list<znItemHandle> parents;
      item->GetParents(parents, lookup.get());
      for (const znItemHandle& parent : parents) changed += document->SetItemHidden(parent, false);
    }
    if (changed > 0) undo.discard = 0;
  } else {
    const int form = GetAngleMode();
    const wxString condition = properties.GetVisibilityCondition(category, form);
    bool wantVisible = visible;
    wxString wanted = condition;
    znVisibilityConditionAsker* asker = znVisibilityConditionAsker::Get();
    // Leaving the dialog without a result returns before the undo step is opened, so no step is
    // made and the view is not updated.
    if (!asker || !asker->Ask(view->GetCanvas(), wantVisible, wanted)) return;
    // The condition and the flag the dialog changed are one step.
    znDocUndo undo(document, wxGetTranslation("Set Visibility Condition"));
    if (wanted != condition || wantVisible != visible) undo.discard = 0;
    if (wanted != condition) {
      properties.SetVisibilityCondition(wanted, form);
      // The properties are stored first, because the next call gets only the handle and not the
      // new condition.
      item->SetDisplayProperties(properties);
      document->ApplyVisibilityCondition(handle);
      // An envelope's cached pictures are of its old visibility; SetItemHidden tells them
      // itself.
      if (const auto* envelope = AsPtr<const znEnvelope>(item.get()))
        envelope->NotifyListeners(handle);
    }
    // The dialog speaks of visible and the document of hidden, hence the negation. A change of the
    // flag alone, say from true to false, skips the block above and only hides the item.
    if (wantVisible != visible) document->SetItemHidden(handle, !wantVisible);
  }
  // The undo step has closed with its branch by now, so the view updates after the step is
  // complete.
  view->OnUpdate(nullptr, nullptr);
}
