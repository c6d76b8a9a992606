// The readers of the transformations: the engine's transformation built from the defining item
// (and, about a centre, the value), the item made around it with the source and image lists of
// its transformed_child elements, and handed to the document, which tells the engine each
// explicit source and its image.
#pragma once

#include <memory>
#include <string>

#include "document/items/znCreationRecord.h"
#include "fileformat/DXH_QuantityItem.h"

class SymFigureEngine;
class znTransform;

// A transformation without a source and an image in the file, without a defining item of its
// kind, about a centre without a value, or one whose pairs the document refuses, leaves nothing
// in the engine: it is counted as dropped and its id names nothing.
class DXH_Transform : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;
  void EndElement(const std::wstring& name, std::wstring text) override;

 protected:
  int ParentCount() const override { return -1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  std::shared_ptr<znItem> Build(znDoc& document) override;

  // The attribute naming the defining item.
  virtual const wchar_t* DefiningName() const = 0;
  // Whether the defining item's object is of a kind the transformation takes.
  virtual bool Takes(const gobject& object) const = 0;
  // The engine's transformation; null when it cannot be made.
  virtual gobject_ptr MakeObject(SymFigureEngine& engine, gobject* defining) = 0;
  virtual std::shared_ptr<znTransform> MakeItem(const gobject_ptr& object,
                                                const std::shared_ptr<znItem>& defining) = 0;
  // Whether the element's x and y place the item.
  virtual bool Placed() const { return false; }

 private:
  // The entries pending for the type ("source" or "transformed") in file order; false when
  // there is none.
  bool ReadList(const std::wstring& type, znCreationRecords& records) const;

  std::wstring defining_;
};

// Dilations and rotations: about a centre point, by the element's value.
class DXH_CentralTransform : public DXH_Transform {
 public:
  using DXH_Transform::DXH_Transform;

 protected:
  void ReadKind(znXMLAttributeMap& attributes) override;
  const wchar_t* DefiningName() const override { return L"point"; }
  bool Takes(const gobject& object) const override;
  gobject_ptr MakeObject(SymFigureEngine& engine, gobject* defining) override;
  std::shared_ptr<znTransform> MakeItem(const gobject_ptr& object,
                                        const std::shared_ptr<znItem>& defining) override;
  bool Placed() const override { return true; }

  virtual bool IsAngle() const = 0;
  virtual gobject_ptr MakeCentral(SymFigureEngine& engine, gobject* centre,
                                  const SymScalar& value) = 0;
  virtual std::shared_ptr<znTransform> MakeCentralItem(const gobject_ptr& object,
                                                       const std::shared_ptr<znItem>& centre,
                                                       const znValuePtr& value) = 0;

 private:
  znValuePtr value_;
  // The value mode the file gives; -1 keeps the item's own.
  int mode_ = -1;
};

class DXH_Dilation : public DXH_CentralTransform {
 public:
  using DXH_CentralTransform::DXH_CentralTransform;

 protected:
  bool IsAngle() const override { return false; }
  gobject_ptr MakeCentral(SymFigureEngine& engine, gobject* centre,
                          const SymScalar& value) override;
  std::shared_ptr<znTransform> MakeCentralItem(const gobject_ptr& object,
                                               const std::shared_ptr<znItem>& centre,
                                               const znValuePtr& value) override;
};

class DXH_Rotation : public DXH_CentralTransform {
 public:
  using DXH_CentralTransform::DXH_CentralTransform;

 protected:
  bool IsAngle() const override { return true; }
  gobject_ptr MakeCentral(SymFigureEngine& engine, gobject* centre,
                          const SymScalar& value) override;
  std::shared_ptr<znTransform> MakeCentralItem(const gobject_ptr& object,
                                               const std::shared_ptr<znItem>& centre,
                                               const znValuePtr& value) override;
};

// In a line, a segment or a vector.
class DXH_Reflection : public DXH_Transform {
 public:
  using DXH_Transform::DXH_Transform;

 protected:
  const wchar_t* DefiningName() const override { return L"line"; }
  bool Takes(const gobject& object) const override;
  gobject_ptr MakeObject(SymFigureEngine& engine, gobject* defining) override;
  std::shared_ptr<znTransform> MakeItem(const gobject_ptr& object,
                                        const std::shared_ptr<znItem>& defining) override;
};

class DXH_Translation : public DXH_Transform {
 public:
  using DXH_Transform::DXH_Transform;

 protected:
  const wchar_t* DefiningName() const override { return L"vector"; }
  bool Takes(const gobject& object) const override;
  gobject_ptr MakeObject(SymFigureEngine& engine, gobject* defining) override;
  std::shared_ptr<znTransform> MakeItem(const gobject_ptr& object,
                                        const std::shared_ptr<znItem>& defining) override;
};

// Its id and explicit flag collect under its type, for the transformation around it.
class DXH_TransformChild : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
