// Runs an outside program in a folder of its own.
#include "export/tests/support/ProgramRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

// Starts outside programs with fork and exec, gathers what they print, and supplies the text, file
// and folder helpers around such runs. RunProgram is the centre: it adjusts the command, joins
// both output streams of the child on one pipe, drains the pipe and then reaps the child.
// MissingConsumers uses it to try the sympy import and looks along PATH for other names. A folder
// from MakeWorkFolder belongs to the caller, who passes it to RemoveFolder when done.
std::string ToUtf8(const std::wstring& text) {
  std::string bytes;
  for (const wchar_t wide : text) {
    const auto c = static_cast<unsigned long>(wide);
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c < 0x800) {
      bytes += static_cast<char>(0xC0 | (c >> 6));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // Three bytes carry 4 + 6 + 6 bits: 0x20AC becomes E2 82 AC.
      bytes += static_cast<char>(0xE0 | (c >> 12));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      bytes += static_cast<char>(0xF0 | (c >> 18));
      bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

std::string HexBytes(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char byte : bytes) {
    // Plain char may be signed, and a byte such as 0xE2 would then shift to a negative index; as
    // unsigned it gives the digits e and 2.
    const auto b = static_cast<unsigned char>(byte);
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0xF];
  }
  return hex;
}

std::string MakeWorkFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quirelle-consumer-XXXXXX");
  // mkdtemp replaces the X's in place, so from here on the string holds the real folder's path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

void RemoveFolder(const std::string& folder) {
  // The overload with an error code does not throw on a failed removal, so cleanup cannot end a
  // test by itself.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // A failed open also leaves the stream in a failed state, so this one check covers the open and
  // the insertion.
  if (!out) throw std::runtime_error("cannot write " + path);
}

namespace {

// The JVM's options for javac and java runs: each lasts seconds, which the optimising compiler's
// threads spend compiling code the run is over before it uses, and the parallel collector starts
// threads for heaps of gigabytes. The classes and what they compute are the same.
std::vector<std::string> WithJvmOptions(const std::vector<std::string>& command) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare name is kept whole.
  const std::string name = command[0].substr(command[0].rfind('/') + 1);
  if (name != "javac" && name != "java") return command;
  // javac hands on to its own JVM only options that start with -J; java takes them as they are.
  const std::string prefix = name == "javac" ? "-J" : "";
  std::vector<std::string> with = {command[0], prefix + "-XX:TieredStopAtLevel=1",
                                   prefix + "-XX:+UseSerialGC"};
  // The options stand before the caller's arguments because java passes whatever follows the class
  // name to the program.
  with.insert(with.end(), command.begin() + 1, command.end());
  return with;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& given) {
  ProgramRun run;
  int pipeEnds[2];
  if (given.empty() || pipe(pipeEnds) != 0) return run;
  const std::vector<std::string> command = WithJvmOptions(given);
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return run;
  }
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // The program is missing: the caller reports it as a failure.
    _exit(127);
  }
  // The parent must give up its write end: while it is open, read never reports the end and the
  // loop below would not finish.
  close(pipeEnds[1]);
  char buffer[4096];
  // The pipe is drained before the wait, since a child that fills it blocks until someone reads
  // and would never exit.
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  // A child ended by a signal fails WIFEXITED, so the status stays at -1.
  if (waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (run.status == 127) run.output += "\n(the program " + command[0] + " is missing)";
  return run;
}

namespace {

bool Executable(const std::string& path) {
  // Folders also pass the X_OK test, as search permission, so they are ruled out separately.
  return access(path.c_str(), X_OK) == 0 && !std::filesystem::is_directory(path);
}

bool OnPath(const std::string& name) {
  if (name.find('/') != std::string::npos) return Executable(name);
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "";
  // With "/bin:/usr/bin" the pieces start at 0 and 5; the next start, 14, is past the length 13
  // and ends the loop.
  for (std::size_t start = 0; start <= folders.size();) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
    if (!folder.empty() && Executable(folder + "/" + name)) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::string MissingConsumers(const std::vector<std::string>& programs) {
  std::string missing;
  // Asked once a process: each import of sympy's reader costs three quarters of a second.
  const auto sympyFound = [] {
    static const bool found =
        RunProgram({"/usr/bin/python3", "-c", "import sympy.parsing.mathematica"}).status == 0;
    return found;
  };
  for (const std::string& program : programs) {
    const bool found = program == "sympy" ? sympyFound() : OnPath(program);
    if (found) continue;
    missing += (missing.empty() ? "missing consumer: " : ", ") +
               (program == "sympy" ? std::string("sympy under /usr/bin/python3") : program);
  }
  return missing;
}

bool SkipMissingConsumers() {
  const char* skip = std::getenv("QUIRELLE_SKIP_CONSUMERS");
  return skip && *skip && std::string(skip) != "0";
}

std::string CheckoutFile(const std::string& relative) {
  namespace fs = std::filesystem;
  fs::path root;
  if (const char* set = std::getenv("QUIRELLE_SOURCE_DIR"); set && *set) {
    root = set;
  } else {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // From /src/build/Debug/tests the root is /src/build/Debug/../.., which the normalising below
    // folds to /src. If the link cannot be read, the working folder stands in for the program's.
    root = error ? fs::current_path() / ".." / ".." : program.parent_path() / ".." / "..";
  }
  return (root / relative).lexically_normal().string();
}
