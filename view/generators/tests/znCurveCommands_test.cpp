// The commands whose curve a dialog asks for, with a fake that answers OK with given values or
// Cancel: a function with its equation constraint as one step, a locus and a trace; and the
// area under an arc of a graph, enabled by the arc alone, also under the conflict lock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/cmdproc.h>

#include "document/edit/znFunctionRequest.h"
#include "document/items/znArc.h"
#include "document/items/znEnvelope.h"
#include "document/items/znFunction.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLocus.h"
#include "document/items/znPolygon.h"
#include "document/model/znDocItemSet.h"
#include "document/results/znValueObject.h"
#include "document/znDocStorage.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/znDocFileStorage.h"
#include "render/renderers/znCurveDialogs.h"
#include "view/generators/tests/support/GeneratorViewTest.h"
#include "view/generators/znGeneratorValues.h"
#include "view/modes/znModeId.h"

namespace {

// Each test loads the fake dialogs with an answer, sends a command through the view, then counts
// the items of a type with All and compares the steps taken. ForgetSteps comes before the commands
// under test, so that TakeSteps reports those commands and not the building of the figure. The
// fake is in place from SetUp to TearDown, the file storage for the whole life of the fixture.
// Equations and parameters reach the commands only through the fake's public fields, which a test
// may change between two commands.
SymScalar Parsed(const wchar_t* text) {
  AlgebraParser parser(1);
  return parser.Parse(text, false).Object()->AsScalar();
}

class FakeCurveDialogs : public znCurveDialogs {
 public:
  bool EditFunction(znDoc*, const znItemHandle&, bool&) override { return false; }
  bool EditLocus(znDoc*, const znItemHandle&) override { return false; }
  // Cancel leaves the request as it came; OK copies the three fields the test prepared. The count
  // rises either way, which tells a cancelled dialog from one that was never opened.
  bool AskFunction(znDoc*, znFunctionRequest& request) override {
    ++asked;
    if (!ok) return false;
    request.form = function.form;
    request.first = function.first;
    request.second = function.second;
    return true;
  }
  // The outputs are filled on Cancel as well, so a command that went by them instead of by the
  // result would make a curve and fail the test.
  bool AskLocus(znDoc*, const znItemHandle&, SymScalar& out, ZQReal& start, ZQReal& end) override {
    ++asked;
    out = parameter;
    start = ZQReal(0);
    end = ZQReal(1);
    return ok;
  }
  bool AskTrace(znDoc*, SymScalar& out, ZQReal& start, ZQReal& end, ZQReal& steps) override {
    ++asked;
    out = parameter;
    start = ZQReal(0);
    end = ZQReal(1);
    steps = ZQReal(5);
    return ok;
  }
  bool ok = true;
  int asked = 0;
  znFunctionRequest function;
  SymScalar parameter;
};

class CurveCommandsTest : public GeneratorViewTest {
 protected:
  // InstallForProgram hands back a storage object, which the fixture keeps so that its destructor
  // can install it again once the test is over.
  CurveCommandsTest() : storage_(znDocFileStorage::InstallForProgram()) {}
  ~CurveCommandsTest() override { znDocStorage::Install(std::move(storage_)); }
  void SetUp() override {
    GeneratorViewTest::SetUp();
    if (HasFatalFailure()) return;
    dialogs = new FakeCurveDialogs;
    // Ownership passes to the installed slot. The raw pointer stays behind so that tests can set
    // answers and read the count, and must not be used after TearDown has put the earlier dialogs
    // back.
    before = znCurveDialogs::Install(std::unique_ptr<FakeCurveDialogs>(dialogs));
    ForgetSteps();
  }
  void TearDown() override {
    znCurveDialogs::Install(std::move(before));
    GeneratorViewTest::TearDown();
  }
  template <class T>
  std::vector<std::shared_ptr<T>> All() {
    struct Collect : znItemVisitor {
      void VisitItem(znItem&, const znItemHandle& self) override {
        // The handle has to be locked to reach the item; an item of another type casts to null and
        // is left out. The pointers found share ownership, so they stay valid if the document
        // drops the item later.
        if (auto t = std::dynamic_pointer_cast<T>(self.lock())) found.push_back(t);
      }
      std::vector<std::shared_ptr<T>> found;
    } collect;
    document->Accept(collect, false);
    return collect.found;
  }

  FakeCurveDialogs* dialogs = nullptr;
  std::unique_ptr<znCurveDialogs> before;
  std::unique_ptr<znDocStorage> storage_;
};

TEST_F(CurveCommandsTest, AFunctionAndItsEquationConstraintAreOneStep) {
  // A step before, so that one undo has a figure to go back to.
  PointAtModel(5, 5);
  ForgetSteps();
  document->storedSteps.clear();
  dialogs->function.form = znFunctionRequest::kCartesian;
  dialogs->function.first = Parsed(L"X^2");
  EXPECT_TRUE(Enabled("DRAW_FUNCTION"));
  // The command was enabled just before with the same figure and selection, so the refusal comes
  // from the lock alone.
  view->conflictLock = true;
  EXPECT_FALSE(Enabled("DRAW_FUNCTION"));
  view->conflictLock = false;
  SendCommand("DRAW_FUNCTION");
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Function"});
  ASSERT_EQ(All<znFunction>().size(), 1u);
  ASSERT_EQ(All<znFunctionEquationConstraint>().size(), 1u);
  EXPECT_EQ(All<znFunction>().front()->GetFunctionKind(), znFunction::kCartesian);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);

  // A parametric curve runs in T; its constraint holds both components.
  dialogs->function.form = znFunctionRequest::kParametric;
  dialogs->function.first = Parsed(L"cos(T)");
  dialogs->function.second = Parsed(L"sin(T)");
  SendCommand("DRAW_FUNCTION");
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Function"});
  ASSERT_EQ(All<znFunction>().size(), 2u);
  ASSERT_EQ(All<znFunctionEquationConstraint>().size(), 2u);
  SymScalar variable;
  // This relies on the document's walk reaching the newer function last. The variable T shows that
  // it is the parametric curve and not X^2.
  ASSERT_TRUE(All<znFunction>().back()->GetVariable(variable));
  EXPECT_EQ(std::wstring(variable.AsString(15)), L"T");

  // One undo takes the curve and its constraint away together.
  document->GetCommandProcessor()->Undo();
  EXPECT_EQ(All<znFunction>().size(), 1u);
  EXPECT_EQ(All<znFunctionEquationConstraint>().size(), 1u);

  // Cancelled: nothing, no step, and the select mode all the same.
  dialogs->ok = false;
  SendCommand("DRAW_FUNCTION");
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_EQ(All<znFunction>().size(), 1u);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
}

TEST_F(CurveCommandsTest, ALocusAndATraceComeFromTheirDialogs) {
  const auto p = PointAtModel(0, 0);
  const auto q = PointAtModel(2, 1);
  const znValuePtr where = NewNamedPairValue(*document, 4, 0.5, 0.25);
  ASSERT_NE(document->AddCoordinateConstraint(p, where), nullptr);
  // The point p is constrained to this pair, so taking the pair's own x component as the parameter
  // gives the dialogs a quantity that p's position depends on.
  const SymExpression pair = GetValueExpression(where, 0);
  SymScalar x, y;
  ASSERT_TRUE(pair.Object()->Components(x, y));
  dialogs->parameter = x;
  ForgetSteps();

  // Cancelled, nothing is made.
  dialogs->ok = false;
  SelectOnly({p});
  ASSERT_TRUE(Enabled("DRAW_LOCUS"));
  SendCommand("DRAW_LOCUS");
  SelectOnly({p, q});
  ASSERT_TRUE(Enabled("DRAW_ENVELOPE"));
  SendCommand("DRAW_ENVELOPE");
  // One dialog for the locus and one for the trace: both commands got as far as asking, so the
  // missing steps are due to Cancel.
  EXPECT_EQ(dialogs->asked, 2);
  EXPECT_TRUE(TakeSteps().empty());

  dialogs->ok = true;
  SelectOnly({p});
  SendCommand("DRAW_LOCUS");
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Locus"});
  EXPECT_EQ(All<znLocus>().size(), 1u);
  SelectOnly({p, q});
  SendCommand("DRAW_ENVELOPE");
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Trace"});
  const auto traces = All<znEnvelope>();
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_TRUE(traces.front()->ContainsGeneratingItem(p));
  EXPECT_TRUE(traces.front()->ContainsGeneratingItem(q));
}

TEST_F(CurveCommandsTest, TheAreaUnderAnArcIsOfferedForAnArcOfAGraphAlone) {
  dialogs->function.first = Parsed(L"X^2");
  SendCommand("DRAW_FUNCTION");
  ASSERT_EQ(All<znFunction>().size(), 1u);
  const std::shared_ptr<znFunction> graph = All<znFunction>().front();
  // Both points satisfy the graph's equation: 0 = 0^2 and 1 = 1^2.
  const auto p = PointAtModel(0, 0), q = PointAtModel(1, 1);
  EXPECT_FALSE(Enabled("CONSTRUCT_AREA_UNDER_ARC"));
  // The document makes arcs of circles only: a circle's arc object, its item told it lies on
  // the graph, stands in.
  const auto circle = document->AddCircle(p, q);
  const auto circleArc =
      std::dynamic_pointer_cast<znArc>(document->AddArc(circle, ZQReal(0), ZQReal(1), q, nullptr));
  ASSERT_NE(circleArc, nullptr);
  const gobject_ptr object = circleArc->GetGeometry();
  const znItemHandle end = circleArc->GetEndPoint();
  // The geometry and the end point are taken over first, then the circle's arc leaves the set. The
  // new arc has the same shape and ends but names the graph as the item it lies on.
  ASSERT_TRUE(document->itemSet->Remove(circleArc));
  const auto arc = std::make_shared<znArc>(object, graph, q, end);
  ASSERT_TRUE(document->itemSet->Add(arc));
  SelectOnly({arc});
  EXPECT_TRUE(Enabled("CONSTRUCT_AREA_UNDER_ARC"));
  view->conflictLock = true;
  // Unlike DRAW_FUNCTION in the first test, this command stays enabled under the lock.
  EXPECT_TRUE(Enabled("CONSTRUCT_AREA_UNDER_ARC"));
  view->conflictLock = false;
  // Built: the feet, the drops and the region, as one step, the region selected.
  ForgetSteps();
  const std::size_t count = ItemCount();
  SendCommand("CONSTRUCT_AREA_UNDER_ARC");
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Construct Area Under Arc"});
  // The strict comparison asks for at least six new items.
  EXPECT_GT(ItemCount(), count + 5);
  const auto regions = All<znPolygon>();
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_TRUE(regions.front()->IsSelected());
  SelectOnly({arc});
  // The arc stays selected and only the graph's flag changes, so the command's state depends on
  // the function under the arc as well as on the arc.
  graph->transformFlag = true;
  EXPECT_FALSE(Enabled("CONSTRUCT_AREA_UNDER_ARC"));
  graph->transformFlag = false;
  SelectOnly({p});
  EXPECT_FALSE(Enabled("CONSTRUCT_AREA_UNDER_ARC"));
}

}  // namespace
