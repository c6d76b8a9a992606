// Formula layout objects: the counted base, its never-null handle, text layouts, rows and grids.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/core/RefCountObject.h"

class MUIObjectPtr;

// A node of a formula layout tree. Code elsewhere tells the classes apart by their kind code
// (1 text, 7 grid, 8 row, 11 integral, 13 piecewise) rather than by asking for the class.
// Layouts are shared by several trees and never change once built; operations that combine
// them make new objects.
class MUIObject : public RefCountObject {
 public:
  MUIObject() = default;
  ~MUIObject() override;

  virtual std::int32_t KindCode() const;
  // Positions in the object run from 0 to the length; a compound object has length 1.
  virtual std::int32_t Length() const;
  // True only for a text of length 0, the placeholder of something still to be typed.
  virtual bool IsEmpty() const;
  // Text outputs; the base has none.
  virtual CEString LinearText() const;
  virtual CEString PresentationMathML() const;
  virtual CEString LaTeX() const;
  // This layout followed by the other, left to right: this layout itself when the other is
  // empty, otherwise a new row. Neither operand changes.
  virtual MUIObjectPtr Concatenate(const MUIObjectPtr& other) const;

 protected:
  // A new handle on this object, which some handle already holds.
  MUIObjectPtr Self() const;
};

// The shared handle on a layout object. Never null: the default handle, and a handle made from
// a null pointer, hold a new empty text.
class MUIObjectPtr : public RefCountPtr<MUIObject> {
 public:
  MUIObjectPtr();
  // A new text layout showing the text.
  explicit MUIObjectPtr(const CEString& text);
  explicit MUIObjectPtr(MUIObject* object);
  MUIObjectPtr(const MUIObjectPtr&) = default;
  MUIObjectPtr& operator=(const MUIObjectPtr&) = default;

  // The held layout's Concatenate.
  MUIObjectPtr Concatenate(const MUIObjectPtr& other) const;
  // This handle becomes the held layout concatenated with the other.
  void Append(const MUIObjectPtr& other);
};

// Kind 1: a text, shown as it is.
class MUIString : public MUIObject {
 public:
  explicit MUIString(const CEString& text) : text_(text) {}

  const CEString& Text() const { return text_; }

  std::int32_t KindCode() const override;
  std::int32_t Length() const override;
  bool IsEmpty() const override;
  CEString LinearText() const override;
  // An empty text gives the other layout itself; two texts join into one new text.
  MUIObjectPtr Concatenate(const MUIObjectPtr& other) const override;

 private:
  CEString text_;
};

// Kind 8: a row of layouts, left to right. Its length is one more than the sum of its
// children's lengths.
class MUILinearObject : public MUIObject {
 public:
  MUILinearObject() = default;
  explicit MUILinearObject(const MUIObjectPtr& a);
  MUILinearObject(const MUIObjectPtr& a, const MUIObjectPtr& b);

  // While the row is being built, before it is shared.
  void AddChild(const MUIObjectPtr& child);
  void AddChildFront(const MUIObjectPtr& child);

  std::int32_t ChildCount() const { return static_cast<std::int32_t>(children_.size()); }
  const MUIObjectPtr& Child(std::int32_t index) const { return children_[index]; }

  std::int32_t KindCode() const override;
  std::int32_t Length() const override;
  CEString LinearText() const override;
  // A text merges into a last text child, a row's children follow this row's, any other
  // layout becomes the last child; always in a new row.
  MUIObjectPtr Concatenate(const MUIObjectPtr& other) const override;

 private:
  std::vector<MUIObjectPtr> children_;
};

// Kind 7: a grid of rows x columns cells, addressed row by row (index row x columns + column),
// each a new empty text until it is replaced by assignment. A grid has at least one row and one
// column.
class MUIArray : public MUIObject {
 public:
  MUIArray(std::int32_t rows, std::int32_t columns);

  std::int32_t Rows() const { return rows_; }
  std::int32_t Columns() const { return columns_; }
  // The cell handle, for reading or assignment; an index outside the grid gives cell 0.
  MUIObjectPtr& Cell(std::int32_t index);
  const MUIObjectPtr& Cell(std::int32_t index) const;
  MUIObjectPtr& Cell(std::int32_t row, std::int32_t column) {
    return Cell(row * columns_ + column);
  }

  std::int32_t KindCode() const override;

 private:
  std::int32_t rows_;
  std::int32_t columns_;
  std::vector<MUIObjectPtr> cells_;
};

// Kind 5: a base with a subscript one script level below it (subscripted symbol names).
class MUISubscript : public MUIObject {
 public:
  MUISubscript(const MUIObjectPtr& base, const MUIObjectPtr& subscript)
      : base_(base), subscript_(subscript) {}

  const MUIObjectPtr& Base() const { return base_; }
  const MUIObjectPtr& Subscript() const { return subscript_; }

  std::int32_t KindCode() const override { return 5; }
  CEString LinearText() const override {
    return base_->LinearText() + L"[" + subscript_->LinearText() + L"]";
  }

 private:
  MUIObjectPtr base_;
  MUIObjectPtr subscript_;
};
