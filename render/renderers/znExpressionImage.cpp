// The renderer of the expression: its name, its definition (unless the symbol is hidden) and its
// value, left to right from its page position, and the pin button while selected; the name and
// the whole label open their editors.
#include "render/renderers/znExpressionImage.h"

#include "document/items/znDisplayProperties.h"
#include "document/items/znExpression.h"
#include "document/results/znValueObject.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znResultLabel.h"
#include "render/renderers/znViewPageModelMap.h"

namespace znExpressionImage_cpp {

// The name part's relation sign: the definition's.
constexpr int kDefinitionSymbol = 3;

}  // namespace znExpressionImage_cpp

// Gathers the inputs of the three parts and leaves their placing to ExpressionResultImage; the
// rectangle it returns then positions the pin button.
void znExpressionImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !geometry) return;
  const auto expression = LockAs<znExpression>(item);
  if (!expression) return;
  tqMathStyle style = MakeItemMathStyle(*expression, geometry);
  style.mode = expression->GetResultMode();
  const wxPoint anchor =
      geometry->PageToDevice(expression->GetPosition(znViewPageModelMap(*geometry)));
  const znResult definition(MakeValueObject(expression->GetTypedExpression()), znResult::kComplete);
  const znResult shown = expression->GetExpressionResult();
  int flags = GetLabelFlags();
  const znDisplayProperties* properties = expression->GetDisplayProperties();
  // An expression without display properties counts as showing its symbol, so its definition is
  // drawn.
  if (!properties || !properties->GetHideSymbol(expression->GetDisplayCategory()))
    flags |= kShowDefinition;
  ExpressionResultImage label;
  const wxRect rect = label.DrawResult(dc, definition, shown, anchor, style, flags);
  if (expression->IsSelected()) DrawPinIcon(dc, rect, PinBitmapFor(*expression), kPinIndex);
}

bool znExpressionImage::GetHighlightColour(const znItemHandle& item, int index, int* width,
                                           wxColour* colour) {
  if (index == kPinIndex) return false;
  return znPinnedImage::GetHighlightColour(item, index, width, colour);
}

void znExpressionImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                     const znItemHandle& item, const wxRect& bounds, int index) {
  target.reset();
  const auto expression = LockAs<znExpression>(item);
  if (!expression) return;
  if (index == kPinIndex) {
    target = std::make_shared<znPinTarget>(item);
    return;
  }
  // The name and the whole label each get a request of their own kind; another index, such as the
  // value's, yields a target with no editor.
  std::shared_ptr<znEditRequest> request;
  if (index == kLabelIndex)
    request = std::make_shared<znEditRequestExpression>();
  else if (index == kNameIndex)
    request = std::make_shared<znEditRequestOutputName>();
  if (request) {
    request->SetItem(item);
    request->rect = bounds;
    request->SetText(expression->GetFormulaText());
  }
  target = std::make_shared<znExpressionTarget>(item, -1, std::move(request));
}

// Places the parts around the anchor, each centred on its height by its own size. With the anchor
// at (200, 100), a name of 30 by 16 starts at (170, 92), a definition 40 wide at x 200 and the
// value at x 240.
wxRect znExpressionImage::ExpressionResultImage::DrawResult(tqDC* dc, const znResult& value,
                                                            const znResult& result,
                                                            const wxPoint& anchor,
                                                            tqMathStyle& style, int flags) {
  wxRect out(anchor.x, anchor.y, 1, 1);
  wxRect name = out;
  if (!dc) return out;
  // The parts are drawn with recording off so that they leave no rectangles of their own; the two
  // clickable ones are recorded at the end, and the caller's setting is then put back.
  const bool recording = dc->IsRecording;
  dc->IsRecording = false;
  if (result.settings.IsShowName()) {
    dc->SetTargetKey(kNameIndex);
    const znResultLabelName label(flags | kLabelSignWhenHidden, result,
                                  znExpressionImage_cpp::kDefinitionSymbol);
    // This call, with false, just measures: the width is needed before drawing because the name
    // ends at the anchor instead of starting there.
    const wxSize size = label.Draw(dc, wxPoint(0, 0), style, false);
    const wxPoint topLeft(anchor.x - size.x, anchor.y - size.y / 2);
    label.Draw(dc, topLeft, style, true);
    const wxRect drawn(topLeft, size);
    out.Union(drawn);
    name.Union(drawn);
  }
  int x = anchor.x;
  const bool definition = (flags & kShowDefinition) != 0;
  if (definition) {
    dc->SetTargetKey(kLabelIndex);
    const wxSize size = GetResultLabelSize(dc, value, style, 0);
    const wxRect drawn = DrawResultLabel(dc, value, wxPoint(x, anchor.y - size.y / 2), style, 0);
    out.Union(drawn);
    // Moves on by the width really drawn; without a definition x stays at the anchor and the value
    // takes its place.
    x += drawn.width;
  }
  dc->SetTargetKey(kValueIndex);
  // A copy, as the result is const and its substitute setting is cleared for this part alone.
  znResult plain = result;
  plain.settings.substitute = 0;
  const int valueFlags = kLabelNoNameText | (definition ? kLabelHasName : 0);
  const wxSize size = GetResultLabelSize(dc, plain, style, valueFlags);
  out.Union(DrawResultLabel(dc, plain, wxPoint(x, anchor.y - size.y / 2), style, valueFlags));
  dc->IsRecording = true;
  dc->SetTargetKey(kNameIndex);
  // Recorded even when no name was drawn: the rectangle is then the single pixel at the anchor.
  // The label's rectangle, recorded next, is the union of the parts and so contains this one.
  dc->RecordRect(name.x, name.y, name.width, name.height);
  dc->SetTargetKey(kLabelIndex);
  dc->RecordRect(out.x, out.y, out.width, out.height);
  dc->IsRecording = recording;
  return out;
}
