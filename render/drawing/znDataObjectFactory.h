// What the program puts on the clipboard: the private "SymExpression" and "XML" formats, texts
// in the target notations, and pictures of formulas as a bitmap and as SVG.
#pragma once

#include <wx/dataobj.h>

#include <vector>

#include "engine/layout/MUIObject.h"
#include "engine/simplify/SymExpression.h"

class znDoc;

// Stateless: every payload is a new data object owned by the caller, or null.
class znDataObjectFactory {
 public:
  class MathMLVisitor;

  // The notations of MakeResultText, 0 (both MathML markups) to 22 (Matlab).
  static constexpr int kNotationCount = 23;

  static wxDataFormat GetSymExpressionFormat();
  static wxDataFormat GetXmlFormat();
  // "image/svg+xml": where another platform would offer a metafile.
  static wxDataFormat GetSvgFormat();

  static wxTextDataObject* MakeText(const wxString& text);
  static wxTextDataObject* MakeTextIfAny(const wxString& text);
  static wxCustomDataObject* MakeSymExpression(const SymExpression& value);
  // Empty unless the object is of the "SymExpression" format and its bytes read back.
  static SymExpression ReadSymExpression(const wxDataObjectSimple& data);

  // The one selected item's value in the notation; null without a document, without exactly
  // one selected item, or when the item gives no text.
  static wxTextDataObject* MakeResultText(znDoc* document, int type);
  // The text of a value named `name` in the notation; empty when the target cannot print it.
  static wxString NotationText(const SymExpression& value, const ZQName& name, int type);
  // The selection as a figure fragment, UTF-16LE; null when it could not be written.
  static wxCustomDataObject* MakeXml(znDoc& document);
  // A selected label's name, or null.
  static wxTextDataObject* MakeItemText(znDoc* document);

  // The formulas of the one selected item: its values' layouts, or an annotation's formula.
  static void CollectItemLayouts(znDoc* document, std::vector<MUIObjectPtr>& layouts);
  // The formulas one below another, flush left.
  static wxBitmapDataObject* MakeLayoutsBitmap(const std::vector<MUIObjectPtr>& layouts);
  static wxCustomDataObject* MakeLayoutsSvg(const std::vector<MUIObjectPtr>& layouts);
  static wxBitmapDataObject* MakeItemBitmap(znDoc* document);
  static wxCustomDataObject* MakeItemSvg(znDoc* document);
  static wxCustomDataObject* MakeExpressionSvg(const SymExpression& value);
  // The images of the selected picture items one below another, flush left, as a bitmap and as
  // SVG; null when no picture is selected.
  static wxBitmapDataObject* MakePictureBitmap(znDoc* document);
  static wxCustomDataObject* MakePictureSvg(znDoc* document);
};
