// Typed values as the user's steps: each kind the file reads takes its typed text as one named
// step, one undo gives back the figure as it was and one redo the figure with the value.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/items/znDisplayDefaults.h"
#include "document/results/znValueObject.h"
#include "document/znAngleMode.h"
#include "engine/nodes/SymScalar.h"
#include "fileformat/tests/support/StoredFigure.h"

namespace TypedValueSteps_test {

znValuePtr Number(double v) {
  return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
}

TEST(TypedValueSteps, EachTypedValueIsOneNamedStepUndoneAndRedone) {
  const bool ownTable = !znDisplayDefaults::Exists();
  if (ownTable) znDisplayDefaults::Create();
  {
    StorageScope storage;
    using Make = std::function<std::shared_ptr<znItem>(znDoc&)>;
    const auto point = [](znDoc& d, double x, double y) {
      return d.AddPoint(s_point(ZQReal(x), ZQReal(y)), 0, ZQReal(0));
    };
    const struct {
      const char* what;
      Make make;
      int angleMode;
      const char* text;
      const char* step;
    } cases[] = {
        {"distance",
         [&](znDoc& d) {
           return d.AddDistanceConstraint(point(d, 0, 0), point(d, 3, 0), Number(3));
         },
         0, "5", "Set Distance Constraint Value"},
        {"rotation in degrees",
         [&](znDoc& d) {
           const znItemHandle source = point(d, 0, 2);
           return d.AddRotation({source}, point(d, 0, 0), Number(0.1));
         },
         1, "90", "Set Transform Value"},
        {"dilation",
         [&](znDoc& d) {
           const znItemHandle source = point(d, 0, 2);
           return d.AddDilation({source}, point(d, 0, 0), Number(1.5));
         },
         1, "3", "Set Transform Value"},
        {"n-gon count",
         [&](znDoc& d) { return d.AddNGon(point(d, 5, 5), point(d, 6, 5), SymScalar(ZQReal(6))); },
         0, "5", "Set N-gon Value"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      StoredDocument figure;
      SetAngleMode(c.angleMode);
      const std::shared_ptr<znItem> item = c.make(figure.document);
      ASSERT_NE(item, nullptr);
      const std::wstring before = figure.Text();
      // A value the item refuses is no step and changes nothing.
      const std::size_t steps = figure.History().GetCommands().GetCount();
      EXPECT_FALSE(figure.document.SetItemText(item, "(1,2)", true));
      EXPECT_EQ(figure.History().GetCommands().GetCount(), steps);
      EXPECT_EQ(figure.Text(), before);
      ASSERT_TRUE(figure.document.SetItemText(item, c.text, true));
      ASSERT_NE(figure.History().GetCurrentCommand(), nullptr);
      EXPECT_EQ(figure.History().GetCurrentCommand()->GetName(), c.step);
      const std::wstring after = figure.Text();
      EXPECT_NE(after, before);
      // The figure solves again after each, so its numbers agree to rounding.
      std::string why;
      ASSERT_TRUE(figure.History().Undo());
      EXPECT_TRUE(SameFigureText(figure.Text(), before, 1e-12, &why)) << why;
      ASSERT_TRUE(figure.History().Redo());
      EXPECT_TRUE(SameFigureText(figure.Text(), after, 1e-12, &why)) << why;
    }
    SetAngleMode(0);
  }
  if (ownTable) znDisplayDefaults::Free();
}

}  // namespace TypedValueSteps_test
