// The base of the document reader's element handlers, with the value encodings they share.
#pragma once

#include <memory>
#include <string>

#include <wx/colour.h>
#include <wx/font.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItem.h"
#include "fileformat/znDocXmlReader.h"
#include "geometry/numeric/s_vector.h"
#include "toolkit/wxRealRect.h"

// A handler does nothing when its reader has no document. Attributes are looked up in the map,
// where a missing one reads as an empty text. It sees only the reader's shared state, never the
// table of handlers the reader runs.
class znDocXmlHandler : public znXMLHandler {
 public:
  explicit znDocXmlHandler(znDocXmlReader& reader) : reader_(reader) {}

  // Every element starts without an attach mode.
  void Reset() override { attachMode = -1; }

  // -1 when the text is empty or not entirely a decimal integer (leading blanks and a sign
  // allowed) or out of range.
  static int ParseInt(const std::wstring& text);
  // A whole decimal number (a sign allowed) into the value; false, leaving it, for anything else.
  static bool ReadInt(const std::wstring& text, int& value);
  // The four numbers "x", "y", "width" and "height" of a box; false when one is missing or not
  // finite.
  static bool ReadRectangle(znXMLAttributeMap& attributes, wxRealRect& out);
  // A real number with "." as the point; "inf", "-inf" and "nan" as the writer spells the
  // non-finite ones. Anything else gives the fallback.
  static ZQReal ParseReal(const std::wstring& text, ZQReal fallback = ZQReal(0.0));
  // Six hexadecimal digits rrggbb, either case, opaque; black for anything else.
  static wxColour ParseColour(const std::wstring& text);
  // A coordinate that does not read as a real is 0.
  static s_point ParsePoint(const std::wstring& x, const std::wstring& y);
  // Numbers out of the toolkit's ranges give its defaults, so a stranger's file cannot ask for
  // a font the text system cannot lay out.
  static wxFont ParseFont(const std::wstring& size, const std::wstring& family,
                          const std::wstring& style, const std::wstring& weight,
                          const std::wstring& underline, const std::wstring& faceName);
  // 1 (constant clearance) when "attach_mode" is empty or "constant_clearance", else 0.
  static int ReadAttachMode(znXMLAttributeMap& attributes);

  // The mode read at the element's start given to an attached item; false for any other item
  // or when no mode was read.
  bool ApplyAttachMode(const std::shared_ptr<znItem>& item);
  // Moves an attached item to the point (its place without the clearance); false for any other.
  bool PlaceAttachedItem(const std::shared_ptr<znItem>& item, const s_point& point);
  // Stores the properties in the item and has the document apply their visibility condition;
  // false when the item is gone.
  bool ApplyDisplayProperties(const std::shared_ptr<znItem>& item,
                              const znDisplayProperties& properties);
  // The pending result settings go to an item that bears results; whether they did.
  bool ApplyResultSettings(const std::shared_ptr<znItem>& item);

  // What an item element built at its start: the id registered with it (or with nothing), its
  // drawing index set, and the element counted as dropped when nothing came out.
  void RegisterStartItem(const std::wstring& element, znXMLAttributeMap& attributes,
                         const std::shared_ptr<znItem>& item);

  znDocXmlReader& Reader() const { return reader_; }
  // The reader's document; null makes the handler do nothing.
  znDoc* Document() const { return reader_.GetDocument(); }

  int attachMode = -1;

 private:
  znDocXmlReader& reader_;
};
