// The transformation tools' commands: each lays its tool over the current mode with the
// selection taken as the items to transform.
#include <wx/xrc/xmlres.h>

#include "document/znDoc.h"
#include "view/modes/znDilationMode.h"
#include "view/modes/znModeId.h"
#include "view/modes/znReflectionMode.h"
#include "view/modes/znRotationMode.h"
#include "view/modes/znTranslationMode.h"
#include "view/znDrawView.h"

namespace znDrawViewTransformCommandsFile {

// A row ties a resource name to the function that builds its tool. The maker is a plain function
// pointer that receives the view as an argument, so the table can be constant and shared by all
// views.
struct TransformCommand {
  const char* command;
  znDrawView::ModeHandle (*make)(znDrawView* view);
};

// The return type is the common mode handle whatever M is, which lets tools of different classes
// stand in one table.
template <class M>
znDrawView::ModeHandle MakeTransformMode(znDrawView* view) {
  return std::make_shared<M>(view);
}

const TransformCommand kTransformCommands[] = {
    {"CONSTRUCT_ROTATION", MakeTransformMode<znRotationMode>},
    {"CONSTRUCT_DILATION", MakeTransformMode<znDilationMode>},
    {"CONSTRUCT_REFLECTION", MakeTransformMode<znReflectionMode>},
    {"CONSTRUCT_TRANSLATION", MakeTransformMode<znTranslationMode>},
};

}  // namespace znDrawViewTransformCommandsFile

void znDrawView::BindTransformCommands() {
  using namespace znDrawViewTransformCommandsFile;
  // A menu item and a button of the same name share one id, so a single handler serves both and
  // finds its row by that id.
  for (const TransformCommand& command : kTransformCommands) {
    const int id = wxXmlResource::GetXRCID(command.command);
    Bind(wxEVT_MENU, &znDrawView::OnTransformCommand, this, id);
    Bind(wxEVT_BUTTON, &znDrawView::OnTransformCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateTransformCommand, this, id);
  }
}

void znDrawView::OnTransformCommand(wxCommandEvent& event) {
  using namespace znDrawViewTransformCommandsFile;
  if (!GetDoc()) return;
  for (const TransformCommand& command : kTransformCommands)
    if (wxXmlResource::GetXRCID(command.command) == event.GetId()) {
      // Made first: the tool copies the selection that ending the current mode clears.
      ModeHandle mode = command.make(this);
      EndCurrentMode();
      PushMode(std::move(mode));
      return;
    }
}

void znDrawView::OnUpdateTransformCommand(wxUpdateUIEvent& event) {
  znDoc* document = GetDoc();
  if (!document) return;
  // While a transformation tool lies on top, the current mode is no longer the select mode, so the
  // commands are greyed and a second tool is not offered over the first.
  event.Enable(!conflictLock && document->documentType != 1 &&
               GetCurrentModeId() == kSelectModeId && document->GetSelectionCount() > 0);
}
