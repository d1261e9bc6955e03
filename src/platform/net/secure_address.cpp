/*
 * Judges an address by its text alone, without looking up any name. The scheme is read first, then
 * the part up to the path, query or fragment is split into host and port. Whatever does not fit
 * the few accepted forms is taken for another machine.
 */
#include "platform/net/secure_address.h"

#include "platform/core/text.h"

#include <algorithm>

namespace Quorvane {
namespace {

constexpr std::string_view kEncryptedScheme = "https://";
constexpr std::string_view kPlainScheme = "http://";
constexpr std::string_view kDigits = "0123456789";
constexpr int kLoopbackNetwork = 127;
constexpr int kLargestOctet = 255;
constexpr size_t kLongestOctet = 3;
constexpr size_t kOctets = 4;

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && EqualsIgnoringCase(text.substr(0, start.size()), start);
}

/// Only the plain dotted form: the short and octal forms that some resolvers take are not worth the doubt.
bool IsLoopbackIpv4(std::string_view host) {
    const std::vector<std::string> octets = Split(host, '.');
    if (octets.size() != kOctets)
        return false;
    const bool wellFormed = std::ranges::all_of(octets, [](const std::string& octet) {
        return !octet.empty() && octet.size() <= kLongestOctet && octet.find_first_not_of(kDigits) == octet.npos &&
               (octet.size() == 1 || octet[0] != '0') && std::stoi(octet) <= kLargestOctet;
    });
    return wellFormed && std::stoi(octets[0]) == kLoopbackNetwork;
}

bool IsLoopbackHost(std::string_view authority) {
    std::string_view host = authority;
    std::string_view port;
    if (host.starts_with('[')) {
        const size_t end = host.find(']');
        if (end == host.npos)
            return false;
        port = host.substr(end + 1);
        // The brackets stay on the host, to match "[::1]" below. Splitting at the first colon
        // would cut such an address apart.
        host = host.substr(0, end + 1);
    } else if (const size_t colon = host.find(':'); colon != host.npos) {
        port = host.substr(colon);
        host = host.substr(0, colon);
    }
    // The port still has its colon: ":8080" passes, a bare ":" does not. "localhost:80@host" fails
    // here on the "@", and "user@localhost" fails as a host name.
    const bool portWellFormed =
        port.empty() || (port.size() > 1 && port[0] == ':' && port.find_first_not_of(kDigits, 1) == port.npos);
    return portWellFormed && (EqualsIgnoringCase(host, "localhost") || host == "[::1]" || IsLoopbackIpv4(host));
}

} // namespace

bool IsSecureAddress(std::string_view url, PlainLoopback plainLoopback) {
    // With https the host does not matter, as the certificate vouches for it.
    if (StartsWithIgnoringCase(url, kEncryptedScheme))
        return true;
    return plainLoopback == PlainLoopback::Allowed && StartsWithIgnoringCase(url, kPlainScheme) &&
           IsLoopbackAddress(url);
}

bool IsLoopbackAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithIgnoringCase(url, kEncryptedScheme))
        rest = url.substr(kEncryptedScheme.size());
    else if (StartsWithIgnoringCase(url, kPlainScheme))
        rest = url.substr(kPlainScheme.size());
    else
        return false;
    // Without any of these marks the search gives npos, and substr takes the whole rest.
    return IsLoopbackHost(rest.substr(0, rest.find_first_of("/?#")));
}

} // namespace Quorvane
