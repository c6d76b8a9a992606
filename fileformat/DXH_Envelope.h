// The readers of the envelope and of its traced items, the envelope rebuilt through the
// document's trace add at its element's end.
#pragma once

#include <string>

#include "fileformat/DXH_QuantityItem.h"

// Built only with at least one traced item and a scalar "var"; without the range it runs 0 to 1
// in 10 steps. A range that is not finite, or a step count that is not a number from 1 to
// kMaxEnvelopeSteps, builds nothing. An unknown traced id stays an empty entry of the list.
class DXH_Envelope : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return -1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  bool HasPlace() const override { return false; }
  std::shared_ptr<znItem> Build(znDoc& document) override;

 private:
  ZQReal start_ = ZQReal(0);
  ZQReal end_ = ZQReal(1);
  ZQReal steps_ = ZQReal(10);
};

// Its id joins the enclosing envelope's traced items, in order.
class DXH_EnvelopeItem : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
