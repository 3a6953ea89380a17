/*
 * Keeps one game process running behind two pipes and talks to it a line at a time. Do writes a
 * player line and a marker line, then collects output through ReadLine until the marker's refusal
 * comes back; the other queries and ClickAt parse or build on what Do returns. Stop closes the
 * game's input, drains its output and reaps it, and a second call finds nothing left to do. Finish
 * calls Stop first, since the exit code and the full transcript exist only after it.
 */
#include "support/player_session.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/expected_errors.hpp"
#include "support/file_bytes.hpp"

namespace pawtel::testing {
namespace {

// Written after every line: its refusal marks the end of that line's answer, whatever the line
// printed before it (nothing, one line, or a text of several).
constexpr std::string_view END_LINE = "where ~end~";
// Compared with whole output lines, so it must match the game's wording exactly; otherwise Do
// would read on until the timeout.
constexpr std::string_view END_ANSWER = "refused: no such object ~end~";
// The window front plays in real time; no single line takes longer than this.
constexpr int ANSWER_TIMEOUT_MS = 300'000;

// A pipe may take only part of the text, so the loop goes on with the rest. Writing to a game that
// has ended gives false, as SIGPIPE is ignored.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

PlayerSession::PlayerSession(Front front, const std::string& dataDir, const std::string& extraArguments) {
    // A game that has ended must fail the test, not kill it on the next write.
    ::signal(SIGPIPE, SIG_IGN);
    // Standard error goes to a file, so it needs no draining while the game runs; Finish reads it
    // back.
    errFile_ = dataDir + "/player-session.err";
    // exec, so that the game itself is the process this session waits for.
    const std::string command = "exec " +
                                PlayerCommandLine(front, "--data-dir " + dataDir + " " + extraArguments) +
                                " 2> " + errFile_;
    // In each pair, index 0 is the end to read from and index 1 the end to write to.
    std::array<int, 2> toGame{};
    std::array<int, 2> fromGame{};
    if (::pipe(toGame.data()) != 0 || ::pipe(fromGame.data()) != 0) {
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(toGame[0], STDIN_FILENO);
        ::dup2(fromGame[1], STDOUT_FILENO);
        // A child that kept the write end of its own input would never see that input end, and
        // Stop relies on it.
        for (int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) {
            ::close(fd);
        }
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(toGame[0]);
    ::close(fromGame[1]);
    // With the child's ends closed on this side, reading fromGame_ reports the end of output once
    // the game has gone.
    toGame_ = toGame[1];
    fromGame_ = fromGame[0];
}

PlayerSession::~PlayerSession() {
    Stop();
}

std::string PlayerSession::Do(const std::string& line) {
    if (!IsPlayerLine(line)) {
        // Keeps the first refused line, the one Finish reports.
        refusedLine_ = refusedLine_.empty() ? line : refusedLine_;
        return "not a player line: " + line;
    }
    transcript_ += "> " + line + "\n";
    if (toGame_ < 0 || !WriteAll(toGame_, line + "\n" + std::string(END_LINE) + "\n")) {
        transcript_ += "(the game is not running)\n";
        return "";
    }
    std::string answer;
    for (std::optional<std::string> read = ReadLine(); read; read = ReadLine()) {
        if (*read == END_ANSWER) {
            transcript_ += answer.empty() ? "" : answer + "\n";
            return answer;
        }
        answer += (answer.empty() ? "" : "\n") + *read;
    }
    // No marker came back, so the answer may be partial. Stop closes the pipes, and later player
    // lines return empty at once.
    transcript_ += answer + "\n(the game ended or fell silent)\n";
    Stop();
    return answer;
}

nlohmann::json PlayerSession::State() {
    // With exceptions off, text that is no JSON parses to a discarded value, which is not an
    // object either.
    nlohmann::json state = nlohmann::json::parse(Do("state"), nullptr, false);
    return state.is_object() ? state : nlohmann::json::object();
}

std::vector<float> PlayerSession::Where(const std::string& path) {
    std::istringstream answer(Do("where " + path));
    std::vector<float> rect(4);
    for (float& value : rect) {
        // A refusal's words do not read as a number, so they end up here, as does an answer with
        // fewer than four.
        if (!(answer >> value)) {
            return {};
        }
    }
    return rect;
}

bool PlayerSession::Shown(const std::string& path) {
    // The spaces make "shown" count only as a word of its own with more text after it.
    return Do("image " + path).find(" shown ") != std::string::npos;
}

std::string PlayerSession::ClickAt(const std::string& path) {
    const std::vector<float> rect = Where(path);
    if (rect.empty()) {
        return "no place for " + path;
    }
    // A rectangle of 100 200 50 20 is clicked at 125 210.
    return Do("click " + std::to_string(rect[0] + rect[2] / 2.0f) + " " +
              std::to_string(rect[1] + rect[3] / 2.0f));
}

GameRun PlayerSession::Finish() {
    Stop();
    GameRun run;
    // A refused line outranks the game's own exit code, even when the game quit in order.
    run.exitCode = refusedLine_.empty() ? exitCode_ : -2;
    run.out = transcript_;
    run.err = (refusedLine_.empty() ? "" : "not a player line: " + refusedLine_ + "\n") + ReadBytes(errFile_);
    FailOnUnexpectedErrors(run.err);
    return run;
}

void PlayerSession::FinishCleanly() {
    const GameRun run = Finish();
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

// Returns one line without its newline and keeps the rest in unread_: after reading "ok\nref" it
// gives "ok", and "ref" waits for the next call.
std::optional<std::string> PlayerSession::ReadLine() {
    for (size_t end = unread_.find('\n'); end == std::string::npos; end = unread_.find('\n')) {
        pollfd ready{fromGame_, POLLIN, 0};
        std::array<char, 4096> chunk{};
        const ssize_t got =
            ::poll(&ready, 1, ANSWER_TIMEOUT_MS) > 0 ? ::read(fromGame_, chunk.data(), chunk.size()) : -1;
        if (got <= 0) {
            // A timeout or a failed read marks the game silent; 0 bytes is the ordinary end of its
            // output and does not.
            silent_ = silent_ || got < 0;
            return std::nullopt;
        }
        unread_.append(chunk.data(), static_cast<size_t>(got));
    }
    const size_t end = unread_.find('\n');
    std::string line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    return line;
}

// The order matters. Input closes first, or the game would go on waiting for lines; output is
// drained before waitpid, since a game blocked on a full pipe could not exit.
void PlayerSession::Stop() {
    if (toGame_ >= 0) {
        // The end of its input ends the script: the game quits in order.
        ::close(toGame_);
        toGame_ = -1;
    }
    if (fromGame_ >= 0) {
        for (std::optional<std::string> rest = ReadLine(); rest; rest = ReadLine()) {
            transcript_ += *rest + "\n";
        }
        ::close(fromGame_);
        fromGame_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        // WNOHANG gives 0 while the game still runs, and only then is it killed. If it had already
        // ended, this call reaps it, and the waitpid below fails and leaves status as it is.
        if (silent_ && ::waitpid(pid_, &status, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
        }
        ::waitpid(pid_, &status, 0);
        // A game ended by a signal, the SIGKILL above included, reports -1.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
    }
}

}  // namespace pawtel::testing
