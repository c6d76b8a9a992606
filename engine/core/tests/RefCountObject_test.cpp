// Tests of intrusive reference counting: counts, the release rule and handle assignment.
#include "engine/core/RefCountObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Counted : public RefCountObject {
 public:
  explicit Counted(int* deaths) : deaths_(deaths) {}
  ~Counted() override { ++*deaths_; }
  RefCountPtr<Counted> child;

 private:
  int* deaths_;
};

class DerivedCounted : public Counted {
 public:
  using Counted::Counted;
};

TEST(RefCountObject, CountsHandlesAndLastReleaseDeletes) {
  int deaths = 0;
  auto* object = new Counted(&deaths);
  EXPECT_EQ(object->ReferenceCount(), 0);
  RefCountPtr<Counted> first(object);
  EXPECT_EQ(object->ReferenceCount(), 1);
  {
    RefCountPtr<Counted> second(first);
    EXPECT_EQ(object->ReferenceCount(), 2);
    first.Release();
    EXPECT_FALSE(first);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(object->ReferenceCount(), 1);
  }
  EXPECT_EQ(deaths, 1);
}

TEST(RefCountObject, ObjectNeverTakenDiesAtFirstRelease) {
  int deaths = 0;
  auto* object = new Counted(&deaths);
  object->ReleaseReference();
  EXPECT_EQ(deaths, 1);

  RefCountPtr<Counted> null;
  null.Release();  // nothing to release
  EXPECT_FALSE(null);
}

TEST(RefCountObject, SelfAssignmentKeepsCount) {
  int deaths = 0;
  RefCountPtr<Counted> handle(new Counted(&deaths));
  RefCountPtr<Counted> same(handle);
  handle = *&handle;
  EXPECT_EQ(handle->ReferenceCount(), 2);
  handle = same;  // another handle on the same object: nothing happens either
  EXPECT_EQ(handle->ReferenceCount(), 2);
  EXPECT_EQ(deaths, 0);
}

TEST(RefCountObject, AssignmentMovesReferenceAndReleasesOld) {
  int deaths = 0;
  RefCountPtr<Counted> a(new Counted(&deaths));
  RefCountPtr<Counted> b(new Counted(&deaths));
  Counted* bObject = b.Get();
  a = b;
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(a.Get(), bObject);
  EXPECT_EQ(bObject->ReferenceCount(), 2);
  a = RefCountPtr<Counted>();
  EXPECT_EQ(bObject->ReferenceCount(), 1);
  EXPECT_EQ(deaths, 1);
}

TEST(RefCountObject, AssigningAnObjectOwnedByTheOldOneKeepsItAlive) {
  int deaths = 0;
  RefCountPtr<Counted> parent(new Counted(&deaths));
  parent->child = RefCountPtr<Counted>(new Counted(&deaths));
  Counted* child = parent->child.Get();
  // The right-hand handle lives inside the object that the assignment releases.
  parent = parent->child;
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(parent.Get(), child);
  EXPECT_EQ(child->ReferenceCount(), 1);
}

TEST(RefCountObject, MoveTransfersWithoutCounting) {
  int deaths = 0;
  RefCountPtr<Counted> a(new Counted(&deaths));
  Counted* object = a.Get();
  RefCountPtr<Counted> b(std::move(a));
  EXPECT_FALSE(a);
  EXPECT_EQ(object->ReferenceCount(), 1);
  RefCountPtr<Counted> c;
  c = std::move(b);
  EXPECT_FALSE(b);
  EXPECT_EQ(object->ReferenceCount(), 1);
  RefCountPtr<Counted>& alias = c;
  c = std::move(alias);
  EXPECT_EQ(object->ReferenceCount(), 1);
  EXPECT_EQ(deaths, 0);
}

TEST(RefCountObject, DerivedHandleConvertsToBaseHandle) {
  int deaths = 0;
  RefCountPtr<DerivedCounted> derived(new DerivedCounted(&deaths));
  RefCountPtr<Counted> base(derived);
  EXPECT_EQ(base->ReferenceCount(), 2);
  derived.Release();
  base.Release();
  EXPECT_EQ(deaths, 1);
}

TEST(RefCountObject, CopyOfAnObjectStartsUnheld) {
  int deaths = 0;
  RefCountPtr<Counted> handle(new Counted(&deaths));
  Counted copy(*handle);
  EXPECT_EQ(copy.ReferenceCount(), 0);
}

// A 16-bit count would wrap at 32768 and 65536 handles and delete the object early.
TEST(RefCountObject, CountDoesNotWrapPastSixteenBits) {
  int deaths = 0;
  RefCountPtr<Counted> first(new Counted(&deaths));
  std::vector<RefCountPtr<Counted>> handles(70000, first);
  EXPECT_EQ(first->ReferenceCount(), 70001);
  handles.clear();
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(first->ReferenceCount(), 1);
  first.Release();
  EXPECT_EQ(deaths, 1);
}

}  // namespace
