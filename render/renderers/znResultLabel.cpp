// Result labels: a result's name, relation sign and value typeset beside the figure, placed by
// label flags and recorded as one clickable rectangle.
#include "render/renderers/znResultLabel.h"

#include <algorithm>
#include <string>

#include <wx/intl.h>

#include "render/drawing/tqDC.h"
#include "render/drawing/tqValueBufferCache.h"
#include "render/drawing/znLabelImageBuffer.h"
#include "render/renderers/znSymbolDisplay.h"

namespace znResultLabel_cpp {

// Measures and draws a result label in two passes that share the same code: the name part and the
// value are first sized with drawing off, then znResultLabelLayout::Place turns the two sizes into
// rectangles, then both are drawn into them. DrawResultLabel is the direct route.
// ResultLabelPicture runs that same route once into an off-screen picture kept in the context's
// cache, and DrawResultLabelPictureAt copies it, then repeats the recording and text state that
// direct drawing would leave. Sizes, flags, result and style therefore have to agree between
// measuring, composing and drawing.
int PointSizeOf(const tqMathStyle& style, tqDC* dc) {
  if (style.font && style.font->IsOk()) return style.font->GetPointSize();
  const wxFont current = dc->GetDC()->GetFont();
  return current.IsOk() ? current.GetPointSize() : 12;
}

int SpaceWidth(tqDC* dc, const tqMathStyle& style) {
  return dc->GetTextExtent(L" ", style.font && style.font->IsOk() ? style.font : nullptr).x;
}

// Measures the text in the style's font; draws it with its top-left at `topLeft` when asked.
wxSize PlainText(tqDC* dc, const wxString& text, const wxPoint& centre, const tqMathStyle& style,
                 bool draw) {
  const wxFont* font = style.font && style.font->IsOk() ? style.font : nullptr;
  const wxSize size = dc->GetTextExtent(text, font);
  const int width = size.x, height = size.y;
  if (draw) {
    if (font) dc->SetFont(*font);
    dc->SetTextForeground(style.colour);
    // The point is the middle of the text, so half the size is taken off: a 31 x 14 text centred
    // on (50, 20) starts at (35, 13).
    dc->DrawText(text, centre.x - width / 2, centre.y - height / 2);
  }
  return wxSize(width, height);
}

// The background colour the name part sets; no background mode is set, so none is painted.
const wxColour kNameBackground(106, 0, 0);

// The number's decimal digits as std::to_wstring writes them, without its formatting call: a
// label's key is spelt on every paint.
void AppendDecimal(std::wstring& text, long long number) {
  wchar_t digits[24];
  int at = 24;
  // Negating in unsigned arithmetic gives the magnitude of even the smallest long long, whose
  // signed negation would overflow. Twenty characters hold the longest result with its sign, so 24
  // are enough.
  unsigned long long rest = number < 0 ? 0ULL - static_cast<unsigned long long>(number)
                                       : static_cast<unsigned long long>(number);
  // Digits are filled from the end backwards; testing after the body makes zero come out as "0"
  // rather than as nothing.
  do {
    digits[--at] = static_cast<wchar_t>(L'0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (number < 0) digits[--at] = L'-';
  text.append(digits + at, digits + 24);
}

// What a label shows besides its value and style: each input its drawing reads.
znLabelKey LabelKey(const znResult& result, const tqMathStyle& labelStyle, int flags) {
  znLabelKey key;
  // The value enters the key by its serial, not by its content, so finding a label again never
  // compares values.
  key.serial = GetValueSerial(result.GetValue());
  key.style = tqMathStyleKey(labelStyle);
  const znResultSettings& settings = result.settings;
  // Packs the three visibility settings into one number: shown in the diagram and with its name,
  // but not in the output, gives 1 + 4 = 5. A new setting that the drawing reads needs its own bit
  // here, or a stale picture would be found.
  const int shown = (settings.IsShownInDiagram() ? 1 : 0) | (settings.IsShownInOutput() ? 2 : 0) |
                    (settings.IsShowName() ? 4 : 0);
  const std::wstring name = result.name.ToString();
  key.text.reserve(24 + result.text.size() + name.size());
  AppendDecimal(key.text, flags);
  key.text += L' ';
  AppendDecimal(key.text, shown);
  key.text += L' ';
  AppendDecimal(key.text, result.state);
  key.text += L'\n';
  key.text += result.text;
  key.text += L'\n';
  key.text += name;
  return key;
}

}  // namespace znResultLabel_cpp

bool IsResultValueShown(const znResultSettings& settings, int flags) {
  return (flags & kLabelOutputVisibility) ? settings.IsShownInOutput()
                                          : settings.IsShownInDiagram();
}

// Touches layoutFlag only. Measuring and drawing both apply it to their own copy of the caller's
// style, so the two typeset alike.
void SetStyleFromResult(tqMathStyle& style, const znResult& result) {
  style.layoutFlag = result.settings.intermediate != 0;
}

wxSize znResultLabelName::Draw(tqDC* dc, const wxPoint& topLeft, const tqMathStyle& style,
                               bool draw) const {
  if (!dc || !dc->GetDC() || !(flags & kLabelHasName)) return wxSize(0, 0);
  const bool valueShown = IsResultValueShown(settings, flags);
  // Without the name's text the part is only a sign in front of a value, so it disappears along
  // with the value, even when kLabelSignWhenHidden is set.
  if ((flags & kLabelNoNameText) && !valueShown) return wxSize(0, 0);
  if (draw) {
    dc->SetTextForeground(style.colour);
    dc->SetTextBackground(znResultLabel_cpp::kNameBackground);
  }
  int width = 0, height = 0;
  // All three conditions concern the name's text alone; when one fails the width stays 0 and the
  // sign starts at the left edge.
  if (!name.ToString().empty() && settings.IsShowName() && !(flags & kLabelNoNameText)) {
    const wxSize size = dc->DrawNameLabel(name, topLeft, style, draw);
    width = size.x;
    height = size.y;
  }
  if (valueShown || (flags & kLabelSignWhenHidden)) {
    // Not tied to `draw`: a measuring pass also leaves this font selected in the context.
    if (style.font && style.font->IsOk()) dc->SetFont(*style.font);
    znSymbolDisplay& symbols = znSymbolDisplay::Get();
    const int pointSize = znResultLabel_cpp::PointSizeOf(style, dc);
    const wxSize sign = symbols.Measure(dc, symbolCode, pointSize);
    if (draw) symbols.Draw(dc, topLeft.x + width, topLeft.y, symbolCode, pointSize);
    // The space is counted even when nothing follows the sign. With a name 20 wide, a sign of 8
    // and a space of 4, the sign is drawn at 20 and the next part starts at 32.
    width += sign.x + znResultLabel_cpp::SpaceWidth(dc, style);
    height = std::max(height, sign.y);
    if (style.mode == 1) {
      const wxSize similar = symbols.Measure(dc, 1, pointSize);
      if (draw) symbols.Draw(dc, topLeft.x + width, topLeft.y, 1, pointSize);
      width += similar.x;
      height = std::max(height, similar.y);
    }
  }
  return wxSize(width, height);
}

// Both parts share one horizontal middle line. With anchor (100, 50), a 30 x 12 name and a 20 x 18
// value, the label is 50 x 18. Uncentred, it starts at (100, 50), the middle is 59, the name goes
// to (100, 53) and the value to (130, 50). Centred, it starts at (75, 41), the middle is 50, the
// name goes to (75, 44) and the value to (105, 41).
znResultLabelLayout znResultLabelLayout::Place(const wxPoint& anchor, int flags, const wxSize& name,
                                               const wxSize& value) {
  const int height = std::max(name.y, value.y);
  const int width = name.x + value.x;
  int left = anchor.x, top = anchor.y, centre = anchor.y + height / 2;
  if (flags & kLabelCentred) {
    left = anchor.x - width / 2;
    top = anchor.y - height / 2;
    centre = anchor.y;
  }
  znResultLabelLayout layout;
  layout.label = wxRect(left, top, width, height);
  layout.name = wxRect(left, centre - name.y / 2, name.x, name.y);
  layout.value = wxRect(left + name.x, centre - value.y / 2, value.x, value.y);
  return layout;
}

wxSize DrawResultValue(tqDC* dc, const znResult& result, const wxPoint& centre,
                       const tqMathStyle& style, int flags, bool draw) {
  if (!dc || !dc->GetDC() || !IsResultValueShown(result.settings, flags)) return wxSize(0, 0);
  wxString text;
  // Stored text wins over the state, and the state messages win over the value: the value itself
  // is typeset only when there is no text and the state is neither 0 nor 1.
  if (!result.text.empty())
    text = wxString(result.text.c_str());
  else if (result.state == 0)
    text = _("(Stopped)");
  else if (result.state == 1)
    text = _("(Calculating...)");
  if (text.empty()) {
    if (!result.GetValue()) return wxSize(0, 0);
    if (draw) dc->DrawValue(result.GetValue(), centre, style);
    return dc->MeasureValue(result.GetValue(), style);
  }
  return znResultLabel_cpp::PlainText(dc, text, centre, style, draw);
}

// The style is used as given, so the caller applies SetStyleFromResult first, as
// MeasureResultLabel does. The name part follows the flags it was built with, which should equal
// `flags`.
znResultLabelLayout LayoutResultLabel(tqDC* dc, const znResult& result, const wxPoint& anchor,
                                      const tqMathStyle& style, int flags,
                                      const znResultLabelName& name) {
  const wxSize value = DrawResultValue(dc, result, wxPoint(0, 0), style, flags, false);
  const wxSize namePart = name.Draw(dc, wxPoint(0, 0), style, false);
  return znResultLabelLayout::Place(anchor, flags, namePart, value);
}

znResultLabelParts MeasureResultLabelParts(tqDC* dc, const znResult& result,
                                           const tqMathStyle& style, int flags) {
  if (!dc || !dc->GetDC()) return znResultLabelParts();
  tqMathStyle labelStyle = style;
  SetStyleFromResult(labelStyle, result);
  // The symbol code has to match the one in DrawResultLabel, because the sizes measured here place
  // what is drawn there.
  const znResultLabelName name(flags, result, 2);
  znResultLabelParts parts;
  parts.value = DrawResultValue(dc, result, wxPoint(0, 0), labelStyle, flags, false);
  parts.name = name.Draw(dc, wxPoint(0, 0), labelStyle, false);
  return parts;
}

wxRect DrawResultLabel(tqDC* dc, const znResult& result, const wxPoint& anchor,
                       const tqMathStyle& style, int flags) {
  return DrawResultLabel(dc, result, anchor, style, flags,
                         MeasureResultLabelParts(dc, result, style, flags));
}

wxRect DrawResultLabel(tqDC* dc, const znResult& result, const wxPoint& anchor,
                       const tqMathStyle& style, int flags, const znResultLabelParts& parts) {
  if (!dc || !dc->GetDC()) return wxRect();
  // Kept because drawing the name part may change them; they are put back before the value, which
  // thus starts with the caller's pen and brush.
  const wxPen pen = dc->GetDC()->GetPen();
  const wxBrush brush = dc->GetDC()->GetBrush();
  tqMathStyle labelStyle = style;
  SetStyleFromResult(labelStyle, result);
  const znResultLabelName name(flags, result, 2);
  const znResultLabelLayout layout =
      znResultLabelLayout::Place(anchor, flags, parts.name, parts.value);
  name.Draw(dc, layout.name.GetTopLeft(), labelStyle, true);
  dc->SetPen(pen);
  dc->SetBrush(brush);
  DrawResultValue(
      dc, result,
      wxPoint(layout.value.x + layout.value.width / 2, layout.value.y + layout.value.height / 2),
      labelStyle, flags, true);
  dc->GetExtentRecorder().CollapseToBounds();
  return layout.label;
}

wxRect DrawResultLabelAt(tqDC* dc, const znResult& result, const s_point& anchor,
                         const tqMathStyle& style, int flags) {
  if (!dc) return wxRect();
  return DrawResultLabel(dc, result, ToDevicePoint(anchor), style, flags);
}

wxRect DrawResultLabelAt(tqDC* dc, const znResult& result, const s_point& anchor,
                         const tqMathStyle& style, int flags, const znResultLabelParts& parts) {
  if (!dc) return wxRect();
  return DrawResultLabel(dc, result, ToDevicePoint(anchor), style, flags, parts);
}

wxRect MeasureResultLabel(tqDC* dc, const znResult& result, const wxPoint& anchor,
                          const tqMathStyle& style, int flags) {
  if (!dc || !dc->GetDC()) return wxRect();
  tqMathStyle labelStyle = style;
  SetStyleFromResult(labelStyle, result);
  const znResultLabelName name(flags, result, 2);
  return LayoutResultLabel(dc, result, anchor, labelStyle, flags, name).label;
}

wxSize GetResultLabelSize(tqDC* dc, const znResult& result, const tqMathStyle& style, int flags) {
  // The anchor and centring only move the rectangle, so any anchor gives the same size.
  return MeasureResultLabel(dc, result, wxPoint(0, 0), style, flags).GetSize();
}

std::shared_ptr<znLabelImageBuffer> ResultLabelPicture(tqDC* dc, const znResult& result,
                                                       const tqMathStyle& style, int flags) {
  if (!dc || !dc->GetDC() || style.mode != 0 || !style.font || !style.font->IsOk()) return nullptr;
  const std::shared_ptr<tqValueBufferCache>& cache = dc->GetValueBufferSet();
  if (!cache) return nullptr;
  // A picture copied onto a scaled target would be scaled as a bitmap, not typeset at scale.
  double sx = 1, sy = 1;
  dc->GetUserScale(&sx, &sy);
  if (sx != 1 || sy != 1) return nullptr;
  tqMathStyle labelStyle = style;
  SetStyleFromResult(labelStyle, result);
  // The key is built from the adjusted style, while the calls below receive the caller's style
  // because they make the same adjustment themselves. The flags are part of the key, so a centred
  // label and an uncentred one get separate pictures.
  znLabelKey key = znResultLabel_cpp::LabelKey(result, labelStyle, flags);
  if (auto found = cache->FindLabel(key)) return found;

  const znResultLabelParts parts = MeasureResultLabelParts(dc, result, style, flags);
  const wxSize size = parts.Size();
  if (size.x <= 0 || size.y <= 0) return nullptr;
  // The key is moved into the picture and must not be read after this.
  auto picture = std::make_shared<znLabelImageBuffer>(std::move(key));
  tqDC& own = picture->BeginComposed(size);
  if (!own.IsOk()) return nullptr;
  // The parts come from the same cache's pictures as on the target, so the composition copies
  // what the target would have copied.
  own.SetValueBufferSet(cache);
  own.visibleRect = wxRect(wxPoint(0, 0), size);
  own.clipToVisible = false;
  own.SetFont(dc->GetFont());
  // Records under index 0 so that the bounds can be read back below for that same index.
  own.BeginExtentRecording(0);
  // Centring is removed so the label's top-left falls on the picture's origin;
  // DrawResultLabelPictureAt applies it when the picture is placed.
  DrawResultLabel(&own, result, wxPoint(0, 0), style, flags & ~kLabelCentred, parts);
  own.EndExtentRecording();
  // The picture must not keep the cache that keeps it.
  own.SetValueBufferSet(nullptr);
  // Relative to the picture's corner, so it can be shifted to wherever the picture is copied.
  picture->recorded = own.GetExtentRecorder().GetKeyBounds(0);
  picture->nameSize = parts.name;
  picture->valueSize = parts.value;
  picture->Finish();
  // An empty picture is not stored, so the next call composes again.
  if (picture->IsEmpty()) return nullptr;
  cache->StoreLabel(picture, result.GetValue());
  return picture;
}

znResultLabelParts PartsOf(const znLabelImageBuffer& picture) {
  znResultLabelParts parts;
  parts.name = picture.nameSize;
  parts.value = picture.valueSize;
  return parts;
}

// Expects the result, style and flags the picture was composed for; they decide the text state
// left behind, and the flags also decide the placement.
wxRect DrawResultLabelPictureAt(tqDC* dc, const znLabelImageBuffer& picture, const znResult& result,
                                const s_point& anchor, const tqMathStyle& style, int flags) {
  if (!dc || !dc->GetDC()) return wxRect();
  const znResultLabelLayout layout =
      znResultLabelLayout::Place(ToDevicePoint(anchor), flags, picture.nameSize, picture.valueSize);
  const wxPoint at = layout.label.GetTopLeft();
  const bool recording = dc->IsRecording;
  // Recording is off during the copy, so that the recorded rectangle comes from the drawn parts
  // and not from the bitmap. A picture copied to (75, 41) with recorded bounds (2, 1, 46, 15)
  // records (77, 42, 46, 15).
  dc->IsRecording = false;
  const_cast<znLabelImageBuffer&>(picture).Draw(*dc, at.x, at.y);
  dc->IsRecording = recording;
  if (recording && !picture.recorded.IsEmpty())
    dc->RecordRect(at.x + picture.recorded.x, at.y + picture.recorded.y, picture.recorded.width,
                   picture.recorded.height);
  dc->GetExtentRecorder().CollapseToBounds();
  // The text state that drawing the name and the value leaves.
  const bool valueShown = IsResultValueShown(result.settings, flags);
  // Mirrors the cases in which DrawResultValue goes through PlainText, which sets the colour and
  // font; keep the two in step.
  const bool valueText =
      valueShown && (!result.text.empty() || result.state == 0 || result.state == 1);
  // The reverse of the early returns in znResultLabelName::Draw, so the name's colours are set
  // just when that method would set them.
  if ((flags & kLabelHasName) && !((flags & kLabelNoNameText) && !valueShown)) {
    dc->SetTextForeground(style.colour);
    dc->SetTextBackground(znResultLabel_cpp::kNameBackground);
    // The font is used unchecked, relying on ResultLabelPicture giving pictures only for styles
    // with a valid font.
    if (valueShown || (flags & kLabelSignWhenHidden) || valueText) dc->SetFont(*style.font);
  } else if (valueText) {
    dc->SetTextForeground(style.colour);
    dc->SetFont(*style.font);
  }
  return layout.label;
}
