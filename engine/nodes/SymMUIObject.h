// Symbolic formula layouts: the box of expressions, the counted base, its handle, texts, rows,
// grids.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/core/RefCountObject.h"
#include "engine/core/ZQList.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarList.h"

class SymMUIObjectPtr;

// The geometry of a symbolic layout in the app canvas's units, y downward, with the meaning of
// the numeric layout box; every field is an expression, the integer 0 in a new box.
struct SymMUIBox {
  SymScalar offsetX;
  SymScalar offsetY;
  SymScalar x;
  SymScalar y;
  SymScalar height;
  SymScalar width;
  SymScalar axis;
};

// A node of a symbolic layout tree, the mirror of a formula layout that an exported app draws.
// A writer typesets the root through the current symbolic display system with Measure(0),
// Place(0, 0, 0) and Draw(0, 0, 0, list); every Measure and Draw names its quantities afresh.
class SymMUIObject : public RefCountObject {
 public:
  SymMUIObject() = default;
  ~SymMUIObject() override;

  virtual std::int32_t KindCode() const;
  virtual void Measure(std::int32_t level) = 0;
  virtual void Place(std::int32_t level, const SymScalar& x, const SymScalar& y);
  // Emits the drawing commands; the quantities the object's own commands were built from are
  // appended to the dependency list.
  virtual void Draw(std::int32_t level, const SymScalar& x, const SymScalar& y,
                    SymScalarList& dependencies) = 0;
  virtual std::int32_t Length() const;
  // False for every class: an empty text is measured and drawn as a text.
  virtual bool IsEmpty() const;

  SymMUIBox& Box() { return box_; }
  const SymMUIBox& Box() const { return box_; }
  void SetOffsetX(const SymScalar& value) { box_.offsetX = value; }
  void SetOffsetY(const SymScalar& value) { box_.offsetY = value; }

 protected:
  // The absolute corner, x + offsetX and y + offsetY, not named (the placing rule).
  SymScalar CornerX(const SymScalar& x) const;
  SymScalar CornerY(const SymScalar& y) const;
  // The end of the placing rule: the corner stored and named.
  void StorePlacedCorner(const SymScalar& cornerX, const SymScalar& cornerY);
  // The start of the drawing rule: the corner, named X first, then Y.
  void NamedCorner(const SymScalar& x, const SymScalar& y, SymScalar& cornerX,
                   SymScalar& cornerY) const;
  // The end of the drawing rule: the corner stored as it was drawn.
  void StoreDrawnCorner(const SymScalar& cornerX, const SymScalar& cornerY);

 private:
  SymMUIBox box_;
};

// The shared handle on a symbolic layout. Never null: the default handle, and one made from a
// null pointer, hold a new empty text.
class SymMUIObjectPtr : public RefCountPtr<SymMUIObject> {
 public:
  SymMUIObjectPtr();
  explicit SymMUIObjectPtr(SymMUIObject* object);
  SymMUIObjectPtr(const SymMUIObjectPtr&) = default;
  SymMUIObjectPtr& operator=(const SymMUIObjectPtr&) = default;
};

// The engine's list of heap-held handles on symbolic layouts; the list owns its items.
class SymZQMUIObjectList : public ZQList {
 public:
  SymZQMUIObjectList() = default;
  // Copies hold the same layouts (shared handles), in order.
  SymZQMUIObjectList(const SymZQMUIObjectList& other);
  SymZQMUIObjectList& operator=(const SymZQMUIObjectList& other);
  ~SymZQMUIObjectList() override;

  void AppendObject(const SymMUIObjectPtr& object);
  void PrependObject(const SymMUIObjectPtr& object);
  // Releases every handle.
  void DeleteAll();
  // The handle at the 0-based index; the caller keeps the index below Count().
  SymMUIObjectPtr& At(std::int32_t index) const;

  // The smallest offsetY of the items as one unnamed conditional chain; 0 for an empty list.
  SymScalar MinOffsetY() const;
  void ShiftAll(const SymScalar& dx, const SymScalar& dy) const;
};

// Kind 1: a text, measured and drawn as it stands; the canvas escapes it for its target.
class SymMUIString : public SymMUIObject {
 public:
  explicit SymMUIString(const CEString& text) : text_(text) {}
  const CEString& Text() const { return text_; }

  std::int32_t KindCode() const override { return 1; }
  void Measure(std::int32_t level) override;
  void Place(std::int32_t level, const SymScalar& x, const SymScalar& y) override;
  void Draw(std::int32_t level, const SymScalar& x, const SymScalar& y,
            SymScalarList& dependencies) override;
  // The characters of the text.
  std::int32_t Length() const override;

 private:
  CEString text_;
};

// Kind 8: a row, left to right. Its length is one more than the sum of its children's.
class SymMUILinearObject : public SymMUIObject {
 public:
  SymMUILinearObject() = default;

  void AddChild(const SymMUIObjectPtr& child);
  void AddChildFront(const SymMUIObjectPtr& child);
  std::int32_t ChildCount() const { return children_.Count(); }
  const SymMUIObjectPtr& Child(std::int32_t index) const { return children_.At(index); }

  std::int32_t KindCode() const override { return 8; }
  void Measure(std::int32_t level) override;
  void Place(std::int32_t level, const SymScalar& x, const SymScalar& y) override;
  void Draw(std::int32_t level, const SymScalar& x, const SymScalar& y,
            SymScalarList& dependencies) override;
  std::int32_t Length() const override;
  void RefreshLength() const;

  // A new row holding the same child handles; with a child added at the end or in front. This
  // row does not change.
  SymMUIObjectPtr Copy() const;
  virtual SymMUIObjectPtr WithAppended(const SymMUIObjectPtr& child) const;
  virtual SymMUIObjectPtr WithPrepended(const SymMUIObjectPtr& child) const;

 private:
  SymZQMUIObjectList children_;
  mutable std::int32_t length_ = 0;
  mutable bool lengthDirty_ = false;
};

// Kind 7: a grid of rows x columns cells, row by row (index row x columns + column), each a new
// empty text until assigned. A grid has at least one row and one column.
class SymMUIArray : public SymMUIObject {
 public:
  SymMUIArray(std::int32_t rows, std::int32_t columns);

  std::int32_t Rows() const { return rows_; }
  std::int32_t Columns() const { return columns_; }
  // An index outside the grid gives cell 0.
  SymMUIObjectPtr& Cell(std::int32_t row, std::int32_t column);
  const SymMUIObjectPtr& Cell(std::int32_t row, std::int32_t column) const;

  std::int32_t KindCode() const override { return 7; }
  void Measure(std::int32_t level) override;
  void Place(std::int32_t level, const SymScalar& x, const SymScalar& y) override;
  void Draw(std::int32_t level, const SymScalar& x, const SymScalar& y,
            SymScalarList& dependencies) override;

  void LayOutRows(std::int32_t level);
  void LayOutColumns(std::int32_t level);
  // The smallest offsetY in row i, the largest width in column j; both named.
  SymScalar MinRowOffset(std::int32_t i);
  SymScalar MaxColumnWidth(std::int32_t j);
  void ShiftRow(std::int32_t i, const SymScalar& dx, const SymScalar& dy);
  void ShiftColumn(std::int32_t j, const SymScalar& dx, const SymScalar& dy);

 private:
  std::int32_t rows_;
  std::int32_t columns_;
  std::vector<SymMUIObjectPtr> cells_;
};
