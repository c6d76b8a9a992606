// Loading a text item's rich text from its XML form with every text colour given the item's
// opacity, so that translucent items draw translucent text.
#include "toolkit/wxRichTextXMLHandlerEx.h"

#include <wx/richtext/richtextbuffer.h>

namespace rich_text_handler_detail {

void ApplyAlpha(wxRichTextObject& object, unsigned char alpha) {
  wxRichTextAttr attributes = object.GetAttributes();
  const wxColour colour = attributes.GetTextColour();
  if (!attributes.HasTextColour() || !colour.IsOk()) return;
  attributes.SetTextColour(wxColour(colour.Red(), colour.Green(), colour.Blue(), alpha));
  object.SetAttributes(attributes);
}

}  // namespace rich_text_handler_detail

bool wxRichTextXMLHandlerEx::DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream) {
  const bool loaded = wxRichTextXMLHandler::DoLoadFile(buffer, stream);
  if (!buffer) return loaded;
  for (auto node = buffer->GetChildren().GetFirst(); node; node = node->GetNext()) {
    auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
    if (!paragraph) continue;
    rich_text_handler_detail::ApplyAlpha(*paragraph, alpha_);
    for (auto run = paragraph->GetChildren().GetFirst(); run; run = run->GetNext()) {
      if (auto* text = wxDynamicCast(run->GetData(), wxRichTextPlainText)) {
        rich_text_handler_detail::ApplyAlpha(*text, alpha_);
      }
    }
  }
  return loaded;
}
