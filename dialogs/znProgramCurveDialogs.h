// The program's curve dialogs: the function, locus and envelope dialogs behind the questions a
// new curve asks and the edits of existing ones.
#pragma once

#include "render/renderers/znCurveDialogs.h"

class znProgramCurveDialogs final : public znCurveDialogs {
 public:
  bool EditFunction(znDoc* document, const znItemHandle& function, bool& changed) override;
  bool EditLocus(znDoc* document, const znItemHandle& locus) override;
  bool EditEnvelope(znDoc* document, const znItemHandle& envelope) override;
  bool AskFunction(znDoc* document, znFunctionRequest& request) override;
  bool AskLocus(znDoc* document, const znItemHandle& traced, SymScalar& parameter, ZQReal& start,
                ZQReal& end) override;
  bool AskTrace(znDoc* document, SymScalar& parameter, ZQReal& start, ZQReal& end,
                ZQReal& steps) override;
};
