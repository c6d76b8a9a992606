// The readers of the property elements: each sets the properties its attributes carry in the
// pending record and in the item being read, when there is one.
#pragma once

#include <string>

#include "document/items/znDisplayProperties.h"
#include "fileformat/znDocXmlHandler.h"

// The shared frame: take the starting record, let the element set what it carries, store the
// record back. Attributes that are absent, empty or not of their form set nothing.
class DXH_Properties : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;

 protected:
  // Whether the element starts from the item's record (else from the pending one).
  virtual bool StartsFromItem() const { return true; }
  virtual void Read(znXMLAttributeMap& attributes, znDisplayProperties& properties) = 0;
  // After the record is stored: the follow-up the element asks of the document.
  virtual void After(const std::shared_ptr<znItem>&) {}

  static bool Present(const std::wstring& text) { return !text.empty(); }
};

#define ZN_DXH_PROPERTIES(handler, fromItem)                                            \
  class handler : public DXH_Properties {                                               \
   public:                                                                              \
    using DXH_Properties::DXH_Properties;                                               \
                                                                                        \
   protected:                                                                           \
    bool StartsFromItem() const override { return fromItem; }                           \
    void Read(znXMLAttributeMap& attributes, znDisplayProperties& properties) override; \
  };
ZN_DXH_PROPERTIES(DXH_FillProperties, false)
ZN_DXH_PROPERTIES(DXH_LineProperties, false)
ZN_DXH_PROPERTIES(DXH_ArrowProperties, false)
ZN_DXH_PROPERTIES(DXH_PointProperties, true)
ZN_DXH_PROPERTIES(DXH_TextProperties, true)
ZN_DXH_PROPERTIES(DXH_MiscProperties, true)
ZN_DXH_PROPERTIES(DXH_EnvelopeProperties, true)
ZN_DXH_PROPERTIES(DXH_MathProperties, false)
ZN_DXH_PROPERTIES(DXH_AxisProperties, true)
#undef ZN_DXH_PROPERTIES

// Then has the document apply the item's visibility condition (an empty one clears it).
class DXH_VisibleProperties : public DXH_Properties {
 public:
  using DXH_Properties::DXH_Properties;

 protected:
  void Read(znXMLAttributeMap& attributes, znDisplayProperties& properties) override;
  void After(const std::shared_ptr<znItem>& item) override;
};
