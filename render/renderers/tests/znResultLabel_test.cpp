// Tests of the result labels: their layout, texts, signs and single hit rectangle.
#include "render/renderers/znResultLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "document/tests/support/FakeItem.h"
#include "engine/nodes/SymScalar.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znItemIcons.h"
#include "render/renderers/znSymbolDisplay.h"

// Spells the numbers of a label picture's key (its flags, what is shown, the result's state).
namespace znResultLabel_cpp {
void AppendDecimal(std::wstring& text, long long number);
}  // namespace znResultLabel_cpp

namespace znResultLabel_test {

// Two labels that differ only in a flag or a state must have different keys, so the numbers are
// spelt in full, as std::to_wstring spells them, after what the key holds already.
TEST(ResultLabelKey, NumbersAreSpeltInFull) {
  const long long numbers[] = {0,  1,   9,       10,      19,      -1,        -10,
                               29, 100, 1234567, INT_MAX, INT_MIN, LLONG_MAX, LLONG_MIN};
  for (const long long number : numbers) {
    std::wstring text = L"k ";
    znResultLabel_cpp::AppendDecimal(text, number);
    EXPECT_EQ(text, L"k " + std::to_wstring(number)) << number;
  }
}

class znResultLabelTest : public RendererFigure {
 protected:
  static znResult Complete(double value, const wchar_t* name) {
    znResult result(
        std::make_shared<znValueObject>(SymExpression(SymScalar(ZQReal(value))), 0, false),
        znResult::kComplete);
    result.name = ZQName(CEString(name));
    return result;
  }
  // The logged texts, in order.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const std::string& call : Calls())
      if (call.rfind("Text ", 0) == 0) texts.push_back(call);
    return texts;
  }
  static std::string TextAt(const wxString& text, int x, int y) {
    return "Text " + text.ToStdString() + " " + std::to_string(x) + " " + std::to_string(y);
  }
  tqMathStyle style;
};

TEST(znResultLabelLayout, FlagTwoCentresTheLabelAndTheShorterPartIsCentredInIt) {
  const struct {
    int flags;
    wxSize name, value;
    wxRect label, namePart, valuePart;
  } cases[] = {
      {2, {0, 0}, {40, 20}, {80, 40, 40, 20}, {80, 50, 0, 0}, {80, 40, 40, 20}},
      {0, {0, 0}, {40, 20}, {100, 50, 40, 20}, {100, 60, 0, 0}, {100, 50, 40, 20}},
      {1, {15, 12}, {25, 20}, {100, 50, 40, 20}, {100, 54, 15, 12}, {115, 50, 25, 20}},
      {3, {15, 12}, {25, 20}, {80, 40, 40, 20}, {80, 44, 15, 12}, {95, 40, 25, 20}},
  };
  for (const auto& c : cases) {
    const znResultLabelLayout layout =
        znResultLabelLayout::Place(wxPoint(100, 50), c.flags, c.name, c.value);
    EXPECT_EQ(layout.label, c.label) << c.flags;
    EXPECT_EQ(layout.name, c.namePart) << c.flags;
    EXPECT_EQ(layout.value, c.valuePart) << c.flags;
  }
}

TEST_F(znResultLabelTest, APendingOrStoppedResultShowsItsStateCentredWhereTheValueGoes) {
  const struct {
    int state;
    const wchar_t* text;
  } cases[] = {{znResult::kEvaluating, L"(Calculating...)"}, {znResult::kNone, L"(Stopped)"}};
  for (const auto& c : cases) {
    Calls().clear();
    const znResult result(c.state);
    const wxRect rect = DrawResultLabel(&dc, result, wxPoint(100, 50), style, 2);
    const int width = 8 * static_cast<int>(wxString(c.text).length());
    EXPECT_EQ(rect, wxRect(100 - width / 2, 42, width, 16));
    EXPECT_EQ(Texts(), std::vector<std::string>{TextAt(c.text, 100 - width / 2, 42)});
  }
  // A stored text stands for the value.
  znResult stored(znResult::kComplete);
  stored.text = CEString(L"big");
  Calls().clear();
  DrawResultLabel(&dc, stored, wxPoint(0, 0), style, 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{TextAt(L"big", 0, 0)});
  EXPECT_EQ(DrawResultLabel(nullptr, stored, wxPoint(0, 0), style, 0), wxRect());
}

TEST_F(znResultLabelTest, TheNamePartIsTheNameTheArrowASpaceAndInModeOneTheSimilarSign) {
  const znResult result = Complete(3, L"d");
  const int nameWidth = dc.MeasureLayout(result.name.ToMUIObject(), style).x;
  wxSize value;
  for (int mode : {0, 1}) {
    style.mode = mode;
    tqMathStyle valueStyle = style;
    SetStyleFromResult(valueStyle, result);
    value = DrawResultValue(&dc, result, wxPoint(0, 0), valueStyle, 0, false);
    ASSERT_GT(value.x, 0);
    const int nameSignSpace = nameWidth + 8 + 8 + (mode == 1 ? 8 : 0);
    EXPECT_EQ(GetResultLabelSize(&dc, result, style, 1).x, nameSignSpace + value.x) << mode;
    Calls().clear();
    DrawResultLabel(&dc, result, wxPoint(100, 50), style, 1);
    // The logging context keeps only the ASCII of a text; the signs' characters are the symbol
    // display's own test.
    std::vector<std::string> expected = {
        TextAt(L"d", 100, 50), TextAt(znSymbolDisplay::SymbolText(2), 100 + nameWidth, 50)};
    if (mode == 1)
      expected.push_back(TextAt(znSymbolDisplay::SymbolText(1), 100 + nameWidth + 16, 50));
    expected.push_back(TextAt(L"3", 100 + nameSignSpace, 50));
    EXPECT_EQ(Texts(), expected) << mode;
  }
  // Flags 0: the value alone.
  EXPECT_EQ(GetResultLabelSize(&dc, result, style, 0), value);
}

TEST_F(znResultLabelTest, ARealAnchorIsRoundedAndANamelessLabelStartsWithItsSign) {
  const znResult result = Complete(3, L"");
  const wxRect at = DrawResultLabelAt(&dc, result, s_point(10.5, -2.5), style, 1);
  EXPECT_EQ(at, MeasureResultLabel(&dc, result, wxPoint(11, -3), style, 1));
  EXPECT_EQ(DrawResultLabelAt(nullptr, result, s_point(1, 1), style, 1), wxRect());
  Calls().clear();
  DrawResultLabel(&dc, result, wxPoint(100, 50), style, 1);
  ASSERT_FALSE(Texts().empty());
  EXPECT_EQ(Texts()[0], TextAt(znSymbolDisplay::SymbolText(2), 100, 50));
  // The frame a caller draws round a label adds nothing to its hit shape.
  const tqExtentRecorder framed = Record([&] {
    dc.SetTargetKey(2);
    dc.DrawRoundedRectangle(wxRect(0, 0, 50, 50), 3);
  });
  EXPECT_TRUE(framed.GetKeyBounds(2).IsEmpty());
}

TEST_F(znResultLabelTest, AValueHiddenFromTheFigureDropsTheNamePartByTheFlags) {
  znResult result = Complete(3, L"d");
  result.settings.tooBig = 1;  // hidden in the figure, shown in the output window
  EXPECT_EQ(GetResultLabelSize(&dc, result, style, 1).x,
            dc.MeasureLayout(result.name.ToMUIObject(), style).x);
  EXPECT_EQ(GetResultLabelSize(&dc, result, style, 1 | 0x20), wxSize(0, 0));
  EXPECT_EQ(GetResultLabelSize(&dc, result, style, 1 | 0x20 | 0x10), wxSize(0, 0));
  EXPECT_GT(GetResultLabelSize(&dc, result, style, 1 | 0x08).x,
            GetResultLabelSize(&dc, result, style, 1).x);
}

TEST_F(znResultLabelTest, ALabelWithItsIconIsPickedAsOneRectangle) {
  znItemIcons::SetMarkupShown(true);
  FakeItem measure(znItemClass::measure);
  const znResult result(znResult::kEvaluating);
  wxRect label = MeasureResultLabel(&dc, result, wxPoint(100, 50), style, 0);
  const tqExtentRecorder recorded = Record([&] {
    dc.SetTargetKey(2);
    TestPointImage().DrawIconBeside(&dc, &measure, label);
    DrawResultLabel(&dc, result, wxPoint(100, 50), style, 0);
  });
  znItemIcons::SetMarkupShown(false);
  const auto filed = recorded.GetFiled().find(2);
  ASSERT_NE(filed, recorded.GetFiled().end());
  // The icon stands one pixel in from the widened label's right edge.
  EXPECT_EQ(recorded.GetKeyBounds(2), wxRect(label.x, label.y, label.width - 1, label.height));
  // The gap between the text and the icon hits too: one solid rectangle.
  EXPECT_TRUE(recorded.HitKey(wxRect(label.x + label.width - 17, label.y + 2, 1, 1), 2));
}

}  // namespace znResultLabel_test
