// The controls and read-outs of an exported app, and the owning list that hands each of its
// passes to every element in order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gobject.h"
#include "geometry/symbolic/SymVector.h"

class SymScalarList;

class UIElement {
 public:
  // What the model reads an element's values as: one expression, or a vector's two components.
  enum Kind : std::int32_t { kScalar = 0, kVector = 1, kDragHandle = 2 };

  explicit UIElement(std::int32_t elementKind) : kind(elementKind) {}
  UIElement(const UIElement&) = delete;
  UIElement& operator=(const UIElement&) = delete;
  virtual ~UIElement();

  // One animation step inside the Java program's increment function.
  virtual void WriteJavaIncrement(const CEString& /*owner*/, CodeIndent& /*writer*/) {}
  // Further expressions a read-out needs computed, after the model took its own values.
  virtual void CollectOutputExpressions(SymScalarList& /*expressions*/) {}
  // The dragged point of a drag handle; counted, so that it outlives the export.
  virtual gobject_ptr HandleObject() const { return gobject_ptr(); }

  CEString label;
  CEString identifier;
  // Bits 0 to 4: a digit count; bit 5: that many decimals rather than significant digits.
  std::int32_t numberFormat = 5;
  std::int32_t kind;
};

// A control of one variable, or a read-out of one expression. The label is the variable as the
// user reads it, the identifier "UI" and its program name; both are made once, here.
class ScalarUIElement : public UIElement {
 public:
  explicit ScalarUIElement(const SymScalar& value);

  // The variable as the generated programs spell it.
  virtual CEString ProgramName() const;

  SymScalar variable;

 protected:
  // The constructor's spelling: a kind's own ProgramName is not yet there when it runs.
  CEString DefaultProgramName() const;
};

// A read-out of one expression, named "UIOUT" and the expression's program name.
class OutputScalarUIElement : public ScalarUIElement {
 public:
  explicit OutputScalarUIElement(const SymScalar& value);
};

// A control or read-out of a vector, labelled by its two components and named "UIvec" and
// their program names; a drag handle is one with the kind set to its own.
class VectorUIElement : public UIElement {
 public:
  explicit VectorUIElement(const SymVector& value);

  CEString XProgramName() const;
  CEString YProgramName() const;

  SymVector vector;
};

// Owns its elements; every pass walks them in the order they were appended.
class UIElementList {
 public:
  // A null element is not stored. Answers the stored element.
  UIElement* Append(std::unique_ptr<UIElement> element);
  // Deletes the elements in list order.
  void Clear();

  void WriteJavaIncrement(const CEString& owner, CodeIndent& writer);
  // The dragged points of the drag handles, in list order; a handle without one adds nothing.
  void CollectHandleObjects(std::vector<gobject_ptr>& handles) const;

  std::size_t size() const { return elements_.size(); }
  bool empty() const { return elements_.empty(); }
  UIElement& operator[](std::size_t index) const { return *elements_[index]; }

  ~UIElementList() { Clear(); }

 private:
  std::vector<std::unique_ptr<UIElement>> elements_;
};
