// The base of the readers whose item is built at the element's end through the document's add:
// the shared start (id, indexes, label place, a fresh item context) and the shared finish.
#pragma once

#include <memory>
#include <string>

#include "document/items/tqAngleQuadrant.h"
#include "document/results/znValueObject.h"
#include "fileformat/znDocXmlHandler.h"

// Every field is set at every start, so no element inherits another's values, references or
// formulas. An element with the wrong number of parents, or whose add refuses it, is counted
// as dropped and its id names nothing.
class DXH_QuantityItem : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

 protected:
  // The number of parent references the element must hold; -1 for any.
  virtual int ParentCount() const = 0;
  virtual void ReadKind(znXMLAttributeMap&) {}
  virtual std::shared_ptr<znItem> Build(znDoc& document) = 0;
  // The kind's own state, after the attach mode and before the label place.
  virtual void AfterBuild(const std::shared_ptr<znItem>&) {}

  // The name of the item's value children.
  static constexpr const wchar_t* kValue = L"value";
  // A non-zero integer; absent, malformed and 0 are clear.
  static bool ParseFlag(const std::wstring& text);

  // The quadrant, reflex flag and arc radius every angle element carries under the same names.
  struct AngleArc {
    void Read(znXMLAttributeMap& attributes);
    tqAngleQuadrant Quadrant() const;
    // The explicit radius, when the element gave one, to an angle item.
    void ApplyRadius(const std::shared_ptr<znItem>& item) const;

    // Bit 0 the first side, bit 1 the second; 0 when absent or malformed.
    int quadrant = 0;
    bool reflex = false;
    bool hasRadius = false;
    ZQReal radius = ZQReal(0);
  };

  // The parent at the position, in document order; empty for an unknown id.
  std::shared_ptr<znItem> Parent(int position) const;
  // The collected value and its degree companion as one value; null when neither holds an
  // expression.
  znValuePtr CollectedValue(const std::wstring& name, bool angle) const;
  // The same for a relation's value: its variables the figure already knows (a file's are read
  // ahead of its items) take their nodes and numbers, so that the relation starts at the number
  // they give it rather than at the parsed text's zero, which its add would solve them to.
  znValuePtr RelationValue(const std::wstring& name, bool angle) const;
  // The label place as the element gives it; its names are "x", "y" unless a kind says other.
  virtual const wchar_t* PlaceX() const { return L"x"; }
  virtual const wchar_t* PlaceY() const { return L"y"; }
  // Whether the element's label place is applied; an item without one keeps the add's.
  virtual bool HasPlace() const { return true; }

  std::wstring id_;
  int index_ = -1;
  int drawIndex_ = -1;
  s_point place_;
  // An undo snapshot's mark: the label's first place is still to be chosen.
  bool firstPlacePending_ = false;
};
