// The report of a constraint or measure just added; it keeps its command's undo scope open.
#pragma once

#include <memory>

#include "document/znDocUndo.h"
#include "document/znItem.h"

class znDocConstraintAddedReport {
 public:
  znDocConstraintAddedReport(znItemHandle item, std::shared_ptr<znDocUndo> undo)
      : item(std::move(item)), undo(std::move(undo)) {}
  virtual ~znDocConstraintAddedReport() = default;

  znItemHandle item;
  std::shared_ptr<znDocUndo> undo;
};
