/*
 * Tests bit 1 of a bonus's stored state: 3 is on, 1 is bought but off.
 */
#include "game/presents_kind.h"

#include "base/registry.h"
#include "storage/db.h"

bool is_present_switched_on(gs_presents_kind kind) {
  DB* store = get_db_manager();
  return store && (store->getGiftValue(kind) & 2) != 0;
}
