// Holds background evaluations at chosen passes for the evaluation tests: each evaluation that
// reaches its first pass takes the next ticket, and a ticket, or every evaluation, can be told
// where to wait.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/results/znBackgroundEvaluateThread.h"
#include "engine/core/AlgebraCancel.h"

class EvaluationGate {
 public:
  static constexpr int kTickets = 64;
  static constexpr int kNoHold = -1;

  EvaluationGate() {
    Instance().store(this);
    for (auto& h : holdAt) h.store(kNoHold);
    for (auto& r : reached) r.store(-1);
    znBackgroundEvaluateThread::SetPassHookForTests(&EvaluationGate::Hook);
    // Every held evaluation must reach its hold, however few processors the machine has.
    znBackgroundEvaluateThread::SetWorkerLimitForTests(kTickets);
  }
  ~EvaluationGate() {
    holdEvery.store(kNoHold);
    for (auto& h : holdAt) h.store(kNoHold);
    znBackgroundEvaluateThread::SetPassHookForTests(nullptr);
    znBackgroundEvaluateThread::SetWorkerLimitForTests(0);
    Instance().store(nullptr);
  }

  // The ticket's evaluation waits at the pass (5: after the last) until released; a stubborn
  // one ignores Stop while it waits.
  void Hold(int ticket, int pass, bool stubborn = false) {
    stubbornAt[ticket].store(stubborn);
    holdAt[ticket].store(pass);
  }
  void Release(int ticket) { holdAt[ticket].store(kNoHold); }
  // Every evaluation waits at the pass, whatever its ticket, until ReleaseEvery.
  void HoldEvery(int pass) { holdEvery.store(pass); }
  void ReleaseEvery() { holdEvery.store(kNoHold); }
  bool AnyWaiting() const {
    for (const auto& w : waiting)
      if (w.load()) return true;
    return false;
  }
  // Waits until the ticket's evaluation waits at its pass (a loaded machine may take long).
  bool AwaitWaiting(int ticket) {
    return AwaitUntil([&] { return waiting[ticket].load(); });
  }
  bool AwaitAnyWaiting() {
    return AwaitUntil([&] { return AnyWaiting(); });
  }

  std::atomic<int> next{0};
  std::atomic<int> holdEvery{kNoHold};
  std::array<std::atomic<int>, kTickets> holdAt;
  std::array<std::atomic<bool>, kTickets> stubbornAt{};
  std::array<std::atomic<bool>, kTickets> waiting{};
  std::array<std::atomic<int>, kTickets> reached;

 private:
  template <typename Condition>
  static bool AwaitUntil(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (std::chrono::steady_clock::now() < end) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  static std::atomic<EvaluationGate*>& Instance() {
    static std::atomic<EvaluationGate*> gate{nullptr};
    return gate;
  }
  static void Hook(int pass) {
    thread_local int ticket = -1;
    EvaluationGate* gate = Instance().load();
    if (!gate) return;
    if (pass == 0) ticket = gate->next.fetch_add(1) % kTickets;
    if (ticket < 0) return;
    gate->reached[ticket].store(pass);
    while (gate->holdAt[ticket].load() == pass || gate->holdEvery.load() == pass) {
      gate->waiting[ticket].store(true);
      // A held evaluation gives up once stopped, with or without the program's cancel hook: a
      // restart would otherwise wait out the evaluator's whole stop polling on it.
      if (!gate->stubbornAt[ticket].load() && znBackgroundEvaluateThread::CurrentShouldCancel()) {
        gate->waiting[ticket].store(false);
        throw AlgebraCancel::Exception();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    gate->waiting[ticket].store(false);
  }
};
