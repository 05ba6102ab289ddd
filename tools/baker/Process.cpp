/*
 * Starts the tool with its standard output discarded, waits for it to end and turns a failed start
 * or a non-zero exit into a BakeError.
 */
#include "tools/baker/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tools/baker/BakeError.h"

extern char** environ;

namespace baker {

void Process::run(const std::vector<std::string>& argv, const std::string& what) {
    // The pointers borrow argv's strings, and the list must end in a null pointer.
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) throw BakeError(what + ": cannot start " + argv[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    // The message holds the raw wait status, not the exit code: on Linux exit code 1 shows as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw BakeError(what + ": " + argv[0] + " failed (status " + std::to_string(status) + ")");
    }
}

}  // namespace baker
