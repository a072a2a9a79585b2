// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "loopback_ftp_server.h"
#include "loopback_server.h"
#include "output/http_client.h"
#include "output/usage_report.h"

using namespace voltaris;
using voltaris::testing::LoopbackFtpServer;
using voltaris::testing::LoopbackServer;
using voltaris::testing::OkReply;

namespace {

std::string Local(int port) { return "http://127.0.0.1:" + std::to_string(port); }

// Records what the error hooks are told.
class RecordingClient : public HttpClient {
public:
    std::vector<std::string> errors;

protected:
    void OnConnectError(const std::string&, int32_t, UrlScheme, const std::string& message) override {
        errors.push_back("connect: " + message);
    }
    void OnRequestError(const std::string&, int32_t, UrlScheme, const std::string& path,
                        const std::string& message) override {
        errors.push_back("request " + path + ": " + message);
    }
};

std::string BodyOf(const std::string& request) { return request.substr(request.find("\r\n\r\n") + 4); }

// The names of the request's header lines, sorted.
std::vector<std::string> HeaderNames(const std::string& request) {
    std::vector<std::string> names;
    size_t line = request.find("\r\n") + 2;
    for (size_t end; (end = request.find("\r\n", line)) != line && end != std::string::npos; line = end + 2)
        names.push_back(request.substr(line, request.find(':', line) - line));
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadAll(HttpClient& client, size_t chunk) {
    std::string all;
    std::vector<char> buffer(chunk);
    while (const size_t n = client.ReadResponseChunk(buffer.data(), buffer.size())) all.append(buffer.data(), n);
    return all;
}

}  // namespace

TEST(UsageReport, PostsTheSendFieldAsA124ByteMultipartBody) {
    LoopbackServer server(OkReply("danke"));
    ASSERT_TRUE(SendUsageReport(Local(server.Port()) + "/wird/nicht/benutzt"));
    const std::string request = server.LastRequest();
    EXPECT_EQ(request.rfind("POST /potenzial/index2.php HTTP/1.0\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("\r\nAccept: */*\r\n"), std::string::npos);
    EXPECT_NE(request.find("\r\nUser-Agent: Mozilla/4.0 (compatible; )\r\n"), std::string::npos);
    EXPECT_NE(request.find("\r\nContent-Type: multipart/form-data; boundary=--MULTI-PARTS-FORM-DATA-BOUNDARY\r\n"),
              std::string::npos);
    EXPECT_NE(request.find("\r\nContent-Length: 124\r\n"), std::string::npos);
    EXPECT_EQ(HeaderNames(request),
              (std::vector<std::string>{"Accept", "Content-Length", "Content-Type", "Host", "User-Agent"}));
    const std::string body = BodyOf(request);
    EXPECT_EQ(body,
              "----MULTI-PARTS-FORM-DATA-BOUNDARY\r\n"
              "Content-Disposition: form-data; name=\"Send\"\r\n"
              "\r\n"
              "1\r\n"
              "----MULTI-PARTS-FORM-DATA-BOUNDARY--\r\n");
    EXPECT_EQ(body.size(), 124u);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(UsageReport, EmptyAddressOrUnreachableServerSendsNothingAndFailsQuietly) {
    EXPECT_FALSE(SendUsageReport(""));
    EXPECT_FALSE(SendUsageReport(Local(LoopbackServer::UnusedPort())));
}

TEST(HttpClient, FormPostSendsTheFieldsJoinedWithoutEscaping) {
    LoopbackServer server(OkReply("ok"));
    HttpClient client;
    // Credentials are kept for a server that asks; none go out before it does.
    ASSERT_TRUE(client.Connect(Local(server.Port()), "anna", "geheim", "test"));
    client.AddFormField("a", "1", false);
    client.AddFormField("b", "2", false);
    ASSERT_TRUE(client.SendRequest("/form", HttpClient::FormPost, ""));
    const std::string request = server.LastRequest();
    EXPECT_EQ(request.rfind("POST /form HTTP/1.0\r\n", 0), 0u);
    EXPECT_NE(request.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
    EXPECT_NE(request.find("\r\nContent-Length: 7\r\n"), std::string::npos);
    EXPECT_EQ(request.find("Authorization"), std::string::npos);
    EXPECT_EQ(BodyOf(request), "a=1&b=2");
    EXPECT_EQ(client.CurrentPath(), "/form");
}

TEST(HttpClient, GetSendsPathCookiesAndReferrerAsGivenAndReadsTheAnswerInChunks) {
    const std::string page(5000, 'x');
    LoopbackServer server(OkReply(page));
    HttpClient client;
    ASSERT_TRUE(client.Connect(Local(server.Port()) + "/start", "", "", "test"));
    EXPECT_EQ(client.CurrentPath(), "/start");
    EXPECT_TRUE(server.Requests().empty());  // connecting asks for nothing
    client.AddCookie("sitzung", "42");
    client.AddCookie("farbe", "blau");
    ASSERT_TRUE(client.SendRequest("/a/../seite.html?x=%41", HttpClient::Get, "http://vorher/"));
    EXPECT_EQ(ReadAll(client, 1024), page);
    const std::string request = server.LastRequest();
    EXPECT_EQ(request.rfind("GET /a/../seite.html?x=%41 HTTP/1.0\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("\r\nCookie: sitzung=42; farbe=blau\r\n"), std::string::npos);
    EXPECT_NE(request.find("\r\nReferer: http://vorher/\r\n"), std::string::npos);
    EXPECT_EQ(HeaderNames(request),
              (std::vector<std::string>{"Accept", "Cookie", "Host", "Referer", "User-Agent"}));
    client.CloseHandles();
    char c;
    EXPECT_EQ(client.ReadResponseChunk(&c, 1), 0u);
}

TEST(HttpClient, UnreachableServerFailsToConnectAndNoRequestIsSent) {
    RecordingClient client;
    EXPECT_FALSE(client.Connect(Local(LoopbackServer::UnusedPort()), "", "", "test"));
    EXPECT_FALSE(client.SendRequest("/", HttpClient::Get, ""));
    EXPECT_FALSE(client.Connect("http://127.0.0.1:99999/", "", "", "test"));
    EXPECT_EQ(client.errors, (std::vector<std::string>{"connect: connect failed...", "request /: handle not opened...",
                                                       "connect: connect failed..."}));
}

TEST(HttpClient, ServerClosingMidAnswerOrSendingTooMuchGivesAFailureNotAHang) {
    LoopbackServer cut("HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\nnur ein Teil");
    RecordingClient client;
    ASSERT_TRUE(client.Connect(Local(cut.Port()), "", "", "test"));
    EXPECT_FALSE(client.SendRequest("/", HttpClient::Get, ""));
    char buffer[16];
    EXPECT_EQ(client.ReadResponseChunk(buffer, sizeof buffer), 0u);
    EXPECT_EQ(client.errors.front(), "request /: request failed...");
    client.AddFormField("Send", "1", false);
    EXPECT_FALSE(client.SendRequest("/m", HttpClient::MultipartPost, ""));
    EXPECT_EQ(client.errors.back(), "request /m: request failed");  // a multipart body's failure has no dots

    LoopbackServer flood(OkReply(std::string(5000, 'x')));
    ASSERT_TRUE(client.Connect(Local(flood.Port()), "", "", "test"));
    client.SetResponseLimit(4096);
    EXPECT_FALSE(client.SendRequest("/", HttpClient::Get, ""));
    client.SetResponseLimit(5000);
    EXPECT_TRUE(client.SendRequest("/", HttpClient::Get, ""));
}

TEST(HttpClient, RedirectAnswerToAFormPostCountsAsSent) {
    LoopbackServer server("HTTP/1.0 302 Found\r\nLocation: /anderswo\r\nContent-Length: 0\r\n\r\n");
    HttpClient client;
    ASSERT_TRUE(client.Connect(Local(server.Port()), "", "", "test"));
    client.AddFormField("a", "1", false);
    EXPECT_TRUE(client.SendRequest("/form", HttpClient::FormPost, ""));
    EXPECT_EQ(server.Requests().size(), 1u);  // not followed
}

TEST(HttpClient, TextsThatWouldBreakTheRequestAreRefusedBeforeAnythingIsSent) {
    LoopbackServer server(OkReply("ok"));
    RecordingClient client;
    ASSERT_TRUE(client.Connect(Local(server.Port()), "", "", "test"));
    client.AddFormField("a", "1&admin=1", false);
    EXPECT_FALSE(client.SendRequest("/form", HttpClient::FormPost, ""));
    client.ClearFormFields();
    client.AddFormField("name\r\nX-Evil: 1", "1", false);
    EXPECT_FALSE(client.SendRequest("/multi", HttpClient::MultipartPost, ""));
    client.ClearFormFields();
    EXPECT_FALSE(client.SendRequest("/a b HTTP/1.1\r\nX-Evil: 1\r\n", HttpClient::Get, ""));
    EXPECT_FALSE(client.SendRequest("/", HttpClient::Get, "http://x/\r\nX-Evil: 1"));
    client.AddCookie("a", "1\r\nX-Evil: 1");
    EXPECT_FALSE(client.SendRequest("/", HttpClient::Get, ""));
    EXPECT_FALSE(client.Connect(Local(server.Port()), "", "", "agent\r\nX-Evil: 1"));
    EXPECT_TRUE(server.Requests().empty());
    ASSERT_EQ(client.errors.size(), 6u);
    EXPECT_EQ(client.errors[0], "request /form: request failed...");
    EXPECT_EQ(client.errors[1], "request /multi: request failed...");
    EXPECT_EQ(client.errors[4], "request /: add cookie failed...");
    EXPECT_EQ(client.errors[5], "connect: open internet failed...");
}

TEST(HttpClient, LongMultipartValueIsSentWhole) {
    LoopbackServer server(OkReply("ok"));
    HttpClient client;
    ASSERT_TRUE(client.Connect(Local(server.Port()), "", "", "test"));
    const std::string value(20000, 'v');
    client.AddFormField("lang", value, false);
    client.AddFormField("kurz", "1", false);
    ASSERT_TRUE(client.SendRequest("/multi", HttpClient::MultipartPost, ""));
    const std::string body = BodyOf(server.LastRequest());
    EXPECT_NE(body.find("name=\"lang\"\r\n\r\n" + value + "\r\n----MULTI-PARTS-FORM-DATA-BOUNDARY\r\n"),
              std::string::npos);
    // Each part: 81 bytes of framing around its name and value; then the 38-byte closing line.
    EXPECT_EQ(body.size(), (81u + 4 + 20000) + (81 + 4 + 1) + 38);
    EXPECT_NE(server.LastRequest().find("Content-Length: " + std::to_string(body.size()) + "\r\n"),
              std::string::npos);
}

TEST(HttpClient, FtpDownloadsInPassiveModeWithTheUrlsLogin) {
    const std::string content = "Zeile 1\r\nZeile 2\r\n";
    LoopbackFtpServer server("datei.txt", content);
    RecordingClient client;
    ASSERT_TRUE(client.Connect("ftp://anna:geheim@127.0.0.1:" + std::to_string(server.Port()) + "/", "", "", "test"));
    ASSERT_TRUE(client.SendRequest("/pub/datei.txt", HttpClient::Get, ""));
    EXPECT_EQ(ReadAll(client, 7), content);
    EXPECT_FALSE(client.SendRequest("/pub/datei.txt", HttpClient::FormPost, ""));  // FTP serves downloads only
    const std::vector<std::string> commands = server.Commands();
    auto sent = [&](const std::string& command) {
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    };
    EXPECT_TRUE(sent("USER anna") && sent("PASS geheim") && sent("RETR datei.txt"));
    EXPECT_TRUE(sent("EPSV") || sent("PASV"));
    EXPECT_FALSE(std::any_of(commands.begin(), commands.end(),
                             [](const std::string& c) { return c.rfind("PORT", 0) == 0 || c.rfind("EPRT", 0) == 0; }));
    EXPECT_EQ(client.errors, std::vector<std::string>{"request /pub/datei.txt: request failed..."});
}

TEST(UsageReport, RaisedAbortFlagCutsAReportShortWhileItsAnswerTrickles) {
    // The whole answer would take over five seconds, one byte every 50 ms.
    LoopbackServer server(OkReply(std::string(100, 'x')));
    server.DripReplies(50);
    std::atomic<bool> abort{false};
    std::atomic<bool> delivered{true};
    std::thread report([&] { delivered = SendUsageReport(Local(server.Port()), &abort); });
    EXPECT_FALSE(server.LastRequest().empty());
    abort = true;
    report.join();
    EXPECT_FALSE(delivered);

    // Raised before the start: not even a connection.
    LoopbackServer untouched(OkReply("ok"));
    EXPECT_FALSE(SendUsageReport(Local(untouched.Port()), &abort));
    EXPECT_TRUE(untouched.Requests().empty());
}

TEST(UsageReport, SenderReportsOnItsOwnThreadOnceOnly) {
    LoopbackServer server(OkReply("danke"));
    server.HoldReplies();
    UsageReportSender sender;
    EXPECT_FALSE(sender.Started());
    sender.Start(Local(server.Port()));
    // The caller goes on while the server still holds its answer back.
    EXPECT_EQ(server.LastRequest().rfind("POST /potenzial/index2.php HTTP/1.0\r\n", 0), 0u);
    EXPECT_FALSE(sender.Finished());
    server.ReleaseReplies();
    while (!sender.Finished()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(sender.Delivered());
    sender.Start(Local(server.Port()));
    EXPECT_EQ(server.Requests().size(), 1u);
}
