// Holds background evaluations at chosen passes for the evaluation tests: each evaluation that
// reaches its first pass takes the next ticket, and a ticket can be told where to wait.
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
  }
  ~EvaluationGate() {
    for (auto& h : holdAt) h.store(kNoHold);
    znBackgroundEvaluateThread::SetPassHookForTests(nullptr);
    Instance().store(nullptr);
  }

  // The ticket's evaluation waits at the pass (5: after the last) until released; a stubborn
  // one ignores Stop while it waits.
  void Hold(int ticket, int pass, bool stubborn = false) {
    stubbornAt[ticket].store(stubborn);
    holdAt[ticket].store(pass);
  }
  void Release(int ticket) { holdAt[ticket].store(kNoHold); }
  // Waits until the ticket's evaluation waits at its pass (a loaded machine may take long).
  bool AwaitWaiting(int ticket) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (std::chrono::steady_clock::now() < end) {
      if (waiting[ticket].load()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  std::atomic<int> next{0};
  std::array<std::atomic<int>, kTickets> holdAt;
  std::array<std::atomic<bool>, kTickets> stubbornAt{};
  std::array<std::atomic<bool>, kTickets> waiting{};
  std::array<std::atomic<int>, kTickets> reached;

 private:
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
    while (gate->holdAt[ticket].load() == pass) {
      gate->waiting[ticket].store(true);
      if (!gate->stubbornAt[ticket].load()) {
        try {
          AlgebraCancel::CheckCancel();
        } catch (...) {
          gate->waiting[ticket].store(false);
          throw;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    gate->waiting[ticket].store(false);
  }
};
