// The report of a constraint or measure just added; it keeps its command's undo scope open.
#pragma once

#include <memory>

#include "document/items/znItem.h"
#include "document/model/znDocUndo.h"

class znDocConstraintAddedReport {
 public:
  znDocConstraintAddedReport(znItemHandle added, std::shared_ptr<znDocUndo> scope)
      : item(std::move(added)), undo(std::move(scope)) {}
  virtual ~znDocConstraintAddedReport() = default;

  znItemHandle item;
  std::shared_ptr<znDocUndo> undo;
};
