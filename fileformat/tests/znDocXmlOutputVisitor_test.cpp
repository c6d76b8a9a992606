// The item writer: banners, ids and drawing indexes, the elements of the basic kinds and the
// selection copy's marking.
#include "fileformat/znDocXmlOutputVisitor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "document/items/znLabel.h"
#include "document/items/znPointOffsetAttachment.h"
#include "document/results/znValueObject.h"
#include "document/tests/support/DocFigure.h"
#include "document/znDocResolveConstraints.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/WrittenItems.h"
#include "fileformat/znDocIO.h"
#include "fileformat/znDocIOOptions.h"
#include "toolkit/wxUnicodeOutputStream.h"
#include "toolkit/wxXmlOutputStream.h"

namespace znDocXmlOutputVisitor_test {

// Counts matches that may overlap, since each search resumes one character after the last hit:
// "aa" is found twice in "aaa". The part must not be empty, as an empty one matches at every
// position. Callers that end the part with a space, as in "<point ", keep longer names such as
// "<point_properties" out of the count.
int Count(const std::wstring& text, const std::wstring& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

class OutputVisitor : public DocFigure {
 protected:
  // The parent and the attachment are set before the label joins the document, so the document
  // never holds a label without them.
  std::shared_ptr<znLabel> LabelFor(const std::shared_ptr<znPoint>& point) {
    auto label = std::make_shared<znLabel>();
    label->SetParent(point, 0);
    label->SetAttachment(std::make_shared<znPointOffsetAttachment>());
    document.AddItem(label);
    return label;
  }
};

// Each of the seventeen groups writes three XML comments, 51 in all, and just one of the three
// holds the group's name between asterisks. The loop starts at phase 1, so phase 0 is not expected
// to have a banner.
TEST_F(OutputVisitor, AnEmptyDocumentWritesTheSeventeenBannersOnly) {
  const std::wstring text = WriteItemsText(&document);
  for (int phase = 1; phase < znDocXmlOutputVisitor::kPhaseCount; ++phase)
    EXPECT_EQ(
        Count(text, std::wstring(L"*** ") + znDocXmlOutputVisitor::GroupName(phase) + L" ***"), 1)
        << phase;
  EXPECT_EQ(Count(text, L"<!--"), 3 * 17);
  EXPECT_EQ(Count(text, L"<point"), 0);
}

// Ids count from 1 while engine and drawing indexes count from 0, so the segment added third has
// id 3, index 2 and draw_index 2. Its pt1 and pt2 hold ids, not indexes: a mix-up would give 0 and
// 1.
TEST_F(OutputVisitor, IdsFollowTheDrawingOrderAndReferencesUseThem) {
  const auto a = Point(1, 2);
  const auto b = Point(-3, 0.5);
  Segment(a, b);
  Settle();
  const std::wstring text = WriteItemsText(&document);
  EXPECT_NE(text.find(L"id=\"1\" index=\"0\" x=\"1.000000000000000\" y=\"2.000000000000000\" "
                      L"draw_index=\"0\" object_exists=\"1\""),
            std::wstring::npos)
      << text;
  EXPECT_NE(text.find(L"<line_segment id=\"3\" index=\"2\" pt1=\"1\" pt2=\"2\" draw_index=\"2\""),
            std::wstring::npos)
      << text;
  // Points come in their group before the lines.
  EXPECT_LT(text.find(L"<point"), text.find(L"*** lines ***"));
  // The search finds the first segment, so no segment may come before the lines banner.
  EXPECT_GT(text.find(L"<line_segment"), text.find(L"*** lines ***"));
}

TEST_F(OutputVisitor, ASelectionCopyTakesAPointsLabelButALoneLabelNothing) {
  const auto a = Point(0, 0);
  const auto b = Point(1, 0);
  LabelFor(a);
  LabelFor(b);
  Settle();
  // Only the point is selected here. Its label has to come along through the point, and the second
  // point with its own label has to stay out.
  document.SetItemsSelected({a}, true, true);
  std::wstring text = WriteItemsText(&document, true);
  EXPECT_EQ(Count(text, L"<point "), 1);
  EXPECT_EQ(Count(text, L"<label "), 1);
  document.ClearSelection();
  // A selected label without its point: nothing.
  document.SetItemsSelected({document.FindLabelForPoint(b)}, true, true);
  text = WriteItemsText(&document, true);
  EXPECT_EQ(Count(text, L"<point "), 0);
  EXPECT_EQ(Count(text, L"<label "), 0);
  // Nothing selected: every plain item, each point with its label.
  document.ClearSelection();
  // With an empty selection the copy falls back to the whole figure, so both points and both
  // labels appear.
  text = WriteItemsText(&document, true);
  EXPECT_EQ(Count(text, L"<point "), 2);
  EXPECT_EQ(Count(text, L"<label "), 2);
  // Saving writes everything.
  text = WriteItemsText(&document);
  EXPECT_EQ(Count(text, L"<label "), 2);
}

// Selecting the circle alone must bring in its centre and its radius point, each with its label.
// The point at (5, 5) defines nothing and must be absent, which the count of two points shows. The
// ids 1 and 2 in the circle's attributes refer to the two points written in the same copy.
TEST_F(OutputVisitor, ACopiedCircleTakesItsPointsWithTheirLabels) {
  const auto c = Point(0, 0);
  const auto r = Point(2, 0);
  Point(5, 5);
  LabelFor(c);
  LabelFor(r);
  // The circle is made in the engine from the geometry of the two points and then wrapped in an
  // item, so both points must exist first.
  const auto circle =
      Add<znCircle>(Engine().add_circle(c->GetGeometry().Get(), r->GetGeometry().Get(), false));
  Settle();
  document.SetItemsSelected({circle}, true, true);
  const std::wstring text = WriteItemsText(&document, true);
  EXPECT_EQ(Count(text, L"<point "), 2) << text;
  EXPECT_EQ(Count(text, L"<label "), 2);
  EXPECT_EQ(Count(text, L"<circle "), 1);
  EXPECT_NE(text.find(L"center=\"1\" radius=\"2\""), std::wstring::npos) << text;
}

// Setting a single property can open several groups, and a group can be written without
// attributes. Transparency 40 gives an empty fill element and repeats the value in the misc and
// envelope elements, while an arrow style alone gives a bare arrow element that doesn't show the
// 2.
TEST_F(OutputVisitor, PropertyGroupsFollowTheSetFlags) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(znDisplayProperties&);
    const wchar_t* expected;
  };
  const Case cases[] = {
      {"transparency alone", [](znDisplayProperties& p) { p.SetTransparency(40); },
       L"<fill_properties/><misc_properties transparency=\"40\"/>"
       L"<envelope_properties transparency=\"40\"/>"},
      {"arrow style alone", [](znDisplayProperties& p) { p.SetArrowStyle(2); },
       L"<arrow_properties/>"},
      {"colour", [](znDisplayProperties& p) { p.SetPointColour(wxColour(0, 255, 128)); },
       L"<point_properties color=\"00ff80\"/>"},
      {"smartboard only", [](znDisplayProperties& p) { p.SetSmartBoardMode(true); },
       L"<misc_properties smartboard=\"1\"/>"},
  };
  for (const Case& c : cases) {
    // GoogleTest calls TearDown again after the body, so with four cases it runs five times and
    // must cope with a figure that is already torn down.
    DocFigure::TearDown();
    znDoc fresh;
    // Called for its effect, with the result dropped, before the next line goes through the engine
    // member directly.
    fresh.GetEngine();
    auto point = std::make_shared<znPoint>(fresh.engine->add_point_xy(Real(0), Real(0), false));
    fresh.AddItem(point);
    c.set(point->displayProperties);
    std::wstring text = WriteItemsText(&fresh);
    // Line breaks and tabs are removed so that neighbouring elements form one string to search.
    // Spaces stay, because they separate an element's name from its attributes.
    std::erase_if(text, [](wchar_t ch) { return ch == L'\n' || ch == L'\t'; });
    EXPECT_NE(text.find(c.expected), std::wstring::npos) << c.what << "\n" << text;
    EXPECT_EQ(Count(text, L"table_properties"), 0);
  }
}

// The part "_properties" matches the end of any property element's name, so one count covers all
// groups. The last argument of the second write asks for every property, which brings out the
// point's group although nothing was set on it.
TEST_F(OutputVisitor, NoPropertySetWritesNoPropertyElementUnlessEveryPropertyIsAsked) {
  Point(0, 0);
  Settle();
  EXPECT_EQ(Count(WriteItemsText(&document), L"_properties"), 0);
  const std::wstring all = WriteItemsText(&document, false, true);
  EXPECT_GT(Count(all, L"<point_properties"), 0) << all;
  EXPECT_EQ(Count(all, L"plot_properties"), 0);
}

// A copied shape takes exactly the points that define it. The fourth point, at (9, 9), belongs to
// no shape, so a copy that wrote the whole figure would show four points and fail in each case.
TEST_F(OutputVisitor, CopiedSegmentsVectorsAndConicsTakeTheirDefiningPoints) {
  struct Case {
    const char* what;
    // The expected number of points and also of labels, since each defining point has one label.
    int points;
  };
  const Case cases[] = {{"segment", 2}, {"vector", 2}, {"ellipse", 3}, {"parabola", 2}};
  for (const Case& c : cases) {
    // The same document serves all cases, so the points and shape of the previous case are cleared
    // first.
    document.ClearContents();
    document.GetEngine();
    const auto a = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
    const auto b = document.AddPoint(s_point(3, 0), 0, ZQReal(0));
    const auto e = document.AddPoint(s_point(1, 2), 0, ZQReal(0));
    document.AddPoint(s_point(9, 9), 0, ZQReal(0));
    // The cast is unchecked and relies on AddPoint having made points. The fourth point gets no
    // label.
    for (const auto& point : {a, b, e}) LabelFor(std::static_pointer_cast<znPoint>(point));
    const std::string kind = c.what;
    // The last branch takes whatever kind is left, here the parabola. It uses a and e but not b,
    // hence two points, while the ellipse uses all three.
    const std::shared_ptr<znItem> shape = kind == "segment"   ? document.AddLineSegment(a, b)
                                          : kind == "vector"  ? document.AddVector(a, b)
                                          : kind == "ellipse" ? document.AddEllipse(a, b, e)
                                                              : document.AddParabola(a, e);
    ASSERT_TRUE(shape) << c.what;
    document.SetItemsSelected({shape}, true, true);
    const std::wstring text = WriteItemsText(&document, true);
    EXPECT_EQ(Count(text, L"<point "), c.points) << c.what;
    EXPECT_EQ(Count(text, L"<label "), c.points) << c.what;
  }
}

// Ids are handed out on request, while indexes are looked up. A live item outside the document
// therefore gets an id but no drawing index, and an expired handle gets neither.
TEST_F(OutputVisitor, ExpiredAndUnlistedItemsHaveNoIdOrDrawingIndex) {
  const auto a = Point(0, 0);
  Settle();
  // Each stream writes into the one declared before it, so this order lets them be destroyed from
  // the outermost inwards.
  wxMemoryOutputStream bytes;
  wxUnicodeOutputStream text(bytes);
  wxXmlOutputStream out(text, L"1.0", L"UTF-16");
  znDocXmlOutputVisitor visitor(&document, out, false, false);
  EXPECT_EQ(visitor.GetItemId(a), 1u);
  EXPECT_EQ(visitor.GetDrawIndex(a), 0);
  // This point exists in the engine but is never added to the document.
  const auto outside = std::make_shared<znPoint>(Engine().add_point_xy(Real(1), Real(1), false));
  EXPECT_EQ(visitor.GetDrawIndex(outside), -1);
  EXPECT_EQ(visitor.GetItemId(outside), 2u);
  // Asking again must return the same id and not use up a new one, or references to the item would
  // disagree.
  EXPECT_EQ(visitor.GetItemId(outside), 2u);
  // The handle doesn't keep its item alive: the only owner ends with the block below, so the
  // handle has expired when the visitor is asked.
  znItemHandle gone;
  {
    auto temporary = std::make_shared<znPoint>(gobject_ptr());
    gone = temporary;
  }
  // Ids start at 1, which leaves 0 free to mean no item. Indexes start at 0, so they use -1
  // instead.
  EXPECT_EQ(visitor.GetItemId(gone), 0u);
  EXPECT_EQ(visitor.GetDrawIndex(gone), -1);
  EXPECT_EQ(visitor.GetEngineIndex(gone), -1);
  // Without a document there is no engine order to look in, so even a live item has index -1.
  znDocXmlOutputVisitor settings(nullptr, out, true, false);
  EXPECT_EQ(settings.GetEngineIndex(a), -1);
}

// What is expected comes from the mask for the point's own display category, not from a fixed
// list, so the test follows changes in which properties apply to points.
TEST_F(OutputVisitor, EveryPropertyWritesEachApplicableGroupButPlotsTablesAndSubdivisions) {
  const auto a = Point(0, 0);
  Settle();
  const std::wstring text = WriteItemsText(&document, false, true);
  const znDisplayPropertyMask applicable =
      znDisplayProperties::GetApplicableProperties(a->GetDisplayCategory());
  // One property position stands for its whole group, for example DP_PINNED for the misc element.
  // A group belongs here only if that one property tells whether the group applies.
  const std::pair<int, const wchar_t*> groups[] = {
      {DP_FILL_COLOUR, L"<fill_properties"},   {DP_LINE_COLOUR, L"<line_properties"},
      {DP_POINT_COLOUR, L"<point_properties"}, {DP_TEXT_COLOUR, L"<text_properties"},
      {DP_VISIBLE, L"<visible_properties"},    {DP_PINNED, L"<misc_properties"}};
  for (const auto& [position, element] : groups)
    EXPECT_EQ(Count(text, element), applicable.Test(position) ? 1 : 0) << position;
  EXPECT_EQ(Count(text, L"plot_properties"), 0);
  EXPECT_EQ(Count(text, L"table_properties"), 0);
  EXPECT_EQ(Count(text, L"subdivisions"), 0);
}

}  // namespace znDocXmlOutputVisitor_test

namespace znDocXmlOutputVisitorGroups_test {

// Wraps a plain number as the value object that constraints, masses and forces take.
znValuePtr Value(double v) {
  return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
}

// A seeded figure of items of many groups, added in a random order of kinds so that the groups
// interleave in the item set: points, segments, vectors, circles, parabolas, traces, polygons,
// constraints, measures, masses, forces, transformations, annotations and labels.
void MakeMixedFigure(znDoc& d, unsigned seed) {
  // The generator's sequence is fixed by the standard, but the results of the distributions are
  // not, so one seed may give different figures with different libraries. Tests may compare writes
  // of the same figure but not expect a certain one.
  std::mt19937 random(seed);
  const auto coordinate = [&] { return std::uniform_real_distribution<double>(-20, 20)(random); };
  std::vector<std::shared_ptr<znItem>> points, lines;
  // Four points exist before the random steps, so the first pick has a choice and a second,
  // different point can be found.
  for (int i = 0; i < 4; ++i)
    points.push_back(d.AddPoint(s_point(coordinate(), coordinate()), 0, ZQReal(0)));
  // The list must not be empty, since size() - 1 would wrap around. Points start at four and never
  // shrink, and the case that picks from lines checks first.
  const auto pick = [&](const std::vector<std::shared_ptr<znItem>>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  for (int step = 0; step < 24; ++step) {
    const auto a = pick(points);
    auto b = pick(points);
    // Two equal picks are resolved by taking the next point in the list, wrapping at the end: with
    // four points, index 3 gives (3 + 1) % 4 = 0. Shapes through two points thus never get the
    // same point twice.
    if (b == a)
      b = points[(std::find(points.begin(), points.end(), a) - points.begin() + 1) % points.size()];
    std::shared_ptr<znItem> made;
    switch (std::uniform_int_distribution<int>(0, 13)(random)) {
      case 0:
        made = d.AddPoint(s_point(coordinate(), coordinate()), 0, ZQReal(0));
        // New points and segments join the lists that later steps pick from, so items build on
        // each other. A null result is kept out.
        if (made) points.push_back(made);
        break;
      case 1:
        made = d.AddLineSegment(a, b);
        if (made) lines.push_back(made);
        break;
      case 2: made = d.AddVector(a, b); break;
      case 3: made = d.AddCircle(a, b); break;
      case 4: made = d.AddParabola(a, b); break;
      case 5: made = d.AddPointTrace(a); break;
      // The third corner is picked freely and may repeat a or b.
      case 6: made = d.AddPolygon({a, b, pick(points)}); break;
      // The distance runs from 1 to 5 with the step: step 7 gives 1 + 2 = 3.
      case 7: made = d.AddDistanceConstraint(a, b, Value(1 + step % 5)); break;
      case 8: made = d.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false); break;
      case 9: made = d.AddMass(a, Value(2)); break;
      case 10: made = d.AddAppliedForce(a, Value(3)); break;
      // This case adds two items, the vector and the translation along it.
      case 11: made = d.AddTranslation({a}, d.AddVector(a, b)); break;
      case 12:
        // Until a segment has been made there is nothing to annotate, and the step adds nothing.
        if (!lines.empty()) made = d.AddCongruenceAnnotation(pick(lines));
        break;
      default: d.AddPointLabel(a); break;
    }
  }
}

// Each group visiting only the items the first group found for it writes what a visit of every
// item in every group writes: whole figures and selection copies, byte for byte.
TEST(OutputVisitorGroups, EachGroupVisitingItsOwnItemsWritesTheVisitOfEveryItem) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    round_trip::Document figure;
    MakeMixedFigure(figure.document, seed);
    { znDocResolveConstraints lock(&figure.document); }
    // The whole figure comes first, while the visitor below has not yet selected anything. The
    // selection made for the second pass would otherwise already be in place.
    for (const bool selectionOnly : {false, true}) {
      if (selectionOnly) {
        struct EverySecond : znItemVisitor {
          void VisitItem(znItem& item, const znItemHandle&) override {
            // Selects the items visited at positions 0, 2, 4 and so on, and explicitly deselects
            // the others.
            item.SetSelected(n++ % 2 == 0);
          }
          int n = 0;
        } select;
        figure.document.Accept(select, 0);
        // The visitor changes the items directly, so the document is told about the new selection
        // before it is written.
        figure.document.OnSelectionChanged();
      }
      // A measure's result may complete between two writes: compare a grouped write with
      // plain ones on either side of it that agree.
      std::string plain, grouped, after;
      // The body runs at least once, as plain and after start out equal and empty. It repeats only
      // while they differ, at most 200 times, with under two seconds of pauses in total.
      for (int attempt = 0; attempt < 200 && (attempt == 0 || plain != after); ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The switch is static and so shared by every writer in the process. The loop leaves it
        // on, and the assertions come after that, so a failed one can't leave it off for later
        // tests.
        znDocXmlOutputVisitor::groupsItemsOnce = false;
        plain = WriteItemsBytes(&figure.document, selectionOnly);
        znDocXmlOutputVisitor::groupsItemsOnce = true;
        grouped = WriteItemsBytes(&figure.document, selectionOnly);
        znDocXmlOutputVisitor::groupsItemsOnce = false;
        after = WriteItemsBytes(&figure.document, selectionOnly);
        znDocXmlOutputVisitor::groupsItemsOnce = true;
      }
      ASSERT_EQ(plain, after) << "seed " << seed << ": the figure kept changing";
      ASSERT_EQ(Utf16ToText(grouped), Utf16ToText(plain)) << "seed " << seed;
      // Two empty outputs would also be equal, so the text must hold at least five ids.
      ASSERT_GT(znDocXmlOutputVisitor_test::Count(Utf16ToText(grouped), L" id="), 4) << seed;
    }
  }
}

// The text gathered in the writer and flushed once is the text written through call by call:
// files, snapshots and selection copies of mixed figures, before and after a drag, byte for byte.
TEST(OutputVisitorGroups, GatheredTextIsTheTextWrittenThroughCallByCall) {
  // Writes the document with the current options, changing only whether text is gathered. The
  // scope object lives until the lambda returns and so covers the whole write. The bytes are
  // copied one to one, zero bytes included.
  const auto write = [](znDoc& document, const znDocIO::Variant& variant, bool gathered) {
    znDocIOOptions options = znDocIOOptions::Get();
    options.buffersWrittenText = gathered;
    const znDocIOOptionsScope road(options);
    const std::vector<std::uint8_t> bytes = znDocIO::WriteText(document, variant, true);
    return std::string(bytes.begin(), bytes.end());
  };
  const znDocIO::Variant kVariants[] = {znDocIO::kFileVariant, znDocIO::kSnapshotVariant,
                                        znDocIO::kClipboardVariant};
  std::size_t longest = 0;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    round_trip::Document figure;
    MakeMixedFigure(figure.document, seed);
    { znDocResolveConstraints lock(&figure.document); }
    struct EveryThird : znItemVisitor {
      // Selects the items at positions 0, 3, 6 and so on, which gives both the clipboard variant
      // and the drag something to work on.
      void VisitItem(znItem& item, const znItemHandle&) override { item.SetSelected(n++ % 3 == 0); }
      int n = 0;
    } select;
    figure.document.Accept(select, 0);
    figure.document.OnSelectionChanged();
    // The first round writes the figure as built. The second calls DragSelection before writing,
    // so the comparison also covers items whose state has changed since they were added.
    for (int drag = 0; drag < 2; ++drag) {
      if (drag == 1)
        figure.document.DragSelection(s_point(0, 0), s_point(0.25, -0.5), s_point(0, 0),
                                      s_point(0, 0), 0);
      for (const znDocIO::Variant& variant : kVariants) {
        // A measure's result may complete between two writes: plain writes on either side of
        // the gathered one agree.
        std::string plain, gathered, after;
        for (int attempt = 0; attempt < 200 && (attempt == 0 || plain != after); ++attempt) {
          if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
          plain = write(figure.document, variant, false);
          gathered = write(figure.document, variant, true);
          after = write(figure.document, variant, false);
        }
        ASSERT_EQ(plain, after) << "seed " << seed << ": the figure kept changing";
        ASSERT_EQ(Utf16ToText(gathered), Utf16ToText(plain)) << "seed " << seed << " drag " << drag;
        ASSERT_GT(znDocXmlOutputVisitor_test::Count(Utf16ToText(gathered), L"<point "), 0) << seed;
        // The size counts bytes, two for each UTF-16 unit, so the bound of 32768 checked at the
        // end stands for 16384 units. Without that check, texts too short to fill a block would
        // pass all comparisons unnoticed.
        longest = std::max(longest, gathered.size());
      }
    }
  }
  // Some texts span more than one of the writer's blocks (UTF-16 bytes).
  EXPECT_GT(longest, std::size_t{2 * 16384});
}

}  // namespace znDocXmlOutputVisitorGroups_test
