#pragma once
// What a modal dialog needs of the screen it is shown over, so the dialogs
// of ui stand below the screens instead of including them.
//
// A host has one open dialog at most: add_dialog closes the one open before
// and keeps the new one (a child of the host's cover node); close_all_dialogs
// removes it. The cover is the node the dialog's overlay fills, the screen
// itself for a scene. Hosts are not owned by the dialogs shown over them.
namespace platform {
class Node;
}

class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // The node the overlay covers, whole.
  virtual platform::Node* dialog_cover() = 0;
  // Closes any open dialog, then adds `dialog` and keeps it as the open one.
  virtual void add_dialog(platform::Node* dialog) = 0;
  virtual void close_all_dialogs() = 0;
};
