#pragma once

#include <set>

#include "wordbase/language.h"
#include "wordbase/list_notes.h"
#include "wordbase/shipped_ids.h"
#include "wordbase/word_list.h"

namespace wordbase {

constexpr size_t kMaxProperNames = 20;
constexpr size_t kMaxSimpleSharePercent = 30;
constexpr size_t kMinListForShare = 50;  // the share of a shorter list says little

// The rules over the whole list, once its lines are read; adds to `list.issues`.
// Strict warnings: similar pairs not accepted, associations in too many
// entries, proper names out of place. A plain warning: too many simple words,
// an accepted pair with nothing to settle. With a table, the shipped ids too.
void reviewList(Language language, const ListNotes& notes, const ShippedIds* shipped,
                const std::set<int>& listedIds, CheckedList& list);

}  // namespace wordbase
