// The text tool: the dragged rectangle, at least 80 by 24 pixels at zoom 1 and smaller than a
// Letter page, gets the rich text typed in the text editor.
#pragma once

#include "view/modes/znModeId.h"
#include "view/modes/znResizeableBoxMode.h"

class znTextMode : public znResizeableBoxMode {
 public:
  using znResizeableBoxMode::znResizeableBoxMode;

  // The smallest box in pixels at zoom 1, and the page size (millimetres) a box stays below.
  static constexpr int kMinWidth = 80;
  static constexpr int kMinHeight = 24;
  static constexpr double kMaxPageWidth = 215.9;
  static constexpr double kMaxPageHeight = 279.4;

  void CreateBoxItem() override;
  wxString GetPrompt() override;
  int GetModeId() override { return kTextModeId; }
  const wxCursor* GetCursor() override;

  // What lies between the body's tags (the whole text without them), line ends taken out.
  static wxString BodyOf(const wxString& html);
};
