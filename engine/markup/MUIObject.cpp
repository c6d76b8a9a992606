// Formula layout objects: the counted base, its handle, text layouts, rows and grids.
#include "engine/markup/MUIObject.h"

#include <algorithm>

namespace {

constexpr std::int32_t kTextKind = 1;
constexpr std::int32_t kGridKind = 7;
constexpr std::int32_t kRowKind = 8;

}  // namespace

MUIObject::~MUIObject() = default;

std::int32_t MUIObject::KindCode() const {
  return 0;
}

std::int32_t MUIObject::Length() const {
  return 1;
}

bool MUIObject::IsEmpty() const {
  return false;
}

CEString MUIObject::LinearText() const {
  return CEString();
}

CEString MUIObject::PresentationMathML() const {
  return CEString();
}

CEString MUIObject::LaTeX() const {
  return CEString();
}

MUIObjectPtr MUIObject::Self() const {
  return MUIObjectPtr(const_cast<MUIObject*>(this));
}

MUIObjectPtr MUIObject::Concatenate(const MUIObjectPtr& other) const {
  if (other->IsEmpty()) return Self();
  MUIObjectPtr row(new MUILinearObject(Self()));
  return row->Concatenate(other);
}

MUIObjectPtr::MUIObjectPtr() : RefCountPtr<MUIObject>(new MUIString(CEString())) {}

MUIObjectPtr::MUIObjectPtr(const CEString& text) : RefCountPtr<MUIObject>(new MUIString(text)) {}

MUIObjectPtr::MUIObjectPtr(MUIObject* object)
    : RefCountPtr<MUIObject>(object ? object : new MUIString(CEString())) {}

MUIObjectPtr MUIObjectPtr::Concatenate(const MUIObjectPtr& other) const {
  return Get()->Concatenate(other);
}

void MUIObjectPtr::Append(const MUIObjectPtr& other) {
  *this = Concatenate(other);
}

std::int32_t MUIString::KindCode() const {
  return kTextKind;
}

std::int32_t MUIString::Length() const {
  return static_cast<std::int32_t>(text_.size());
}

bool MUIString::IsEmpty() const {
  return text_.empty();
}

CEString MUIString::LinearText() const {
  return text_;
}

MUIObjectPtr MUIString::Concatenate(const MUIObjectPtr& other) const {
  if (text_.empty()) return other;
  if (other->IsEmpty()) return Self();
  if (other->KindCode() == kTextKind)
    return MUIObjectPtr(text_ + static_cast<const MUIString&>(*other).Text());
  MUIObjectPtr row(new MUILinearObject(Self()));
  return row->Concatenate(other);
}

MUILinearObject::MUILinearObject(const MUIObjectPtr& a) : children_{a} {}

MUILinearObject::MUILinearObject(const MUIObjectPtr& a, const MUIObjectPtr& b) : children_{a, b} {}

void MUILinearObject::AddChild(const MUIObjectPtr& child) {
  children_.push_back(child);
}

void MUILinearObject::AddChildFront(const MUIObjectPtr& child) {
  children_.insert(children_.begin(), child);
}

std::int32_t MUILinearObject::KindCode() const {
  return kRowKind;
}

std::int32_t MUILinearObject::Length() const {
  std::int32_t length = 1;
  for (const MUIObjectPtr& child : children_) length += child->Length();
  return length;
}

CEString MUILinearObject::LinearText() const {
  CEString text;
  for (const MUIObjectPtr& child : children_) text += child->LinearText();
  return text;
}

MUIObjectPtr MUILinearObject::Concatenate(const MUIObjectPtr& other) const {
  if (other->IsEmpty()) return Self();
  MUILinearObject* row = new MUILinearObject(*this);
  MUIObjectPtr result(row);
  if (other->KindCode() == kTextKind && !children_.empty() &&
      children_.back()->KindCode() == kTextKind) {
    row->children_.back() = children_.back()->Concatenate(other);
  } else if (other->KindCode() == kRowKind) {
    const MUILinearObject& tail = static_cast<const MUILinearObject&>(*other);
    row->children_.insert(row->children_.end(), tail.children_.begin(), tail.children_.end());
  } else {
    row->children_.push_back(other);
  }
  return result;
}

MUIArray::MUIArray(std::int32_t rows, std::int32_t columns)
    : rows_(std::max<std::int32_t>(rows, 1)),
      columns_(std::max<std::int32_t>(columns, 1)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_)) {}

MUIObjectPtr& MUIArray::Cell(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= cells_.size()) index = 0;
  return cells_[static_cast<std::size_t>(index)];
}

const MUIObjectPtr& MUIArray::Cell(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= cells_.size()) index = 0;
  return cells_[static_cast<std::size_t>(index)];
}

std::int32_t MUIArray::KindCode() const {
  return kGridKind;
}
