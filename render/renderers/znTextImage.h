// The renderer of the text box: its rich text laid out at the box's page width and drawn scaled
// by the view's zoom, so lines break at the same words at every zoom; its target opens the
// rich-text editor.
#pragma once

#include "render/renderers/znResizeableBoxImage.h"
#include "render/renderers/znRichTextCache.h"

class wxDC;
class znText;

// Any part but the pin: its edit opens the rich-text editor, OK being one "Edit Text".
using znTextItemTarget = znBoxContentTarget<znText>;
template <>
void znTextItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& request, znDoc* document,
                                         const znViewGeometry* geometry);

class znTextImage : public znResizeableBoxImage {
 public:
  static constexpr int kCategory = 6;

  explicit znTextImage(int = 2);

  void DrawContent(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;

  // The toolkit's list holds one XML handler of ours for the whole process, whatever the number
  // of views; answers how many it holds.
  static int RegisterHandler();

  znRichTextCache cache;

 private:
  // The text laid out on `measure` at the box's size at 100 % (`unit` device units a page unit)
  // and drawn on `target` at the box's place and the zoom.
  void DrawRichText(wxDC& target, wxDC& measure, const wxRect& box, double factor, double unit,
                    const znText& text, const wxFont& font, const wxColour& colour);
};
