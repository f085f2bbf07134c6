/*
 * Keeps one process-wide pointer to the current readout; each registration replaces the last.
 */
#include "app/play_readout.h"

namespace {

const PlayReadout* g_play_readout = nullptr;

}  // namespace

void set_play_readout(const PlayReadout* readout) { g_play_readout = readout; }
const PlayReadout* get_play_readout() { return g_play_readout; }
