// The envelope item: its parameter steps, the change test of its parameters, its listeners and
// the document's invalidation that spares visible envelopes.
#include "document/items/znEnvelope.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/tests/support/DocFigure.h"

namespace {

// Keeps one handle per call, so the tests can check both how often a listener was told and which
// envelope it was told about. The handles have to be locked before they can be compared with an
// envelope.
struct CountingListener : znEnvelopeListener {
  void OnEnvelopeChanged(const znItemHandle& envelope) override { told.push_back(envelope); }
  std::vector<znItemHandle> told;
};

SymScalar EnvelopeVariable(const wchar_t* name) {
  return SymScalar(std::wstring(name), ZQReal(0), false);
}

// Passes a null geometry pointer, so the tests on a bare envelope need no engine or document. The
// list of generating items is empty unless a test supplies one.
std::shared_ptr<znEnvelope> MakeEnvelope(double start, double end, double steps,
                                         const std::list<znItemHandle>& generating = {}) {
  return std::make_shared<znEnvelope>(EnvelopeVariable(L"t"), ZQReal(start), ZQReal(end),
                                      ZQReal(steps), generating, gobject_ptr());
}

TEST(Envelope, StepsRunFromStartToEndInclusive) {
  // The step is the range divided by one less than the count, since both ends are sampled: -2 to 4
  // in 4 steps gives 6 / 3 = 2. A count of 1 would make that divisor zero, so it has its own row,
  // and equal ends give a step of 0.
  const struct {
    double start, end, steps, want;
  } cases[] = {{0, 1, 11, 0.1}, {0, 1, 1, 2}, {-2, 4, 4, 2}, {3, 3, 5, 0}};
  for (const auto& c : cases)
    EXPECT_NEAR(MakeEnvelope(c.start, c.end, c.steps)->GetParameterStep().value, c.want, 1e-15)
        << c.steps;
}

TEST(Envelope, SetParametersStoresAndReportsAChange) {
  auto e = MakeEnvelope(0, 1, 11);
  // Repeats the constructor's values, so nothing changes. Each later call differs from the one
  // before it in one argument only (variable, then end, then count), which makes each comparison
  // answer for itself.
  EXPECT_FALSE(e->SetParameters(EnvelopeVariable(L"t"), ZQReal(0), ZQReal(1), ZQReal(11)));
  EXPECT_TRUE(e->SetParameters(EnvelopeVariable(L"u"), ZQReal(0), ZQReal(1), ZQReal(11)));
  EXPECT_TRUE(e->SetParameters(EnvelopeVariable(L"u"), ZQReal(0), ZQReal(2), ZQReal(11)));
  EXPECT_TRUE(e->SetParameters(EnvelopeVariable(L"u"), ZQReal(0), ZQReal(2), ZQReal(3)));
  SymScalar v;
  ZQReal s, t, n;
  e->GetParameters(v, s, t, n);
  EXPECT_EQ(v.AsString(15), L"u");
  EXPECT_EQ(t.value, 2);
  EXPECT_EQ(n.value, 3);
}

TEST(Envelope, ListenersAreToldWhileAliveAndTidiedWhenTheyGo) {
  auto e = MakeEnvelope(0, 1, 11);
  auto first = std::make_shared<CountingListener>();
  auto second = std::make_shared<CountingListener>();
  e->AddListener(first);
  e->AddListener(second);
  // A null listener is ignored, so the count stays at two.
  e->AddListener(std::shared_ptr<CountingListener>());
  EXPECT_EQ(e->ListenerCount(), 2u);
  e->NotifyListeners(e);
  EXPECT_EQ(first->told.size(), 1u);
  EXPECT_EQ(second->told.size(), 1u);
  // The envelope does not keep its listeners alive: dropping these pointers expires both, and the
  // next notification has to pass over the dead entries.
  first.reset();
  second.reset();
  e->NotifyListeners(e);
  // Both expired: the next addition drops them from the front.
  auto third = std::make_shared<CountingListener>();
  e->AddListener(third);
  EXPECT_EQ(e->ListenerCount(), 1u);
}

using EnvelopeDocument = DocFigure;

TEST_F(EnvelopeDocument, InvalidationSparesVisibleEnvelopesWhenAsked) {
  auto p = Point(0, 0);
  auto shownEnvelope = MakeEnvelope(0, 1, 5, {p});
  auto hiddenEnvelope = MakeEnvelope(0, 1, 5);
  // Hidden before it is added, so the two envelopes differ in visibility when the invalidation
  // looks at them.
  hiddenEnvelope->displayProperties.SetVisible(false);
  document.AddItem(shownEnvelope);
  document.AddItem(hiddenEnvelope);
  EXPECT_TRUE(shownEnvelope->ContainsGeneratingItem(p));
  EXPECT_FALSE(hiddenEnvelope->ContainsGeneratingItem(p));
  auto toShown = std::make_shared<CountingListener>();
  auto toHidden = std::make_shared<CountingListener>();
  shownEnvelope->AddListener(toShown);
  hiddenEnvelope->AddListener(toHidden);
  // With true, the visible envelope is passed over and only the hidden one tells its listener,
  // giving itself as the envelope.
  document.InvalidateEnvelopes(true);
  EXPECT_TRUE(toShown->told.empty());
  ASSERT_EQ(toHidden->told.size(), 1u);
  EXPECT_EQ(toHidden->told[0].lock(), hiddenEnvelope);
  // With false, both are invalidated: the shown count goes from 0 to 1 and the hidden one from 1
  // to 2.
  document.InvalidateEnvelopes(false);
  EXPECT_EQ(toShown->told.size(), 1u);
  EXPECT_EQ(toHidden->told.size(), 2u);
}

}  // namespace
