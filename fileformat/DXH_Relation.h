// The readers of the relation constraints: the six built at the element's start from the ids
// they name, and the two groups built pair by pair at its end from their children.
#pragma once

#include <string>

#include "fileformat/DXH_QuantityItem.h"

// The relation comes from the document's add at the start, so the property elements that
// follow apply to it; references resolve only to items read before the element.
class DXH_StartBuiltRelation : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;

 protected:
  virtual std::shared_ptr<znItem> Build(znDoc& document, znXMLAttributeMap& attributes) = 0;
  std::shared_ptr<znItem> Item(znXMLAttributeMap& attributes, const wchar_t* name) const;
};

class DXH_Incidence : public DXH_StartBuiltRelation {
 public:
  using DXH_StartBuiltRelation::DXH_StartBuiltRelation;

 protected:
  std::shared_ptr<znItem> Build(znDoc& document, znXMLAttributeMap& attributes) override;
};

// A point reference that names no item makes the tangency without a given point.
class DXH_Tangency : public DXH_StartBuiltRelation {
 public:
  using DXH_StartBuiltRelation::DXH_StartBuiltRelation;

 protected:
  std::shared_ptr<znItem> Build(znDoc& document, znXMLAttributeMap& attributes) override;
};

class DXH_Perpendicular : public DXH_StartBuiltRelation {
 public:
  using DXH_StartBuiltRelation::DXH_StartBuiltRelation;

 protected:
  std::shared_ptr<znItem> Build(znDoc& document, znXMLAttributeMap& attributes) override;
};

class DXH_MidpointConstraint : public DXH_StartBuiltRelation {
 public:
  using DXH_StartBuiltRelation::DXH_StartBuiltRelation;

 protected:
  std::shared_ptr<znItem> Build(znDoc& document, znXMLAttributeMap& attributes) override;
};

class DXH_AngleBisectorConstraint : public DXH_StartBuiltRelation {
 public:
  using DXH_StartBuiltRelation::DXH_StartBuiltRelation;

 protected:
  std::shared_ptr<znItem> Build(znDoc& document, znXMLAttributeMap& attributes) override;
};

class DXH_PerpendicularBisectorConstraint : public DXH_StartBuiltRelation {
 public:
  using DXH_StartBuiltRelation::DXH_StartBuiltRelation;

 protected:
  std::shared_ptr<znItem> Build(znDoc& document, znXMLAttributeMap& attributes) override;
};

// The members come as child references; each neighbouring pair is added to the group, whose
// number becomes the element's index. Fewer than two members build nothing.
class DXH_GroupConstraint : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return -1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;
  void AfterBuild(const std::shared_ptr<znItem>& item) override;
  virtual std::shared_ptr<znItem> AddPair(znDoc& document, const znItemHandle& a,
                                          const znItemHandle& b) = 0;

 private:
  int groupNumber_ = -1;
};

class DXH_CongruenceConstraint : public DXH_GroupConstraint {
 public:
  using DXH_GroupConstraint::DXH_GroupConstraint;

 protected:
  std::shared_ptr<znItem> AddPair(znDoc& document, const znItemHandle& a,
                                  const znItemHandle& b) override;
};

class DXH_ParallelConstraint : public DXH_GroupConstraint {
 public:
  using DXH_GroupConstraint::DXH_GroupConstraint;

 protected:
  std::shared_ptr<znItem> AddPair(znDoc& document, const znItemHandle& a,
                                  const znItemHandle& b) override;
};
