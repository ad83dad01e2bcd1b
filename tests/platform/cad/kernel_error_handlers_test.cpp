// The kernel's error handlers as the module keeps them, a list for each
// thread: the kernel's own libraries call them, and a signal the kernel
// turns into a failure still reaches the innermost try block of its thread.
#include <Standard_DomainError.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Mutex.hxx>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

namespace {

bool InTryBlockOnAnotherThread() {
  bool inside = true;
  std::thread([&] { inside = Standard_ErrorHandler::IsInTryBlock(); }).join();
  return inside;
}

TEST(KernelErrorHandlers, EachThreadSeesOnlyItsOwnTryBlocks) {
  EXPECT_FALSE(Standard_ErrorHandler::IsInTryBlock());
  std::optional<Standard_ErrorHandler> outer(std::in_place);
  std::optional<Standard_ErrorHandler> inner(std::in_place);
  EXPECT_TRUE(Standard_ErrorHandler::IsInTryBlock());
  EXPECT_FALSE(InTryBlockOnAnotherThread());
  bool ownInside = false;
  std::thread([&] {
    Standard_ErrorHandler own;
    ownInside = Standard_ErrorHandler::IsInTryBlock();
  }).join();
  EXPECT_TRUE(ownInside);
  // A handler closed out of turn leaves the others open.
  outer.reset();
  EXPECT_TRUE(Standard_ErrorHandler::IsInTryBlock());
  inner.reset();
  EXPECT_FALSE(Standard_ErrorHandler::IsInTryBlock());
}

// What the kernel's signal handler does: the failure jumps to the innermost
// open try block of its thread, which throws it.
std::string JumpedFrom(Standard_Mutex& lockedInside) {
  const Handle(Standard_Failure) failure = new Standard_DomainError("a signal");
  try {
    OCC_CATCH_SIGNALS
    Standard_Mutex::Sentry locked(lockedInside);
    failure->Jump();
  } catch (const Standard_DomainError& caught) {
    return caught.GetMessageString();
  }
  return "";
}

TEST(KernelErrorHandlers, AJumpedFailureIsThrownFromItsTryBlockAndUnlocksWhatItLeft) {
  Standard_Mutex mutex;
  Standard_ErrorHandler outside;
  EXPECT_EQ(JumpedFrom(mutex), "a signal");
  EXPECT_TRUE(Standard_ErrorHandler::IsInTryBlock());
  // The kernel's mutex, locked in the block the jump left, was unlocked
  // when the jump closed the block.
  bool free = false;
  std::thread([&] {
    free = mutex.TryLock();
    if (free) mutex.Unlock();
  }).join();
  EXPECT_TRUE(free);
  // Another thread's jump does not reach this thread's handler.
  Standard_Mutex other;
  std::string there;
  std::thread([&] { there = JumpedFrom(other); }).join();
  EXPECT_EQ(there, "a signal");
}

}  // namespace
