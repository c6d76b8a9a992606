// The formula adds: expressions and expression annotations placed on the page, and function
// graphs in Cartesian, polar and parametric form.
#pragma once

#include <memory>

#include "document/items/znItem.h"
#include "document/results/znResultSettings.h"
#include "document/results/znValueObject.h"

class MUIObjectPtr;
class SymExpression;
class znEditAddContext;
class s_point;
struct znFunctionRequest;

class znDocAddFormula {
 public:
  explicit znDocAddFormula(znEditAddContext& context) : context_(context) {}

  // The reader passes its own parse of the stored formula; otherwise the layout is read, and
  // one that does not read is refused.
  std::shared_ptr<znItem> AddExpression(const s_point& position, const MUIObjectPtr& formula,
                                        int mode, const znValuePtr* saved,
                                        const znResultSettings* settings,
                                        const SymExpression* parsed);
  std::shared_ptr<znItem> AddAnnotationExpression(const s_point& position,
                                                  const MUIObjectPtr& formula);
  // A refused graph, an unknown form or a domain end that is not finite adds nothing and
  // stores no step.
  std::shared_ptr<znItem> AddFunction(const znFunctionRequest& request);

 private:
  znEditAddContext& context_;
};
