// The background evaluation's cancel hook.
#include "document/results/znBackgroundEvaluateCancel.h"

#include "document/results/znBackgroundEvaluateThread.h"

bool znBackgroundEvaluateCancel::ShouldCancel() {
  return znBackgroundEvaluateThread::CurrentShouldCancel();
}
