// The dialogs a click on a function, a locus or an envelope opens, reached through this
// interface: the program installs the real dialogs, tests a fake that answers OK or Cancel.
#pragma once

#include <memory>

#include "document/items/znItemVisitor.h"
#include "engine/core/ZQReal.h"
#include "render/renderers/znInstalled.h"

class znDoc;
class SymScalar;
struct znFunctionRequest;

class znCurveDialogs : public znInstalled<znCurveDialogs> {
 public:
  virtual ~znCurveDialogs() = default;

  // Fills the function dialog from the item, shows it and applies it on OK in one undoable
  // step; `changed` says whether the figure changed. Answers whether it was applied.
  virtual bool EditFunction(znDoc* document, const znItemHandle& function, bool& changed) = 0;
  // Fills the locus dialog from the item (false at once when it cannot), shows it and applies
  // it on OK. Answers whether it was applied.
  virtual bool EditLocus(znDoc* document, const znItemHandle& locus) = 0;
  // Fills the envelope dialog from the item, shows it and applies it on OK in one undoable
  // step. Answers whether it was applied; false while the program has no such dialog.
  virtual bool EditEnvelope(znDoc* document, const znItemHandle& envelope);

  // The questions a new curve asks before it is made; each false (nothing asked) unless the
  // program's dialogs answer it, and false when the user cancels. The function dialog fills
  // the request's form, expressions and range; the variable is the caller's.
  virtual bool AskFunction(znDoc* document, znFunctionRequest& request);
  // The locus of the item: its parameter and range.
  virtual bool AskLocus(znDoc* document, const znItemHandle& traced, SymScalar& parameter,
                        ZQReal& start, ZQReal& end);
  // The trace of the selection: its parameter, range and steps.
  virtual bool AskTrace(znDoc* document, SymScalar& parameter, ZQReal& start, ZQReal& end,
                        ZQReal& steps);
};
