// Runs an outside program and hands back its status and output; work folders for its files.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
  // The exit status; -1 when the program could not be started (missing) or was killed.
  int status = -1;
  // What it wrote to its output and error streams, in order.
  std::string output;
};

// A new empty folder below the system's temporary folder (mkdtemp); removed by RemoveFolder.
std::string MakeWorkFolder();
void RemoveFolder(const std::string& folder);
void WriteTextFile(const std::string& path, const std::string& text);
// Runs the command (no shell); paths in it are absolute.
ProgramRun RunProgram(const std::vector<std::string>& command);
