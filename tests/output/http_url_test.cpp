// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>

#include "output/http_bodies.h"
#include "output/http_url.h"
#include "output/web_addresses.h"
#include "test_environment.h"

using namespace voltaris;

TEST(ParseUrl, SchemesPortsAndPaths) {
    ParsedUrl u = ParseUrl("http://www.beispiel.de");
    EXPECT_EQ(u.scheme, UrlScheme::Http);
    EXPECT_EQ(u.host, "www.beispiel.de");
    EXPECT_EQ(u.port, 80);
    EXPECT_EQ(u.path, "/");

    u = ParseUrl("https://host:8443/x");
    EXPECT_EQ(u.scheme, UrlScheme::Https);
    EXPECT_EQ(u.host, "host");
    EXPECT_EQ(u.port, 8443);
    EXPECT_EQ(u.path, "/x");

    u = ParseUrl("host/seite/a.html");
    EXPECT_EQ(u.scheme, UrlScheme::Http);
    EXPECT_EQ(u.host, "host");
    EXPECT_EQ(u.port, 80);
    EXPECT_EQ(u.path, "/seite/a.html");

    u = ParseUrl("ftp://anna:geheim@ftp.example:2121/pub/datei.txt");
    EXPECT_EQ(u.scheme, UrlScheme::Ftp);
    EXPECT_EQ(u.user, "anna");
    EXPECT_EQ(u.password, "geheim");
    EXPECT_EQ(u.host, "ftp.example");
    EXPECT_EQ(u.port, 2121);
    EXPECT_EQ(u.path, "/pub/datei.txt");
    EXPECT_EQ(ParseUrl("ftp://ftp.example").port, 21);
    EXPECT_EQ(ParseUrl("https://s").port, 443);
    EXPECT_EQ(ParseUrl("http://s:/x").port, 80);  // an empty port is the default one
}

TEST(ParseUrl, AtSignsOutsideTheServerPartAndBadPorts) {
    ParsedUrl u = ParseUrl("http://host/seite?mail=anna@example.de");
    EXPECT_EQ(u.host, "host");
    EXPECT_EQ(u.user, "");
    EXPECT_EQ(u.path, "/seite?mail=anna@example.de");

    u = ParseUrl("http://anna:ge@heim@host/");
    EXPECT_EQ(u.user, "anna");
    EXPECT_EQ(u.password, "ge@heim");
    EXPECT_EQ(u.host, "host");

    EXPECT_EQ(ParseUrl("http://host:99999/").port, InvalidPort);
    EXPECT_EQ(ParseUrl("http://host:0/").port, InvalidPort);
    EXPECT_EQ(ParseUrl("host:80x/").port, InvalidPort);
    EXPECT_EQ(ParseUrl("http://host:-80/").port, InvalidPort);
}

TEST(WireTexts, BodiesAndTheirRefusals) {
    std::string body;
    EXPECT_TRUE(BuildFormBody({}, body));
    EXPECT_EQ(body, "");
    EXPECT_TRUE(BuildFormBody({{"a", "1"}, {"b", ""}}, body));
    EXPECT_EQ(body, "a=1&b=");
    for (const FormField& bad : std::vector<FormField>{{"a", "1&x=2"}, {"a", "b=c"}, {"a&b", "1"}, {"a", "1\r\n"}, {"a\n", "1"}}) {
        EXPECT_FALSE(BuildFormBody({{"ok", "1"}, bad}, body)) << bad.name << bad.value;
        EXPECT_EQ(body, "");
    }

    EXPECT_TRUE(BuildMultipartBody({}, body));
    EXPECT_EQ(body, "----MULTI-PARTS-FORM-DATA-BOUNDARY--\r\n");
    EXPECT_TRUE(BuildMultipartBody({{"text", "zwei\r\nZeilen & a=b"}}, body));  // values may hold anything else
    for (const FormField& bad : std::vector<FormField>{
             {"a\r\nX: 1", "1"}, {"a\"b", "1"}, {"a", std::string("x\r\n--") + MultipartBoundary + "--\r\n"}}) {
        EXPECT_FALSE(BuildMultipartBody({bad}, body)) << bad.name;
    }
}

TEST(WireTexts, CookieLinePathAndHeaderChecks) {
    std::string line;
    EXPECT_TRUE(BuildCookieLine({{"sitzung", "42"}, {"farbe", "blau"}}, line));
    EXPECT_EQ(line, "sitzung=42; farbe=blau");
    EXPECT_FALSE(BuildCookieLine({{"a", "1; admin=1"}}, line));
    EXPECT_FALSE(BuildCookieLine({{"a=b", "1"}}, line));
    EXPECT_FALSE(BuildCookieLine({{"a", "1\r\nX: y"}}, line));

    EXPECT_TRUE(IsSafeRequestPath("/a/../b.php?x=%41&y=1"));
    EXPECT_FALSE(IsSafeRequestPath("/a b"));
    EXPECT_FALSE(IsSafeRequestPath("/a\r\nX: y"));
    EXPECT_TRUE(IsSafeHeaderText("Mozilla/4.0 (compatible; )"));
    EXPECT_FALSE(IsSafeHeaderText("agent\r\nX: y"));
}

TEST(WebAddresses, EnvironmentOverridesAndPathsJoinWithoutDoubleSlashes) {
    test::SetEnvironment("VOLTARIS_WEB_URL", "http://web.test/");
    EXPECT_EQ(WebsitePageUrl(), "http://web.test/voltaris2010/");
    EXPECT_EQ(HelpDownloadUrl(), "http://web.test/voltaris2010/help.php");
#ifndef _WIN32  // Windows' environment holds no empty values
    test::SetEnvironment("VOLTARIS_REPORT_URL", "");
    EXPECT_EQ(ReportUrl(), "");  // set but empty: no report
#endif
    test::UnsetEnvironment("VOLTARIS_REPORT_URL");
    test::UnsetEnvironment("VOLTARIS_WEB_URL");
    EXPECT_EQ(ReportUrl(), VOLTARIS_REPORT_URL_DEFAULT);
    EXPECT_EQ(WebsiteUrl(), VOLTARIS_WEB_URL_DEFAULT);
}
