// What an in-place editor needs of the item part it edits, and the five kinds of editor.
#pragma once

#include <cstdint>

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "document/items/znItemVisitor.h"

class znViewGeometry;

// Which editor an edit request opens. The five kinds with an editor mode of their own keep their
// codes; any other code opens the toolkit's plain text field.
enum class znEditKind : std::int32_t {
  plain_text = 0,
  symbolic = 2,
  label = 3,
  expression = 4,
  annotation = 5,
  output_name = 6,
};

// Whether the kind opens an editor mode of its own rather than the plain text field.
constexpr bool HasEditorMode(znEditKind kind) {
  switch (kind) {
    case znEditKind::symbolic:
    case znEditKind::label:
    case znEditKind::expression:
    case znEditKind::annotation:
    case znEditKind::output_name: return true;
    case znEditKind::plain_text: break;
  }
  return false;
}

class znEditRequest {
 public:
  virtual ~znEditRequest() = default;

  // Which editor opens.
  virtual znEditKind GetKind() const = 0;
  // The item's text font scaled to the view; the toolkit's normal font once the item is gone.
  virtual wxFont GetFont(const znViewGeometry* geometry) const;

  void SetItem(const znItemHandle& handle) { item = handle; }
  void SetText(const wxString& value) { text = value; }

  znItemHandle item;
  // Which of the item's values the editor sets; -1 is its main value.
  std::int32_t index = -1;
  // Where the editor opens, in device pixels.
  wxRect rect;
  wxString text;
  // Passed through to the editing modes.
  std::intptr_t userValue = 0;
  // The typed value is a pair (or another vector), an angle.
  bool isVector = false;
  bool isAngle = false;
};

// The kinds differ only in their answer, which names the editor mode that opens.
template <znEditKind Kind>
class znEditRequestOfKind : public znEditRequest {
 public:
  znEditKind GetKind() const override { return Kind; }
};

class znEditRequestSymbolic : public znEditRequestOfKind<znEditKind::symbolic> {};
class znEditRequestLabel : public znEditRequestOfKind<znEditKind::label> {};
class znEditRequestExpression : public znEditRequestOfKind<znEditKind::expression> {};
class znEditRequestAnnotation : public znEditRequestOfKind<znEditKind::annotation> {};
class znEditRequestOutputName : public znEditRequestOfKind<znEditKind::output_name> {};
