// The scope of an add operation: an update lock, the add level and the command's undo scope; at
// the outermost end the added item becomes the pending report before the figure is solved.
#pragma once

#include <memory>
#include <optional>

#include <wx/string.h>

#include "document/items/znItem.h"
#include "document/model/znDocUndo.h"
#include "document/znDocResolveConstraints.h"

class znDocAddScope {
 public:
  znDocAddScope(znDoc* document, const wxString& name);
  ~znDocAddScope();
  znDocAddScope(const znDocAddScope&) = delete;
  znDocAddScope& operator=(const znDocAddScope&) = delete;

  // The new constraint or measure: the command has changed the document.
  void Added(const znItemHandle& item);
  const std::shared_ptr<znDocUndo>& Undo() const { return undo_; }

 private:
  znDoc* document_;
  std::optional<znDocResolveConstraints> lock_;
  std::shared_ptr<znDocUndo> undo_;
  znItemHandle item_;
};
