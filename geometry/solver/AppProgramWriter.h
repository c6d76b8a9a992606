// The program writer of an exported app, made for one call by its factory and dropped after.
#pragma once

#include <memory>
#include <string>

class AppletModel;

// A writer knows its target: the JavaScript writer answers WriteJavaScriptApp, the Lua writer
// WriteLuaApp, the Java and Mathematica writer the other two. What a writer does not write it
// leaves empty.
class AppProgramWriter {
 public:
  virtual ~AppProgramWriter() = default;
  // The page's own options text and flag, before the JavaScript program is written.
  virtual void SetPageOptions(const std::wstring& /*options*/, bool /*flag*/) {}
  // The program, then its second and third texts.
  virtual void WriteJavaScriptApp(std::wstring& /*program*/, std::wstring& /*second*/,
                                  std::wstring& /*third*/) {}
  virtual void WriteLuaApp(std::wstring& /*program*/) {}
  virtual void WriteJavaApp(std::wstring& /*program*/) {}
  virtual void WriteMathematicaApp(std::wstring& /*program*/) {}
};

// The exported-app layer installs one on the facade; each call makes a fresh writer over the
// model with the call's arguments.
class AppProgramWriterFactory {
 public:
  virtual ~AppProgramWriterFactory() = default;
  virtual std::unique_ptr<AppProgramWriter> MakeJavaScriptWriter(const AppletModel& model,
                                                                 const std::wstring& title,
                                                                 bool first_option,
                                                                 bool second_option) = 0;
  virtual std::unique_ptr<AppProgramWriter> MakeLuaWriter(const AppletModel& model,
                                                          const std::wstring& title, bool option,
                                                          int flag) = 0;
  // The Java writer with a class name; with an empty name it writes the Mathematica program.
  virtual std::unique_ptr<AppProgramWriter> MakeJavaWriter(const AppletModel& model,
                                                           const std::wstring& class_name) = 0;
};
