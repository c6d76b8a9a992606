// The dilation tool: as the rotation tool, about a centre, with the factor typed at once.
#pragma once

#include "view/modes/znRotationMode.h"

class znDilationMode : public znRotationMode {
 public:
  explicit znDilationMode(znModeHost* owner);

  wxString GetPrompt() override;
  int GetModeId() override { return kDilationModeId; }
  // Points and dilations are highlighted under the pointer.
  int GetSnapMask() override { return 514; }
  void RunTransformGenerator(const znItemHandle& centre) override;
};
