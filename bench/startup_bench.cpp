// The program's start-up: from spawning quirelle to the end of its first canvas paint.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

// The probe's lines "<stage> <nanoseconds>" as seconds since the clock's start.
std::map<std::string, double> ReadProbe(const fs::path& file) {
  std::map<std::string, double> stages;
  std::ifstream in(file);
  std::string stage;
  long long nanoseconds = 0;
  while (in >> stage >> nanoseconds) stages[stage] = nanoseconds * 1e-9;
  return stages;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Ten starts, each with a settings folder of its own; the program closes itself after its
// first paint. User counters give the median shares: process start to OnInit, OnInit to the
// shown frame, the shown frame to the end of the first paint.
void startup_to_first_paint(benchmark::State& state) {
  const fs::path base =
      fs::temp_directory_path() / ("quirelle-startup-" + std::to_string(getpid()));
  std::vector<double> totals, launch, build, paint;
  int run = 0;
  for (auto _ : state) {
    const fs::path folder = base / std::to_string(run++);
    fs::create_directories(folder / "config");
    const fs::path probe = folder / "probe.txt";
    const double spawned = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    const pid_t child = fork();
    if (child == 0) {
      setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
      setenv("HOME", folder.c_str(), 1);
      setenv("QUIRELLE_STARTUP_PROBE", probe.c_str(), 1);
      execl(QUIRELLE_PROGRAM, QUIRELLE_PROGRAM, static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::map<std::string, double> stages = ReadProbe(probe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || stages.size() != 3) {
      state.SkipWithError("the program did not start, paint and quit");
      break;
    }
    const double total = stages.at("painted") - spawned;
    state.SetIterationTime(total);
    totals.push_back(total);
    launch.push_back(stages.at("start") - spawned);
    build.push_back(stages.at("shown") - stages.at("start"));
    paint.push_back(stages.at("painted") - stages.at("shown"));
  }
  fs::remove_all(base);
  state.counters["median_s"] = Median(totals);
  state.counters["launch_s"] = Median(launch);
  state.counters["oninit_to_shown_s"] = Median(build);
  state.counters["shown_to_painted_s"] = Median(paint);
}
BENCHMARK(startup_to_first_paint)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
