// Tests of the facade's app-program operations: each writer is made with the call's arguments
// and its texts reach the caller.
#include "geometry/solver/AppProgramWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "geometry/solver/AppletModel.h"
#include "geometry/solver/figure_engine.h"

namespace {

// Writes back what it was made with, so the test sees the arguments arrive.
class EchoWriter : public AppProgramWriter {
 public:
  explicit EchoWriter(std::wstring made) : made_(std::move(made)) {}
  void SetPageOptions(const std::wstring& options, bool flag) override {
    page_ = options + (flag ? L"+" : L"-");
  }
  void WriteJavaScriptApp(std::wstring& program, std::wstring& second,
                          std::wstring& third) override {
    program = L"js " + made_;
    second = L"second " + page_;
    third = L"third";
  }
  void WriteLuaApp(std::wstring& program) override { program = L"lua " + made_; }
  void WriteJavaApp(std::wstring& program) override { program = L"java " + made_; }
  void WriteMathematicaApp(std::wstring& program) override { program = L"mma " + made_; }

 private:
  std::wstring made_;
  std::wstring page_;
};

class EchoFactory : public AppProgramWriterFactory {
 public:
  explicit EchoFactory(const AppletModel* expected) : expected_(expected) {}
  std::unique_ptr<AppProgramWriter> MakeJavaScriptWriter(const AppletModel& model,
                                                         const std::wstring& title, bool first,
                                                         bool second) override {
    return Made(model, title + (first ? L"1" : L"0") + (second ? L"1" : L"0"));
  }
  std::unique_ptr<AppProgramWriter> MakeLuaWriter(const AppletModel& model,
                                                  const std::wstring& title, bool option,
                                                  int flag) override {
    return Made(model, title + (option ? L"1" : L"0") + std::to_wstring(flag));
  }
  std::unique_ptr<AppProgramWriter> MakeJavaWriter(const AppletModel& model,
                                                   const std::wstring& name) override {
    return Made(model, L"[" + name + L"]");
  }

 private:
  std::unique_ptr<AppProgramWriter> Made(const AppletModel& model, const std::wstring& text) {
    EXPECT_EQ(&model, expected_);
    return std::make_unique<EchoWriter>(text);
  }
  const AppletModel* expected_;
};

TEST(AppPrograms, EachWriterHandsItsTextsToTheCaller) {
  figure_engine engine;
  const AppletModel model;
  std::wstring second = L"untouched", third = L"untouched";
  // Without writers every text is empty and the out-arguments stay.
  EXPECT_EQ(engine.write_lua_app(model, L"t", true), L"");
  EXPECT_EQ(engine.write_javascript_app(model, L"t", L"p", true, true, false, second, third), L"");
  EXPECT_EQ(second, L"untouched");

  engine.set_app_writer_factory(std::make_unique<EchoFactory>(&model));
  EXPECT_EQ(engine.write_javascript_app(model, L"Title", L"opts", true, true, false, second, third),
            L"js Title10");
  EXPECT_EQ(second, L"second opts+");
  EXPECT_EQ(third, L"third");
  EXPECT_EQ(engine.write_lua_app(model, L"Lua", false), L"lua Lua01");
  EXPECT_EQ(engine.write_java_app(model, L"Applet"), L"java [Applet]");
  EXPECT_EQ(engine.write_mathematica_app(model), L"mma []");
}

}  // namespace
