// Compiles an exported Java applet with the runtime classes and runs its classes through a small
// reflection driver that sets fields, computes and reads them back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "export/tests/support/ProgramRunner.h"

// Writes <folder>/<name>.java (the program, then res/Utility.j and res/RealCanv.j, as the export
// writes it) and the driver, and compiles both into <folder>/classes; only the applet API's
// deprecation may warn.
ProgramRun CompileJavaApp(const std::string& folder, const std::string& name,
                          const std::string& program);
// Compiles the file the Java export wrote, which holds the runtime classes, with the driver.
ProgramRun CompileExportedJavaApp(const std::string& folder, const std::string& source);
// Runs the driver on the class named first. "<Class> applet" runs its init and tells the panel's
// grid; "<Class> paint" paints the canvas (with an empty handle list) on a white 400 by 400 image
// and prints, for each colour painted, its hex and the box of its pixels (left, top, right,
// bottom); "<Class> drag" drags handles of the applet laid out on the display (see the driver's
// Drag); else the canvas gets the fields given as name=value, computes, and prints each field
// given by name alone as "name value".
ProgramRun RunJavaApp(const std::string& folder, const std::vector<std::string>& arguments,
                      bool headless = true);
// The "name value" lines of a computing run.
std::map<std::string, double> JavaFields(const std::string& output);
// javac's notes on the deprecated applet API are all it may say.
void ExpectOnlyAppletNotes(const std::string& output);
