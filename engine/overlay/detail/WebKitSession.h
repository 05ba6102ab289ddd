#pragma once
// The process's one GTK start on an X display and its one WebKit context, shared by every web
// view: ephemeral (nothing kept on disk), refusing every download, with the web process in its
// sandbox unless the process runs as root where the sandbox cannot start.

#include <webkit2/webkit2.h>

namespace engine::overlay::detail {

// Starts GTK on the X display once; false when it cannot be opened.
bool startGtk();
bool gtkStarted();
// Made on first use, after startGtk() has succeeded.
WebKitWebContext* webContext();

}  // namespace engine::overlay::detail
