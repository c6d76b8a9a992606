// Undo steps as whole-document snapshots: compressed between uses, re-applied to their own
// document, and a restore that cannot inflate or read its text leaves the figure as it was.
#include "fileformat/znDocXmlCommand.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "document/results/znValueObject.h"
#include "document/tests/support/DocFigure.h"
#include "engine/core/SmallBlockArena.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/znDocIOOptions.h"
#include "fileformat/znDocXmlCommandProcessor.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymVector.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace znDocXmlCommand_test {

class XmlCommand : public DocFigure {
 protected:
  std::unique_ptr<znDocXmlCommand> Snapshot(znDoc& target, const char* name) {
    auto command = std::make_unique<znDocXmlCommand>(&target, true, name);
    EXPECT_TRUE(command->WriteDocument(target));
    return command;
  }
  std::size_t Items(znDoc& target) const { return target.itemSet->Size(); }
};

TEST_F(XmlCommand, ASnapshotIsKeptCompressedAndReadByOutsidePrograms) {
  Point(1, 2);
  Point(3, 4);
  auto command = Snapshot(document, "Add Point");
  EXPECT_TRUE(command->IsCompressed());
  EXPECT_FALSE(command->HasRaw());
  const std::size_t length = command->GetRawLength();
  ASSERT_GT(length, 0u);
  TemporaryFolder folder;
  const std::vector<std::uint8_t>& packed = command->CompressedBytes();
  folder.Write("snapshot.z", std::string(packed.begin(), packed.end()));
  int status = 0;
  const std::string output = RunCommand(
      "python3 -c \"import sys,zlib; raw=zlib.decompress(open(sys.argv[1],'rb').read()); "
      "assert raw[:4]=='<?'.encode('utf-16-le'), raw[:4]; "
      "t=raw.decode('utf-16-le'); assert '<settings' not in t and '<page_settings' not in t; "
      "open(sys.argv[1]+'.xml','wb').write(raw); print(len(raw))\" " +
          folder.File("snapshot.z") + " 2>&1",
      &status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output, std::to_string(length) + "\n");
  const std::string lint =
      RunCommand("xmllint --noout --nonet " + folder.File("snapshot.z.xml") + " 2>&1", &status);
  EXPECT_EQ(status, 0) << lint;
  // The raw text comes back on demand and goes again.
  ASSERT_NE(command->GetRawData(), nullptr);
  EXPECT_TRUE(command->HasRaw());
  command->FreeRawIfCompressed();
  EXPECT_FALSE(command->HasRaw());
  EXPECT_EQ(command->GetRawLength(), length);
}

// The stored stream is a zlib stream of exactly the text the writer gives, for figures small and
// large; a text that does not fit its buffer compressed is kept as it is.
TEST_F(XmlCommand, TheStoredStreamInflatesToTheWrittenText) {
  const auto inflated = [](znDocXmlCommand& command) {
    const std::vector<std::uint8_t>& packed = command.CompressedBytes();
    std::vector<std::uint8_t> raw(command.GetRawLength());
    uLongf size = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())),
              Z_OK);
    EXPECT_EQ(size, raw.size());
    return raw;
  };
  for (int points : {0, 1, 40, 400}) {
    while (static_cast<int>(Items(document)) < points) Point(0.25 * Items(document), 0.5);
    auto command = Snapshot(document, "Step");
    ASSERT_TRUE(command->IsCompressed()) << points;
    EXPECT_EQ(inflated(*command), znDocIO::WriteText(document, znDocIO::kSnapshotVariant, false))
        << points;
  }
  std::vector<std::uint8_t> noise(1 << 16);
  std::uint32_t state = 115;
  for (auto& byte : noise)
    byte = static_cast<std::uint8_t>((state = state * 1664525 + 1013904223) >> 24);
  znDocXmlCommand kept(&document, true, "Noise");
  std::memcpy(kept.AllocateRaw(noise.size()), noise.data(), noise.size());
  kept.Compress();
  EXPECT_FALSE(kept.IsCompressed());
  ASSERT_NE(kept.GetRawData(), nullptr);
  EXPECT_EQ(std::memcmp(kept.GetRawData(), noise.data(), noise.size()), 0);
}

TEST_F(XmlCommand, RestoringBringsBackTheFigureOfTheSnapshot) {
  Point(1, 2);
  auto command = Snapshot(document, "Add Point");
  Point(5, 6);
  Point(7, 8);
  ASSERT_EQ(Items(document), 3u);
  EXPECT_TRUE(command->Do());
  EXPECT_EQ(Items(document), 1u);
  EXPECT_FALSE(command->HasRaw());
  // A step with no text does nothing.
  znDocXmlCommand empty(&document, true, "Empty");
  EXPECT_FALSE(empty.Do());
  EXPECT_EQ(Items(document), 1u);
}

// A restore carves the figure it reads in the small-block arena, and the clear of the next one
// gives those chunks back: restoring again and again holds no more of them than the first
// restores did, whatever the figure kept between them.
TEST_F(XmlCommand, RestoringAgainAndAgainHoldsNoMoreArenaChunks) {
  std::vector<std::shared_ptr<znPoint>> points;
  for (int i = 0; i < 60; ++i) {
    points.push_back(Point(0.5 * i, (i % 7) * 0.25));
    if (i > 0) Segment(points[i - 1], points[i]);
  }
  points.clear();
  auto command = Snapshot(document, "Strip");
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(command->Restore());
  const std::size_t settled = small_block_arena::ChunksInUse();
  EXPECT_GT(settled, 0u);
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(command->Restore());
  EXPECT_LE(small_block_arena::ChunksInUse(), settled);
  EXPECT_EQ(Items(document), 119u);
}

TEST_F(XmlCommand, ARestoreThatCannotInflateOrReadChangesNothing) {
  Point(1, 2);
  auto damaged = Snapshot(document, "Add Point");
  Point(5, 6);
  // A damaged buffer: the figure stays as it is.
  std::vector<std::uint8_t>& bytes = damaged->CompressedBytes();
  bytes.resize(bytes.size() / 2);
  EXPECT_FALSE(damaged->Restore());
  EXPECT_EQ(Items(document), 2u);
  // A text that does not read after the figure was cleared: the figure comes back.
  znDocXmlCommand unreadable(&document, true, "Bad");
  const std::string text = "<\0z\0n\0";
  void* raw = unreadable.AllocateRaw(text.size());
  std::memcpy(raw, text.data(), text.size());
  unreadable.Compress();
  EXPECT_FALSE(unreadable.Restore());
  EXPECT_EQ(Items(document), 2u);
}

TEST_F(XmlCommand, AStepActsOnItsOwnDocumentOnly) {
  znDoc other;
  other.GetEngine();
  auto command = Snapshot(other, "Other");
  Point(1, 2);
  EXPECT_TRUE(command->Do());
  EXPECT_EQ(Items(document), 1u);
  EXPECT_EQ(Items(other), 0u);
}

TEST_F(XmlCommand, TheHistoryUndoesAndRedoesStepBySnapshot) {
  znDocXmlCommandProcessor history;
  history.Store(Snapshot(document, "Add Point").release());
  for (double x : {1.0, 2.0, 3.0}) {
    Point(x, 0);
    history.Store(Snapshot(document, "Add Point").release());
  }
  ASSERT_EQ(history.GetCommands().GetCount(), 4u);
  for (std::size_t left : {2u, 1u, 0u}) {
    ASSERT_TRUE(history.CanUndo());
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Items(document), left);
  }
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.Undo());
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ(Items(document), 1u);
  // A new step after undoing drops what could have been redone.
  Point(9, 9);
  history.Store(Snapshot(document, "Add Point").release());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.GetCommands().GetCount(), 3u);
}

// A step stored with a distance its figure does not meet (an add whose solve was refused, left
// unresolved) reads back as stored: the read's insertion of the first distance does not scale the
// figure to meet it, and the solve after the read does not either.
TEST_F(XmlCommand, ARestoreKeepsAStoredFigureThatMissesItsDistance) {
  const auto a = Point(1, 1), b = Point(5, 1);
  ASSERT_NE(document.AddDistanceConstraint(a, b, MakeValueObject(SymExpression(Real(2)))), nullptr);
  // The points put back where they stood before the add, as a refused solve leaves them.
  As<gpoint>(a->GetGeometry().Get())->set_position(s_point(1, 1));
  As<gpoint>(b->GetGeometry().Get())->set_position(s_point(5, 1));
  auto command = Snapshot(document, "Add Distance Constraint");
  Point(7, 8);
  ASSERT_TRUE(command->Restore());
  struct Places : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle&) override {
      s_vector at(0, 0);
      if (dynamic_cast<znPoint*>(&item) && item.GetNumericPosition(at))
        places.emplace_back(at.x.value, at.y.value);
    }
    std::vector<std::pair<double, double>> places;
  } read;
  document.Accept(read, false);
  EXPECT_EQ(read.places, (std::vector<std::pair<double, double>>{{1, 1}, {5, 1}}));
  EXPECT_EQ(Items(document), 3u);
}

// A new label or result box whose first place is still to be chosen keeps that mark through an
// undo snapshot, and the restored figure lists it for the views again; a saved file and a copy
// hold the labels where they stand, without the mark, as files always did.
TEST_F(XmlCommand, ASnapshotKeepsWhichNewLabelsStillWaitForTheirFirstPlace) {
  const auto centre = Point(1, 1), rim = Point(4, 1);
  const auto circle = document.AddCircle(centre, rim);
  ASSERT_NE(circle, nullptr);
  const auto radius =
      document.AddCircleRadiusConstraint(circle, MakeValueObject(SymExpression(Real(3))));
  const auto area = document.AddAreaMeasure(circle, 1);
  const auto perimeter = document.AddPerimeterMeasure(circle, 1);
  const auto box = document.AddDifferentialEquation(40, 60, 2, nullptr, nullptr, false);
  for (const auto& item : {radius, area, perimeter, box}) ASSERT_NE(item, nullptr);
  // The perimeter's place was chosen already.
  for (const auto& item : {radius, area, box}) document.AwaitFirstPlace(item);
  const auto count = [](const std::vector<std::uint8_t>& bytes) {
    const std::wstring text = Utf16ToText(std::string(bytes.begin(), bytes.end()));
    std::size_t n = 0;
    for (std::size_t at = text.find(L"first_place_pending=\"1\""); at != std::wstring::npos;
         at = text.find(L"first_place_pending", at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count(znDocIO::WriteText(document, znDocIO::kSnapshotVariant, false)), 3u);
  EXPECT_EQ(count(znDocIO::WriteText(document, znDocIO::kFileVariant, true)), 0u);
  document.SelectAll();
  EXPECT_EQ(count(znDocIO::WriteText(document, znDocIO::kClipboardVariant, false)), 0u);
  document.ClearSelection();

  auto waiting = Snapshot(document, "Add Area Measure");
  for (const auto& item : {radius, area, box}) item->firstPlacePending = false;
  auto placed = Snapshot(document, "Add Area Measure");
  document.firstPlaces.clear();
  struct Marks : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle&) override {
      if (item.firstPlacePending) marked.insert(item.GetTypeName());
    }
    std::set<wxString> marked;
  };
  ASSERT_TRUE(waiting->Restore());
  Marks restored;
  document.Accept(restored, false);
  EXPECT_EQ(restored.marked.size(), 3u);
  EXPECT_EQ(restored.marked.count(perimeter->GetTypeName()), 0u);
  // The views find them through the document's list, each once.
  std::set<const znItem*> listed;
  for (const znItemHandle& handle : document.firstPlaces)
    if (const auto item = handle.lock()) {
      EXPECT_TRUE(listed.insert(item.get()).second);
    }
  EXPECT_EQ(listed.size(), 3u);
  // Once placed, a restore leaves them where they are.
  ASSERT_TRUE(placed->Restore());
  Marks none;
  document.Accept(none, false);
  EXPECT_TRUE(none.marked.empty());
  EXPECT_TRUE(document.firstPlaces.empty());
}

// A coordinate constraint whose add is in conflict, through the history: each add a step, the
// conflict's report let go unresolved as a user who leaves it does, then every step undone and
// redone. Each gives back its text, the unmet constraint among it, and the restore leaves no
// report of the read's over-determined add behind to ask the user again, where dismissing it would
// drop the constraint.
TEST(XmlCommandHistory, AnUnresolvedCoordinateConflictComesBackThroughUndoAndRedo) {
  RegisterSymbolicGeometryKinds();
  StorageScope storage;
  const auto place = [](double x, double y) {
    return MakeValueObject(
        SymExpression(SymVector(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false)));
  };
  const struct {
    const char* name;
    double x, y;  // where the second point is fixed
  } cases[] = {{"against a distance", 1, 1}, {"on the other point", 6, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoredDocument figure;
    znDoc& d = figure.document;
    std::vector<std::wstring> texts{figure.Text()};
    const auto step = [&](const std::function<void()>& command) {
      command();
      figure.view.ReleaseConflict();
      texts.push_back(figure.Text());
    };
    std::shared_ptr<znItem> p, q;
    step([&] { q = d.AddPoint(s_point(ZQReal(6), ZQReal(2)), 0, ZQReal(0)); });
    step([&] { ASSERT_TRUE(d.AddCoordinateConstraint(q, place(6, 2))); });
    step([&] { p = d.AddPoint(s_point(ZQReal(1), ZQReal(1)), 0, ZQReal(0)); });
    step([&] {
      ASSERT_TRUE(
          d.AddDistanceConstraint(p, q, MakeValueObject(SymExpression(SymScalar(ZQReal(2))))));
    });
    step([&] { ASSERT_TRUE(d.AddCoordinateConstraint(p, place(c.x, c.y))); });
    step([&] { d.AddPoint(s_point(ZQReal(7), ZQReal(8)), 0, ZQReal(0)); });
    ASSERT_EQ(figure.History().GetCommands().GetCount(), texts.size());
    ASSERT_NE(texts[5].find(L"<coordinate_constraint"), texts[5].rfind(L"<coordinate_constraint"));
    // A restore asks nothing of the user: no report of its own adds is left to take, nor a step
    // held open by one.
    const auto check = [&](std::size_t k, const char* how) {
      EXPECT_EQ(figure.Text(), texts[k]) << how << " to " << k;
      EXPECT_EQ(d.undoLevel, 0) << how << " to " << k;
      EXPECT_FALSE(d.pendingReport) << how << " to " << k;
      EXPECT_FALSE(figure.view.conflict) << how << " to " << k;
    };
    for (std::size_t k = texts.size() - 1; k-- > 0;) {
      ASSERT_TRUE(figure.History().Undo());
      check(k, "undo");
    }
    for (std::size_t k = 1; k < texts.size(); ++k) {
      ASSERT_TRUE(figure.History().Redo());
      check(k, "redo");
    }
    // The next command is a step of its own.
    d.AddPoint(s_point(ZQReal(-3), ZQReal(-4)), 0, ZQReal(0));
    EXPECT_EQ(figure.History().GetCommands().GetCount(), texts.size() + 1);
  }
}

// The steps compressed on the worker against the plain path, over seeded edit sequences where
// each step takes one path or the other: read at once, only after later steps or by an undo and
// redo that follow at once, every step holds the stream the plain path makes of the text its
// figure writes, and the undo and redo give back the texts.
TEST(XmlCommandHistory, AStepCompressedAsideHoldsThePlainPathsStream) {
  StorageScope storage;
  for (const unsigned seed : {3u, 11u, 29u}) {
    SCOPED_TRACE(seed);
    StoredDocument figure;
    znDoc& d = figure.document;
    std::mt19937 random(seed);
    const auto coordinate = [&] { return std::uniform_real_distribution<double>(-50, 50)(random); };
    struct Kept {
      znDocXmlCommand* step;
      std::vector<std::uint8_t> text;
    };
    std::vector<Kept> kept;
    for (int i = 0; i < 30; ++i) {
      // A restore rebuilds every item: the points are looked up anew each time.
      struct Points : znItemVisitor {
        void VisitPoint(znPoint&, const znItemHandle& self) override {
          found.push_back(self.lock());
        }
        std::vector<std::shared_ptr<znItem>> found;
      } points;
      d.Accept(points, false);
      znDocIOOptions options = znDocIOOptions::Get();
      options.compressStepsAside = random() % 3 != 0;
      const znDocIOOptionsScope scope(options);
      const std::size_t before = figure.History().GetCommands().GetCount();
      const std::size_t n = points.found.size();
      const int kind = n < 2 ? 0 : static_cast<int>(random() % 4);
      if (kind == 0) {
        d.AddPoint(s_point(coordinate(), coordinate()), 0, ZQReal(0));
      } else if (kind == 1) {
        const std::size_t from = random() % n;
        d.AddLineSegment(points.found[from], points.found[(from + 1 + random() % (n - 1)) % n]);
      } else {
        d.SetItemsSelected({points.found[random() % n]}, true, true);
        d.DragSelection(s_point(0, 0), s_point(coordinate() / 10, coordinate() / 10), s_point(0, 0),
                        s_point(0, 0), 0);
        d.ClearSelection();
      }
      if (figure.History().GetCommands().GetCount() == before) continue;
      auto* step = dynamic_cast<znDocXmlCommand*>(figure.History().GetCurrentCommand());
      ASSERT_NE(step, nullptr) << i;
      kept.push_back({step, znDocIO::WriteText(d, znDocIO::kSnapshotVariant, false)});
      EXPECT_EQ(step->GetRawLength(), kept.back().text.size()) << i;
      const std::uint32_t read = random() % 3;
      if (read == 1) {
        std::vector<std::uint8_t> plain;
        ASSERT_TRUE(znDocXmlCommand::Deflate(kept.back().text, plain));
        EXPECT_EQ(step->CompressedBytes(), plain) << i;
      } else if (read == 2 && kept.size() > 1) {
        const std::wstring now = figure.Text();
        ASSERT_TRUE(figure.History().Undo()) << i;
        EXPECT_EQ(figure.Text(), Utf16ToText(std::string(kept[kept.size() - 2].text.begin(),
                                                         kept[kept.size() - 2].text.end())))
            << i;
        ASSERT_TRUE(figure.History().Redo()) << i;
        EXPECT_EQ(figure.Text(), now) << i;
      }
    }
    ASSERT_GT(kept.size(), 10u);
    for (std::size_t k = 0; k < kept.size(); ++k) {
      std::vector<std::uint8_t> plain;
      ASSERT_TRUE(znDocXmlCommand::Deflate(kept[k].text, plain));
      EXPECT_EQ(kept[k].step->CompressedBytes(), plain) << k;
      EXPECT_FALSE(kept[k].step->HasRaw()) << k;
      ASSERT_NE(kept[k].step->GetRawData(), nullptr) << k;
      EXPECT_EQ(std::memcmp(kept[k].step->GetRawData(), kept[k].text.data(), kept[k].text.size()),
                0)
          << k;
      kept[k].step->FreeRawIfCompressed();
    }
  }
}

// A step written again, or dropped with its history, while its text may still be compressing
// leaves nothing behind: the last text written is the one it holds.
TEST_F(XmlCommand, AStepWrittenAgainOrDroppedWhileCompressingHoldsItsLastText) {
  for (int i = 0; i < 40; ++i) Point(0.5 * i, 0.25 * (i % 3));
  for (int round = 0; round < 6; ++round) {
    auto command = std::make_unique<znDocXmlCommand>(&document, true, "Step");
    ASSERT_TRUE(command->WriteDocument(document));
    Point(-1.0 - round, 2);
    ASSERT_TRUE(command->WriteDocument(document));
    if (round % 2) continue;  // dropped at once
    std::vector<std::uint8_t> plain;
    ASSERT_TRUE(znDocXmlCommand::Deflate(
        znDocIO::WriteText(document, znDocIO::kSnapshotVariant, false), plain));
    EXPECT_EQ(command->CompressedBytes(), plain) << round;
  }
}

}  // namespace znDocXmlCommand_test
