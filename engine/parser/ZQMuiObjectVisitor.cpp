// The walk of a presentation MathML tree that builds its formula layout bottom-up on a stack.
#include "engine/parser/ZQMuiObjectVisitor.h"

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>

#include <algorithm>

#include "engine/layout/MUIDivide.h"
#include "engine/layout/MUIParentheses.h"
#include "engine/layout/MUIPower.h"
#include "engine/layout/MUISqrt.h"
#include "engine/layout/MUISummation.h"
#include "engine/parser/HtmlEntityTable.h"
#include "fileformat/xml/XMLChToWString.h"

namespace {

std::wstring NameOf(const xercesc::DOMElement& element) {
  return XMLChToWString(element.getTagName());
}

bool IsToken(const std::wstring& name) {
  return name == L"mi" || name == L"mn" || name == L"mo";
}

// The character of the entity, as the entity replacement put it into the text.
bool IsEntityChar(const CEString& text, const wchar_t* entity) {
  return text.size() == 1 && text[0] == static_cast<wchar_t>(HtmlEntityCode(entity));
}

}  // namespace

bool ZQMuiObjectVisitor::KeepsRecord(const std::wstring& name) {
  return IsToken(name) || name == L"math" || name == L"mrow" || name == L"msqrt" ||
         name == L"mfrac" || name == L"msub" || name == L"msup" || name == L"munderover" ||
         name == L"mfenced" || name == L"mtable" || name == L"mtr" || name == L"mtd";
}

void ZQMuiObjectVisitor::BeginElement(const xercesc::DOMElement& element) {
  if (!errorText_.empty()) return;
  Record record;
  record.name = NameOf(element);
  if (!KeepsRecord(record.name)) return;
  record.stackSize = stack_.size();
  if (record.name == L"mfenced") {
    static const XMLChar kOpen[] = u"open";
    static const XMLChar kClose[] = u"close";
    record.open = element.hasAttribute(kOpen) ? XMLChToWString(element.getAttribute(kOpen))
                                              : std::wstring(L"(");
    record.close = XMLChToWString(element.getAttribute(kClose));
  } else if (record.name == L"mtable") {
    tables_.emplace_back();
  } else if (record.name == L"mtr" || record.name == L"mtd") {
    if (tables_.empty()) return Fail(L"A table row or cell stands outside a table.");
  }
  records_.push_back(std::move(record));
}

void ZQMuiObjectVisitor::EndElement(const xercesc::DOMElement& element) {
  if (!errorText_.empty()) return;
  const std::wstring name = NameOf(element);
  if (!KeepsRecord(name)) return;
  // The tree is balanced, so this holds unless an earlier element broke off the walk.
  if (records_.empty() || records_.back().name != name)
    return Fail(L"The element \"" + name + L"\" closes more than was opened.");
  const Record record = std::move(records_.back());
  records_.pop_back();
  const std::size_t made = MadeSince(record);

  if (IsToken(name)) return EndToken(element, record);
  if (name == L"msqrt" || name == L"mfenced" || name == L"mtd") {
    // Several children stand for the row they form, as in an "mrow".
    if (made == 0) return Fail(L"The element \"" + name + L"\" has no content.");
    GatherRow(record);
    if (name == L"msqrt") {
      stack_.push_back(MUIObjectPtr(new MUISqrt(Pop())));
    } else if (name == L"mfenced") {
      const MUIObjectPtr content = Pop();
      if (record.open == L"|" && record.close == L"|")
        stack_.push_back(MUIObjectPtr(new MUIAbs(content)));
      else if (record.open == L"{" && record.close.empty())
        stack_.push_back(MUIObjectPtr(new MUIPiecewise(content)));
      else
        stack_.push_back(MUIObjectPtr(new MUIParentheses(content)));
    } else {
      ++tables_.back().cells;
    }
    return;
  }
  if (name == L"mfrac" || name == L"msub" || name == L"msup") {
    if (made != 2) return Fail(L"The element \"" + name + L"\" needs exactly two children.");
    const MUIObjectPtr second = Pop();
    const MUIObjectPtr first = Pop();
    if (name == L"mfrac")
      stack_.push_back(MUIObjectPtr(new MUIDivide(first, second)));
    else if (name == L"msub")
      stack_.push_back(MUIObjectPtr(new MUISubscript(first, second)));
    else
      stack_.push_back(MUIObjectPtr(new MUISuperscript(first, second)));
    return;
  }
  if (name == L"munderover") {
    if (made != 3) return Fail(L"The element \"munderover\" needs exactly three children.");
    return EndBigOperator(record);
  }
  if (name == L"mtr") {
    Table& table = tables_.back();
    if (made != static_cast<std::size_t>(table.cells))
      return Fail(L"A table row holds something outside its cells.");
    if (table.rows > 0 && table.cells != table.columns) table.ragged = true;
    ++table.rows;
    table.columns = std::max(table.columns, table.cells);
    table.cells = 0;
    return;
  }
  if (name == L"mtable") return EndTable(record);
  if (name == L"mrow") return EndRow(record);
  // "math": of several children only the last one's layout is the formula.
  if (made == 0) return Fail(L"The formula is empty.");
  result_ = Pop();
}

MUIObjectPtr ZQMuiObjectVisitor::Pop() {
  MUIObjectPtr top = stack_.back();
  stack_.pop_back();
  return top;
}

void ZQMuiObjectVisitor::GatherRow(const Record& record) {
  if (MadeSince(record) < 2) return;
  MUILinearObject* row = new MUILinearObject;
  MUIObjectPtr held(row);
  // In order from the row's first child: adding each at the front would move the others.
  for (std::size_t k = record.stackSize; k < stack_.size(); ++k) row->AddChild(stack_[k]);
  stack_.resize(record.stackSize);
  stack_.push_back(held);
}

void ZQMuiObjectVisitor::EndToken(const xercesc::DOMElement& element, const Record& record) {
  if (MadeSince(record) != 0)
    return Fail(L"The token \"" + record.name + L"\" holds other elements.");
  const xercesc::DOMNode* first = element.getFirstChild();
  const CEString text = first ? CEString(XMLChToWString(first->getTextContent())) : CEString();
  stack_.push_back(MUIObjectPtr(new MUIString(text)));
}

void ZQMuiObjectVisitor::EndBigOperator(const Record& record) {
  (void)record;
  const MUIObjectPtr upper = Pop();
  const MUIObjectPtr lower = Pop();
  const MUIObjectPtr base = Pop();
  const CEString sign = base->LinearText();
  MUIObject* made = nullptr;
  if (IsEntityChar(sign, L"&int;"))
    made = new MUIIntegration(upper, lower, MUIObjectPtr());
  else if (IsEntityChar(sign, L"&sum;"))
    made = new MUISummation(upper, lower, MUIObjectPtr());
  // Any other big operator is dropped with its limits.
  if (!made) return;
  stack_.push_back(MUIObjectPtr(made));
  for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
    if (it->name != L"mrow") continue;
    it->bigOperator = made;
    break;
  }
}

void ZQMuiObjectVisitor::EndRow(const Record& record) {
  // The body follows the sign in the same row: the sign, made in this row, lies just below it.
  if (record.bigOperator && MadeSince(record) >= 2 &&
      stack_[stack_.size() - 2].Get() == record.bigOperator) {
    const MUIObjectPtr body = Pop();
    const MUIObjectPtr sign = Pop();
    const MUISummation& sum = static_cast<const MUISummation&>(*sign);
    if (sign->KindCode() == 11)
      stack_.push_back(MUIObjectPtr(new MUIIntegration(sum.Upper(), sum.Lower(), body)));
    else
      stack_.push_back(MUIObjectPtr(new MUISummation(sum.Upper(), sum.Lower(), body)));
  }
  // What came before the sign in the row stays in the row.
  GatherRow(record);
}

void ZQMuiObjectVisitor::EndTable(const Record& record) {
  const Table table = tables_.back();
  tables_.pop_back();
  if (table.rows == 0 || table.columns == 0) return Fail(L"The table is empty.");
  if (table.ragged) return Fail(L"The rows of the table have different numbers of cells.");
  const std::size_t cells = static_cast<std::size_t>(table.rows) * table.columns;
  if (MadeSince(record) != cells) return Fail(L"The table holds something outside its rows.");
  MUIArray* grid = new MUIArray(table.rows, table.columns);
  MUIObjectPtr held(grid);
  for (std::int32_t r = table.rows - 1; r >= 0; --r)
    for (std::int32_t c = table.columns - 1; c >= 0; --c) grid->Cell(r, c) = Pop();
  stack_.push_back(held);
}

void ZQMuiObjectVisitor::Fail(const std::wstring& message) {
  if (errorText_.empty()) errorText_ = message;
}
