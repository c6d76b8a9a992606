// Loading a text item's rich text from its XML form with every text colour given the item's
// opacity, so that translucent items draw translucent text.
#pragma once

#include <wx/richtext/richtextxml.h>

class wxRichTextXMLHandlerEx : public wxRichTextXMLHandler {
 public:
  wxRichTextXMLHandlerEx() = default;

  // Set by the item's renderer just before it loads the item's text.
  void SetAlpha(unsigned char alpha) { alpha_ = alpha; }
  unsigned char GetAlpha() const { return alpha_; }

 protected:
  bool DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream) override;

 private:
  unsigned char alpha_ = 255;
};
