// The targets of the curves edited in a dialog (functions, loci, envelopes): the whole item, a
// click running the installed dialog on it and opening no in-place editor.
#pragma once

#include "render/renderers/znItemTarget.h"

enum class znCurveDialog { function, locus, envelope };

template <znCurveDialog kDialog>
class znCurveDialogTarget : public znItemTarget {
 public:
  explicit znCurveDialogTarget(znItemHandle itemHandle) : znItemTarget(std::move(itemHandle), -1) {}

  using znItemTarget::CreateEditRequest;
  // The request stays empty, also after OK. The locus's and the envelope's dialogs update the
  // document in their own apply step; when the function's changed the figure, the envelopes are
  // drawn afresh.
  void CreateEditRequest(std::shared_ptr<znEditRequest>& request, znDoc* document) override;
  bool AllowsValueEdit() const override { return false; }
};

extern template class znCurveDialogTarget<znCurveDialog::function>;
extern template class znCurveDialogTarget<znCurveDialog::locus>;
extern template class znCurveDialogTarget<znCurveDialog::envelope>;
using znFunctionItemTarget = znCurveDialogTarget<znCurveDialog::function>;
using znLocusItemTarget = znCurveDialogTarget<znCurveDialog::locus>;
using znEvenlopeItemTarget = znCurveDialogTarget<znCurveDialog::envelope>;
