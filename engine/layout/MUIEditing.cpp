// Cutting, inserting, deleting and flattening formula layouts, and the functionals that do it in
// place.
#include "engine/core/AlgebraException.h"
#include "engine/layout/MUICompoundObject.h"
#include "engine/layout/MUICursor.h"
#include "engine/layout/MUIFunctional.h"
#include "engine/layout/MUIObject.h"
#include "engine/layout/MUIParentheses.h"

namespace {
constexpr std::int32_t kTextKind = 1;
constexpr std::int32_t kGridKind = 7;
constexpr std::int32_t kRowKind = 8;
}  // namespace

MUIObjectPtr MUIObject::LeftPart(std::int32_t n) const {
  return n > 0 ? Self() : MUIObjectPtr();
}

MUIObjectPtr MUIObject::RightPart(std::int32_t n) const {
  return n > 0 ? MUIObjectPtr() : Self();
}

void MUIObject::VisitChildren(MUIFunctional&) {}

MUIObjectPtr MUIObject::AppendObject(const MUIObjectPtr& other) const {
  if (other->KindCode() == kRowKind) return other->PrependObject(Self());
  return MUIObjectPtr(new MUILinearObject(Self(), other));
}

MUIObjectPtr MUIObject::PrependObject(const MUIObjectPtr& other) const {
  if (other->KindCode() == kRowKind) return other->AppendObject(Self());
  return MUIObjectPtr(new MUILinearObject(other, Self()));
}

MUIObjectPtr MUIObject::AppendMerging(const MUIObjectPtr& other) const {
  return AppendObject(other);
}

MUIObjectPtr MUIObject::PrependMerging(const MUIObjectPtr& other) const {
  return PrependObject(other);
}

// Merging joins characters only; any other operand is joined as an object.
MUIObjectPtr MUIString::AppendMerging(const MUIObjectPtr& other) const {
  if (other->KindCode() != kTextKind) return AppendObject(other);
  return MUIObjectPtr(text_ + static_cast<const MUIString&>(*other).Text());
}

MUIObjectPtr MUIString::PrependMerging(const MUIObjectPtr& other) const {
  if (other->KindCode() != kTextKind) return PrependObject(other);
  return MUIObjectPtr(static_cast<const MUIString&>(*other).Text() + text_);
}

MUIObjectPtr MUILinearObject::AppendObject(const MUIObjectPtr& other) const {
  MUILinearObject* row = new MUILinearObject(*this);
  MUIObjectPtr result(row);
  row->children_.push_back(other);
  return result;
}

MUIObjectPtr MUILinearObject::PrependObject(const MUIObjectPtr& other) const {
  MUILinearObject* row = new MUILinearObject(*this);
  MUIObjectPtr result(row);
  row->children_.insert(row->children_.begin(), other);
  return result;
}

MUIObjectPtr MUILinearObject::AppendMerging(const MUIObjectPtr& other) const {
  MUILinearObject* row = new MUILinearObject(*this);
  MUIObjectPtr result(row);
  if (!children_.empty() && children_.back()->KindCode() == kTextKind)
    row->children_.back() = children_.back()->AppendMerging(other);
  else
    row->children_.push_back(other);
  return result;
}

MUIObjectPtr MUILinearObject::PrependMerging(const MUIObjectPtr& other) const {
  MUILinearObject* row = new MUILinearObject(*this);
  MUIObjectPtr result(row);
  if (!children_.empty() && children_.front()->KindCode() == kTextKind)
    row->children_.front() = children_.front()->PrependMerging(other);
  else
    row->children_.insert(row->children_.begin(), other);
  return result;
}

MUIObjectPtr MUILinearObject::JoinRows(const MUILinearObject& other) const {
  MUILinearObject* row = new MUILinearObject(*this);
  MUIObjectPtr result(row);
  row->children_.insert(row->children_.end(), other.children_.begin(), other.children_.end());
  return result;
}

MUIObjectPtr MUIString::LeftPart(std::int32_t n) const {
  if (n <= 0) return MUIObjectPtr();
  if (n < Length()) return MUIObjectPtr(text_.substr(0, static_cast<std::size_t>(n)));
  return Self();
}

MUIObjectPtr MUIString::RightPart(std::int32_t n) const {
  if (n <= 0) return Self();
  if (n >= Length()) return MUIObjectPtr();
  return MUIObjectPtr(text_.substr(static_cast<std::size_t>(n)));
}

MUIObjectPtr MUILinearObject::LeftPart(std::int32_t n) const {
  if (n <= 0) return MUIObjectPtr();
  if (n >= Length()) return Self();
  MUIObjectPtr result;
  std::int32_t offset = 0;
  for (const MUIObjectPtr& child : children_) {
    if (offset >= n) break;
    const std::int32_t length = child->Length();
    result.Append(offset + length > n ? child.LeftPart(n - offset) : child);
    offset += length;
  }
  return result;
}

MUIObjectPtr MUILinearObject::RightPart(std::int32_t n) const {
  if (n <= 0) return Self();
  MUIObjectPtr result;
  std::int32_t sum = 0;
  std::size_t i = 0;
  for (; i < children_.size(); ++i) {
    sum += children_[i]->Length();
    if (sum >= n) break;
  }
  if (i >= children_.size()) return result;
  if (sum > n) result.Append(children_[i].LastPart(sum - n));
  for (++i; i < children_.size(); ++i) result.Append(children_[i]);
  return result;
}

MUIObjectPtr MUILinearObject::Flattened() const {
  if (children_.empty()) return Self();
  // Each child appended as Concatenate appends it, but into one row, and a run of texts joined
  // once: a new row and a new text at every child cost the square of a long row.
  MUILinearObject* row = new MUILinearObject(children_.front());
  MUIObjectPtr result(row);
  CEString run;
  bool joining = false;
  const auto endRun = [&] {
    if (joining) row->children_.back() = MUIObjectPtr(run);
    joining = false;
  };
  for (std::size_t i = 1; i < children_.size(); ++i) {
    const MUIObjectPtr& child = children_[i];
    if (child->IsEmpty()) continue;
    if (child->KindCode() == kTextKind && row->children_.back()->KindCode() == kTextKind) {
      if (!joining) run = static_cast<const MUIString&>(*row->children_.back()).Text();
      joining = true;
      run += static_cast<const MUIString&>(*child).Text();
      continue;
    }
    endRun();
    if (child->KindCode() == kRowKind) {
      const auto& tail = static_cast<const MUILinearObject&>(*child).children_;
      row->children_.insert(row->children_.end(), tail.begin(), tail.end());
    } else {
      row->children_.push_back(child);
    }
  }
  endRun();
  if (result->KindCode() == kRowKind) {
    const MUILinearObject& flat = static_cast<const MUILinearObject&>(*result);
    if (flat.ChildCount() == 1) return flat.Child(0);
  }
  return result;
}

void MUILinearObject::VisitChildren(MUIFunctional& functional) {
  for (MUIObjectPtr& child : children_) functional.Visit(child);
}

void MUIArray::VisitChildren(MUIFunctional& functional) {
  for (MUIObjectPtr& cell : cells_) functional.Visit(cell);
}

void MUIArray::AddRow() {
  cells_.resize(cells_.size() + static_cast<std::size_t>(columns_));
  ++rows_;
}

void MUIUnaryObject::VisitChildren(MUIFunctional& functional) {
  functional.Visit(child_);
}

void MUIBinaryObject::VisitChildren(MUIFunctional& functional) {
  functional.Visit(first_);
  functional.Visit(second_);
}

void MUITernaryObject::VisitChildren(MUIFunctional& functional) {
  functional.Visit(first_);
  functional.Visit(second_);
  functional.Visit(third_);
}

void MUIPiecewise::AddPiece() {
  if (child_->KindCode() == kGridKind) static_cast<MUIArray&>(*child_).AddRow();
}

MUIObjectPtr MUIObjectPtr::LeftPart(std::int32_t n) const {
  return Get()->LeftPart(n);
}

MUIObjectPtr MUIObjectPtr::RightPart(std::int32_t n) const {
  return Get()->RightPart(n);
}

MUIObjectPtr MUIObjectPtr::SubRange(std::int32_t start, std::int32_t end) const {
  return RightPart(start).LeftPart(end - start);
}

MUIObjectPtr MUIObjectPtr::LastPart(std::int32_t k) const {
  return RightPart(Get()->Length() - k);
}

MUIObjectPtr MUIObjectPtr::InsertAt(std::int32_t p, const MUIObjectPtr& other,
                                    MUICursor& cursor) const {
  const std::int32_t length = Get()->Length();
  const std::int32_t inserted = other->Length();
  MUIObjectPtr result;
  if (p == 0) {
    result = other.Concatenate(*this);
    cursor.position = inserted;
  } else if (p == length) {
    result = Concatenate(other);
    cursor.position = length + inserted;
  } else {
    result = LeftPart(p).Concatenate(other).Concatenate(RightPart(p));
    cursor.position = p + inserted;
  }
  cursor.object = result;
  return result;
}

MUIObjectPtr MUIObjectPtr::DeleteRange(std::int32_t start, std::int32_t end,
                                       MUICursor& cursor) const {
  const std::int32_t length = Get()->Length();
  MUIObjectPtr result;
  if (start != 0) {
    result = LeftPart(start);
    if (end < length) result.Append(RightPart(end));
    cursor.position = start;
  } else {
    result = end == length ? MUIObjectPtr() : RightPart(end);
    cursor.position = 0;
  }
  cursor.object = result;
  return result;
}

MUIObjectPtr MUIObjectPtr::InsertAtCursor(const MUIObjectPtr& object, MUICursor& cursor) const {
  MUIObjectPtr root = *this;
  InsertObjectFunctional functional(cursor, object);
  functional.Visit(root);
  return root;
}

MUIObjectPtr MUIObjectPtr::DeleteSelection(const MUISelection& selection, MUICursor& cursor) const {
  MUIObjectPtr root = *this;
  DeleteSelectionFunctional functional(selection, cursor);
  functional.Visit(root);
  return root;
}

void RecurseFirstMUIFunctional::Visit(MUIObjectPtr& handle) {
  const WalkDepthGuard depth;
  // The child walk may replace the handle's object only through Apply, which comes after.
  MUIObjectPtr held = handle;
  held->VisitChildren(*this);
  Apply(handle);
}

void InsertObjectFunctional::Apply(MUIObjectPtr& handle) {
  if (handle.Get() == cursor_.object.Get())
    handle = handle.InsertAt(cursor_.position, object_, cursor_);
}

void DeleteSelectionFunctional::Apply(MUIObjectPtr& handle) {
  if (handle.Get() == selection_.object.Get())
    handle = handle.DeleteRange(selection_.start, selection_.end, cursor_);
}

void FlattenLinearMathObjectsFunctional::Apply(MUIObjectPtr& handle) {
  if (handle->KindCode() == kRowKind)
    handle = static_cast<const MUILinearObject&>(*handle).Flattened();
}

void CursorInTypeFunctional::Visit(MUIObjectPtr& handle) {
  const WalkDepthGuard depth;
  if (found_ != nullptr) return;
  if (handle->KindCode() != kind_) {
    handle->VisitChildren(*this);
  } else if (handle->HoldsCursor(cursor_)) {
    found_ = handle.Get();
  }
}

void CursorInTypeFunctional::Apply(MUIObjectPtr&) {}
