#include <gtest/gtest.h>

#include <cstdlib>

#include "output/http_bodies.h"
#include "output/http_url.h"
#include "output/web_addresses.h"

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
}

TEST(FormBodies, EmptyListsAndLayout) {
    std::string body;
    EXPECT_TRUE(BuildFormBody({}, body));
    EXPECT_EQ(body, "");
    EXPECT_TRUE(BuildFormBody({{"a", "1"}}, body));
    EXPECT_EQ(body, "a=1");
    EXPECT_TRUE(BuildMultipartBody({}, body));
    EXPECT_EQ(body, "----MULTI-PARTS-FORM-DATA-BOUNDARY--\r\n");
}

TEST(WebAddresses, EnvironmentOverridesAndPathsJoinWithoutDoubleSlashes) {
    setenv("VOLTARIS_WEB_URL", "http://web.test/", 1);
    setenv("VOLTARIS_REPORT_URL", "", 1);
    EXPECT_EQ(WebsitePageUrl(), "http://web.test/voltaris2010/");
    EXPECT_EQ(HelpDownloadUrl(), "http://web.test/voltaris2010/help.php");
    EXPECT_EQ(ReportUrl(), "");  // set but empty: no report
    unsetenv("VOLTARIS_REPORT_URL");
    EXPECT_EQ(ReportUrl(), VOLTARIS_REPORT_URL_DEFAULT);
    unsetenv("VOLTARIS_WEB_URL");
}
