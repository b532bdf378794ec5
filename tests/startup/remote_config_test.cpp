/*
 * Runs RemoteConfigGame against a small HTTP server on loopback, in one thread: the test steps a
 * frame, gives the server a turn, and goes on until the component is gone. The address reaches the
 * game through the environment variable FOOTBALL_CONFIG_URL. The outcome is read from three
 * globals, the glued ball, the top speed and the stamina rate, and from the number of warnings.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "startup/remote_config_game.h"
#include "support/sandbox.h"

namespace game {
namespace {

// Listens on loopback, and answers only when it is given a turn: the game cannot get its answer
// unless its frames go on.
class Server {
public:
    explicit Server(std::string reply) : reply(std::move(reply)) {
        // The port is left at zero, so the system picks a free one. That is why getsockname has to
        // come after bind and before the url is put together.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~Server() {
        close(client);
        close(listener);
    }

    // Does at most one accept and one read, and never waits: both sockets are non-blocking, so
    // with nothing there it returns and the game gets its next frame. A request may come in pieces
    // over several turns, and received gathers them.
    void TakeTurn() {
        char request[1024];
        if (client < 0) client = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
        if (client < 0) return;
        const ssize_t count = read(client, request, sizeof request);
        // Covers both a read with nothing waiting, -1, and a connection that the game has closed,
        // 0.
        if (count <= 0) return;
        received.append(request, count);
        // Answers once the whole request is in: its body ends the JSON object it carries.
        if (received.find("\r\n\r\n") != std::string::npos && received.back() == '}' && !answered) {
            // The game may have hung up already. Without MSG_NOSIGNAL a send to a closed
            // connection could raise SIGPIPE and end the whole test program. An empty reply sends
            // no bytes, so the game is left waiting.
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            answered = true;
        }
    }

    std::string url;
    std::string received;

private:
    std::string reply;
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int client = -1;
    bool answered = false;
};

// The length is counted from the body, so the game can tell when the answer is complete without
// the connection being closed.
std::string Reply(const std::string& body, int status = 200) {
    return fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

TEST(RemoteConfig, TakesOnlySoundValues) {
    const std::string good =
        R"({"Glued Ball":false,"Speed Players":8.5,"StaminaDecreaseRate":0.002})";
    // The defaults are what a failed fetch gives: glued ball, speed 7, rate 0.001 and one warning.
    // Rows for a failed fetch can therefore name the reply alone. In the other rows a warning is
    // expected for each value that is missing or refused, so "{}" gives 3.
    const struct {
        std::string reply;
        bool glued = true;
        float speed = 7;
        float staminaRate = 0.001f;
        size_t warnings = 1;
    } cases[] = {
        {Reply(good), false, 8.5f, 0.002f, 0},
        // A missing key gives the key's own value, but a missing speed the usual one.
        {Reply(R"({"Speed Players":8.5,"StaminaDecreaseRate":0.002})"), false, 8.5f, 0.002f, 1},
        {Reply(R"({"Glued Ball":true})"), true, 7, 0, 2},
        {Reply("{}"), false, 7, 0, 3},
        // An unsound value gives what a failed fetch would.
        {Reply(R"({"Glued Ball":0,"Speed Players":0,"StaminaDecreaseRate":1e300})"), true, 7,
         0.001f, 3},
        // Nor does a value that a match can't be played with get through.
        {Reply(R"({"Glued Ball":false,"Speed Players":0.01,"StaminaDecreaseRate":-1})"), false, 7,
         0.001f, 2},
        {Reply(R"({"Glued Ball":false,"Speed Players":1e-30,"StaminaDecreaseRate":1})"), false, 7,
         0.001f, 2},
        {Reply(R"({"Glued Ball":false,"Speed Players":1e30,"StaminaDecreaseRate":0.002})"), false,
         7, 0.002f},
        {Reply(R"({"Glued Ball":false,"Speed Players":3e38,"StaminaDecreaseRate":0.002})"), false,
         7, 0.002f},
        {Reply(R"({"Glued Ball":false,"Speed Players":2,"StaminaDecreaseRate":0})"), false, 2, 0,
         0},
        {Reply(R"({"Glued Ball":false,"Speed Players":15,"StaminaDecreaseRate":0.05})"), false, 15,
         0.05f, 0},
        {Reply("<html>")},
        {Reply("[1]")},
        {Reply(good, 503)},
        {Reply(good + std::string(2000, ' '))},
        {""},  // no answer at all
    };
    // Keeps a proxy set on the machine from coming between the game and the loopback server.
    setenv("no_proxy", "127.0.0.1", 1);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.reply.substr(0, 120));
        Sandbox sandbox;
        Server server(expected.reply);
        setenv("FOOTBALL_CONFIG_URL", server.url.c_str(), 1);
        // Starts as the opposite of what is expected, and the rate at -1, which no case expects,
        // so a value that was never written fails the test.
        InGameState_Script::gluedBall = !expected.glued;
        Globals::MAX_SPEED_PLAYER = 7;
        Globals::STAMINA_RATE = -1;

        // The handle turns false once the component is gone, which is what ends the loop below; a
        // plain reference could not tell.
        const Handle config = &SceneObject::Create("Config").Add<RemoteConfigGame>();
        // Set before the first Step, so that the request runs under these limits. With no answer
        // the wait is cut to 200 ms; other cases get plenty of time for a slow machine. The 1000
        // bytes are what make the reply padded with 2000 spaces fail, though its JSON is good.
        config->limits = {.milliseconds = expected.reply.empty() ? 200 : 20'000, .bytes = 1000};
        while (config) {
            sandbox.Step();
            server.TakeTurn();
        }
        EXPECT_EQ(InGameState_Script::gluedBall, expected.glued);
        EXPECT_EQ(Globals::MAX_SPEED_PLAYER, expected.speed);
        EXPECT_EQ(Globals::STAMINA_RATE, expected.staminaRate);
        EXPECT_EQ(sandbox.TakeWarnings().size(), expected.warnings);
        if (!expected.reply.empty()) {
            // The request is the same in every case that is answered: it says gluedBall false even
            // where the global starts out true.
            EXPECT_TRUE(server.received.starts_with("POST / "));
            EXPECT_TRUE(server.received.ends_with(
                R"({"userAttributes":{},"appAttributes":{"gluedBall":false}})"));
        }
    }
    unsetenv("FOOTBALL_CONFIG_URL");
}

TEST(RemoteConfig, WithoutAnAddressTheRequestFailsAtOnce) {
    Sandbox sandbox;
    unsetenv("FOOTBALL_CONFIG_URL");
    // None of these is a value that the failure gives, so all three have to be written within the
    // single step.
    Globals::MAX_SPEED_PLAYER = Globals::STAMINA_RATE = -1;
    InGameState_Script::gluedBall = false;
    SceneObject::Create("Config").Add<RemoteConfigGame>();
    sandbox.Step();
    EXPECT_TRUE(InGameState_Script::gluedBall);
    EXPECT_EQ(Globals::MAX_SPEED_PLAYER, 7);
    EXPECT_EQ(Globals::STAMINA_RATE, 0.001f);
    // Having no address is no cause for a warning, unlike a fetch that fails.
    EXPECT_TRUE(sandbox.TakeWarnings().empty());
}

}  // namespace
}  // namespace game
