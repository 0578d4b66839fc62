// The game server's own HTTP/1.1 reading: the request head, multipart forms,
// and a real process answering what a plain socket sends it.
#include <gtest/gtest.h>

#include <asio.hpp>

#include "HttpHead.h"
#include "MultipartForm.h"
#include "fixtures/GameServerProcess.h"

using namespace game;

namespace {

// The head is passed without its closing blank line. Field names come in mixed case and the length
// has spaces around it, yet it must read as 12. The query after "?" is not part of the path.
TEST(HttpHead, ReadsTheRequestLineAndTheFieldsTheServerUses) {
    const auto head = HttpHead::Parse(
        "POST /updateEntry.php?x=1 HTTP/1.1\r\nhost: a\r\ncontent-LENGTH:  12 \r\nX-Ludo-Time: 1.5\r\n"
        "x-ludo-signature: ab\r\nExpect: 100-continue\r\nContent-Type: multipart/form-data; boundary=\"xyz\"");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->method, "POST");
    EXPECT_EQ(head->path, "/updateEntry.php");
    EXPECT_EQ(head->contentLength, 12u);
    EXPECT_EQ(head->time, "1.5");
    EXPECT_EQ(head->signature, "ab");
    EXPECT_TRUE(head->expectsContinue);
    EXPECT_TRUE(head->keepAlive);
    // The quotes around the boundary are not part of it.
    EXPECT_EQ(head->FormBoundary(), "xyz");

    struct Case {
        const char* text;
        bool keepAlive;
    };
    // HTTP/1.1 keeps the connection unless told to close, while HTTP/1.0 closes it unless told to
    // keep it. None of these heads has a Content-Type, so their boundary is empty.
    for (const Case& c : {Case{"GET / HTTP/1.1\r\nConnection: close", false}, Case{"GET / HTTP/1.0", false},
                          Case{"GET / HTTP/1.0\r\nConnection: Keep-Alive", true}}) {
        const auto parsed = HttpHead::Parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->keepAlive, c.keepAlive) << c.text;
        EXPECT_EQ(parsed->FormBoundary(), "");
    }
    // Each text breaks one rule, such as a missing version, an empty method or a line without a
    // colon. "1x" must not be read as 1, and two lengths that disagree leave no way to tell where
    // the body ends.
    for (const char* bad : {"", "GET /", "GET / HTTP/2", " / HTTP/1.1", "GET  HTTP/1.1", "GET / HTTP/1.1\r\nno colon",
                            "POST / HTTP/1.1\r\nContent-Length: 1x", "POST / HTTP/1.1\r\nContent-Length: -1",
                            "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2"})
        EXPECT_FALSE(HttpHead::Parse(bad)) << bad;
}

TEST(MultipartForm, GivesEachFieldByNameAndRefusesABrokenForm) {
    // The second field holds two traps: a file name that itself contains "name=", and content with
    // a line starting "--b", which is only the beginning of the delimiter "--b0".
    const std::string form =
        "--b0\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\ndevice-a\r\n"
        "--b0\r\nContent-Disposition: form-data; name=\"profile_pic\"; filename=\"name=x.png\"\r\n"
        "Content-Type: image/png\r\n\r\n\x89PNG\r\n--b\r\n\r\n"
        "--b0--\r\n";
    const auto fields = MultipartForm::Parse(form, "b0");
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->at("uid"), "device-a");
    // The content keeps its own last line break. Only the one directly before "--b0--" belongs to
    // the delimiter.
    EXPECT_EQ(fields->at("profile_pic"), "\x89PNG\r\n--b\r\n");
    EXPECT_EQ(fields->size(), 2u);
    // A form without an end, one cut after 60 bytes, which is right behind "device-a" and before
    // its delimiter, and one with a stray character before the first delimiter.
    for (const std::string& bad : {std::string("--b0\r\nno end"), form.substr(0, 60), std::string("x") + form})
        EXPECT_FALSE(MultipartForm::Parse(bad, "b0")) << bad;
    // An empty boundary is what FormBoundary gives when the head names none.
    EXPECT_FALSE(MultipartForm::Parse(form, ""));
}

// Writes `text` on a new connection and reads until the server closes it.
std::string Exchange(unsigned port, const std::string& text) {
    // `text` must lead the server to close, by a "Connection: close" or a head it refuses.
    // Otherwise the read below waits on an open connection.
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
    asio::write(socket, asio::buffer(text));
    std::string answer;
    // The end of the stream arrives as an error with 0 bytes read, which ends the loop without
    // adding anything.
    std::error_code error;
    char chunk[4096];
    while (!error) answer.append(chunk, socket.read_some(asio::buffer(chunk), error));
    return answer;
}

TEST(HttpTransport, AnswersRequestsSentTogetherInOrderAndClosesOnAHeadItCannotRead) {
    fixtures::GameServerProcess server;
    const std::string count = R"({"dId":"nobody","hash":"0","fetchType":"get"})";
    // Content-Length is taken from the body itself, so the next request begins exactly where this
    // body ends.
    const std::string post = "POST /PlayersCount.php HTTP/1.1\r\nContent-Length: " + std::to_string(count.size()) +
                             "\r\n\r\n" + count;
    // Four requests go out in one write. Only the last asks to close, which ends Exchange after
    // all four answers.
    const auto answers = Exchange(server.port(), post + "GET /documents/none.json HTTP/1.1\r\n\r\n" + post +
                                                     "GET / HTTP/1.1\r\nConnection: close\r\n\r\n");
    std::vector<std::string> statuses;
    // "HTTP/1.1 " is 9 characters long, so the three status digits start at `at + 9`.
    for (auto at = answers.find("HTTP/1.1 "); at != std::string::npos; at = answers.find("HTTP/1.1 ", at + 1))
        statuses.push_back(answers.substr(at + 9, 3));
    EXPECT_EQ(statuses, (std::vector<std::string>{"200", "404", "200", "404"})) << answers;
    EXPECT_NE(answers.find(R"({"result":false,"error":"unknown player"})"), std::string::npos) << answers;

    struct Case {
        const char* text;
        const char* status;
    };
    // None of these heads asks to close, so Exchange returns only because the server does. The
    // third announces 999,999,999 bytes and sends none: the 413 has to come from the head alone.
    for (const Case& c : {Case{"NONSENSE\r\n\r\n", "400"},
                          Case{"POST /updateEntry.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "411"},
                          Case{"POST /updateEntry.php HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n", "413"}}) {
        const auto answer = Exchange(server.port(), c.text);
        EXPECT_EQ(answer.substr(0, 12), std::string("HTTP/1.1 ") + c.status) << c.text;
        EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer;
        EXPECT_NE(answer.find(R"({"result":false,"error":)"), std::string::npos) << answer;
    }

    // A client that waits for leave to send its body gets it, then the answer.
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server.port())});
    // Only the head is sent here. The two bytes of the body are held back until the server agrees.
    asio::write(socket, asio::buffer(std::string("POST /x HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n"
                                                 "Connection: close\r\n\r\n")));
    std::string leave;
    // read_until may take in more than the blank line, so the comparison also fails if a final
    // answer follows too early.
    asio::read_until(socket, asio::dynamic_buffer(leave), "\r\n\r\n");
    EXPECT_EQ(leave, "HTTP/1.1 100 Continue\r\n\r\n");
    asio::write(socket, asio::buffer(std::string("{}")));
    std::string answer;
    std::error_code error;
    // Reads until the server closes. Taking the error as an argument keeps that normal end from
    // throwing.
    asio::read(socket, asio::dynamic_buffer(answer), error);
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 404") << answer;
}

}  // namespace
