// A typed angle or equation that the engine takes but the figure cannot meet: the point tied to it
// loses its place and nothing else leaves; the step undoes and redoes as stored, and the old
// value typed again gives the first figure back.
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znEquationConstraint.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace znDocRebuiltValueUnmet_test {

znValuePtr Value(const wchar_t* text) {
  znValuePtr value;
  MakeValueObjectFromText(value, CEString(text));
  return value;
}

SymExpression Parsed(const wchar_t* text) {
  return GetValueExpression(Value(text), 0);
}

template <class Item>
std::shared_ptr<Item> OnlyItemOf(znDoc& document) {
  std::shared_ptr<Item> found;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<Item>(item)) {
      EXPECT_FALSE(found) << "two items of the class";
      found = held;
    }
  return found;
}

// The object_exists flag written for the point of the name.
std::wstring Exists(const std::wstring& text, const std::wstring& name) {
  const std::size_t at = text.find(L"<point name=\"" + name + L"\"");
  if (at == std::wstring::npos) return L"no point";
  const std::wstring key = L"object_exists=\"";
  const std::size_t flag = text.find(key, at);
  return flag == std::wstring::npos ? L"no flag" : text.substr(flag + key.size(), 1);
}

// The x and y written for the point of the name; empty when it is not written.
std::vector<double> Coordinates(const std::wstring& text, const std::wstring& name) {
  const std::size_t at = text.find(L"<point name=\"" + name + L"\"");
  if (at == std::wstring::npos) return {};
  std::vector<double> out;
  for (const wchar_t* key : {L" x=\"", L" y=\""}) {
    const std::size_t value = text.find(key, at);
    if (value == std::wstring::npos) return {};
    out.push_back(std::stod(text.substr(value + std::wcslen(key))));
  }
  return out;
}

// A unit circle held by its fixed centre and point, and P on it, which the rows tie down
// further. P is the figure's fifth point, E.
struct CircleFigure {
  CircleFigure() {
    RegisterSymbolicGeometryKinds();
    znDoc& d = stored.document;
    const auto o = d.AddPoint(s_point(0, 0), 0, ZQReal(0));
    const auto q = d.AddPoint(s_point(1, 0), 0, ZQReal(0));
    circle = d.AddCircle(o, q);
    d.AddCoordinateConstraint(o, Value(L"(0,0)"));
    d.AddCoordinateConstraint(q, Value(L"(1,0)"));
    a = d.AddPoint(s_point(3, 0), 0, ZQReal(0));
    b = d.AddPoint(s_point(4, 0), 0, ZQReal(0));
    d.AddCoordinateConstraint(a, Value(L"(3,0)"));
    d.AddCoordinateConstraint(b, Value(L"(4,0)"));
    p = d.AddPoint(s_point(0.8, 0.6), 0, ZQReal(0));
    onCircle = d.AddIncidence(p, circle);
  }

  StorageScope storage;
  StoredDocument stored;
  std::shared_ptr<znItem> circle, a, b, p, onCircle;
};

TEST(RebuiltValueUnmet, APointThatCannotMeetTheNewValueLosesItsPlaceUntilTheOldValueComesBack) {
  const struct {
    const char* name;
    // Ties P down with the constraint and answers it.
    std::function<std::shared_ptr<znItem>(CircleFigure&)> constrain;
    // The value set on the constraint, as the typed-value road sets it.
    std::function<bool(znDoc&, const SymExpression&)> set;
    const wchar_t* unmet;
    const wchar_t* old;
    // Zero where P meets the old value.
    std::function<double(double, double)> residual;
  } rows[] = {
      // The line through A at the angle to AB meets the circle only below asin(1/3).
      {"Set Angle Constraint Value",
       [](CircleFigure& f) {
         znDoc& d = f.stored.document;
         return d.AddAngleConstraint(Value(L"0.2"), d.AddLineSegment(f.a, f.b),
                                     d.AddLineSegment(f.a, f.p),
                                     tqAngleQuadrant(false, true, false));
       },
       [](znDoc& d, const SymExpression& v) {
         return d.SetAngleConstraintValue(OnlyItemOf<znAngleConstraint>(d), v, true);
       },
       L"1", L"0.2",
       [](double x, double y) { return std::sin(0.2) * (x - 3) + std::cos(0.2) * y; }},
      // The line y = 5 misses the circle.
      {"Set Equation Constraint Value",
       [](CircleFigure& f) {
         znDoc& d = f.stored.document;
         const auto r = d.AddPoint(s_point(3, 0.6), 0, ZQReal(0));
         return d.AddEquationConstraint(d.AddLineSegment(f.p, r), 1, Value(L"y=0.6"));
       },
       [](znDoc& d, const SymExpression& v) {
         return d.SetEquationConstraintValue(OnlyItemOf<znEquationConstraint>(d), v, true);
       },
       L"y=5", L"y=0.6", [](double, double y) { return y - 0.6; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CircleFigure f;
    ASSERT_TRUE(f.circle && f.onCircle);
    ASSERT_TRUE(row.constrain(f));
    znDoc& d = f.stored.document;
    wxCommandProcessor& history = f.stored.History();
    const std::wstring before = f.stored.Text();
    const std::size_t items = f.stored.Items();
    const std::size_t steps = history.GetCommands().GetCount();
    ASSERT_EQ(Exists(before, L"E"), L"1");

    // The engine takes the relation: the item moves onto it in one step.
    EXPECT_TRUE(row.set(d, Parsed(row.unmet)));
    EXPECT_EQ(history.GetCommands().GetCount(), steps + 1);
    EXPECT_NE(history.GetUndoMenuLabel().Find(row.name), wxNOT_FOUND);
    EXPECT_FALSE(d.TakeConflictReport());
    const std::wstring after = f.stored.Text();
    EXPECT_EQ(Exists(after, L"E"), L"0");
    EXPECT_EQ(f.stored.Items(), items);

    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(f.stored.Text(), before);
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(f.stored.Text(), after);

    // On the redone figure, the old value typed again is a step of its own that gives P its
    // place on the circle back; the free points may stand elsewhere.
    EXPECT_TRUE(row.set(d, Parsed(row.old)));
    EXPECT_EQ(history.GetCommands().GetCount(), steps + 2);
    const std::wstring back = f.stored.Text();
    EXPECT_EQ(Exists(back, L"E"), L"1");
    EXPECT_EQ(f.stored.Items(), items);
    const std::vector<double> at = Coordinates(back, L"E");
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0] * at[0] + at[1] * at[1], 1.0, 1e-9);
    EXPECT_NEAR(row.residual(at[0], at[1]), 0.0, 1e-9);
  }
}

}  // namespace znDocRebuiltValueUnmet_test
