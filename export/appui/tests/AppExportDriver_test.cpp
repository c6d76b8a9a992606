// The app exports from the document's commands through the installed generators to the
// engine's writers: what each writer is handed, the texts' way back and the page texts.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "document/tests/support/DocFigure.h"
#include "document/znAppGenerators.h"
#include "export/appui/AppletProgramWriter.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/appui/znAppletGeneratorVisitor.h"
#include "geometry/solver/figure_engine.h"

namespace {

// In these literals `\\n` is two characters, a backslash and an n. Between tags it is dropped,
// elsewhere it becomes `<br/>`. The third case pins a subtle point: in `a\n\nb` the second mark
// still gives a break, so a `<br/>` just inserted does not count as the markup that swallows it. A
// real newline, a trailing backslash and `\m` pass through unchanged.
TEST(FormatPageText, ABackslashNBreaksALineOrGoesInMarkup) {
  const std::vector<std::pair<std::wstring, std::wstring>> cases = {
      {L"one\\ntwo", L"one<br/>two"},
      {L"<p>one</p>\\n<p>two</p>", L"<p>one</p><p>two</p>"},
      {L"a\\n\\nb", L"a<br/><br/>b"},
      {L"end\\", L"end\\"},
      {L"real\nbreak \\m", L"real\nbreak \\m"},
      {L"", L""},
  };
  for (const auto& [text, page] : cases)
    EXPECT_EQ(znAppletGeneratorVisitor::FormatPageText(text), page);
}

// What the engine's writers were handed, one entry per writer made.
struct WriterCall {
  std::string target;
  // Borrowed, and null when the writer was given a model of another type. Nothing here keeps the
  // model alive, so tests compare the address or check for null, and read the copies below for its
  // contents.
  const GeometryAppletModel* model = nullptr;
  std::wstring name;
  bool firstOption = false, secondOption = false;
  std::wstring pageOptions;
  bool pageFlag = false;
  // The model as the writer saw it.
  std::wstring title, header, footer;
  std::uint32_t width = 0, height = 0;
  // The defaults of these copies stay in place when `model` is null, so a check that expects
  // automatic bounds means something only together with the check that `model` is set.
  bool boundsAutomatic = true;
  // One edge from each of two rectangles: `left` comes from the model's `bounds`, `right` from its
  // `fixedBounds`. Checking both edges therefore shows that both rectangles arrived.
  double left = 0, right = 0;
};

class RecordingWriter : public AppProgramWriter {
 public:
  explicit RecordingWriter(WriterCall& call) : call_(call) {}
  // An export that never calls this leaves the options empty and the flag false, which is what the
  // Lua check relies on.
  void SetPageOptions(const std::wstring& options, bool flag) override {
    call_.pageOptions = options;
    call_.pageFlag = flag;
  }
  // The engine's order is program, head, tail, while the document's export takes head, program,
  // tail. Three different words make a swapped pair show up in the joined text.
  void WriteJavaScriptApp(std::wstring& program, std::wstring& second,
                          std::wstring& third) override {
    program = L"program";
    second = L"head";
    third = L"tail";
  }
  void WriteLuaApp(std::wstring& program) override { program = L"lua"; }
  void WriteJavaApp(std::wstring& program) override { program = L"java"; }
  void WriteMathematicaApp(std::wstring& program) override { program = L"mathematica"; }

 private:
  // Refers to an entry inside the fixture's vector, so that vector must not reallocate while a
  // writer is in use.
  WriterCall& call_;
};

class RecordingFactory : public AppProgramWriterFactory {
 public:
  explicit RecordingFactory(std::vector<WriterCall>& calls) : calls_(calls) {}
  std::unique_ptr<AppProgramWriter> MakeJavaScriptWriter(const AppletModel& model,
                                                         const std::wstring& title, bool first,
                                                         bool second) override {
    return Make("javascript", model, title, first, second);
  }
  // The last integer is accepted but not recorded.
  std::unique_ptr<AppProgramWriter> MakeLuaWriter(const AppletModel& model,
                                                  const std::wstring& title, bool option,
                                                  int) override {
    return Make("lua", model, title, option, false);
  }
  // Java and Mathematica exports share this factory method. An empty name is what tells them
  // apart, so a Java export with an empty name would be recorded as mathematica.
  std::unique_ptr<AppProgramWriter> MakeJavaWriter(const AppletModel& model,
                                                   const std::wstring& name) override {
    return Make(name.empty() ? "mathematica" : "java", model, name, false, false);
  }

 private:
  std::unique_ptr<AppProgramWriter> Make(const char* target, const AppletModel& model,
                                         const std::wstring& name, bool first, bool second) {
    WriterCall call;
    call.target = target;
    // The cast gives null for a plain `AppletModel`, and the copying below is then skipped.
    call.model = dynamic_cast<const GeometryAppletModel*>(&model);
    call.name = name;
    call.firstOption = first;
    call.secondOption = second;
    if (call.model) {
      call.title = call.model->title;
      call.header = call.model->headerText;
      call.footer = call.model->footerText;
      call.width = call.model->canvasWidth;
      call.height = call.model->canvasHeight;
      call.boundsAutomatic = call.model->boundsAutomatic;
      call.left = call.model->bounds.left.value;
      call.right = call.model->fixedBounds.right.value;
    }
    // The entry is stored before the writer is made, so that the writer's later `SetPageOptions`
    // call lands in the vector's copy and not in the local one.
    calls_.push_back(call);
    return std::make_unique<RecordingWriter>(calls_.back());
  }

  std::vector<WriterCall>& calls_;
};

class AppExportDriverTest : public DocFigure {
 protected:
  void SetUp() override {
    Point(0, 0), Point(2, 0), Point(1, 3);
    Settle();
    // Room for eight entries up front keeps `push_back` from moving entries that writers refer to.
    // `clear()` keeps this capacity, so the reservation lasts through a test's repeated exports.
    calls.reserve(8);
  }
  // Must run before the export under test, so that the engine already has a factory when the
  // export asks for one. The engine owns the factory, which writes into this fixture's `calls`.
  void Record() { Engine().set_app_writer_factory(std::make_unique<RecordingFactory>(calls)); }

  std::vector<WriterCall> calls;
};

TEST_F(AppExportDriverTest, TheProgramGetsAWriterFactoryFromTheFirstExport) {
  ASSERT_NE(znAppGenerators::Get(), nullptr);
  ASSERT_EQ(Engine().app_writer_factory(), nullptr);
  // Starts non-empty so that an export which leaves the string alone cannot pass for one that
  // wrote the script.
  wxString program = "x";
  document.ExportLuaApp(program);
  EXPECT_NE(dynamic_cast<AppletProgramWriterFactory*>(Engine().app_writer_factory()), nullptr);
  // Its Lua writer writes the script.
  EXPECT_EQ(program.rfind("sin = math.sin\n", 0), 0u) << program;
  // A model of another kind is nothing its writers can read.
  const AppletModel plain;
  AppletProgramWriterFactory factory;
  const std::unique_ptr<AppProgramWriter> writer = factory.MakeJavaWriter(plain, L"App");
  ASSERT_TRUE(writer);
  // A cast to a reference throws on a writer of the wrong type, so this line checks the type as
  // well as the null model.
  EXPECT_EQ(dynamic_cast<AppletProgramWriter&>(*writer).model, nullptr);
  std::wstring module = L"x";
  writer->WriteMathematicaApp(module);
  EXPECT_EQ(module, L"x");
}

TEST_F(AppExportDriverTest, EachExportHandsItsModelAndOptionsToItsWriter) {
  Record();
  znAppletSettings& settings = document.appletSettings;
  settings.name = "Triangle";
  // Title and header both hold a backslash-n pair, but the checks below expect different results:
  // the title reaches the model as typed, the header as `one<br/>two`.
  settings.title = "A\\nB";
  settings.header = "one\\ntwo";
  settings.footer = "<p>x</p>\\n<p>y</p>";
  settings.width = 400;
  settings.height = 300;
  struct Case {
    const char* target;
    std::function<wxString(znDoc&)> run;
    wxString text;
    // Whether the export leaves the document marked as modified; of the four, the Mathematica one
    // does not.
    bool marksModified;
  };
  const std::vector<Case> cases = {
      {"javascript",
       [](znDoc& d) {
         wxString head, program, tail;
         d.ExportJavaScriptApp(head, program, tail, 1, "style.css", 0);
         return head + "|" + program + "|" + tail;
       },
       "head|program|tail", true},
      {"lua",
       [](znDoc& d) {
         wxString program;
         d.ExportLuaApp(program);
         return program;
       },
       "lua", true},
      {"java", [](znDoc& d) { return d.ExportJavaApplet(); }, "java", true},
      {"mathematica", [](znDoc& d) { return d.ExportMathematicaApplet(); }, "mathematica", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    calls.clear();
    // Cleared for every case, otherwise the mark left by an earlier export would hide what this
    // one does.
    document.Modify(false);
    EXPECT_EQ(c.run(document), c.text);
    ASSERT_EQ(calls.size(), 1u);
    const WriterCall& call = calls[0];
    EXPECT_EQ(call.target, c.target);
    EXPECT_NE(call.model, nullptr);
    // The `std::string` makes this compare characters; two `const char*` operands would compare
    // addresses.
    EXPECT_EQ(call.name, c.target == std::string("mathematica") ? L"" : L"Triangle");
    EXPECT_EQ(call.title, L"A\\nB");
    EXPECT_EQ(call.header, L"one<br/>two");
    EXPECT_EQ(call.footer, L"<p>x</p><p>y</p>");
    EXPECT_EQ(call.width, 400u);
    EXPECT_EQ(call.height, 300u);
    EXPECT_TRUE(call.boundsAutomatic);
    EXPECT_EQ(document.IsModified(), c.marksModified);
  }
  // A name that cannot name the applet's class gives no program, and no writer is asked.
  for (const char* name : {"class", "My App", "3d", "a-b", "../x", ""}) {
    // The names cover a Java keyword, a space, a leading digit, a hyphen, a path and the empty
    // string.
    SCOPED_TRACE(name);
    settings.name = name;
    calls.clear();
    EXPECT_TRUE(document.ExportJavaApplet().empty());
    EXPECT_TRUE(calls.empty());
  }
  settings.name = "Triangle";
  // JavaScript: the figure keeps its aspect, no credit; the sheet is embedded as asked.
  calls.clear();
  wxString head, program, tail;
  document.ExportJavaScriptApp(head, program, tail, 1, "body{}", 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].firstOption);
  EXPECT_TRUE(calls[0].secondOption);
  EXPECT_EQ(calls[0].pageOptions, L"body{}");
  EXPECT_TRUE(calls[0].pageFlag);
  // A graph document does not keep the aspect; Lua passes no credit or sheet.
  document.documentType = 1;
  calls.clear();
  document.ExportLuaApp(program);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].firstOption);
  EXPECT_TRUE(calls[0].pageOptions.empty());
  // Fixed bounds reach the model, both rectangles even when equal.
  settings.autoScale = false;
  // The first and third values are the left and right edges, expected below as -1 and 3. Both
  // differ from the recorder's default of 0, so an edge that was never copied fails the check.
  settings.exportRegion = s_region(ZQReal(-1), ZQReal(-2), ZQReal(3), ZQReal(4));
  settings.fixedBounds = settings.exportRegion;
  calls.clear();
  document.ExportJavaApplet();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].boundsAutomatic);
  EXPECT_EQ(calls[0].left, -1.0);
  EXPECT_EQ(calls[0].right, 3.0);
  // The document's settings are copied, never written.
  EXPECT_EQ(settings.title, "A\\nB");
}

// Counts the points it is shown before their visit draws them.
class CountingLuaGenerator : public znLuaGeneratorVisitor {
 public:
  using znLuaGeneratorVisitor::znLuaGeneratorVisitor;
  void VisitPoint(znPoint& item, const znItemHandle& self) override {
    // `operator[]` starts a new item at 0, so one visit gives 1 and a repeated visit gives 2.
    ++seen[&item];
    znLuaGeneratorVisitor::VisitPoint(item, self);
  }
  std::map<const znItem*, int> seen;
};

class CountingVisitor : public znItemVisitor {
 public:
  void VisitItem(znItem&, const znItemHandle&) override { ++count; }
  int count = 0;
};

TEST_F(AppExportDriverTest, AGeneratorWalksEveryItemOnceAndOwnsItsModel) {
  Record();
  CountingVisitor all;
  document.Accept(all, false);
  // Guards the equalities below, which would also hold for an empty document.
  ASSERT_GE(all.count, 3);
  {
    CountingLuaGenerator generator(&document, document.appletSettings);
    ASSERT_TRUE(generator.model);
    EXPECT_EQ(generator.target, znAppletGeneratorVisitor::kPage);
    generator.Run();
    // `seen` gains entries from point visits alone, so equality with the count of all items also
    // requires that the document holds nothing but points.
    EXPECT_EQ(static_cast<int>(generator.seen.size()), all.count);
    for (const auto& [item, times] : generator.seen) EXPECT_EQ(times, 1);
    // One drawn object for each point.
    const std::set<const AppletGeometryObject*> drawn(generator.model->itemObjects.begin(),
                                                      generator.model->itemObjects.end());
    EXPECT_EQ(static_cast<int>(drawn.size()), all.count);
    EXPECT_EQ(generator.program, L"lua");
    ASSERT_EQ(calls.size(), 1u);
    // The generator must still be in scope here, since it owns the model whose address is
    // compared.
    EXPECT_EQ(calls[0].model, generator.model.get());
  }
  // Without a document nothing runs and nothing is written.
  znAppletGeneratorVisitor orphan(nullptr, document.appletSettings, 0);
  orphan.RunJavaOrMathematica();
  EXPECT_FALSE(orphan.model);
  EXPECT_TRUE(orphan.program.empty());
  // Still the one entry from the generator above, so the run without a document asked for no
  // writer.
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
