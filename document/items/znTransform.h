// The transform items: a rotation or dilation about a centre point, a reflection in a line and
// a translation by a vector, each over the engine's transformation and keeping the items it
// was applied to and the items made for their images.
#pragma once

#include "document/items/znAttachedItem.h"
#include "document/items/znCreationRecord.h"
#include "document/results/znValueObject.h"

class znTransform : public znAttachedItem {
 public:
  znTransform();
  ~znTransform() override;

  int GetDisplayCategory() const override { return 3; }
  znItemClass GetItemClass() const override { return znItemClass::constraint; }
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::plain; }
  gobject_ptr GetGeometry() const override { return object_; }

  // Sets the engine selection flag of every live listed item's object.
  static void SelectObjects(const std::vector<znItemHandle>& items, bool selected);

  znCreationRecords sources;
  znCreationRecords images;

 protected:
  gobject_ptr object_;
};

// Rotation and dilation: the value (angle or factor) and its mode.
class znCentralTransform : public znTransform {
 public:
  // Takes the object when it is of the kind, with the transformation's exact parameter as the
  // value; an object of another kind leaves everything as it is, and the answer is true
  // either way.
  bool ReplaceGeometry(const gobject_ptr& object) override;
  // Mode 1: the transformation's number; otherwise the value.
  znResult GetValueResult() const;
  // The value result in linear syntax; empty without one.
  wxString GetValueText() const;
  int GetValueMode() const { return valueMode; }
  void SetValueMode(int mode) { valueMode = mode; }

  znValuePtr value;
  int valueMode = 0;

 protected:
  // Placed at the centre plus (-0.2, 0.2); a given value with an expression is the item's.
  znCentralTransform(const gobject_ptr& object, const znItemHandle& centre, const znValuePtr& given,
                     std::int32_t kind, bool angle);

 private:
  std::int32_t kind_;
  bool angle_;
};

class znRotation : public znCentralTransform {
 public:
  znRotation(const gobject_ptr& object, const znItemHandle& centre, const znValuePtr& angle);
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
};

class znDilation : public znCentralTransform {
 public:
  znDilation(const gobject_ptr& object, const znItemHandle& centre, const znValuePtr& factor);
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
};

// Reflection and translation: the object only of their own kind, placed on their parent.
class znParentTransform : public znTransform {
 public:
  bool ReplaceGeometry(const gobject_ptr& object) override;

 protected:
  znParentTransform(const gobject_ptr& object, const znItemHandle& parent, std::int32_t kind);
  // Parent 0's object, when parent 0 is an item of the class.
  template <class Item>
  bool ParentUses(const gobject_ptr& object) const;

 private:
  std::int32_t kind_;
};

class znReflection : public znParentTransform {
 public:
  znReflection(const gobject_ptr& object, const znItemHandle& mirror);
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // Parent 0 is a line item on exactly that object.
  bool UsesMirrorLine(const gobject_ptr& line) const;
};

class znTranslation : public znParentTransform {
 public:
  znTranslation(const gobject_ptr& object, const znItemHandle& vector);
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // Parent 0 is a vector item on exactly that object.
  bool UsesVector(const gobject_ptr& vector) const;
};
