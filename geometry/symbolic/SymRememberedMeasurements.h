// The measurements a figure engine finished last, kept so that one asked again over the same
// formula nodes gets its finished form back with current numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "engine/simplify/DetachedExpression.h"
#include "engine/simplify/HandedOutTree.h"

// A measurement is finished by detaching what it was given from the figure and normalising the
// copy. After a drag or a value change that kept the figure's derivations, the same measurement
// is built over the same nodes with new numbers, so its finished form is the same; only its
// variables' values differ. A given expression of the same shape as a remembered one (equal
// kinds and payloads, the same nodes where the figure's intermediate and plain variables are
// reached) gets the remembered result, its copied variables set to the figure's values and then
// re-evaluated. It is measured afresh when a variable's binding differs or the refreshed value
// leaves the given expression's value, as the normaliser's choices may follow signs.
//
// Callers get private copies: the remembered result never leaves this object, and a copy once
// handed out is only refreshed and handed out again when no node of it has a holder besides
// this object (a caller who still holds it, or any node inside it, gets a new copy next time),
// and it still has the remembered result's shape. So a result a caller holds keeps its numbers,
// and a caller who lets its result go costs no copy at the next look-up. Old figures are not kept
// alive: a fresh measurement first drops the entries that reach intermediate variables only the
// entries still hold (a fresh derivation), and an entry not asked for in kMaxEntries look-ups goes
// too.
//
// A copy this object still keeps has its root marked (HandedOutTree.h): the caller's own
// re-evaluation of it is the let-go check, allowing the caller's holders of the root, and the
// stores replayed from the copy's current variables; the generic walk where the check fails.
// A copy left as its last replay wrote it keeps the write stamp it was left at
// (engine/core/WriteStamp.h): while the stamp holds, nothing has written to it or taken a
// holder of a node inside it since, so the caller's re-evaluation is answered without the check,
// and so is the let-go check of the next look-up once the caller let the root go.
class SymRememberedMeasurements {
 public:
  SymRememberedMeasurements() = default;
  // The marks of the copies handed out point back at this object.
  SymRememberedMeasurements(const SymRememberedMeasurements&) = delete;
  SymRememberedMeasurements& operator=(const SymRememberedMeasurements&) = delete;

  // Finishes a detached, normalised copy of the given expression and lists its variables.
  using Finish =
      std::function<SymScalar(const SymScalar& given, DetachedExpression::VariablePairs&)>;

  // The remembered result for the given expression, refreshed, or the one finish makes.
  SymScalar Take(const SymScalar& given, const Finish& finish);

  std::size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }
  // The number of remembered results handed back since construction.
  std::size_t Hits() const { return hits_; }
  // Of those, the ones that were a copy handed out before and let go by its caller.
  std::size_t Reused() const { return reused_; }
  // The callers' re-evaluations of copies handed out that were made without walking them.
  std::size_t Replayed() const { return replayed_; }
  // Of the refreshes and replays by stores, the ones that wrote back the values of the copy's
  // last replay, as nothing they are computed from had changed.
  std::size_t WrittenBack() const { return writtenBack_; }
  // Of the callers' re-evaluations, the ones answered by a write stamp that still held.
  std::size_t Stamped() const { return stamped_; }
  // Of the reused copies, the ones whose let-go check a write stamp answered.
  std::size_t StampedHandOuts() const { return stampedHandOuts_; }
  // Of the partial refreshes, the ones that replayed the stores the same changed inputs
  // reached last time, without spreading their marks.
  std::size_t RunsKept() const { return runsKept_; }
  // The remembered results themselves, for tests: they are never handed out.
  std::vector<SymScalar> RememberedResults() const;

  // How a step's slots are read again: their handles are the node's own members, or the items
  // of its operand list, or they are asked of the node's operand walk.
  enum class Held : std::int8_t { kMembers, kList, kWalk };
  // How a leaf's payload is checked: against its remembered counterpart, or against the words
  // kept of an integer or a rational whose parts fit in 64 bits.
  enum class Payload : std::int8_t { kRemembered, kInteger, kRational };
  // At most this many results are kept; the least recently used goes first.
  static constexpr std::size_t kMaxEntries = 32;
  // Copies of one result kept for handing out again; a caller that holds more gets new ones.
  static constexpr std::size_t kMaxCopies = 2;

 private:
  struct Variable {
    SymScalar source;
    SymScalar copy;
    // The source's binding when the result was made; its bound value's node.
    bool bound = false;
    SymScalar boundTo;
  };
  // One node of a copy as its first walk found it: its remembered counterpart and its count
  // of references.
  struct Step {
    const RValue* node;
    const RValue* remembered;
    std::int32_t kind;
    std::int32_t sign;
    std::int64_t references;
    // The step's slots, which follow the slots of the steps before it in the copy's slot list.
    std::int32_t slotCount;
    // A plain variable read by a store: where that store's value is kept, the variable's own
    // at the last replay.
    std::int32_t store;
    // A leaf number's value (or numerator) and denominator, when its payload is kept.
    std::int64_t numerator;
    std::int64_t denominator;
    Held held;
    Payload payload;
    bool leaf;
    // A plain variable, and whether it was bound: the remembered result's never changes, as it
    // is never handed out, so a copy's is checked against this.
    bool variable;
    bool bound;
    bool intermediate;
  };
  // A node held in a slot of a copy's node, and the slot's handle when the node has one there.
  // An item of an operand list also notes its list link, which a later look fetches ahead and
  // then finds again by walking the list.
  struct Slot {
    const RValue* node;
    const SymScalar* handle;
    const void* link;
    // The store that writes the handle (the later of two, for an intermediate variable's
    // definition, which is stored twice alike); -1 when no store does.
    std::int32_t store;
  };
  // One store of a copy's re-evaluation, in its order: the handle takes the value its node
  // computes, folded from earlier stores' values where the node is a sum or product, or
  // taken once where it is a number.
  struct Store {
    // Null for the copy's root.
    SymScalar* handle;
    RValue* node;
    std::int32_t first;
    std::int32_t count;
    // Where its value is kept in the copy's values: at its handle's slot, the root's after them.
    std::int32_t at;
    std::int8_t op;
    // The node keeps no number of its own, or is a bound variable: only the handle takes it.
    bool handleOnly;
  };
  struct Copy;
  // What LetGo found of a copy's last replay besides its shape: every handle a store writes
  // holds the value that replay wrote and every intermediate variable is unbound (values), and
  // every plain variable a store reads has the value that replay read (inputs).
  struct Kept {
    bool values = false;
    bool inputs = false;
  };
  // The mark of a kept copy's root, through which the caller's re-evaluation reaches it. Made
  // once the copy has its place in its entry's list, where it stays until it goes.
  class Mark final : public HandedOutTree {
   public:
    Mark(Copy& copy, SymRememberedMeasurements& owner) : copy_(copy), owner_(owner) {}
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;
    ~Mark();
    bool Reevaluate(SymScalar& root) override;

   private:
    Copy& copy_;
    SymRememberedMeasurements& owner_;
  };
  // A store the values kept may be written back over only while what it reads is as the last
  // replay found it: an unbound variable's own value, or an intermediate variable unbound.
  struct Input {
    std::int32_t store;
    bool variable;
  };
  // A copy of the result handed out; its variables stand in the order of the entry's.
  struct Copy {
    SymScalar root;
    std::vector<SymScalar> variables;
    std::vector<Step> walk;
    std::vector<Slot> slots;
    // The re-evaluation's stores; empty when the copy is re-evaluated by walking it.
    std::vector<Store> stores;
    // The stores' operands (indexes of earlier stores) and numbers.
    std::vector<std::int32_t> operands;
    std::vector<ZQReal> numbers;
    // Where the operands' values are kept (Store::at), for the sums' and products' folds.
    std::vector<std::int32_t> operandsAt;
    // The stores' values in the order of the slots of their handles, so that LetGo reads them
    // along with the slots; kept to spare an allocation per refresh.
    std::vector<ZQReal> values;
    // Every store computes from earlier stores, numbers and the inputs alone, so while these
    // are unchanged the values of the last replay are what a new one computes.
    std::vector<Input> inputs;
    // Of a pure copy: the stores that read each store's value, each store's run starting at
    // its index in usersStart.
    std::vector<std::int32_t> usersStart;
    std::vector<std::int32_t> users;
    // Of a pure copy: the stores of each of its variables (in the order of variables), each
    // variable's run starting at its index in variableStoresStart.
    std::vector<std::int32_t> variableStoresStart;
    std::vector<std::int32_t> variableStores;
    // The stores a refresh is to make again; all clear between refreshes.
    std::vector<std::uint8_t> marked;
    // The stores marked first, the changed inputs', in the order marked; clear between
    // refreshes.
    std::vector<std::int32_t> seeds;
    // The stores the last seeds reached, in their order, with those seeds: the same seeds reach
    // the same stores, so a refresh from them replays these without spreading the marks.
    std::vector<std::int32_t> madeSeeds;
    std::vector<std::int32_t> made;
    // The stores made, as copies in their order, their sums' and products' operands' places
    // listed after each other, so that their replay reads one record after another.
    std::vector<Store> run;
    std::vector<std::int32_t> runOperandsAt;
    // The root's store.
    std::int32_t rootStore = -1;
    bool pure = false;
    // The values are those of a replay that went to its end.
    bool valuesKept = false;
    // The write stamp at which the copy was last left as that replay wrote it; 0 for none.
    std::uint64_t stamp = 0;
    // Pure, and every node, link and heap handle LetGo reads lies in the arena and is held in
    // a member or a list: every write that changes what it reads is then noted.
    bool stampable = false;
    // Every input was unbound, as recorded, when the values were last written.
    bool inputsUnbound = false;
    // Last, so that it goes before the root does.
    std::unique_ptr<Mark> mark;
  };
  struct Entry {
    SymScalar given;
    SymScalar result;
    std::vector<Variable> variables;
    // Handed out before; the one handed out last comes first.
    std::list<Copy> copies;
    // The figure's intermediate variables the given expression reaches first.
    std::vector<SymScalar> boundary;
    // The look-up that last made or handed back the result.
    std::size_t used = 0;
  };

  // Whether every variable of the entry keeps the binding it had when the result was made.
  static bool SameBindings(const Entry& entry);
  // Hands the copy the figure's values; false when the value left the given one. With kept,
  // what LetGo found of the copy just now.
  bool Refresh(const Entry& entry, Copy& copy, const SymScalar& given, const Kept& kept);
  // A new private copy of the remembered result; nothing when it cannot be made.
  static std::optional<Copy> NewCopy(const Entry& entry);
  // Notes the walk over a new copy that LetGo replays; false when it has not the remembered
  // result's shape.
  static bool Record(const Entry& entry, Copy& copy);
  // Whether a copy handed out before may be written again: only this object holds any of its
  // nodes, and it is still the copy recorded. With rootHeld, holders of the root besides this
  // object are allowed: what the replay writes is then what re-evaluating the root writes.
  // With kept, also tells what of the last replay still stands (never values when the copy
  // keeps none).
  static bool LetGo(const Copy& copy, bool rootHeld = false, Kept* kept = nullptr);
  // LetGo without its walk, for a copy whose stamp holds and whose root only this object holds;
  // false when that cannot be told so.
  static bool Untouched(const Copy& copy, Kept& kept);
  // Whether a new copy's stamp can be trusted.
  static bool Stampable(const Copy& copy);
  // Notes the stores a re-evaluation of a new copy makes, making them; leaves none when a
  // store would reach a handle LetGo does not check.
  static void RecordStores(Copy& copy);
  // The stores noted, made again from the copy's current variables: what a re-evaluation of
  // it writes, without its walk. Only for a copy LetGo found as recorded.
  static void ReplayStores(Copy& copy);
  // The stores made again from the values kept, when the copy is pure and its inputs read as
  // the last replay left them; false, and nothing written, otherwise. Only for a copy LetGo
  // found as recorded.
  static bool WriteBack(Copy& copy);
  // Marks the stores of the variables whose values left the last replay's; false, and nothing
  // marked, when the copy is not pure or keeps no values or an input is bound.
  static bool MarkChangedInputs(Copy& copy);
  // Marks a store of a changed input, to be made again with the stores that read it.
  static void Seed(Copy& copy, std::int32_t store);
  // The stores marked made again, and the stores that read theirs, in the stores' order; the
  // others hold what the last replay wrote, as LetGo found. Clears the marks; the number
  // made. Only for a pure copy LetGo found as recorded with its values kept.
  std::size_t ReplayMarked(Copy& copy);
  // ReplayMarked when LetGo found every handle holding the last replay's value, else
  // WriteBack, else ReplayStores. Whether it found every input unbound, as recorded.
  bool Replay(Copy& copy, bool valuesKept);
  // Notes the write stamp a copy just refreshed or replayed is left at: one that can be trusted
  // only for a marked, stampable copy whose values are its last replay's.
  static void Seal(Copy& copy);
  // A refreshed copy for the caller: one let go, else a new one; nothing when no copy can be
  // made or the value left the given one.
  std::optional<SymScalar> HandOut(Entry& entry, const SymScalar& given);
  // Drops the entries that reach an intermediate variable only the entries still hold.
  void DropStale();
  // The figure's intermediate variables reached from the root without entering one; false
  // when the walk is longer than a measurement's own part is.
  static bool FindBoundary(const SymScalar& given, std::vector<SymScalar>& boundary);

  std::list<Entry> entries_;
  std::size_t hits_ = 0;
  std::size_t reused_ = 0;
  std::size_t replayed_ = 0;
  std::size_t writtenBack_ = 0;
  std::size_t stamped_ = 0;
  std::size_t stampedHandOuts_ = 0;
  std::size_t runsKept_ = 0;
  std::size_t clock_ = 0;
};

// The two expressions have one shape: the same kinds with the same payloads, and the same
// nodes wherever an intermediate or plain variable is reached. Gives up (false) after budget
// nodes.
bool SameMeasuredShape(const SymScalar& a, const SymScalar& b, std::size_t budget = 4096);
