// kestr-practice: the practice servers as a program. It serves until it is told to end.
#include <sys/resource.h>
#include <sys/signalfd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "common/atomic_file.h"
#include "common/numbers.h"
#include "practice/servers.h"

namespace {

constexpr int kUsageError = 2;
constexpr char kUsage[] = R"(usage: kestr-practice --save-dir DIR --settings-out FILE [options]

Serves the game on free loopback ports. KESTR_PRACTICE_SECRET must hold the same text as it does for the game.

  --save-dir DIR        where the accounts are kept
  --settings-out FILE   gets the settings that lead the game here, once the servers listen
  --seed N              deal the same cards every time
  --robot-delay MS      how long a robot thinks
  --journal FILE        gets a line for everything that happens
)";

struct Arguments {
    practice::ServerOptions servers;
    std::string settingsPath;
    std::string journalPath;
};

bool ApplyOption(std::string_view name, std::string_view value, Arguments& arguments) {
    // Tried on each value, text or not. It matters just to the two number options, which end in
    // the refusal below when the value is no number.
    const std::optional<uint32_t> number = common::ParseNumber<uint32_t>(value);
    if (name == "--save-dir") {
        arguments.servers.saveDir = value;
    } else if (name == "--settings-out") {
        arguments.settingsPath = value;
    } else if (name == "--journal") {
        arguments.journalPath = value;
    } else if (name == "--seed" && number) {
        arguments.servers.tables.seed = *number;
    } else if (name == "--robot-delay" && number) {
        arguments.servers.tables.robotDelay = std::chrono::milliseconds(*number);
    } else {
        return false;
    }
    return true;
}

std::optional<Arguments> ReadArguments(std::span<char*> words) {
    Arguments arguments;
    // Set before the options are read, so that --seed can replace it; without that option a new
    // seed is drawn for each run.
    arguments.servers.tables.seed = std::random_device()();
    // Options come as a name and a value, so each round takes two words. A name left without its
    // value makes the whole reading fail.
    for (; !words.empty(); words = words.subspan(2)) {
        if (words.size() < 2 || !ApplyOption(words[0], words[1], arguments)) return std::nullopt;
    }
    if (arguments.servers.saveDir.empty() || arguments.settingsPath.empty()) return std::nullopt;
    return arguments;
}

// Becomes readable when the program is asked to end.
common::UniqueFd WatchForEnd() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
    // Blocked signals wait for the descriptor to report them. Unblocked, their default action
    // would end the program at once, without an orderly return from Serve.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    return common::UniqueFd(signalfd(-1, &signals, SFD_CLOEXEC));
}

// Every link takes a descriptor, and the usual soft limit is far below what the system allows.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    // A process may raise its soft limit to the hard one without privileges. A failure is ignored,
    // and the program goes on under the old limit.
    setrlimit(RLIMIT_NOFILE, &limit);
}

int Fail(const std::string& reason) {
    std::fprintf(stderr, "kestr-practice: %s\n", reason.c_str());
    return EXIT_FAILURE;
}

int Serve(Arguments arguments) {
    const char* secret = std::getenv("KESTR_PRACTICE_SECRET");
    if (!secret || !*secret) return Fail("KESTR_PRACTICE_SECRET is not set");
    arguments.servers.secret = secret;

    std::ofstream journal;
    if (!arguments.journalPath.empty()) {
        journal.open(arguments.journalPath);
        if (!journal) return Fail("cannot write " + arguments.journalPath);
        // The sink borrows the stream, which is declared before the servers and so outlives them.
        // The flush after each line lets a reader follow the file while the program runs.
        arguments.servers.journal = [&journal](const std::string& line) { journal << line << std::endl; };
    }

    RaiseDescriptorLimit();
    // Watching starts before the servers do: a signal that comes during startup stays pending and
    // has made the descriptor readable by the time RunUntilReadable gets it.
    const common::UniqueFd end = WatchForEnd();
    if (!end) return Fail("cannot watch for signals");
    practice::Servers servers(arguments.servers);
    if (!servers.AreListening()) return Fail("cannot listen on loopback");
    // Written after the check for listening, so that this run does not lead the game to servers
    // that failed to start.
    if (!common::WriteFileAtomically(arguments.settingsPath, common::AsBytes(servers.SettingsText()))) {
        return Fail("cannot write " + arguments.settingsPath);
    }
    servers.RunUntilReadable(end.Get());
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<char*> words(argv + 1, argv + argc);
    const bool wantsHelp = words.size() == 1 && std::string_view(words[0]) == "--help";
    if (std::optional<Arguments> arguments = ReadArguments(words)) return Serve(std::move(*arguments));
    // A lone --help gets here too, as one word makes no pair. Help that was asked for goes to
    // standard output with success, a usage error to standard error with status 2.
    std::fputs(kUsage, wantsHelp ? stdout : stderr);
    return wantsHelp ? EXIT_SUCCESS : kUsageError;
}
