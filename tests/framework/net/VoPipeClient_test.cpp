// The pipe client against a real named-pipe server on a thread of this process: the server
// plays a script of writes, flushes and an early close, and records the request it received.
// The pipe is named after this process: test processes run in parallel, and the collector's own
// name is served by the program's tests at the same time.
#include "base/VoCompat.h"
#include "net/VoPipeClient.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoPipeClient_test {

namespace {

const std::string kPipeNameText = "\\\\.\\pipe\\VoPipeClientTest" + std::to_string(GetCurrentProcessId());
const char* const kPipeName = kPipeNameText.c_str();

std::string Bytes(std::initializer_list<unsigned char> b) { return std::string(b.begin(), b.end()); }

std::string LengthPrefix(DWORD n) {
  return Bytes({(unsigned char)n, (unsigned char)(n >> 8), (unsigned char)(n >> 16), (unsigned char)(n >> 24)});
}

// One server step: write bytes and, when wait is set, block until the client has read them
// all, so that the client's next read sees only what was written so far.
struct Step {
  std::string bytes;
  bool wait;
  DWORD delayMs = 0;  // the server's pause before writing
};

// Serves one connection on kPipeName: reads the request, plays the steps, then either closes
// at once or waits for the client to hang up and counts any bytes beyond the request. With
// emptyForever the pipe carries messages, and after the steps the server writes empty ones
// until the client has hung up.
class ScriptedServer {
 public:
  ScriptedServer(size_t requestSize, std::vector<Step> steps, bool closeEarly, bool emptyForever = false)
      : requestSize_(requestSize), steps_(std::move(steps)), closeEarly_(closeEarly), emptyForever_(emptyForever) {
    const DWORD type = emptyForever ? PIPE_TYPE_MESSAGE : PIPE_TYPE_BYTE;
    pipe_ = CreateNamedPipeA(kPipeName, PIPE_ACCESS_DUPLEX, type | PIPE_READMODE_BYTE | PIPE_WAIT, 1, 65536, 65536, 0,
                             nullptr);
    if (pipe_ != INVALID_HANDLE_VALUE) thread_ = CreateThread(nullptr, 0, &ScriptedServer::Run, this, 0, nullptr);
  }
  ~ScriptedServer() { Join(); }

  bool Started() const { return thread_ != nullptr; }
  void Join() {
    if (!thread_) return;
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    thread_ = nullptr;
  }

  std::string request;
  DWORD extraBytes = 0;
  DWORD emptyWrites = 0;
  bool writeFailed = false;
  bool flushFailed = false;

 private:
  static DWORD WINAPI Run(void* self) {
    static_cast<ScriptedServer*>(self)->Serve();
    return 0;
  }

  void Serve() {
    if (!ConnectNamedPipe(pipe_, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) {
      CloseHandle(pipe_);
      return;
    }
    request.resize(requestSize_);
    DWORD done = 0;
    while (done < requestSize_) {
      DWORD got = 0;
      if (!ReadFile(pipe_, &request[done], (DWORD)(requestSize_ - done), &got, nullptr)) break;
      done += got;
    }
    request.resize(done);
    for (const Step& step : steps_) {
      if (step.delayMs) Sleep(step.delayMs);
      DWORD written = 0;
      if (!WriteFile(pipe_, step.bytes.data(), (DWORD)step.bytes.size(), &written, nullptr) ||
          written != step.bytes.size())
        writeFailed = true;
      if (step.wait && !FlushFileBuffers(pipe_)) flushFailed = true;
    }
    if (emptyForever_) {
      DWORD written = 0;
      while (WriteFile(pipe_, "", 0, &written, nullptr)) ++emptyWrites;
    }
    if (!closeEarly_) {
      char sink[256];
      DWORD got = 0;
      while (ReadFile(pipe_, sink, sizeof(sink), &got, nullptr)) extraBytes += got;
      DisconnectNamedPipe(pipe_);
    }
    CloseHandle(pipe_);
  }

  size_t requestSize_;
  std::vector<Step> steps_;
  bool closeEarly_;
  bool emptyForever_;
  HANDLE pipe_ = INVALID_HANDLE_VALUE;  // owned by the server thread once it runs
  HANDLE thread_ = nullptr;             // owned
};

struct ReplyCase {
  const char* id;
  std::string command;
  std::vector<Step> steps;
  bool closeEarly;
  std::string expected;
};

// Text with a zero byte and Shift-JIS characters whose trail byte is 0x5C.
std::string SjisText() {
  const char raw[] = "値段\0表示能力";
  return std::string(raw, sizeof(raw) - 1);
}

std::string RequestWithZero() {
  const char raw[] = "Q\0表";
  return std::string(raw, sizeof(raw) - 1);
}

std::vector<ReplyCase> ReplyCases() {
  std::string price = "TODAY 7203,2024-01-05,2500,2550,2490,2530,1200300";
  std::string binary = Bytes({0x00, 'a', 0x00}) + SjisText() + Bytes({0xFF, 0x00});
  const DWORD cap = 16u * 1024u * 1024u;
  return {
      {"lengthAndTextInPieces",
       "TODAY 7203",
       {{Bytes({(unsigned char)price.size()}), true},
        {Bytes({0, 0, 0}), true},
        {price.substr(0, 20), true},
        {price.substr(20), false}},
       false,
       price},
      {"zeroLengthIsEmptyReply", "PING", {{LengthPrefix(0), false}}, false, ""},
      {"zeroAndShiftJisBytesUnchanged",
       RequestWithZero(),
       {{LengthPrefix((DWORD)binary.size()) + binary, false}},
       false,
       binary},
      {"closedAfterLength", "TODAY 1", {{LengthPrefix(10) + "abc", true}}, true, "ERROR: レスポンスデータ受信失敗"},
      {"closedInsideLength", "TODAY 2", {{Bytes({5, 0}), true}}, true, "ERROR: レスポンスサイズ受信失敗"},
      {"closedWithoutReply", "TODAY 3", {}, true, "ERROR: レスポンスサイズ受信失敗"},
      {"lengthOf4GBRefused",
       "TODAY 4",
       {{Bytes({0xFF, 0xFF, 0xFF, 0xFF}), false}},
       false,
       "ERROR: レスポンスサイズ受信失敗"},
      {"lengthJustOverCapRefused",
       "TODAY 5",
       {{LengthPrefix(cap + 1), false}},
       false,
       "ERROR: レスポンスサイズ受信失敗"},
  };
}

}  // namespace

TEST(VoPipeClient, NoServerFailsAtOnce) {
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(SendCommandToPipe(kPipeName, "TODAY 7203"), "ERROR: Pipe に接続できませんでした");
  EXPECT_LT(GetTickCount64() - start, 1000u);
}

TEST(VoPipeClient, RepliesAndFailuresTable) {
  for (const ReplyCase& c : ReplyCases()) {
    SCOPED_TRACE(c.id);
    ScriptedServer server(c.command.size(), c.steps, c.closeEarly);
    ASSERT_TRUE(server.Started());
    std::string reply = SendCommandToPipe(kPipeName, c.command);
    server.Join();
    EXPECT_EQ(reply.size(), c.expected.size());
    EXPECT_EQ(reply, c.expected);
    EXPECT_EQ(server.request, c.command);
    EXPECT_EQ(server.extraBytes, 0u);
    EXPECT_FALSE(server.writeFailed);
    EXPECT_FALSE(server.flushFailed);
  }
}

// A server that takes the request and then sends nothing more, without closing its end: each
// wait of the client ends after 10 s with the failure text of the read it was waiting in.
TEST(VoPipeClient, SilentServerEndsTheWaitAfterTenSeconds) {
  const struct {
    const char* id;
    std::vector<Step> steps;
    std::string expected;
  } cases[] = {
      {"silentAfterRequest", {}, "ERROR: レスポンスサイズ受信失敗"},
      {"silentInsideText", {{LengthPrefix(10) + "abc", true}}, "ERROR: レスポンスデータ受信失敗"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // The server keeps its end open until the client has hung up.
    ScriptedServer server(7, c.steps, false);
    ASSERT_TRUE(server.Started());
    ULONGLONG start = GetTickCount64();
    std::string reply = SendCommandToPipe(kPipeName, "TODAY 9");
    ULONGLONG elapsed = GetTickCount64() - start;
    server.Join();
    EXPECT_EQ(reply, c.expected);
    EXPECT_GE(elapsed, 9500u);
    EXPECT_LT(elapsed, 20000u);
    EXPECT_EQ(server.request, "TODAY 9");
  }
}

// A server that sends empty messages and nothing else, before the length or inside the text: a
// few empty reads in a row fail the request at once.
TEST(VoPipeClient, EmptyMessagesWithoutEndFailTheRequest) {
  const struct {
    const char* id;
    std::vector<Step> steps;
    std::string expected;
  } cases[] = {
      {"emptyForTheLength", {}, "ERROR: レスポンスサイズ受信失敗"},
      {"emptyInsideText", {{LengthPrefix(10) + "abc", true}}, "ERROR: レスポンスデータ受信失敗"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ScriptedServer server(7, c.steps, false, true);
    ASSERT_TRUE(server.Started());
    ULONGLONG start = GetTickCount64();
    std::string reply = SendCommandToPipe(kPipeName, "TODAY 9");
    ULONGLONG elapsed = GetTickCount64() - start;
    server.Join();
    EXPECT_EQ(reply, c.expected);
    EXPECT_LT(elapsed, 3000u);
    EXPECT_GT(server.emptyWrites, 0u);
  }
}

// The largest accepted reply: the cap refuses only what lies above it.
TEST(VoPipeClient, ReplyOfExactlySixteenMegabytes) {
  const DWORD cap = 16u * 1024u * 1024u;
  std::string text(cap, 'x');
  for (DWORD i = 0; i < cap; i += 4099) text[i] = (char)(i % 251);
  ScriptedServer server(4, {{LengthPrefix(cap), false}, {text, false}}, false);
  ASSERT_TRUE(server.Started());
  std::string reply = SendCommandToPipe(kPipeName, "FULL");
  server.Join();
  ASSERT_EQ(reply.size(), text.size());
  EXPECT_TRUE(reply == text);
}

// A name that opens a plain file reads its end as 0 bytes on every call: a reply cut short
// there is a failure, not an endless wait.
TEST(VoPipeClient, FileInsteadOfPipeEndsShortReply) {
  const struct {
    const char* id;
    std::string content;
    std::string expected;
  } cases[] = {
      {"endInsideLength", Bytes({5, 0}), "ERROR: レスポンスサイズ受信失敗"},
      {"endInsideText", LengthPrefix(10) + "abc", "ERROR: レスポンスデータ受信失敗"},
      {"wholeReply", LengthPrefix(3) + "abc", "abc"},
  };
  char dir[MAX_PATH];
  GetTempPathA(sizeof(dir), dir);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    char path[MAX_PATH];
    wsprintfA(path, "%svo_pipe_file_%lu_%s.bin", dir, GetCurrentProcessId(), c.id);
    // The 4-byte request overwrites the file's first 4 bytes; the reply is read after them.
    std::string fileContent = std::string(4, 'Q') + c.content;
    HANDLE f = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(f, fileContent.data(), (DWORD)fileContent.size(), &written, nullptr));
    CloseHandle(f);
    EXPECT_EQ(SendCommandToPipe(path, "QQQQ"), c.expected);
    DeleteFileA(path);
  }
}

// A today's-price request may take the collector's quote program up to a minute: with the
// longer wait the reply that comes after more than ten seconds is taken.
TEST(VoPipeClient, SlowReplyArrivesWithinTheLongerWait) {
  std::string price = "2024-06-03,7203.T,3300,3350,3280,3320,900";
  ScriptedServer server(12, {{LengthPrefix((DWORD)price.size()) + price, false, 11000}}, false);
  ASSERT_TRUE(server.Started());
  std::string reply = SendCommandToPipe(kPipeName, "TODAY 7203.T", 20000, nullptr);
  server.Join();
  EXPECT_EQ(reply, price);
}

// Setting the cancel event ends a wait at once, whatever is left of its bound.
TEST(VoPipeClient, CancelEndsTheWaitAtOnce) {
  ScriptedServer server(7, {}, false);
  ASSERT_TRUE(server.Started());
  HANDLE cancel = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(cancel, nullptr);
  HANDLE timer = CreateThread(
      nullptr, 0,
      [](LPVOID event) -> DWORD {
        Sleep(300);
        SetEvent(static_cast<HANDLE>(event));
        return 0;
      },
      cancel, 0, nullptr);
  ULONGLONG start = GetTickCount64();
  std::string reply = SendCommandToPipe(kPipeName, "TODAY 9", 60000, cancel);
  ULONGLONG elapsed = GetTickCount64() - start;
  server.Join();
  WaitForSingleObject(timer, INFINITE);
  CloseHandle(timer);
  CloseHandle(cancel);
  EXPECT_EQ(reply, "ERROR: 要求を取り消しました");
  EXPECT_GE(elapsed, 250u);
  EXPECT_LT(elapsed, 3000u);
}

}  // namespace VoPipeClient_test
