/*
 * Checks a table of addresses against two rules: one lets only HTTPS pass, the other also plain
 * HTTP to this machine. Every address is judged under both.
 */
#include "platform/net/secure_address.h"

#include <gtest/gtest.h>

namespace Quorvane {
namespace {

TEST(SecureAddress, OnlyHttpsOrWhereAllowedPlainHttpToThisMachinePasses) {
    const struct {
        const char* url;
        bool secure;
        bool secureOrLoopback;
    } cases[] = {
        {"https://content.example/Android", true, true},
        {"HTTPS://content.example", true, true},
        {"http://content.example/Android", false, false},
        {"http://127.0.0.1:8080/Android", false, true},
        {"HTTP://127.255.0.9", false, true},
        {"http://localhost/Android?v=1", false, true},
        {"http://LocalHost:80#x", false, true},
        {"http://[::1]:8080/Android", false, true},
        {"http://127.0.0.1.content.example/", false, false},
        {"http://localhost.content.example/", false, false},
        {"http://127.0.0.1@content.example/", false, false},
        {"http://127.0.0.1:80@content.example/", false, false},
        {"http://content.example/127.0.0.1", false, false},
        {"http://128.0.0.1/", false, false},
        {"http://127.0.0.256/", false, false},
        {"http://127.1/", false, false},
        {"http://0177.0.0.1/", false, false},
        {"http://0.0.0.0:8080/", false, false},
        {"http://[::ffff:127.0.0.1]/", false, false},
        {"http://127.0.0.1:http/", false, false},
        {"http://127.0.0.1:/", false, false},
        {"ftp://localhost/", false, false},
        {"file:///etc/passwd", false, false},
        {"https:/content.example", false, false},
        {"", false, false},
    };
    for (const auto& [url, secure, secureOrLoopback] : cases) {
        EXPECT_EQ(IsSecureAddress(url, PlainLoopback::Refused), secure) << url;
        EXPECT_EQ(IsSecureAddress(url, PlainLoopback::Allowed), secureOrLoopback) << url;
    }
}

} // namespace
} // namespace Quorvane
