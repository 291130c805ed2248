// The browser's automation against its stand-in: busy while a loopback server holds the page,
// the window placed by its members, the navigation recorded, and Quit ending the process.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "ExcelTestSupport.h"
#include "data/automation/VoInternetExplorer.h"

#include <winsock2.h>

#include <cstdio>
#include <thread>

namespace VoInternetExplorer_test {

using namespace excel_test;

namespace {

// Answers one GET on 127.0.0.1 only once released.
class HoldingServer {
 public:
  // Port 0 in the zeroed address lets the system pick a free loopback port, which getsockname
  // reads back into port_. The worker thread then accepts one connection, reads the request once
  // and waits up to 20 seconds for release_ before it sends a 5-byte plain-text reply.
  HoldingServer() {
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = inet_addr("127.0.0.1");
    bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    int len = sizeof(addr);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    listen(listener_, 4);
    // A manual-reset event that starts unset, so once Release or the destructor sets it, it stays
    // set.
    release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = std::thread([this] {
      SOCKET c = accept(listener_, nullptr, nullptr);
      // If the destructor closes the listener before any client connects, accept returns
      // INVALID_SOCKET and the thread ends without replying.
      if (c == INVALID_SOCKET) return;
      char buf[2048];
      recv(c, buf, sizeof(buf), 0);
      WaitForSingleObject(release_, 20000);
      // Content-Length 5 matches "hello"; sizeof(reply) - 1 leaves out the string's terminating
      // zero.
      const char reply[] = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\nhello";
      send(c, reply, sizeof(reply) - 1, 0);
      closesocket(c);
    });
  }
  // The event is set first so a thread holding a connection replies at once. The listener is
  // closed next to free a thread still blocked in accept. Only then does the thread join; joining
  // earlier could wait on accept forever.
  ~HoldingServer() {
    SetEvent(release_);
    closesocket(listener_);
    thread_.join();
    CloseHandle(release_);
    WSACleanup();
  }
  int port() const { return port_; }
  void Release() { SetEvent(release_); }

 private:
  SOCKET listener_;
  int port_ = 0;
  HANDLE release_;
  std::thread thread_;
};

// Checks GetBusy every 50 ms until it equals want and gives up after ms milliseconds. The unsigned
// tick subtraction stays correct when GetTickCount wraps.
bool WaitBusy(VoInternetExplorer& ie, int want, DWORD ms) {
  DWORD start = GetTickCount();
  while (GetTickCount() - start < ms) {
    if (ie.GetBusy() == want) return true;
    Sleep(50);
  }
  return false;
}

TEST(VoInternetExplorer, BusyWhileTheServerHoldsThePage) {
  DialogAnswerer answers;
  HoldingServer server;
  VoInternetExplorer ie;
  HANDLE process = ProcessOfWindow(ie.GetHWND());
  ASSERT_NE(process, nullptr);
  char url[64];
  snprintf(url, sizeof(url), "http://127.0.0.1:%d/page.txt", server.port());
  ie.SetUrlPath(url);
  EXPECT_EQ(ie.OpenUrl(), 1);
  // The server has not replied yet, so the page is still loading right after OpenUrl.
  EXPECT_EQ(ie.GetBusy(), 1);
  Sleep(300);
  EXPECT_EQ(ie.GetBusy(), 1);  // still held
  server.Release();
  EXPECT_TRUE(WaitBusy(ie, 0, 10000));

  EXPECT_EQ(ie.SetLeft(50), 1);
  EXPECT_EQ(ie.SetTop(60), 1);
  EXPECT_EQ(ie.SetWidth(640), 1);
  EXPECT_EQ(ie.SetHeight(480), 1);
  RECT rc = {};
  // GetHWND returns an integer, which is widened through LONG_PTR before the cast to HWND.
  GetWindowRect(reinterpret_cast<HWND>(static_cast<LONG_PTR>(ie.GetHWND())), &rc);
  EXPECT_EQ(rc.left, 50);
  EXPECT_EQ(rc.top, 60);
  EXPECT_EQ(rc.right - rc.left, 640);
  EXPECT_EQ(rc.bottom - rc.top, 480);

  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  // The test expects the navigated address to be written somewhere in this file in the temp
  // folder.
  FILE* f = fopen((std::string(temp) + "vo-browser-navigations.txt").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char line[256] = "";
  std::string all;
  while (fgets(line, sizeof(line), f)) all += line;
  fclose(f);
  EXPECT_NE(all.find(url), std::string::npos);

  ie.Quit();
  EXPECT_TRUE(Ended(process, 10000));
  CloseHandle(process);
  EXPECT_EQ(answers.count(), 0);
}

TEST(VoInternetExplorer, AnAddressTooLongIsRefused) {
  VoInternetExplorer ie;
  // The path alone is 300 characters, so the address is more than 300 bytes.
  std::string url = "http://127.0.0.1/" + std::string(300, 'a');
  ie.SetUrlPath(&url[0]);
  DialogAnswerer answers;
  EXPECT_EQ(ie.OpenUrl(), 0);  // an empty address: the browser refuses it
  ie.Quit();
}

}  // namespace

}  // namespace VoInternetExplorer_test
