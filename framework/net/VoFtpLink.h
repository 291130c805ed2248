// Internal to the library: the byte streams the FTP client talks over (a plain socket or a
// TLS connection), every read and write bounded by a 10-second wait, and the reply reader
// that accumulates a server's answer until an expected text, a refusal (a 4xx or 5xx reply
// line), the close of the connection or a time-out ends it. Exported functions of the socket
// and TLS layers are thin forms over these.
#pragma once
#include "base/VoCompat.h"

#include <memory>
#include <string>

// How long one read or write waits for the socket.
const DWORD kVoNetWaitMs = 10000;
// How long one exchange (a greeting, a reply, the start of a data stream) may take in all: a
// peer that sends a byte every few seconds never lets a single read time out.
const DWORD kVoExchangeWaitMs = 30000;
// The most of one reply or greeting kept: far more than any server's answer, which ends in a
// reply buffer of this size anyway.
const size_t kVoReplyKeep = 65536;
// The least a data stream must bring within every kVoExchangeWaitMs: about 2 KiB/s, 16 kbit/s.
const unsigned long long kVoDataFloorBytes = 64 * 1024;
// The most a download of unknown size keeps: far past any file the servers hold (the
// programs' and the framework's files of an update are a few MB, a reference or price file
// less), so a server that never ends the stream is cut off at a bound.
const unsigned long long kVoUnknownSizeKeep = 64ull * 1024 * 1024;
// The time-out text of every network read and write.
extern const char* const kVoTimeoutText;

// Results of reads and waits besides a byte count.
enum {
  kVoLinkClosed = 0,     // the peer ended the connection
  kVoLinkFailed = -1,    // a Winsock or TLS error
  kVoLinkTimedOut = -2,  // nothing within the wait
};

// A deadline counted from its construction.
class VoDeadline {
 public:
  explicit VoDeadline(DWORD ms) : end_(GetTickCount64() + ms) {}
  DWORD Remaining() const {
    ULONGLONG now = GetTickCount64();
    return now >= end_ ? 0 : (DWORD)(end_ - now);
  }

 private:
  ULONGLONG end_;
};

// The pace a data stream must keep: kVoDataFloorBytes within every kVoExchangeWaitMs, the
// window starting afresh each time it brought them. Not a whole time from the size: a mobile
// plan past its monthly cap gives 128 kbit/s (16 KB/s) or less, shared with whatever else runs,
// and a file of a few MB at that pace outlasted any time its size allowed at a fixed rate and
// failed unsaid. A line that slow still brings the floor eight times over; a peer that stalls
// ends at the 10-second read wait, and one that dribbles a byte every few seconds stays far
// below the floor and ends within one window. The whole stream stays bounded by its size (or
// the caller's byte bound) at the floor's pace.
class VoStreamDeadline {
 public:
  VoStreamDeadline() : windowStart_(GetTickCount64()), windowBytes_(0) {}
  // What is left of the current window for a stream that has brought received bytes in all.
  DWORD Remaining(unsigned long long received) {
    ULONGLONG now = GetTickCount64();
    if (received >= windowBytes_ + kVoDataFloorBytes) {
      windowStart_ = now;
      windowBytes_ = received;
    }
    ULONGLONG spent = now - windowStart_;
    return spent >= kVoExchangeWaitMs ? 0 : (DWORD)(kVoExchangeWaitMs - spent);
  }

 private:
  ULONGLONG windowStart_;
  unsigned long long windowBytes_;
};

// Waits until the socket can be read (or written); 1 ready, 0 time-out, -1 error.
int VoWaitSocket(SOCKET s, bool forWrite, DWORD ms);
// The IPv4 address of a host name or dotted address; 1 or 0 (Winsock's error set). The name
// service's wait, which no call can cut, runs on a pool thread: the caller waits for it as for
// the network, only until its stop's grace ends (VoSetNetStop), and the look-up left behind then
// touches only its own copy.
int VoLookUpHost(const char* host, in_addr* address);
// Connects within the wait; the socket is blocking again afterwards. 1 or 0 (Winsock error in
// *error when given).
int VoConnectWithin(SOCKET s, in_addr address, unsigned short port, DWORD ms, int* error);
// The peer address of a connected socket; 1 or 0.
int VoPeerAddress(SOCKET s, in_addr* address);
// Where data connections go: *server when the caller gave one, else the control connection's
// peer. 1, or 0 when neither is known. Shared by the plain and TLS forms.
int VoServerAddress(SOCKET control, const in_addr* server, in_addr* address);
// shutdown both ways, closesocket.
void VoDropSocket(SOCKET s);

class VoFtpLink {
 public:
  virtual ~VoFtpLink() {}
  // Sends every byte; 1, or 0 on a time-out or an error.
  virtual int Send(const char* data, int length) = 0;
  // One piece of at most capacity bytes: the count, kVoLinkClosed, kVoLinkFailed or
  // kVoLinkTimedOut after waiting at most waitMs.
  virtual int Receive(char* buffer, int capacity, DWORD waitMs) = 0;
  int Receive(char* buffer, int capacity) { return Receive(buffer, capacity, kVoNetWaitMs); }
  // A piece within the 10-second wait and leftMs, what is left of the exchange's whole time;
  // kVoLinkTimedOut when nothing is left.
  int ReceiveWithin(char* buffer, int capacity, DWORD leftMs) {
    if (leftMs == 0) return kVoLinkTimedOut;
    return Receive(buffer, capacity, leftMs < kVoNetWaitMs ? leftMs : kVoNetWaitMs);
  }
  // The Winsock error (or TLS error kind) of the last failure.
  virtual int LastError() = 0;
};

// A plain socket; closes it at destruction when it owns it.
class VoPlainLink : public VoFtpLink {
 public:
  VoPlainLink(SOCKET s, bool owns) : socket_(s), owns_(owns) {}
  ~VoPlainLink() override;
  int Send(const char* data, int length) override;
  using VoFtpLink::Receive;
  int Receive(char* buffer, int capacity, DWORD waitMs) override;
  int LastError() override { return error_; }

 private:
  SOCKET socket_;  // owned when owns_
  bool owns_;
  int error_ = 0;
};

// Outcomes of waiting for a reply.
enum {
  kVoReplyMatched = 1,
  kVoReplyRefused = 0,      // a 4xx or 5xx reply without the expected text
  kVoReplyClosed = -1,      // the server closed the connection first
  kVoReplyFailed = -2,      // a read or the send failed
  kVoReplyTimedOut = -3,    // a read waited 10 s, or the exchange took its whole time
  kVoReplyBadCommand = -4,  // the command holds CR or LF before its end, or is too long for
                            // the 65,536-byte command buffer; nothing was sent
  kVoReplyTooLong = -5      // more than kVoReplyKeep bytes came without an answer
};

// Sends a Shift-JIS command as UTF-8. A command may hold CR or LF only in its final CR LF, so
// a name from a listing can never smuggle in a second command; one too long for the command
// buffer is refused whole rather than sent cut.
int VoFtpSendCommand(VoFtpLink& link, const char* command);

// Reads into raw until the text after from holds expected1 or expected2 on a complete line,
// a final reply line of 4xx or 5xx, or the connection closes, fails or stays silent for 10 s;
// the whole wait ends after kVoExchangeWaitMs, and after kVoReplyKeep bytes without an answer.
int VoFtpAwait(VoFtpLink& link, std::string& raw, size_t from, const char* expected1, const char* expected2);

// Sends the command and waits for its reply as VoFtpAwait, from the end of raw.
int VoFtpExchange(VoFtpLink& link, const char* command, std::string& raw, const char* expected1, const char* expected2);

// Reads until raw holds, at or after from, a complete final reply line (three digits, a
// blank, a first digit 2 to 5), within the same bounds as VoFtpAwait; returns its code or a
// negative kVoReply outcome.
int VoFtpAwaitFinal(VoFtpLink& link, std::string& raw, size_t from);
// The same within what is left of a wait that began before (a greeting whose first bytes were
// read to tell what kind of peer sent it).
int VoFtpAwaitFinal(VoFtpLink& link, std::string& raw, size_t from, const VoDeadline& deadline);

// The code of the first complete final reply line at or after from; 0 when there is none.
// *lineStart (when given) receives where that line starts.
int VoFtpFinalCode(const std::string& raw, size_t from, size_t* lineStart);

// The start of the line that holds position pos (not before from).
size_t VoFtpLineStart(const std::string& raw, size_t from, size_t pos);

// Sends PASV, reads the port from the 227 reply and connects a new socket to server at that
// port (the address in the reply is not used). 1 with *data set, else 0 and INVALID_SOCKET.
int VoFtpPassive(VoFtpLink& control, in_addr server, SOCKET* data);

// Raw UTF-8 bytes to Shift-JIS appended to out of outSize bytes (terminated within it).
void VoAppendSjis(const std::string& raw, char* out, size_t outSize);
// Appends a Shift-JIS text to out of outSize bytes, cut at a character boundary.
void VoAppendText(char* out, size_t outSize, const char* text);

// Writes all length bytes to an open file, looping over partial writes; 1, or 0 when a write
// fails or makes no progress. Downloads of the socket layer and of the FTP operations both
// store what they receive through it.
int VoWriteAll(HANDLE file, const char* data, size_t length);
