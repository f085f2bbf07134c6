#pragma once
// Told that the game's stored files changed (a database commit), for a
// platform that keeps the writable folder somewhere else as well.
// It copies nothing itself.
//
// The browser keeps the writable folder in memory and copies it to the page's
// storage after a change; on the desktop the files are already on the disk,
// so the default listener does nothing. Main thread only.
#include "platform/base/current.h"

namespace platform {

class StoredChanges {
 public:
  virtual ~StoredChanges() = default;
  virtual void changed() = 0;

  // The listener in use: the one set last, else one that does nothing.
  static Current<StoredChanges> inUse;
  static void note() { inUse.get().changed(); }
};

}  // namespace platform
