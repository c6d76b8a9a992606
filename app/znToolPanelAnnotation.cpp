// The Annotate tool panel and its mode button.
#include "app/znToolPanelAnnotation.h"

#include <wx/xrc/xmlres.h>

#include "toolkit/awxRadioButton.h"

namespace znToolPanelAnnotation_cpp {

constexpr int kExpressionAnnotationMode = 25;
constexpr const char* kButton = "DRAW_EXPRESSION_ANNOTATION_MODE";

}  // namespace znToolPanelAnnotation_cpp

znToolPanelAnnotation::~znToolPanelAnnotation() {
  // The group is null if CreateControls never ran, as when the panel's resource did not load.
  if (group_) group_->Destroy();
}

void znToolPanelAnnotation::CreateControls() {
  group_ = new awxRadioButtonBox(this);
  RegisterButton(group_, znToolPanelAnnotation_cpp::kButton);
}

int znToolPanelAnnotation::SetState(const znToolPanelState& state) {
  using namespace znToolPanelAnnotation_cpp;
  if (!group_) return 0;
  // Kind 1 with value 25 presses the button and kind 1 with value 4 releases it, as does kind 0
  // with any value. Kind 2 matches neither branch.
  if (state.kind == 0 || (state.kind == 1 && state.value != kExpressionAnnotationMode))
    group_->ReleaseAll();
  else if (state.kind == 1)
    group_->PressById(wxXmlResource::GetXRCID(kButton));
  return 0;
}
