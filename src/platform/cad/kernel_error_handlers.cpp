// The kernel's error handlers, kept in a list of each thread's own.
//
// Every try block of the kernel, and every lock of one of its mutexes, opens
// or looks up an error handler, which the kernel's own library keeps in one
// list for every thread behind one lock, walked end to end at each close.
// A boolean's intersections run on every core, and most of their time went
// on that lock: a worm set's build spent four times the processor time on
// eight cores that it did on two, for no less wall time. A thread only ever
// looks for its own handlers, so here each thread keeps a list of its own,
// with no lock. The module exports these definitions, which the kernel's
// libraries it loads then call in place of their own (kernel_module.map).
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#include <pthread.h>

#include <csetjmp>
#include <cstring>

namespace {

thread_local Standard_ErrorHandler* innermost = nullptr;

}  // namespace

Standard_ErrorHandler::Standard_ErrorHandler()
    : myPrevious(innermost),
      myStatus(Standard_HandlerVoid),
      myThread(static_cast<Standard_ThreadId>(pthread_self())),
      myCallbackPtr(nullptr) {
  std::memset(&myLabel, 0, sizeof(myLabel));
  innermost = this;
}

void Standard_ErrorHandler::Destroy() {
  Unlink();
  // Jumped to and not caught: the failure goes on to the handler outside.
  if (myStatus == Standard_HandlerJumped) Abort(myCaughtError);
}

void Standard_ErrorHandler::Unlink() {
  Standard_ErrorHandler** link = &innermost;
  while (*link != nullptr && *link != this) link = &(*link)->myPrevious;
  if (*link == nullptr) return;
  *link = myPrevious;
  myPrevious = nullptr;
  // What a jump past them left undone (a mutex left locked) is undone now.
  Callback* callback = myCallbackPtr;
  myCallbackPtr = nullptr;
  while (callback != nullptr) {
    Callback* next = static_cast<Callback*>(callback->myNext);
    callback->DestroyCallback();
    callback = next;
  }
}

Standard_Boolean Standard_ErrorHandler::Catches(const Handle(Standard_Type)& type) {
  if (myStatus != Standard_HandlerJumped || myCaughtError.IsNull() || !myCaughtError->IsKind(type))
    return Standard_False;
  myStatus = Standard_HandlerProcessed;
  return Standard_True;
}

Handle(Standard_Failure) Standard_ErrorHandler::Error() const { return myCaughtError; }

Handle(Standard_Failure) Standard_ErrorHandler::LastCaughtError() {
  const Standard_ErrorHandler* caught = FindHandler(Standard_HandlerProcessed, Standard_False);
  return caught != nullptr ? caught->myCaughtError : Handle(Standard_Failure)();
}

Standard_Boolean Standard_ErrorHandler::IsInTryBlock() {
  return FindHandler(Standard_HandlerVoid, Standard_False) != nullptr;
}

void Standard_ErrorHandler::Error(const Handle(Standard_Failure)& error) {
  if (Standard_ErrorHandler* active = FindHandler(Standard_HandlerVoid, Standard_False))
    active->myCaughtError = error;
}

// Reached only from a signal the kernel turns into a failure: the innermost
// open try block takes it, and with none open it is thrown as it is.
void Standard_ErrorHandler::Abort(const Handle(Standard_Failure)& error) {
  Standard_ErrorHandler* active = FindHandler(Standard_HandlerVoid, Standard_True);
  if (active == nullptr) {
    if (!error.IsNull()) error->Reraise();
    return;
  }
  if (!error.IsNull()) active->myCaughtError = error;
  active->myStatus = Standard_HandlerJumped;
  longjmp(active->myLabel, Standard_True);
}

Standard_PErrorHandler Standard_ErrorHandler::FindHandler(const Standard_HandlerStatus status,
                                                         const Standard_Boolean unlink) {
  Standard_ErrorHandler* handler = innermost;
  while (handler != nullptr && handler->myStatus != status) handler = handler->myPrevious;
  if (handler != nullptr && unlink) handler->Unlink();
  return handler;
}
