// The target of a spring-damper-actuator part: a label edits its value in place, the element
// opens the parameters dialog.
#include "render/renderers/znSpringDamperActuatorTarget.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "document/items/znItemCast.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/znDoc.h"
#include "render/renderers/znSpringDamperActuatorDialog.h"
#include "render/renderers/znSpringDamperActuatorImage.h"

void znSpringDamperActuatorTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& out,
                                                     znDoc* document) {
  if (index != znSpringDamperActuatorImage::kElement) {
    out = request;
    return;
  }
  out.reset();
  const auto element = AsPtr<znSpringDamperActuator>(item.lock());
  znSpringDamperActuatorDialog* dialog = znSpringDamperActuatorDialog::Get();
  if (!element || !document || !dialog) return;
  // No defaults made here: they would add figure variables even when the dialog is cancelled.
  znSpringDamperActuatorParams params;
  element->GetParams(params);
  if (dialog->ShowModal(wxGetTranslation("Spring-Damper-Actuator Parameters"), params) != wxID_OK)
    return;
  const int enabled =
      int(params.springPresent) + int(params.damperPresent) + int(params.actuatorPresent);
  if (enabled == 0) return;
  if (document->SetSpringDamperActuatorValues(item, params, true)) document->Resolve();
}
