// The scope of an add operation: a solve lock, the add level and the command's undo scope; at
// the outermost end the added item becomes the pending report before the figure is solved.
#pragma once

#include <memory>
#include <optional>

#include <wx/string.h>

#include "document/edit/znEditSolveLock.h"
#include "document/items/znItem.h"
#include "document/model/znDocUndo.h"

class znEditAddContext;

class znDocAddScope {
 public:
  znDocAddScope(znEditAddContext* context, const wxString& name);
  ~znDocAddScope();
  znDocAddScope(const znDocAddScope&) = delete;
  znDocAddScope& operator=(const znDocAddScope&) = delete;

  // The new constraint or measure: the command has changed the document.
  void Added(const znItemHandle& item);
  const std::shared_ptr<znDocUndo>& Undo() const { return undo_; }

 private:
  znEditAddContext* context_;
  std::optional<znEditSolveLock> lock_;
  std::shared_ptr<znDocUndo> undo_;
  znItemHandle item_;
};
