/*
 * Starts GTK on X11 and builds the one WebKit context the web views share, each at most once per
 * process. startGtk() must have succeeded before webContext() is first called, while gtkStarted()
 * only reports the outcome and starts nothing. Building the context also connects the refusal of
 * downloads and settles whether web processes run sandboxed.
 */
#include "engine/overlay/detail/WebKitSession.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/log/Log.h"

extern char** environ;

namespace engine::overlay::detail {

namespace {

bool started = false;

// Whether bubblewrap, which WebKit's sandbox runs on, can make its namespaces here.
bool sandboxCanStart() {
    const char* argv[] = {"bwrap",         "--ro-bind",         "/",    "/",
                          "--unshare-all", "--die-with-parent", "true", nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // A trial run of bwrap, found on the PATH, around the command "true". The call waits for it to
    // end; a missing program, a signal or a nonzero exit all count as no.
    int rc = posix_spawnp(&pid, argv[0], &quiet, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (rc != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A download a page starts some other way (a link's "download" attribute) ends at once.
void refuseDownload(WebKitWebContext*, WebKitDownload* download, gpointer) {
    const gchar* uri = webkit_uri_request_get_uri(webkit_download_get_request(download));
    engine::log("web view", std::string("refused a download: ") + (uri ? uri : ""));
    webkit_download_cancel(download);
}

WebKitWebContext* makeContext() {
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    g_signal_connect(context, "download-started", G_CALLBACK(refuseDownload), nullptr);
    // Only root needs the trial run; for other users the sandbox is on without it.
    bool sandbox = geteuid() != 0 || sandboxCanStart();
    if (!sandbox)
        engine::log("web view",
                    "running as root where the web process sandbox cannot start: it is off for "
                    "this run");
    // Has to be set before the first web process starts, so before a view gets the context.
    webkit_web_context_set_sandbox_enabled(context, sandbox);
    return context;
}

}  // namespace

bool startGtk() {
    static const bool ok = [] {
        // No accessibility bus is used: this keeps GTK from warning that there is none.
        g_setenv("NO_AT_BRIDGE", "1", FALSE);
        // GDK reads the allowed backends when it opens the display, so this must come before
        // gtk_init_check().
        gdk_set_allowed_backends("x11");
        return gtk_init_check(nullptr, nullptr) != FALSE;
    }();
    started = ok;
    return ok;
}

bool gtkStarted() { return started; }

WebKitWebContext* webContext() {
    static WebKitWebContext* const context = makeContext();
    return context;
}

}  // namespace engine::overlay::detail
