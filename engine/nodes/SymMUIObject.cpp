// Symbolic formula layouts: the box of expressions, the counted base, its handle, texts, rows,
// grids.
#include "engine/nodes/SymMUIObject.h"

#include <algorithm>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/SymMUIAligner.h"
#include "engine/nodes/SymMathDisplaySystem.h"
#include "engine/nodes/SymScalarArithmetic.h"

SymMUIObject::~SymMUIObject() = default;

std::int32_t SymMUIObject::KindCode() const {
  return 0;
}

void SymMUIObject::Place(std::int32_t, const SymScalar&, const SymScalar&) {}

std::int32_t SymMUIObject::Length() const {
  return 1;
}

bool SymMUIObject::IsEmpty() const {
  return false;
}

SymScalar SymMUIObject::CornerX(const SymScalar& x) const {
  return x + box_.offsetX;
}

SymScalar SymMUIObject::CornerY(const SymScalar& y) const {
  return y + box_.offsetY;
}

void SymMUIObject::StorePlacedCorner(const SymScalar& cornerX, const SymScalar& cornerY) {
  box_.x = cornerX;
  box_.y = cornerY;
  IntroducePositionVariables(box_);
}

void SymMUIObject::NamedCorner(const SymScalar& x, const SymScalar& y, SymScalar& cornerX,
                               SymScalar& cornerY) const {
  cornerX = CornerX(x);
  IntroduceLayoutVariable(cornerX);
  cornerY = CornerY(y);
  IntroduceLayoutVariable(cornerY);
}

void SymMUIObject::StoreDrawnCorner(const SymScalar& cornerX, const SymScalar& cornerY) {
  box_.x = cornerX;
  box_.y = cornerY;
}

SymMUIObjectPtr::SymMUIObjectPtr() : RefCountPtr<SymMUIObject>(new SymMUIString(CEString())) {}

SymMUIObjectPtr::SymMUIObjectPtr(SymMUIObject* object)
    : RefCountPtr<SymMUIObject>(object ? object : new SymMUIString(CEString())) {}

SymZQMUIObjectList::SymZQMUIObjectList(const SymZQMUIObjectList& other) : ZQList() {
  ZQListIterator walk(other);
  for (void* item = walk.First(); item; item = walk.Next())
    AppendObject(*static_cast<SymMUIObjectPtr*>(item));
}

SymZQMUIObjectList& SymZQMUIObjectList::operator=(const SymZQMUIObjectList& other) {
  if (this == &other) return *this;
  const SymZQMUIObjectList copy(other);
  DeleteAll();
  ZQListIterator walk(copy);
  for (void* item = walk.First(); item; item = walk.Next())
    AppendObject(*static_cast<SymMUIObjectPtr*>(item));
  return *this;
}

SymZQMUIObjectList::~SymZQMUIObjectList() {
  DeleteAll();
}

void SymZQMUIObjectList::AppendObject(const SymMUIObjectPtr& object) {
  Append(new SymMUIObjectPtr(object));
}

void SymZQMUIObjectList::PrependObject(const SymMUIObjectPtr& object) {
  Insert(new SymMUIObjectPtr(object));
}

void SymZQMUIObjectList::DeleteAll() {
  while (void* item = RemoveFirst()) delete static_cast<SymMUIObjectPtr*>(item);
}

SymMUIObjectPtr& SymZQMUIObjectList::At(std::int32_t index) const {
  return *static_cast<SymMUIObjectPtr*>(ItemAt(index));
}

SymScalar SymZQMUIObjectList::MinOffsetY() const {
  ZQListIterator walk(*this);
  void* item = walk.First();
  if (!item) return SymScalar(0);
  SymScalar m = (*static_cast<SymMUIObjectPtr*>(item))->Box().offsetY;
  for (item = walk.Next(); item; item = walk.Next()) {
    const SymScalar& offset = (*static_cast<SymMUIObjectPtr*>(item))->Box().offsetY;
    m = SymIfLess(offset, m, offset, m);
  }
  return m;
}

void SymZQMUIObjectList::ShiftAll(const SymScalar& dx, const SymScalar& dy) const {
  ZQListIterator walk(*this);
  for (void* item = walk.First(); item; item = walk.Next()) {
    SymMUIBox& box = (*static_cast<SymMUIObjectPtr*>(item))->Box();
    box.offsetX = box.offsetX + dx;
    box.offsetY = box.offsetY + dy;
  }
}

void SymMUIString::Measure(std::int32_t level) {
  SymMUIBox& box = Box();
  box.offsetX = SymScalar(0);
  box.offsetY = SymScalar(0);
  RequireSymMathDisplay().TextSize(text_, level, box.width, box.height);
  box.axis = box.height / SymScalar(2);
  IntroduceBoxVariables(box);
}

void SymMUIString::Place(std::int32_t, const SymScalar& x, const SymScalar& y) {
  StorePlacedCorner(CornerX(x), CornerY(y));
}

void SymMUIString::Draw(std::int32_t level, const SymScalar& x, const SymScalar& y,
                        SymScalarList& dependencies) {
  SymScalar cornerX, cornerY;
  NamedCorner(x, y, cornerX, cornerY);
  RequireSymMathDisplay().DrawText(text_, level, cornerX, cornerY);
  StoreDrawnCorner(cornerX, cornerY);
  dependencies.Append(cornerX);
  dependencies.Append(cornerY);
}

std::int32_t SymMUIString::Length() const {
  return static_cast<std::int32_t>(text_.size());
}

void SymMUILinearObject::AddChild(const SymMUIObjectPtr& child) {
  children_.AppendObject(child);
  lengthDirty_ = true;
}

void SymMUILinearObject::AddChildFront(const SymMUIObjectPtr& child) {
  children_.PrependObject(child);
  lengthDirty_ = true;
}

void SymMUILinearObject::RefreshLength() const {
  const WalkDepthGuard depth;
  std::int64_t length = 1;
  ZQListIterator walk(children_);
  for (void* item = walk.First(); item; item = walk.Next())
    length += (*static_cast<SymMUIObjectPtr*>(item))->Length();
  // A count past the 32-bit range stays at its largest value rather than wrapping.
  length_ = static_cast<std::int32_t>(std::min<std::int64_t>(length, INT32_MAX));
  lengthDirty_ = false;
}

std::int32_t SymMUILinearObject::Length() const {
  if (lengthDirty_) RefreshLength();
  return length_;
}

SymMUIObjectPtr SymMUILinearObject::Copy() const {
  auto* row = new SymMUILinearObject;
  SymMUIObjectPtr held(row);
  ZQListIterator walk(children_);
  for (void* item = walk.First(); item; item = walk.Next())
    row->AddChild(*static_cast<SymMUIObjectPtr*>(item));
  return held;
}

SymMUIObjectPtr SymMUILinearObject::WithAppended(const SymMUIObjectPtr& child) const {
  SymMUIObjectPtr row = Copy();
  static_cast<SymMUILinearObject&>(*row).AddChild(child);
  return row;
}

SymMUIObjectPtr SymMUILinearObject::WithPrepended(const SymMUIObjectPtr& child) const {
  SymMUIObjectPtr row = Copy();
  static_cast<SymMUILinearObject&>(*row).AddChildFront(child);
  return row;
}

void SymMUILinearObject::Measure(std::int32_t level) {
  const WalkDepthGuard depth;
  SymMUIBox& box = Box();
  box.offsetX = SymScalar(0);
  box.offsetY = SymScalar(0);
  if (children_.IsEmpty()) {
    RefreshLength();
    return;
  }
  ZQListIterator walk(children_);
  for (void* item = walk.First(); item; item = walk.Next())
    (*static_cast<SymMUIObjectPtr*>(item))->Measure(level);
  SymMUIBox running = children_.At(0)->Box();
  SymMUIBox scratch;
  const SymRowAligner row{SymScalar(0)};
  for (std::int32_t i = 1; i < children_.Count(); ++i) {
    SymMUIBox& child = children_.At(i)->Box();
    row.Align(running, child, scratch);
    SymAlignOnAxis(running, child, scratch);
    running = scratch;
  }
  const SymScalar m = children_.MinOffsetY();
  children_.ShiftAll(SymScalar(0), -m);
  box = running;
  box.axis = box.axis - m;
  box.height = box.height - m;
  RefreshLength();
  IntroduceBoxVariables(box);
}

void SymMUILinearObject::Place(std::int32_t level, const SymScalar& x, const SymScalar& y) {
  const WalkDepthGuard depth;
  const SymScalar cornerX = CornerX(x), cornerY = CornerY(y);
  ZQListIterator walk(children_);
  for (void* item = walk.First(); item; item = walk.Next())
    (*static_cast<SymMUIObjectPtr*>(item))->Place(level, cornerX, cornerY);
  StorePlacedCorner(cornerX, cornerY);
}

void SymMUILinearObject::Draw(std::int32_t level, const SymScalar& x, const SymScalar& y,
                              SymScalarList& dependencies) {
  const WalkDepthGuard depth;
  SymScalar cornerX, cornerY;
  NamedCorner(x, y, cornerX, cornerY);
  ZQListIterator walk(children_);
  for (void* item = walk.First(); item; item = walk.Next())
    (*static_cast<SymMUIObjectPtr*>(item))->Draw(level, cornerX, cornerY, dependencies);
  StoreDrawnCorner(cornerX, cornerY);
}

SymMUIArray::SymMUIArray(std::int32_t rows, std::int32_t columns)
    : rows_(std::max<std::int32_t>(rows, 1)),
      columns_(std::max<std::int32_t>(columns, 1)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_)) {}

SymMUIObjectPtr& SymMUIArray::Cell(std::int32_t row, std::int32_t column) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return cells_[0];
  return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                static_cast<std::size_t>(column)];
}

const SymMUIObjectPtr& SymMUIArray::Cell(std::int32_t row, std::int32_t column) const {
  return const_cast<SymMUIArray*>(this)->Cell(row, column);
}

SymScalar SymMUIArray::MinRowOffset(std::int32_t i) {
  SymScalar m = Cell(i, 0)->Box().offsetY;
  for (std::int32_t j = 1; j < columns_; ++j) {
    const SymScalar& offset = Cell(i, j)->Box().offsetY;
    m = SymIfLess(offset, m, offset, m);
  }
  IntroduceLayoutVariable(m);
  return m;
}

SymScalar SymMUIArray::MaxColumnWidth(std::int32_t j) {
  SymScalar m = Cell(0, j)->Box().width;
  for (std::int32_t i = 1; i < rows_; ++i) {
    const SymScalar& width = Cell(i, j)->Box().width;
    m = SymIfGreater(width, m, width, m);
  }
  IntroduceLayoutVariable(m);
  return m;
}

void SymMUIArray::ShiftRow(std::int32_t i, const SymScalar& dx, const SymScalar& dy) {
  for (std::int32_t j = 0; j < columns_; ++j) {
    SymMUIBox& box = Cell(i, j)->Box();
    box.offsetX = box.offsetX + dx;
    box.offsetY = box.offsetY + dy;
  }
}

void SymMUIArray::ShiftColumn(std::int32_t j, const SymScalar& dx, const SymScalar& dy) {
  for (std::int32_t i = 0; i < rows_; ++i) {
    SymMUIBox& box = Cell(i, j)->Box();
    box.offsetX = box.offsetX + dx;
    box.offsetY = box.offsetY + dy;
  }
}

void SymMUIArray::LayOutRows(std::int32_t level) {
  SymMathDisplaySystem& display = RequireSymMathDisplay();
  SymScalar top(0);
  for (std::int32_t i = 0; i < rows_; ++i) {
    SymMUIBox accumulated = Cell(i, 0)->Box();
    SymMUIBox rowBox = accumulated;
    for (std::int32_t j = 1; j < columns_; ++j) {
      SymAlignOnAxis(accumulated, Cell(i, j)->Box(), rowBox);
      accumulated = rowBox;
    }
    const SymScalar m = MinRowOffset(i);
    ShiftRow(i, SymScalar(0), -m + top);
    rowBox.axis = rowBox.axis - m;
    rowBox.height = rowBox.height - m;
    top = top + (rowBox.height + display.GridRowGap(level));
    if (i == 0) Box().axis = rowBox.axis;
  }
  Box().height = top - display.GridRowGap(level);
}

void SymMUIArray::LayOutColumns(std::int32_t level) {
  const SymScalar gap = RequireSymMathDisplay().GridColumnGap(level);
  SymScalar left = MaxColumnWidth(0) + gap;
  for (std::int32_t j = 1; j < columns_; ++j) {
    ShiftColumn(j, left, SymScalar(0));
    left = left + (MaxColumnWidth(j) + gap);
  }
  Box().width = left - gap;
}

void SymMUIArray::Measure(std::int32_t level) {
  const WalkDepthGuard depth;
  SymMUIBox& box = Box();
  box.offsetX = SymScalar(0);
  box.offsetY = SymScalar(0);
  for (const SymMUIObjectPtr& cell : cells_) cell->Measure(level);
  LayOutRows(level);
  LayOutColumns(level);
  IntroduceBoxVariables(box);
}

void SymMUIArray::Place(std::int32_t level, const SymScalar& x, const SymScalar& y) {
  const WalkDepthGuard depth;
  const SymScalar cornerX = CornerX(x), cornerY = CornerY(y);
  for (const SymMUIObjectPtr& cell : cells_) cell->Place(level, cornerX, cornerY);
  StorePlacedCorner(cornerX, cornerY);
}

void SymMUIArray::Draw(std::int32_t level, const SymScalar& x, const SymScalar& y,
                       SymScalarList& dependencies) {
  const WalkDepthGuard depth;
  SymScalar cornerX, cornerY;
  NamedCorner(x, y, cornerX, cornerY);
  for (const SymMUIObjectPtr& cell : cells_) cell->Draw(level, cornerX, cornerY, dependencies);
  StoreDrawnCorner(cornerX, cornerY);
}
