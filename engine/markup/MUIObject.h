// Formula layout objects: the counted base, its never-null handle, text layouts, rows and grids.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/core/RefCountObject.h"

class MUIObjectPtr;
class MathDisplaySystem;

// The geometry of a layout object in device units, y downward. The offsets are relative to the
// parent's origin (written by the parent's Measure); x and y are absolute (written by Place and
// Draw); the axis is the distance from the top down to the line the object lines up on.
struct MUIBox {
  std::int32_t offsetX = 0;
  std::int32_t offsetY = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t axis = 0;
};

// A node of a formula layout tree. Code elsewhere tells the classes apart by their kind code
// (1 text, 7 grid, 8 row, 11 integral, 13 piecewise) rather than by asking for the class.
// Layouts are shared by several trees and never change once built; operations that combine
// them make new objects.
class MUIObject : public RefCountObject {
 public:
  MUIObject() = default;
  ~MUIObject() override;

  virtual std::int32_t KindCode() const;
  // Typesetting through the current display system: Measure(0) on the root, then Place or Draw
  // with the formula's top-left corner. Measure writes the children's offsets and the own size.
  virtual void Measure(std::int32_t level);
  virtual void Place(std::int32_t level, std::int32_t x, std::int32_t y);
  virtual void Draw(std::int32_t level, std::int32_t x, std::int32_t y);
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
  // This layout in parentheses: a text gets the characters, any other layout a parentheses layout.
  virtual MUIObjectPtr InParentheses() const;

  // The geometry is not part of the layout's value: measuring a shared layout rewrites it.
  MUIBox& Box() const { return box_; }
  std::int32_t Level() const { return level_; }

 protected:
  // A new handle on this object, which some handle already holds.
  MUIObjectPtr Self() const;
  // The current display system, or one of the base bodies when none is installed.
  static MathDisplaySystem& Display();
  // Starts a Place or Draw: the absolute corner from the parent's, stored with the level.
  void SetPosition(std::int32_t level, std::int32_t x, std::int32_t y) const;

 private:
  mutable std::int32_t level_ = 0;
  mutable MUIBox box_;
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
  void Measure(std::int32_t level) override;
  void Place(std::int32_t level, std::int32_t x, std::int32_t y) override;
  void Draw(std::int32_t level, std::int32_t x, std::int32_t y) override;
  CEString LinearText() const override;
  CEString PresentationMathML() const override;
  CEString LaTeX() const override;
  // True for the characters that the MathML writer gives an operator token of their own.
  static bool IsOperatorChar(wchar_t c);
  MUIObjectPtr InParentheses() const override;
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
  void Measure(std::int32_t level) override;
  void Place(std::int32_t level, std::int32_t x, std::int32_t y) override;
  void Draw(std::int32_t level, std::int32_t x, std::int32_t y) override;
  CEString LinearText() const override;
  CEString PresentationMathML() const override;
  CEString LaTeX() const override;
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
  const MUIObjectPtr& Cell(std::int32_t row, std::int32_t column) const {
    return Cell(row * columns_ + column);
  }

  std::int32_t KindCode() const override;
  void Measure(std::int32_t level) override;
  void Place(std::int32_t level, std::int32_t x, std::int32_t y) override;
  void Draw(std::int32_t level, std::int32_t x, std::int32_t y) override;
  CEString LinearText() const override;
  CEString PresentationMathML() const override;
  CEString LaTeX() const override;

 private:
  std::int32_t rows_;
  std::int32_t columns_;
  std::vector<MUIObjectPtr> cells_;
};
