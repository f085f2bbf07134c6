#pragma once
// The achievements list a game service answers with: a JSON array of
// {"id": "<service id>", "state": <number>}, state 0 meaning unlocked there.
// Entries that are not of that shape are skipped; only the reading is here,
// the merge with the local list is the services manager's.
#include <optional>
#include <string>
#include <vector>

struct service_achievement {
  std::string id;
  bool unlocked;
};

// Nothing, with the reason in `refusal`, for a text that is not a JSON array
// (or nests too deeply to be read safely).
std::optional<std::vector<service_achievement>> parse_service_achievements(const std::string& json,
                                                                           std::string& refusal);
