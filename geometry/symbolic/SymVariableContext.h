// The symbolic variable context of one figure engine: the names of the symbols it makes, the
// relations it introduces and the fixed frame the figure is derived in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/SubscriptNameGenerator.h"
#include "geometry/solver/SymbolsThenSubscriptsNameGenerator.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/symbolic_context.h"
#include "geometry/symbolic/StoreAddedVariablesNotifier.h"
#include "geometry/symbolic/SymKeptDerivations.h"
#include "geometry/symbolic/SymKeptName.h"
#include "geometry/symbolic/SymLine.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymVector.h"

class NameGenerator;
class NameSpace;
class SymEllipse;
class SymFormula;
class SymTransform;
class constraint_engine;
class figure_engine;
class gintersection;
class s_ellipse;
class s_line;
class transform;

// Every symbol the engine introduces on its own takes its name from one of the nine generators,
// each with its prefix; all of them check the engine's shared name spaces, so a new symbol never
// takes a name a user variable, a user function or the engine itself holds. The context is the
// planner's symbolic context too.
class SymVariableContext : public symbolic_context {
 public:
  // The generators' indices for NameGenerator.
  enum Generator : int {
    kXNames = 0,
    kYNames = 1,
    kAngleNames = 2,
    kDistanceNames = 3,
    kRadiusNames = 4,
    kConstantNames = 5,
    kIntermediateNames = 6,
    kParameterNames = 7,
    kAlgebraNames = 8,
    kGeneratorCount = 9,
  };

  // The space is the engine's shared name-space array; not owned, may be null.
  explicit SymVariableContext(NameSpace* spaces);
  SymVariableContext(const SymVariableContext&) = delete;
  SymVariableContext& operator=(const SymVariableContext&) = delete;
  ~SymVariableContext() override;

  // Only the exact numbers 0 and 1 are written out in place; everything else gets a name.
  static bool NeedsIntermediate(const SymScalar& e);

  // e itself when it needs no name, else a new intermediate variable standing for it; the kind
  // word is passed through to the node unchanged.
  SymScalar IntroduceVariable(const SymScalar& e, std::int32_t kind);
  SymScalar IntroduceVariable2(const SymScalar& e, std::int32_t kind);
  SymScalar IntroduceVariable3(const SymScalar& e, std::int32_t kind);
  SymScalar IntroduceVariable4(const SymScalar& e, std::int32_t kind);
  // IntroduceVariable2 of e with kind 0. When last is the node this gave the caller before,
  // nothing else holds it or its name variable, it still names e as a new node would, and a
  // plain draw now gives its name again, the name is taken again and last handed back with e's
  // number: a drag names a kept formula without building and freeing its name.
  SymScalar IntroduceVariable2Again(const SymScalar& e, const SymScalar& last, SymKeptName& kept);
  // Whether IntroduceVariable2Again may hand back (on unless switched off; a twin for tests).
  void SetKeepsNames(bool on) { keepsNames_ = on; }
  // One u and one v name are drawn whatever is replaced; v becomes Cartesian.
  void IntroduceVectorVariables(SymVector& v, std::int32_t kind);
  // The forward and inverse cells, row by row, forward before inverse.
  void IntroduceMatrixVariables(SymTransform& t);

  // New free symbols carrying the numeric values.
  SymScalar NewSymbol(const ZQReal& value);
  SymScalar NewParameterSymbol(const ZQReal& value);
  SymScalar NewDistanceSymbol(const ZQReal& value);
  SymScalar NewRadiusSymbol(const ZQReal& value);
  SymScalar NewAngleSymbol(const ZQReal& value);
  // A pass of numbers: the frame's angle is fixed as a new angle symbol would fix it, outside a
  // fixed-vertex set (where that turns nothing).
  void NoteAngleSymbol() { angleFixed_ = true; }
  // An angle symbol outside the figure's frame: no frame angle is chosen or turned and the
  // angle list does not grow; the name goes back with ReleaseAngleName.
  SymScalar NewDetachedAngleSymbol(const ZQReal& value, ZQName& name);
  void ReleaseAngleName(const ZQName& name);
  SymScalar NewConstantSymbol(const ZQReal& value);
  SymPoint NewPointSymbols(const s_point& p);
  SymVector NewVectorSymbols(const s_vector& w);

  // Keeping (on unless switched off; stopped for a run that places a second free point): a free
  // symbol drawn under a name the last runs drew keeps that node and takes the new value, so
  // formulas built over it stay the same nodes; and a step's point derived over the same input
  // nodes is handed back (TakeKeptPoint). Switching it off forgets all that is kept: every run then
  // derives afresh.
  void SetKeepsDerivations(bool on);
  bool KeepsDerivations() const { return keeps_; }
  // A kept point's refresh replays the steps its first refresh walked (on unless switched off:
  // then every refresh walks, a twin to compare the replay with).
  void SetReplaysKeptRefresh(bool on) { replays_ = on; }
  // Whether FindLike keeps its answers from the ends' edge lists for the next asks (tests).
  void SetKeepsFoundRelations(bool on) { keepsFound_ = on; }
  // Keeping, in a pass whose names start again: one that runs on from the last draws names
  // other roles held there, so nothing drawn or derived in it is kept or taken.
  bool KeepsThisPass() const { return keeps_ && namesFromStart_; }
  // The point the step derived for the target over these inputs in an earlier run, when the
  // names it drew are drawn again in the same order from the generators as they stand, and its
  // refreshed numbers meet the target's numeric place (a tolerance relative to its size). Then
  // the names are taken and the point handed back; otherwise nothing is drawn and false.
  bool TakeKeptPoint(const gobject_ptr& target, std::int32_t step,
                     const SymKeptDerivations::Inputs& inputs, SymPoint& point);
  // Around a derivation to keep: the names drawn between are logged; the point is kept unless
  // the derivation made a free symbol or moved a generator it did not log. When the target's
  // last derivation by the step drew the same names into its two coordinates alone, those
  // nodes take the new definitions and numbers and come back in point: the points derived over
  // them find their inputs unchanged and only refresh their numbers, as after a drag.
  void BeginKeptDerivation();
  void EndKeptDerivation(const gobject_ptr& target, std::int32_t step,
                         SymKeptDerivations::Inputs inputs, SymPoint& point);
  // Whether a derivation done again keeps its coordinates' nodes (on unless switched off: then
  // each takes new nodes and everything derived over it is derived again, a twin for tests).
  void SetKeepsRederivedNodes(bool on) { keepsRederived_ = on; }
  // A derivation that gave no point: the target keeps none.
  void AbandonKeptDerivation(const gobject_ptr& target);
  std::size_t KeptDerivationCount() const { return derivations_.Count(); }

  // 0 u, 1 v, 2 theta, 3 d, 4 r, 5 c, 6 phi, 7 parameters, 8 psi; null for any other index.
  ::NameGenerator* NameGenerator(int i) const;

  // Starts the names and the stored state again, unless nothing changed or the mechanics model
  // is nested.
  void Reset();
  // The psi names start again, unless the mechanics model is nested.
  void RestartAlgebraNames();
  // The psi generator becomes the one the algebra engine names its own intermediate variables
  // from; destroying the context withdraws it.
  void PublishAlgebraNames();
  void use_intermediate_naming() override { PublishAlgebraNames(); }

  bool Changed() const { return changed_; }
  // The mechanics model keeps these while it solves.
  bool MechanicsSolving() const { return mechanicsSolving_; }
  void SetMechanicsSolving(bool on) { mechanicsSolving_ = on; }
  std::int32_t MechanicsDepth() const { return mechanicsDepth_; }
  void SetMechanicsDepth(std::int32_t depth) { mechanicsDepth_ = depth; }
  // Every angle symbol made since the last reset, in order.
  const SymScalarList& AngleSymbols() const { return angleSymbols_; }

  // The context the facade holds, or null.
  static SymVariableContext* Of(const figure_engine& engine);
  // A new context over the facade's symbol name spaces, installed there; the facade owns it.
  static SymVariableContext& InstallOn(figure_engine& engine);

  // Relations. Every add appends to the stored list and marks the context changed; lookups give
  // a relation of the engine or of the stored list (not owned), or null.
  void AddKnownRelation(gobject* relation);
  void AddDistanceRelation(gobject* a, gobject* b, const SymScalar& value);
  // Kept as the direction between points when an end is a point or a circle, else as an angle;
  // the lookup below uses the same rule.
  void RecordKnownDirection(gobject* a, gobject* b, const SymScalar& value);
  // The value turned by a half turn when the numeric direction from a to b opposes angle.
  void RecordOrientedDirection(gobject* a, gobject* b, const SymScalar& value, const ZQReal& angle);
  void AddIntersection(gobject* a, gobject* b, gobject* meeting);
  // The point's exact coordinates, kept so that a later step reuses them instead of new names.
  void AddCoordinatesRelation(gobject* point, const SymVector& coordinates);
  // A stored relation of the match class (ce_type) joining the two ends in either order; a
  // relation of one object has a null second end.
  gobject* FindKnownRelation(std::int32_t ce_type, const gobject* first,
                             const gobject* second) const;
  gobject* FindDistanceRelation(gobject* a, gobject* b) const;
  gobject* FindProportionRelation(gobject* a, gobject* b) const;
  gobject* FindDirectionRelation(gobject* a, gobject* b) const;
  gobject* FindObjectDirection(gobject* x) const;
  // Moves on whenever an edge may have entered or left an object's incident edges (another
  // engine, its generation or the removals moved), so that an answer read off those lists holds
  // while it stays; unique among all contexts. 0 without an engine or while FindLike keeps no
  // answers.
  std::uint64_t IncidenceStamp() const;
  // None while the current fixed-vertex set holds the point: the set places it, so coordinates
  // kept from before are no longer its own.
  gobject* FindCoordinatesRelation(gobject* point) const;
  // The exact coordinates of a coordinates relation found for the point.
  bool FindKnownCoordinates(gobject* point, SymPoint& out) const;
  // The incident edge of x of that kind whose other end is other.
  static gobject* FindRelation(gobject* x, const gobject* other, std::int32_t kind);
  // The third object of the first intersection record of a and b.
  gobject* FindIntersectionPoint(const gobject* a, const gobject* b) const;
  void ReplaceIntersectionPoint(const gobject* old, gobject* replacement);
  bool IntersectionPointOf(const gobject* a, const gobject* b, SymPoint& out) const;
  bool IntersectionLineOf(const gobject* a, const gobject* b, SymLine& out) const;
  bool KnownDirectionAngle(gobject* x, SymScalar& out) const;
  bool KnownDirectionSlope(gobject* x, SymScalar& out) const;
  // The parameter of a point on a curve: a known animation's, a circle's direction angle, or a
  // new symbol carrying the numeric parameter.
  SymScalar ParameterOfPointOnCurve(gobject* point, gobject* curve);
  // A known animation's parameter, looked up in the engine only.
  bool CurveParameterOfPoint(gobject* point, gobject* curve, SymScalar& out) const;
  // Known coordinates are stored back as they are; otherwise the point's coordinates that need
  // names get intermediate variables, stored back.
  void NamePointCoordinates(gobject* point);
  const gob_list& Relations() const { return relations_; }
  // Whether the relation is in Relations(), without walking the list.
  bool HoldsRelation(const gobject* relation) const { return relationSet_.count(relation) != 0; }
  void ClearRelations() {
    relations_.clear();
    relationSet_.clear();
    firstRelation_.clear();
    directionEnds_.clear();
    intersections_.clear();
  }
  // Whether a direction, angle or coordinates relation stored here has o as an end.
  bool StoresDirectionOf(const gobject* o) const { return directionEnds_.count(o) != 0; }
  void ClearNotifier() { notifier_->Clear(); }
  StoreAddedVariablesNotifier& Notifier() { return *notifier_; }

  // The fixed frame. A free point gets new u and v symbols when it is the first, else the
  // distance and direction from the first; the first angle symbol is the frame angle.
  void AssignFreePoint(const gobject_ptr& point);
  // A free line: the frame line with its own origin point when no frame exists yet.
  void FixFrameOnFreeLine(SymFormula* formulas, const gobject_ptr& line);
  SymLine NewLineSymbols(const s_line& line);
  // A conic of six new phi symbols carrying the numeric coefficients, owned by the formulas.
  SymEllipse NewConicSymbols(SymFormula* formulas, const s_ellipse& conic);
  bool FixedPivotOnLine(gobject* line, gobject* reference, SymVector& out);
  SymPoint FreePointOnLine(const SymLine& line, const s_point& p);
  SymPoint FixedPointFoot(const SymLine& line);
  void TranslateFigure();
  void RotateFigure();
  bool FixedPoint(SymVector& out) const;
  bool FixedAngle(SymScalar& out) const;
  // Binds the frame's symbols for a result that does not depend on where the frame lies.
  void SetFixedFrame(const SymScalar& result);
  // The results SetFixedFrame walked for want of kept paths that proved enough, for tests.
  std::size_t AngleWalks() const { return angleWalks_; }
  void BindFrameToZero();
  void ClearFrameBindings();
  bool HasFixedObjects() const;
  bool IsFixedObject(const gobject* a, const gobject* b) const;
  std::int32_t FrameFixingCount() const;
  std::int32_t RotationFixingCount() const;
  s_vector FrameTranslation() const { return frameTranslation_; }
  ZQReal FrameRotation() const { return frameRotation_; }
  // The line objects of the first two flagged line equations of the engine, in its order.
  std::vector<gobject*> EquationLines() const;

  // What a fixed-vertex set tells the context before the constructions run.
  void SetTranslationFixed(bool on) { translationFixed_ = on; }
  void SetRotationFixed(bool on) { rotationFixed_ = on; }
  void SetFramePoint(const SymVector& v);
  void SetFrameAngle(const SymScalar& a);
  // The numbers alone: the frame point's representation takes them too.
  void SetFramePointNumeric(const s_vector& v);
  void SetFrameAngleNumeric(const ZQReal& a) { frameAngleNumeric_ = a; }
  void SetFramePointGiven(bool on) { framePointGiven_ = on; }
  void SetFrameAngleGiven(bool on) { frameAngleGiven_ = on; }
  const SymVector& FramePoint() const { return framePoint_; }
  const SymScalar& FrameAngle() const { return frameAngle_; }
  s_vector FramePointNumeric() const { return framePointNumeric_; }
  ZQReal FrameAngleNumeric() const { return frameAngleNumeric_; }
  bool FramePointGiven() const { return framePointGiven_; }
  bool FrameAngleGiven() const { return frameAngleGiven_; }
  void ClearGivenFrame() { framePointGiven_ = frameAngleGiven_ = false; }
  // The first angle symbol and the translation of the run that ended last: a fixed-vertex set
  // builds the frame of the next run from them after the names have started again.
  SymScalar LastRunFirstAngle() const { return lastRunFirstAngle_; }
  s_vector LastRunFrameTranslation() const { return lastRunFrameTranslation_; }
  bool HasFixedPointObject() const { return hasFixedPoint_; }
  gobject* FixedPointObject() const { return fixedPoint_.Get(); }
  gobject* FixedLineObject() const { return fixedLine_.Get(); }
  SymScalar FirstAngleSymbol() const { return firstAngleSymbol_; }
  SymScalar ChosenAngle() const { return chosenAngle_; }

  // The planner's view.
  void restart() override;
  void begin_solve() override {
    PublishAlgebraNames();
    namesFromStart_ = false;
    exactRun_ = false;
  }
  void clear_pending() override;
  void clear_second_list() override;
  void prepare_values() override;
  void set_run_flag() override;
  bool alternative_flag(int i) const override;
  void clear_alternative_flags() override;
  void clear_further_flags() override;
  std::unique_ptr<fixed_vertex_finder> make_fixed_vertex_finder() override;

 private:
  SymScalar Introduce(::NameGenerator& names, const SymScalar& e, std::int32_t kind);
  // The name of last taken again at kept's counter, when IntroduceVariable2Again may hand last
  // back for e; false, with nothing drawn, otherwise.
  bool RetakeName(const SymScalar& e, const SymScalar& last, SymKeptName& kept);
  SymScalar NewFreeSymbol(::NameGenerator& names, const ZQReal& value);
  // names.name(), logged while a kept derivation runs.
  ZQName Draw(::NameGenerator& names);
  std::int32_t IndexOf(const ::NameGenerator& names) const;
  // Keeping off for good, all that was kept forgotten.
  void StopKeeping();
  // The kept name drawn again from its generator; false when another name comes. absent is
  // the name's stamp of the spaces' look-up (NameSpace::contains_text_since).
  bool RedrawName(const SymKeptDerivations::DrawnName& drawn, const CEString& text,
                  std::uint64_t& absent, std::uint32_t plainDraws);
  // The subscripted generators, all but the parameters', by index (null for those).
  SubscriptNameGenerator* Subscripted(int i) const;
  SymKeptDerivations::Counters Counters() const;
  void SetCounters(const SymKeptDerivations::Counters& counters);
  void Append(gobject* relation);
  // A relation of the match class joining the two ends in the engine, else among the stored
  // ones.
  gobject* FindLike(std::int32_t ce_type, const gobject* first, const gobject* second) const;
  // The one match in an end's edge list; null when none or several (several then set).
  static const gobject* SearchEdges(const sorted_by_ce_type_gob_list& edges, std::int32_t ce_type,
                                    const gobject* first, const gobject* second, bool& several);
  // FindLike's answer from an end's list, kept for the same three keys while the engine's
  // edges and the objects' removals stay as they were: the runs ask the same pairs every run.
  struct FoundRelation {
    const gobject* first = nullptr;
    const gobject* second = nullptr;
    const gobject* found = nullptr;
    std::uint32_t epoch = 0;
    std::int32_t ceType = 0;
  };
  // Two entries on one line.
  struct alignas(64) FoundPair {
    FoundRelation entry[2];
  };
  FoundRelation& FoundSlot(const constraint_engine& engine, std::int32_t ce_type,
                           const gobject* first, const gobject* second) const;
  constraint_engine* Engine() const;
  void ApplyToFigure(const transform& t);

  SubscriptNameGenerator xNames_;
  SubscriptNameGenerator yNames_;
  SubscriptNameGenerator angleNames_;
  SubscriptNameGenerator distanceNames_;
  SubscriptNameGenerator radiusNames_;
  SubscriptNameGenerator constantNames_;
  SubscriptNameGenerator intermediateNames_;
  SubscriptNameGenerator algebraNames_;
  SymbolsThenSubscriptsNameGenerator parameterNames_;
  bool changed_ = false;
  bool hasFixedPoint_ = false;
  bool hasFixedLine_ = false;
  bool fixedLineThroughPoint_ = false;
  bool angleFixed_ = false;
  bool translationFixed_ = false;
  bool rotationFixed_ = false;
  bool framePointGiven_ = false;
  bool frameAngleGiven_ = false;
  bool originMoved_ = false;
  bool angleFromSet_ = false;
  bool figureRotated_ = false;
  bool mechanicsSolving_ = false;
  std::int32_t mechanicsDepth_ = 0;
  std::unique_ptr<StoreAddedVariablesNotifier> notifier_;
  gob_list relations_;
  // The members of relations_, for the steps' look-up of each incident relation.
  std::unordered_set<const gobject*> relationSet_;
  // The first edge of relations_ of each kind and unordered pair of ends: every step asks for
  // its known relations, and the list grows with the figure.
  struct RelationKey {
    std::int32_t ceType;
    const gobject* low;
    const gobject* high;
    bool operator==(const RelationKey&) const = default;
  };
  struct RelationKeyHash {
    std::size_t operator()(const RelationKey& k) const;
  };
  static RelationKey KeyOf(std::int32_t ce_type, const gobject* first, const gobject* second);
  std::unordered_map<RelationKey, gobject*, RelationKeyHash> firstRelation_;
  // The ends of the direction, angle and coordinates relations among relations_.
  std::unordered_set<const gobject*> directionEnds_;
  // The intersections among relations_, in the list's order: each line step asks for one, and
  // the list holds every known relation of the run.
  std::vector<gintersection*> intersections_;
  SymVector framePoint_;
  SymScalar frameAngle_;
  s_vector framePointNumeric_;
  ZQReal frameAngleNumeric_;
  s_vector frameTranslation_;
  ZQReal frameRotation_;
  SymScalar firstAngleSymbol_;
  gobject_ptr fixedPoint_;
  gobject_ptr fixedLine_;
  gobject_ptr throughLineReference_;
  s_point fixedPointOrigin_;
  SymScalar chosenAngle_;
  SymScalarList angleSymbols_;
  SymScalar lastRunFirstAngle_;
  // The frame's symbols bound for the last result, to unbind.
  std::vector<SymScalar> frameBindings_;
  // Operand steps from a result's root by which an angle symbol was last found in it.
  struct AnglePath {
    SymScalar symbol;
    std::vector<std::int32_t> steps;
  };
  std::vector<AnglePath> anglePaths_;
  std::size_t angleWalks_ = 0;
  s_vector lastRunFrameTranslation_;
  bool keeps_ = true;
  // Keeping was stopped by a second free point, not switched off: an exact run over the
  // structure of the last one resumes it.
  bool suspended_ = false;
  // The engine's structure counter at the last exact run.
  std::uint64_t lastExactGeneration_ = ~std::uint64_t{0};
  bool replays_ = true;
  bool keepsFound_ = true;
  bool keepsNames_ = true;
  bool keepsRederived_ = true;
  mutable std::vector<FoundPair> found_;
  // Entries of an older epoch are stale; a new one starts when the engine, its edges or the
  // removals change.
  mutable std::uint32_t foundEpoch_ = 1;
  mutable const constraint_engine* foundEngine_ = nullptr;
  mutable std::uint64_t foundGeneration_ = 0;
  mutable std::uint64_t foundRemovals_ = 0;
  mutable const constraint_engine* stampEngine_ = nullptr;
  mutable std::uint64_t stampGeneration_ = 0;
  mutable std::uint64_t stampRemovals_ = 0;
  mutable std::uint64_t incidenceStamp_ = 0;
  // Since the names last started again no pass has begun: names are drawn from the start.
  bool namesFromStart_ = true;
  // The pass runs every step whole (not by numbers alone).
  bool exactRun_ = false;
  // The free symbols of the last runs by name.
  std::unordered_map<std::wstring, SymScalar> keptSymbols_;
  SymKeptDerivations derivations_;
  // The names a kept derivation draws, while one runs.
  std::vector<SymKeptDerivations::DrawnName> drawn_;
  // The intermediate variables it made.
  std::vector<SymScalar> named_;
  bool logging_ = false;
  bool madeFreeSymbol_ = false;
  SymKeptDerivations::Counters countersBefore_{};
};
