// The editing operations' steps as stored snapshots: each typed value, drag, removal and
// rearrangement is one step whose undo gives back the figure before it and whose redo the
// figure after it; what a removal takes with it leaves the drawing order in the same step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleConstraint.h"
#include "engine/layout/MUIObject.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace znDocEditUndo_test {

// Three points, two sides, a distance, a fixed corner and an angle, each added as a step.
struct EditFigure {
  EditFigure() {
    // Pairs are values of the symbolic geometry's kinds.
    RegisterSymbolicGeometryKinds();
    znDoc& d = stored.document;
    a = d.AddPoint(s_point(0, 0), 0, ZQReal(0));
    b = d.AddPoint(s_point(3, 0), 0, ZQReal(0));
    c = d.AddPoint(s_point(1, 2), 0, ZQReal(0));
    free = d.AddPoint(s_point(-2, 1), 0, ZQReal(0));
    ab = d.AddLineSegment(a, b);
    ac = d.AddLineSegment(a, c);
    coordinate = d.AddCoordinateConstraint(c, Value(L"(1,2)"));
    distance = d.AddDistanceConstraint(a, b, Value(L"3"));
    angle = d.AddAngleConstraint(Value(L"1"), ab, ac, tqAngleQuadrant(true, true, false));
  }
  static znValuePtr Value(const wchar_t* text) {
    znValuePtr value;
    MakeValueObjectFromText(value, CEString(text));
    return value;
  }
  void Select(const std::shared_ptr<znItem>& item) {
    stored.document.SetItemsSelected({item}, true, true);
    stored.document.OnSelectionChanged();
  }

  StoredDocument stored;
  std::shared_ptr<znItem> a, b, c, free, ab, ac, distance, coordinate, angle;
};

SymExpression Parsed(const wchar_t* text) {
  return GetValueExpression(EditFigure::Value(text), 0);
}

TEST(EditUndo, EachEditIsOneStepThatUndoesAndRedoes) {
  StorageScope storage;
  const struct {
    const char* name;
    std::function<void(EditFigure&)> edit;
  } cases[] = {
      {"Set Distance Constraint Value",
       [](EditFigure& f) {
         f.stored.document.SetDistanceConstraintValue(f.distance, Parsed(L"4"), true);
       }},
      {"Set Coordinate Constraint Value",
       [](EditFigure& f) {
         f.stored.document.SetCoordinateConstraintValue(f.coordinate, Parsed(L"(1,-1)"), true);
       }},
      {"Set Angle Constraint Value",
       [](EditFigure& f) {
         f.stored.document.SetAngleConstraintQuadrant(f.angle, tqAngleQuadrant(false, false, false),
                                                      true);
       }},
      {"Set Angle Constraint Value",
       [](EditFigure& f) {
         f.stored.document.SetAngleConstraintValue(f.angle, Parsed(L"0.5"), true);
       }},
      {"Drag Selection",
       [](EditFigure& f) {
         f.Select(f.free);
         f.stored.document.DragSelection(s_point(0, 0), s_point(1, 0), s_point(0, 0), s_point(0, 0),
                                         0);
       }},
      {"Arrange",
       [](EditFigure& f) {
         f.Select(f.c);
         f.stored.document.Arrange(2, 1);
       }},
      {"Remove Items",
       [](EditFigure& f) {
         f.Select(f.c);
         f.stored.document.RemoveSelectedItems();
       }},
  };
  for (const auto& edit : cases) {
    SCOPED_TRACE(edit.name);
    EditFigure f;
    ASSERT_TRUE(f.a && f.b && f.c && f.free && f.ab && f.ac && f.distance && f.coordinate &&
                f.angle);
    wxCommandProcessor& history = f.stored.History();
    const std::size_t steps = history.GetCommands().GetCount();
    const std::wstring before = f.stored.Text();
    edit.edit(f);
    ASSERT_EQ(history.GetCommands().GetCount(), steps + 1);
    EXPECT_NE(history.GetUndoMenuLabel().Find(edit.name), wxNOT_FOUND);
    const std::wstring after = f.stored.Text();
    EXPECT_NE(after, before);
    std::string why;
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(SameFigureText(f.stored.Text(), before, 1e-9, &why)) << why;
    ASSERT_TRUE(history.Redo());
    EXPECT_TRUE(SameFigureText(f.stored.Text(), after, 1e-9, &why)) << why;
  }
}

// The draw_index written for the point of the name, or -2 when no such point is written.
int PointDrawIndex(const std::wstring& text, const std::wstring& name) {
  const std::wstring named = L"<point name=\"" + name + L"\"";
  const std::size_t open = text.find(named);
  if (open == std::wstring::npos) return -2;
  const std::wstring element = text.substr(open, text.find(L'>', open) - open);
  const std::size_t index = element.find(L"draw_index=\"");
  return index == std::wstring::npos ? -2 : std::stoi(element.substr(index + 12));
}

TEST(EditUndo, ItemsRemovedWithAPointLeaveTheDrawingOrderInTheSameStep) {
  StorageScope storage;
  RegisterSymbolicGeometryKinds();
  using Add =
      std::function<std::shared_ptr<znItem>(znDoc&, const znItemHandle&, const znItemHandle&)>;
  const struct {
    const char* name;
    Add add;
    // C's place after the removal: B is below it, unless the engine took B with its last segment.
    int top = 1;
  } cases[] = {
      {"distance measure",
       [](znDoc& d, const znItemHandle& a, const znItemHandle& b) {
         return d.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
       }},
      {"distance annotation",
       [](znDoc& d, const znItemHandle& a, const znItemHandle& b) {
         return d.AddDistanceAnnotation(a, b, MUIObjectPtr());
       }},
      {"distance constraint",
       [](znDoc& d, const znItemHandle& a, const znItemHandle& b) {
         return d.AddDistanceConstraint(a, b, EditFigure::Value(L"2"));
       }},
      {"segment",
       [](znDoc& d, const znItemHandle& a, const znItemHandle& b) {
         return d.AddLineSegment(a, b);
       },
       0},
  };
  for (const auto& kind : cases) {
    SCOPED_TRACE(kind.name);
    StoredDocument stored;
    znDoc& d = stored.document;
    std::shared_ptr<znItem> a = d.AddPoint(s_point(0, 0), 0, ZQReal(0));
    const auto b = d.AddPoint(s_point(0, 2), 0, ZQReal(0));
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(kind.add(d, a, b));
    ASSERT_TRUE(d.AddPoint(s_point(5, 5), 0, ZQReal(0)));
    // The measure's evaluation may end before or after a text is written: each text waits.
    stored.SettleResults();
    const std::wstring before = stored.Text();
    ASSERT_EQ(PointDrawIndex(before, L"C"), 3);
    d.SetItemsSelected({a}, true, true);
    d.OnSelectionChanged();
    a.reset();
    d.RemoveSelectedItems();
    stored.SettleResults();
    const std::wstring removed = stored.Text();
    // C stays on top of what is left, as a reading of the file back gives it.
    EXPECT_EQ(PointDrawIndex(removed, L"C"), kind.top);
    EXPECT_EQ(d.itemSet->drawOrder.Size(), d.itemSet->Size());
    wxCommandProcessor& history = stored.History();
    ASSERT_TRUE(history.Undo());
    stored.SettleResults();
    EXPECT_EQ(WithoutPendingResultIds(stored.Text()), WithoutPendingResultIds(before));
    ASSERT_TRUE(history.Redo());
    stored.SettleResults();
    EXPECT_EQ(WithoutPendingResultIds(stored.Text()), WithoutPendingResultIds(removed));
  }
}

TEST(EditUndo, AnUnchangedOrRefusedValueStoresNoStep) {
  StorageScope storage;
  EditFigure f;
  znDoc& d = f.stored.document;
  const std::size_t steps = f.stored.History().GetCommands().GetCount();
  d.SetDistanceConstraintValue(f.distance, Parsed(L"3"), true);
  d.SetAngleConstraintValue(f.angle, Parsed(L"1"), true);
  d.SetCoordinateConstraintValue(f.coordinate, Parsed(L"(1,2)"), true);
  d.SetDistanceConstraintValue(f.distance, Parsed(L"(1,2)"), true);
  EXPECT_EQ(f.stored.History().GetCommands().GetCount(), steps);
}

}  // namespace znDocEditUndo_test
