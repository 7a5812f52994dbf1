#pragma once
#include <string>

namespace testsupport {

// Writes a fresh self-signed certificate for 127.0.0.1 (its own
// authority) and its key as PEM files, for loopback https servers in
// tests. False when OpenSSL could not make them.
bool writeTestCertificate(const std::string& certPath, const std::string& keyPath);

}  // namespace testsupport
