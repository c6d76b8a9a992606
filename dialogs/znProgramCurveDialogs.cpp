// Each question or edit runs its dialog on the stack.
#include "dialogs/znProgramCurveDialogs.h"

#include "dialogs/znEnvelopeDialog.h"
#include "dialogs/znFunctionDialog.h"
#include "dialogs/znLocusDialog.h"

// Answers each curve question or edit by building the matching dialog over the document and
// returning that dialog's own result. The edit methods pass on the handle of an existing item,
// while the asking ones collect values for a new curve through their reference parameters. No
// dialog outlives its call, so nothing carries over from one question to the next.
bool znProgramCurveDialogs::EditFunction(znDoc* document, const znItemHandle& function,
                                         bool& changed) {
  znFunctionDialog dialog(document);
  return dialog.EditFunction(function, changed);
}

bool znProgramCurveDialogs::EditLocus(znDoc* document, const znItemHandle& locus) {
  znLocusDialog dialog(document);
  return dialog.EditLocus(locus);
}

bool znProgramCurveDialogs::EditEnvelope(znDoc* document, const znItemHandle& envelope) {
  znEnvelopeDialog dialog(document);
  return dialog.EditEnvelope(envelope);
}

bool znProgramCurveDialogs::AskFunction(znDoc* document, znFunctionRequest& request) {
  znFunctionDialog dialog(document);
  return dialog.AskNewFunction(request);
}

bool znProgramCurveDialogs::AskLocus(znDoc* document, const znItemHandle&, SymScalar& parameter,
                                     ZQReal& start, ZQReal& end) {
  znLocusDialog dialog(document);
  return dialog.AskNewLocus(parameter, start, end);
}

bool znProgramCurveDialogs::AskTrace(znDoc* document, SymScalar& parameter, ZQReal& start,
                                     ZQReal& end, ZQReal& steps) {
  // A trace is asked for through the envelope dialog, which also takes the number of steps.
  znEnvelopeDialog dialog(document);
  return dialog.AskNewEnvelope(parameter, start, end, steps);
}
