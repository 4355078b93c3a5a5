// pelio_receipts --key PEM --public-key FILE [--port N]
//
// Makes the stand-in stores' RSA key pair once (the private PEM, readable by its owner only,
// and the public key as one Base64 line for the game server), then answers receipt
// verification on loopback: production at /verifyReceipt, the test environment at
// /sandbox/verifyReceipt. Prints "listening http://127.0.0.1:PORT"; SIGTERM ends it.
#include <httplib.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <thread>

#include "engine/device/AtomicFile.h"
#include "engine/device/PurchaseSigner.h"
#include "engine/device/ReceiptService.h"
#include "engine/net/Json.h"

using engine::device::PurchaseSigner;
using engine::device::ReceiptEnvironment;
using engine::device::ReceiptService;

namespace {

int usage() {
    std::fputs("usage: pelio_receipts --key PEM --public-key FILE [--port N]\n", stderr);
    return 2;
}

void route(httplib::Server& http, const std::string& path, const ReceiptService& service) {
    http.Post(path, [service](const httplib::Request& req, httplib::Response& res) {
        res.set_content(engine::net::Json::stringify(service.verify(req.body)), "application/json");
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string keyPath, publicPath;
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return usage();
        if (a == "--key")
            keyPath = argv[++i];
        else if (a == "--public-key")
            publicPath = argv[++i];
        else if (a == "--port")
            port = std::atoi(argv[++i]);
        else
            return usage();
    }
    if (keyPath.empty() || publicPath.empty() || port < 0 || port > 65535) return usage();

    struct stat st {};
    if (::stat(keyPath.c_str(), &st) != 0 && !PurchaseSigner::createKeyFile(keyPath)) {
        std::fprintf(stderr, "pelio_receipts: cannot create the key %s\n", keyPath.c_str());
        return 1;
    }
    auto signer = PurchaseSigner::fromPemFile(keyPath);
    if (!signer) {
        std::fprintf(stderr, "pelio_receipts: %s holds no RSA private key\n", keyPath.c_str());
        return 1;
    }
    std::string pub = signer->publicKeyBase64();
    if (!engine::device::AtomicFile::write(publicPath, pub + "\n")) {
        std::fprintf(stderr, "pelio_receipts: cannot write %s\n", publicPath.c_str());
        return 1;
    }

    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    signal(SIGPIPE, SIG_IGN);

    httplib::Server http;
    route(http, "/verifyReceipt", ReceiptService(pub, ReceiptEnvironment::Production));
    route(http, "/sandbox/verifyReceipt", ReceiptService(pub, ReceiptEnvironment::Sandbox));
    int bound = port ? (http.bind_to_port("127.0.0.1", port) ? port : -1)
                     : http.bind_to_any_port("127.0.0.1");
    if (bound <= 0) {
        std::fprintf(stderr, "pelio_receipts: cannot listen on port %d\n", port);
        return 1;
    }
    std::thread serve([&http] { http.listen_after_bind(); });
    std::printf("listening http://127.0.0.1:%d\n", bound);
    std::fflush(stdout);
    int sig = 0;
    sigwait(&stop, &sig);
    http.stop();
    serve.join();
    return 0;
}
