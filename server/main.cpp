// The game server executable: prints "listening http://HOST:PORT" and serves until SIGTERM
// or SIGINT.
#include <signal.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "server/Server.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            std::cout << server::ServerConfig::usage();
            return 0;
        }
    server::ServerConfig config;
    std::string error;
    if (!config.load(args, &error)) {
        std::cerr << "pelio_server: " << error << "\n" << server::ServerConfig::usage();
        return 2;
    }
    // Block the stop signals before any thread starts, then wait for them here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    server::Server srv(config);
    if (!srv.start(&error)) {
        std::cerr << "pelio_server: " << error << "\n";
        return 1;
    }
    std::printf("listening %s\n", srv.baseUrl().c_str());
    std::fflush(stdout);
    int sig = 0;
    sigwait(&stopSignals, &sig);
    srv.stop();
    return 0;
}
