// What an in-place editor needs of the item part it edits, and the five kinds of editor.
#pragma once

#include <cstdint>

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "document/znItemVisitor.h"

class znViewGeometry;

class znEditRequest {
 public:
  virtual ~znEditRequest() = default;

  // Which editor opens: 2 to 6 for the kinds below.
  virtual int GetKind() const = 0;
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
template <int Kind>
class znEditRequestOfKind : public znEditRequest {
 public:
  int GetKind() const override { return Kind; }
};

class znEditRequestSymbolic : public znEditRequestOfKind<2> {};
class znEditRequestLabel : public znEditRequestOfKind<3> {};
class znEditRequestExpression : public znEditRequestOfKind<4> {};
class znEditRequestAnnotation : public znEditRequestOfKind<5> {};
class znEditRequestOutputName : public znEditRequestOfKind<6> {};
