// The clipboard payloads: private formats by name, notation texts through the value's printers,
// and formula pictures drawn one below another.
#include "render/drawing/znDataObjectFactory.h"

#include <wx/dcmemory.h>
#include <wx/mstream.h>

#include <algorithm>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItem.h"
#include "document/znDoc.h"
#include "engine/core/AlgebraException.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/znDocIO.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMathStyle.h"
#include "render/drawing/tqSVGFileDC.h"
#include "render/drawing/znCustomDataClipboard.h"
#include "render/drawing/znDataObjectFactoryMathMLVisitor.h"
#include "render/drawing/znItemLayoutsVisitor.h"
#include "render/drawing/znItemTextVisitor.h"
#include "render/drawing/znSelectedPicturesVisitor.h"

namespace znDataObjectFactory_detail {

// The MathML and LaTeX texts: the pictures' options but for the variables' values.
MathLayoutOptions MarkupOptions() {
  // Only these four settings are fixed here; the rest keep the defaults of MathLayoutOptions. Each
  // printer call gets a fresh copy, so no printer can change the options of another.
  MathLayoutOptions options;
  options.withDefinitions = true;
  options.degreeForm = false;
  options.digits = 7;
  options.variableValues = false;
  return options;
}

using Printer = CEString (*)(const SymExpressionObject& value, const CEString& name);

// One printer per notation, in the order of the notation codes.
const Printer kNotations[znDataObjectFactory::kNotationCount] = {
    [](const SymExpressionObject& v, const CEString&) {
      // The first flag asks for the presentation markup and the second for the content markup, so
      // code 0 gives both, code 1 content alone and code 2 presentation alone. WriteLayout of the
      // visitor wraps plain words by the same three codes, so the two places must change together.
      // A row's position is its notation code; codes 13 to 22 are the ones that use the name.
      return v.ToMathMLSemantics(true, true, MarkupOptions());
    },
    [](const SymExpressionObject& v, const CEString&) {
      return v.ToMathMLSemantics(false, true, MarkupOptions());
    },
    [](const SymExpressionObject& v, const CEString&) {
      return v.ToMathMLSemantics(true, false, MarkupOptions());
    },
    [](const SymExpressionObject& v, const CEString&) { return v.ToLaTeX(MarkupOptions(), 0); },
    [](const SymExpressionObject& v, const CEString&) { return v.ToLaTeX(MarkupOptions(), 1); },
    [](const SymExpressionObject& v, const CEString&) { return v.ToLaTeX(MarkupOptions(), 2); },
    [](const SymExpressionObject& v, const CEString&) { return v.ToMathematica(); },
    [](const SymExpressionObject& v, const CEString&) { return v.ToMaple(); },
    [](const SymExpressionObject& v, const CEString&) { return v.ToDerive(); },
    [](const SymExpressionObject& v, const CEString&) { return v.ToMuPAD(); },
    [](const SymExpressionObject& v, const CEString&) { return v.ToMaxima(); },
    [](const SymExpressionObject& v, const CEString&) { return v.ToNSpire(); },
    [](const SymExpressionObject& v, const CEString&) { return v.AsString(15); },
    [](const SymExpressionObject& v, const CEString& n) { return v.ToC(n); },
    [](const SymExpressionObject& v, const CEString& n) { return v.ToCpp(n); },
    [](const SymExpressionObject& v, const CEString& n) { return v.ToJava(n); },
    [](const SymExpressionObject& v, const CEString& n) { return v.ToJavaScript(n); },
    [](const SymExpressionObject& v, const CEString& n) { return v.ToActionScript(n); },
    [](const SymExpressionObject& v, const CEString& n) { return v.ToCSharp(n); },
    [](const SymExpressionObject& v, const CEString& n) { return v.ToLua(n); },
    [](const SymExpressionObject& v, const CEString& n) { return v.ToVB(n, 1); },
    [](const SymExpressionObject& v, const CEString& n) { return v.ToVB(n, 0); },
    [](const SymExpressionObject& v, const CEString& n) { return v.ToMatlab(n); },
};

// Font and colour come from default display properties, not from the selected item, so a formula's
// own formatting does not reach the picture. Measure and the drawing must get the same style, or
// the sizes no longer fit what is drawn.
tqMathStyle PictureStyle() {
  const znDisplayProperties defaults;
  tqMathStyle style;
  style.SetFontCopy(defaults.GetTextFont(5));
  style.SetColour(defaults.GetLineColour(5));
  style.mode = 0;
  return style;
}

// The formulas stacked from the top, each centred on its own half width.
void DrawStacked(tqDC& dc, const std::vector<MUIObjectPtr>& layouts,
                 const std::vector<wxSize>& sizes, const tqMathStyle& style) {
  // The top edge of the formula about to be drawn.
  int y = 0;
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    // DrawLayout takes a centre point, so half the width puts every left edge at x = 0. Sizes of
    // 40x20 and 60x30 give the centres (20, 10) and (30, 35). The sizes must run parallel to the
    // layouts, as Measure returns them.
    dc.DrawLayout(layouts[i], wxPoint(sizes[i].x / 2, y + sizes[i].y / 2), style);
    y += sizes[i].y;
  }
}

std::vector<wxSize> Measure(const std::vector<MUIObjectPtr>& layouts, const tqMathStyle& style) {
  // Text can only be measured through a device context, and the real bitmap cannot exist before
  // its size is known. This one-pixel bitmap just gives the memory context something to select;
  // nothing is drawn on it.
  wxBitmap probe(1, 1);
  wxMemoryDC memory(probe);
  tqDC dc(&memory);
  std::vector<wxSize> sizes;
  for (const MUIObjectPtr& layout : layouts) sizes.push_back(dc.MeasureLayout(layout, style));
  return sizes;
}

// The widest formula sets the width and the heights add up: 40x20 and 60x30 need 60x50. An empty
// list gives 0x0.
wxSize Total(const std::vector<wxSize>& sizes) {
  wxSize total(0, 0);
  for (const wxSize& size : sizes) {
    total.x = std::max(total.x, size.x);
    total.y += size.y;
  }
  return total;
}

// A null document or a missing selection comes out as an empty list, which the bitmap and SVG
// makers turn into null.
std::vector<MUIObjectPtr> ItemLayouts(znDoc* document) {
  std::vector<MUIObjectPtr> layouts;
  znDataObjectFactory::CollectItemLayouts(document, layouts);
  return layouts;
}

// The written SVG text as the clipboard's SVG payload.
wxCustomDataObject* SvgDataObject(const wxMemoryOutputStream& out) {
  std::vector<char> bytes(out.GetLength());
  out.CopyTo(bytes.data(), bytes.size());
  auto* data = new wxCustomDataObject(znDataObjectFactory::GetSvgFormat());
  // This overload copies the bytes, so the local vector may go when the function returns.
  data->SetData(bytes.size(), bytes.data());
  return data;
}

}  // namespace znDataObjectFactory_detail

using namespace znDataObjectFactory_detail;

// The name is the identity of the format: ReadSymExpression compares against it, and a different
// spelling would no longer match data that is already on the clipboard.
wxDataFormat znDataObjectFactory::GetSymExpressionFormat() {
  return wxDataFormat("SymExpression");
}

wxDataFormat znDataObjectFactory::GetXmlFormat() {
  return wxDataFormat("XML");
}

wxDataFormat znDataObjectFactory::GetSvgFormat() {
  return wxDataFormat("image/svg+xml");
}

wxTextDataObject* znDataObjectFactory::MakeText(const wxString& text) {
  return new wxTextDataObject(text);
}

// MakeText wraps even an empty string; this one gives null instead, so a caller can tell that
// there is nothing to offer.
wxTextDataObject* znDataObjectFactory::MakeTextIfAny(const wxString& text) {
  return text.empty() ? nullptr : MakeText(text);
}

wxCustomDataObject* znDataObjectFactory::MakeSymExpression(const SymExpression& value) {
  const RefCountPtr<ZQBufObject> buffer = value.ToBuffer();
  // The size is signed, so it is tested before the cast below, where a negative one would turn
  // into a huge length.
  if (!buffer || buffer->Size() <= 0) return nullptr;
  auto* data = new wxCustomDataObject(GetSymExpressionFormat());
  data->SetData(static_cast<std::size_t>(buffer->Size()), buffer->Data());
  return data;
}

SymExpression znDataObjectFactory::ReadSymExpression(const wxDataObjectSimple& data) {
  SymExpression value;
  // Bytes of another format are never handed to the parser. This and every later failure return
  // the still empty value.
  if (data.GetFormat() != GetSymExpressionFormat()) return value;
  const std::size_t size = data.GetDataSize();
  // FromBuffer takes a signed 32-bit length, and 0x7fffffff is the largest size that survives the
  // cast.
  if (size == 0 || size > 0x7fffffff) return value;
  std::vector<char> bytes(size);
  if (!data.GetDataHere(bytes.data())) return value;
  // The bytes are read into a second object, so a read that fails halfway leaves nothing of itself
  // in the returned value.
  SymExpression read;
  if (read.FromBuffer(bytes.data(), static_cast<std::int32_t>(size)) == SymExpressionReadStatus::Ok)
    value = read;
  return value;
}

wxString znDataObjectFactory::NotationText(const SymExpression& value, const ZQName& name,
                                           int type) {
  // The range test has to come first of all uses of the type, which indexes the table directly.
  // The object is tested too because the printers take it by reference.
  if (type < 0 || type >= kNotationCount || value.IsEmpty() || !value.Object()) return wxString();
  try {
    // The name is turned into an identifier for every notation, also for those whose printer
    // ignores it. Only AlgebraException means no text; other exceptions pass on to the caller.
    return wxString(kNotations[type](*value.Object(), name->ToIdentifierText()));
  } catch (const AlgebraException&) {
    // A target that cannot print this value gives no text.
    return wxString();
  }
}

wxTextDataObject* znDataObjectFactory::MakeResultText(znDoc* document, int type) {
  if (!document) return nullptr;
  // The locked pointer keeps the item alive for the whole visit.
  const std::shared_ptr<znItem> item = document->GetFirstSelectedItem().lock();
  if (!item) return nullptr;
  // Accept picks the Visit method for the item's kind. A kind that writes nothing leaves the text
  // empty, and the result is then null.
  MathMLVisitor visitor(document, type);
  item->Accept(visitor, item);
  return MakeTextIfAny(visitor.text);
}

wxCustomDataObject* znDataObjectFactory::MakeXml(znDoc& document) {
  auto* data = new wxCustomDataObject(GetXmlFormat());
  // The adapter only refers to the data object, so what WriteClipboard stores through it lands
  // directly in the object that is returned.
  znCustomDataClipboard bytes(*data);
  if (!znDocIO::WriteClipboard(document, bytes)) {
    // Nobody else owns the object yet, so it has to be freed here on failure.
    delete data;
    return nullptr;
  }
  return data;
}

wxTextDataObject* znDataObjectFactory::MakeItemText(znDoc* document) {
  if (!document) return nullptr;
  const std::shared_ptr<znItem> item = document->GetFirstSelectedItem().lock();
  if (!item) return nullptr;
  // Works like MakeResultText, but with a visitor that needs neither the document nor a notation.
  znItemTextVisitor visitor;
  item->Accept(visitor, item);
  return MakeTextIfAny(visitor.text);
}

void znDataObjectFactory::CollectItemLayouts(znDoc* document, std::vector<MUIObjectPtr>& layouts) {
  if (!document) return;
  const std::shared_ptr<znItem> item = document->GetFirstSelectedItem().lock();
  if (!item) return;
  znItemLayoutsVisitor visitor;
  item->Accept(visitor, item);
  // Appends, so layouts the caller has already gathered stay in front.
  layouts.insert(layouts.end(), visitor.layouts.begin(), visitor.layouts.end());
}

wxBitmapDataObject* znDataObjectFactory::MakeLayoutsBitmap(
    const std::vector<MUIObjectPtr>& layouts) {
  if (layouts.empty()) return nullptr;
  const tqMathStyle style = PictureStyle();
  // Two passes: every formula is measured first, as the bitmap needs the total size before
  // anything can be drawn.
  const std::vector<wxSize> sizes = Measure(layouts, style);
  const wxSize total = Total(sizes);
  // The extra pixel each way keeps the bitmap at least 1x1 even when the measured total is zero; a
  // total of 60x50 gives 61x51.
  wxBitmap bitmap(total.x + 1, total.y + 1, 24);
  if (!bitmap.IsOk()) return nullptr;
  {
    wxMemoryDC memory(bitmap);
    if (!memory.IsOk()) return nullptr;
    // A new bitmap has undefined contents, so it is painted white before the formulas go on top.
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    tqDC dc(&memory);
    DrawStacked(dc, layouts, sizes, style);
    // The bitmap must be selected out of the context before it is used elsewhere, as it is when
    // the data object is built from it.
    memory.SelectObject(wxNullBitmap);
  }
  return new wxBitmapDataObject(bitmap);
}

wxCustomDataObject* znDataObjectFactory::MakeLayoutsSvg(const std::vector<MUIObjectPtr>& layouts) {
  if (layouts.empty()) return nullptr;
  const tqMathStyle style = PictureStyle();
  const std::vector<wxSize> sizes = Measure(layouts, style);
  const wxSize total = Total(sizes);
  wxMemoryOutputStream out;
  {
    tqSVGFileDC svg(out, "formula.svg", total.x + 1, total.y + 1, 96);
    // Checked before drawing and once more after Close, so that a failure while writing gives null
    // and not a cut-off picture.
    if (!svg.IsOk()) return nullptr;
    tqDC dc(&svg);
    DrawStacked(dc, layouts, sizes, style);
    // Closing comes before the stream is read, since the text handed to SvgDataObject must be
    // finished.
    svg.Close();
    if (!svg.IsOk()) return nullptr;
  }
  return SvgDataObject(out);
}

wxBitmapDataObject* znDataObjectFactory::MakeItemBitmap(znDoc* document) {
  return MakeLayoutsBitmap(ItemLayouts(document));
}

wxCustomDataObject* znDataObjectFactory::MakeItemSvg(znDoc* document) {
  return MakeLayoutsSvg(ItemLayouts(document));
}

wxCustomDataObject* znDataObjectFactory::MakeExpressionSvg(const SymExpression& value) {
  const MUIObjectPtr layout = znItemLayoutsVisitor::ValueLayout(value);
  // Stops here because a list holding one empty layout is not an empty list and would pass the
  // test in MakeLayoutsSvg.
  if (layout->IsEmpty()) return nullptr;
  return MakeLayoutsSvg({layout});
}

namespace znDataObjectFactoryFile {

std::vector<std::shared_ptr<wxImageEx>> SelectedPictures(znDoc* document) {
  znSelectedPicturesVisitor visitor;
  // Without a document the visitor stays unused and the list is empty.
  if (document) document->Accept(visitor, false);
  // A member of a local object is not moved on return by itself; without the move the vector would
  // be copied.
  return std::move(visitor.images);
}

// The same rule as Total, read straight from the images: widest width, summed heights.
wxSize StackedSize(const std::vector<std::shared_ptr<wxImageEx>>& images) {
  wxSize total(0, 0);
  for (const auto& image : images) {
    total.x = std::max(total.x, image->GetWidth());
    total.y += image->GetHeight();
  }
  return total;
}

void DrawPicturesStacked(tqDC& dc, const std::vector<std::shared_ptr<wxImageEx>>& images) {
  int y = 0;
  for (const auto& image : images) {
    // The point is the top left corner here, not the centre as in DrawStacked. Images 20 and 30
    // high start at y = 0 and y = 20.
    dc.DrawBitmap(wxBitmap(*image), wxPoint(0, y), false);
    y += image->GetHeight();
  }
}

}  // namespace znDataObjectFactoryFile

wxBitmapDataObject* znDataObjectFactory::MakePictureBitmap(znDoc* document) {
  using namespace znDataObjectFactoryFile;
  const auto images = SelectedPictures(document);
  if (images.empty()) return nullptr;
  const wxSize total = StackedSize(images);
  // Images fill their size exactly, so there is no spare pixel as for formulas; the lower bound of
  // 1 only guards against a zero-sized bitmap.
  wxBitmap bitmap(std::max(1, total.x), std::max(1, total.y), 24);
  if (!bitmap.IsOk()) return nullptr;
  {
    wxMemoryDC memory(bitmap);
    if (!memory.IsOk()) return nullptr;
    // The white stays visible to the right of pictures narrower than the widest one.
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    tqDC dc(&memory);
    DrawPicturesStacked(dc, images);
    memory.SelectObject(wxNullBitmap);
  }
  return new wxBitmapDataObject(bitmap);
}

wxCustomDataObject* znDataObjectFactory::MakePictureSvg(znDoc* document) {
  using namespace znDataObjectFactoryFile;
  const auto images = SelectedPictures(document);
  if (images.empty()) return nullptr;
  const wxSize total = StackedSize(images);
  wxMemoryOutputStream out;
  {
    tqSVGFileDC svg(out, "pictures.svg", std::max(1, total.x), std::max(1, total.y), 96);
    if (!svg.IsOk()) return nullptr;
    tqDC dc(&svg);
    DrawPicturesStacked(dc, images);
    // The same order as in MakeLayoutsSvg: close, check, and only then read the stream.
    svg.Close();
    if (!svg.IsOk()) return nullptr;
  }
  return SvgDataObject(out);
}
