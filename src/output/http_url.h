// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

namespace voltaris {

enum class UrlScheme : uint8_t { Ftp = 0, Http = 1, Https = 2 };

struct ParsedUrl {
    std::string schemeText;  // as written ("http" when the URL names none)
    UrlScheme scheme = UrlScheme::Http;
    std::string user, password;
    std::string host;
    int32_t port = 80;  // InvalidPort when the URL's port is not a number from 1 to 65535
    std::string path = "/";
};

constexpr int32_t InvalidPort = -1;

// Splits "scheme://user:password@host:port/path". A URL without "://" is taken as http; the
// port defaults to 443 for https, 21 for ftp and 80 otherwise; the path to "/".
ParsedUrl ParseUrl(const std::string& url);

// The default port of a scheme code.
int32_t DefaultPort(UrlScheme scheme);

}  // namespace voltaris
