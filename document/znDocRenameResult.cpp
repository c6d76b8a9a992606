// A result renamed from the figure: the item's result takes the name unless another result or
// object holds it; an object without results is renamed in the engine.
#include "document/znDoc.h"
#include "document/znExpressionText.h"
#include "document/znItem.h"
#include "document/znItemSymbolicResult.h"

bool znDoc::RenameResult(const znItemHandle& item, const wxString& text, std::int32_t, bool force) {
  const std::shared_ptr<znItem> locked = item.lock();
  if (!locked || text.empty()) return false;
  // Only a name is a name: "a+b" or "2" would change what the expressions using it mean.
  SymScalar parsed;
  if (!ParseVariableText(text, parsed)) return false;
  if (auto* result = dynamic_cast<znItemSymbolicResult*>(locked.get())) {
    if (text == result->GetNameString()) return false;
    if (!result->generator.SetName(ZQName(CEString(text.ToStdWstring())))) return false;
    UpdateAllViews();
    return true;
  }
  const gobject_ptr object = locked->GetGeometry();
  return object && SetObjectName(object.Get(), text, force);
}
