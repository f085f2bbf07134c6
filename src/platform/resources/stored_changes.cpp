/*
 * Supplies the default listener, whose empty changed() makes StoredChanges::note() do nothing
 * until another one is set.
 */
#include "platform/resources/stored_changes.h"

namespace platform {
namespace {

class Unwatched : public StoredChanges {
 public:
  void changed() override {}
};

StoredChanges& unwatched() {
  static Unwatched listener;
  return listener;
}

}  // namespace

constinit Current<StoredChanges> StoredChanges::inUse{unwatched};

}  // namespace platform
