#pragma once
// The allocator's set-up for the game: large blocks (decoded pictures, the
// files they came from) are mapped on their own and given back to the
// system when freed. Without it glibc raises its mapping threshold after
// the first large free, and the pictures decoded on worker threads stay
// resident in those threads' arenas after their textures are uploaded.
namespace desktop {

void set_up_memory();

}  // namespace desktop
