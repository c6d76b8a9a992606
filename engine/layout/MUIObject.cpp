// Formula layout objects: the counted base, its handle, text layouts, rows and grids.
#include "engine/layout/MUIObject.h"

#include <algorithm>

#include "engine/core/AlgebraException.h"
#include "engine/core/AlgebraSystemUnicodeConverter.h"
#include "engine/layout/MUIAligner.h"
#include "engine/layout/MUIParentheses.h"
#include "engine/layout/MUISummation.h"
#include "engine/layout/MathDisplaySystem.h"

namespace {

constexpr std::int32_t kObjectTextKind = 1;
constexpr std::int32_t kObjectGridKind = 7;
constexpr std::int32_t kObjectRowKind = 8;
constexpr std::int32_t kIntegralKind = 11;

// The characters that would change the meaning of a LaTeX text, with their escaped forms.
const wchar_t* LaTeXEscape(wchar_t c) {
  switch (c) {
    case L'#': return L"\\#";
    case L'$': return L"\\$";
    case L'%': return L"\\%";
    case L'&': return L"\\&";
    case L'{': return L"\\{";
    case L'}': return L"\\}";
    case L'\\': return L"\\backslash ";
    default: return nullptr;
  }
}

bool IsAsciiLetter(wchar_t c) {
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

}  // namespace

MathDisplaySystem& MUIObject::Display() {
  static MathDisplaySystem bodiesOnly;
  MathDisplaySystem* current = CurrentMathDisplay();
  return current ? *current : bodiesOnly;
}

void MUIObject::SetPosition(std::int32_t level, std::int32_t x, std::int32_t y) const {
  box_.x = x + box_.offsetX;
  box_.y = y + box_.offsetY;
  level_ = level;
}

void MUIObject::Measure(std::int32_t) {}

void MUIObject::Place(std::int32_t, std::int32_t, std::int32_t) {}

void MUIObject::Draw(std::int32_t level, std::int32_t x, std::int32_t y) {
  SetPosition(level, x, y);
}

namespace {}  // namespace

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

MUIObjectPtr MUIObject::InParentheses() const {
  return MUIObjectPtr(new MUIParentheses(Self()));
}

MUIObjectPtr MUIString::InParentheses() const {
  return MUIObjectPtr(L"(" + text_ + L")");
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
  return kObjectTextKind;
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
  if (other->KindCode() == kObjectTextKind)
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
  return kObjectRowKind;
}

std::int32_t MUILinearObject::Length() const {
  std::int32_t length = 1;
  for (const MUIObjectPtr& child : children_) length += child->Length();
  return length;
}

CEString MUILinearObject::LinearText() const {
  const WalkDepthGuard depth;
  CEString text;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    const MUIObjectPtr& child = children_[i];
    if (child->KindCode() != kIntegralKind) {
      text += child->LinearText();
      continue;
    }
    // An integral followed by "d" and its variable is written in the four-argument form.
    if (i + 1 < children_.size() && children_[i + 1]->KindCode() == kObjectTextKind) {
      const CEString next = children_[i + 1]->LinearText();
      if (!next.empty() && next[0] == L'd') {
        text += static_cast<const MUIIntegration&>(*child).LinearTextWithVariable(next.substr(1));
        ++i;
        continue;
      }
    }
    text += child->LinearText();
  }
  return text;
}

MUIObjectPtr MUILinearObject::Concatenate(const MUIObjectPtr& other) const {
  if (other->IsEmpty()) return Self();
  MUILinearObject* row = new MUILinearObject(*this);
  MUIObjectPtr result(row);
  if (other->KindCode() == kObjectTextKind && !children_.empty() &&
      children_.back()->KindCode() == kObjectTextKind) {
    row->children_.back() = children_.back()->Concatenate(other);
  } else if (other->KindCode() == kObjectRowKind) {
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
  return kObjectGridKind;
}

void MUIString::Measure(std::int32_t level) {
  MUIBox& box = Box();
  box.offsetX = box.offsetY = 0;
  std::int32_t width = 0, height = 0;
  if (text_.empty())
    Display().PlaceholderExtent(level, &width, &height);
  else
    Display().TextExtent(text_, level, &width, &height);
  box.width = width;
  box.height = height;
  box.axis = height / 2;
}

void MUIString::Place(std::int32_t level, std::int32_t x, std::int32_t y) {
  SetPosition(level, x, y);
}

void MUIString::Draw(std::int32_t level, std::int32_t x, std::int32_t y) {
  SetPosition(level, x, y);
  const MUIBox& box = Box();
  if (text_.empty())
    Display().DrawPlaceholder(box.x, box.y, box.width, box.height);
  else
    Display().DrawText(text_, level, box.x, box.y);
}

bool MUIString::IsOperatorChar(wchar_t c) {
  switch (c) {
    case L'&':
    case L'(':
    case L')':
    case L'*':
    case L'+':
    case L'-':
    case L'/':
    case L'<':
    case L'>':
    case L'|':
    case 0x00B7: return true;
    default: return false;
  }
}

CEString MUIString::PresentationMathML() const {
  if (text_.empty()) return CEString(L"<mrow><mi></mi></mrow>");
  CEString out(L"<mrow>");
  std::size_t i = 0;
  while (i < text_.size()) {
    const wchar_t c = text_[i];
    if (IsOperatorChar(c)) {
      out += L"<mo>";
      if (c == L'&')
        out += L"&amp;";
      else if (c == L'<')
        out += L"&lt;";
      else if (c == L'>')
        out += L"&gt;";
      else
        out += c;
      out += L"</mo>";
      ++i;
    } else if (c >= L'0' && c <= L'9') {
      std::size_t end = i;
      while (end < text_.size() &&
             ((text_[end] >= L'0' && text_[end] <= L'9') || text_[end] == L'.'))
        ++end;
      out += L"<mn>" + text_.substr(i, end - i) + L"</mn>";
      i = end;
    } else {
      std::size_t end = i;
      while (end < text_.size() && !IsOperatorChar(text_[end])) ++end;
      out += L"<mi>" + text_.substr(i, end - i) + L"</mi>";
      i = end;
    }
  }
  return out + L"</mrow>";
}

CEString MUIString::LaTeX() const {
  const TexUnicodeConverter tex;
  CEString out;
  bool afterControlWord = false;
  for (const wchar_t c : text_) {
    // A control word runs on into a following letter, so one is kept apart by a blank.
    if (afterControlWord && IsAsciiLetter(c)) out += L' ';
    afterControlWord = false;
    if (const wchar_t* escaped = LaTeXEscape(c)) {
      out += escaped;
      continue;
    }
    const CEString word = tex.ConvertChar(c);
    out += word;
    afterControlWord = word.size() > 1 && word[0] == L'\\' && IsAsciiLetter(word.back());
  }
  return out;
}

void MUILinearObject::Measure(std::int32_t level) {
  const WalkDepthGuard depth;
  MUIBox& box = Box();
  box.offsetX = box.offsetY = 0;
  if (children_.empty()) return;
  for (const MUIObjectPtr& child : children_) child->Measure(level);
  MUIBox acc = children_.front()->Box();
  const RowAligner row(0);
  for (std::size_t i = 1; i < children_.size(); ++i) {
    MUIBox& childBox = children_[i]->Box();
    row.Align(acc, childBox, acc);
    AlignOnAxis(acc, childBox, acc);
  }
  std::int32_t top = 0;
  for (const MUIObjectPtr& child : children_) top = std::min(top, child->Box().offsetY);
  for (const MUIObjectPtr& child : children_) child->Box().offsetY -= top;
  box.width = acc.width;
  box.height = acc.height - top;
  box.axis = acc.axis - top;
}

void MUILinearObject::Place(std::int32_t level, std::int32_t x, std::int32_t y) {
  const WalkDepthGuard depth;
  SetPosition(level, x, y);
  for (const MUIObjectPtr& child : children_) child->Place(level, Box().x, Box().y);
}

void MUILinearObject::Draw(std::int32_t level, std::int32_t x, std::int32_t y) {
  const WalkDepthGuard depth;
  SetPosition(level, x, y);
  for (const MUIObjectPtr& child : children_) child->Draw(level, Box().x, Box().y);
}

CEString MUILinearObject::PresentationMathML() const {
  const WalkDepthGuard depth;
  CEString text(L"<mrow> ");
  for (const MUIObjectPtr& child : children_) text += child->PresentationMathML();
  return text + L"</mrow>";
}

CEString MUILinearObject::LaTeX() const {
  const WalkDepthGuard depth;
  CEString text;
  for (const MUIObjectPtr& child : children_) text += child->LaTeX();
  return text;
}

void MUIArray::Measure(std::int32_t level) {
  const WalkDepthGuard depth;
  MUIBox& box = Box();
  box.offsetX = box.offsetY = 0;
  for (const MUIObjectPtr& cell : cells_) cell->Measure(level);
  MathDisplaySystem& display = Display();
  const std::int32_t rowGap = display.ArrayRowGap(level);
  std::int32_t top = 0;
  for (std::int32_t r = 0; r < rows_; ++r) {
    MUIBox acc = Cell(r, 0)->Box();
    for (std::int32_t c = 1; c < columns_; ++c) AlignOnAxis(acc, Cell(r, c)->Box(), acc);
    std::int32_t m = 0;
    for (std::int32_t c = 0; c < columns_; ++c) m = std::min(m, Cell(r, c)->Box().offsetY);
    for (std::int32_t c = 0; c < columns_; ++c) Cell(r, c)->Box().offsetY += top - m;
    if (r == 0) box.axis = acc.axis - m;
    top += acc.height - m + rowGap;
  }
  box.height = top - rowGap;
  const std::int32_t columnGap = display.ArrayColumnGap(level);
  std::int32_t left = 0;
  for (std::int32_t c = 0; c < columns_; ++c) {
    std::int32_t widest = 0;
    for (std::int32_t r = 0; r < rows_; ++r) {
      MUIBox& cellBox = Cell(r, c)->Box();
      cellBox.offsetX = left;
      widest = std::max(widest, cellBox.width);
    }
    left += widest + (c + 1 < columns_ ? columnGap : 0);
  }
  box.width = left;
}

void MUIArray::Place(std::int32_t level, std::int32_t x, std::int32_t y) {
  const WalkDepthGuard depth;
  SetPosition(level, x, y);
  for (const MUIObjectPtr& cell : cells_) cell->Place(level, Box().x, Box().y);
}

void MUIArray::Draw(std::int32_t level, std::int32_t x, std::int32_t y) {
  const WalkDepthGuard depth;
  SetPosition(level, x, y);
  for (const MUIObjectPtr& cell : cells_) cell->Draw(level, Box().x, Box().y);
}

CEString MUIArray::LinearText() const {
  const WalkDepthGuard depth;
  CEString text;
  if (columns_ == 1) {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const CEString cell = cells_[i]->LinearText();
      if (cell.size() > 1 && cell[1] == L'|') break;
      if (cell.empty()) continue;
      if (i > 0) text += L",";
      text += cell;
    }
    return text;
  }
  bool firstRow = true;
  for (std::int32_t r = 0; r < rows_; ++r) {
    CEString row;
    bool any = false;
    for (std::int32_t c = 0; c < columns_; ++c) {
      const CEString cell = Cell(r, c)->LinearText();
      if (cell.empty()) continue;
      any = true;
      if (c > 0) row += L",";
      row += cell;
    }
    if (!any) continue;
    if (!firstRow) text += L",";
    text += L"{" + row + L"}";
    firstRow = false;
  }
  return text;
}

CEString MUIArray::PresentationMathML() const {
  const WalkDepthGuard depth;
  CEString text(L"<mtable>");
  for (std::int32_t r = 0; r < rows_; ++r) {
    text += L"<mtr>";
    for (std::int32_t c = 0; c < columns_; ++c)
      text += L"<mtd>" + Cell(r, c)->PresentationMathML() + L"</mtd>";
    text += L"</mtr>";
  }
  return text + L"</mtable>";
}

CEString MUIArray::LaTeX() const {
  const WalkDepthGuard depth;
  CEString text(L"\\begin{array}{");
  text += CEString(static_cast<std::size_t>(columns_), L'l') + L"}";
  for (std::int32_t r = 0; r < rows_; ++r) {
    if (r > 0) text += L"\\\\";
    for (std::int32_t c = 0; c < columns_; ++c) {
      if (c > 0) text += L" & ";
      text += Cell(r, c)->LaTeX();
    }
  }
  return text + L"\\end{array}";
}
