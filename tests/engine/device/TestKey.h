#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <string>

#include "engine/device/TempDir.h"

namespace testdevice {

// A throwaway store key for the test run, written as PEM, made once per process.
inline const std::string& testKeyPath() {
    static TempDir dir;
    static std::string path = [] {
        std::string p = dir / "store.pem";
        EVP_PKEY* key = EVP_RSA_gen(2048);
        BIO* bio = BIO_new_file(p.c_str(), "w");
        PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
        BIO_free(bio);
        EVP_PKEY_free(key);
        return p;
    }();
    return path;
}

}  // namespace testdevice
