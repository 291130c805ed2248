// The FTP file operations over a plain control connection, against vsftpd's fixture tree and
// a fault peer: listing, byte-exact downloads (binary, Japanese name, folder with a space,
// empty file), downloads that fail without leaving a file, tree sizes, folder resync and tree
// download, deleting a tree with its byte count, a refused RMD, cancellation and MKD.
#include "base/VoCompat.h"
#include "FtpTestSupport.h"
#include "TestPaths.h"
#include "lists/VoFileListXElement.h"
#include "net/VoFtpFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace VoFtpFile_test {

namespace {

// Every test starts with Winsock up, the fixture loaded, a logged-in plain session and an empty
// temporary folder; any ASSERT failing in SetUp stops the test before its body runs.
class VoFtpFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(winsock.ok());
    ASSERT_TRUE(servers.Load()) << servers.error;
    ASSERT_TRUE(session.Login(servers));
    ASSERT_FALSE(dir.path().empty());
  }
  // Maps a server path to the file on the plain server's root on local disk, so tests check
  // server-side results directly: "/work/del_a" becomes plainRoot followed by "\\work\\del_a".
  std::string ServerFile(const std::string& unixPath) { return servers.plainRoot + UnixToWindows(unixPath); }

  // Winsock is declared first, so it is built before the session logs in and torn down after the
  // session's destructor has sent QUIT, since members are destroyed in reverse order.
  WinsockScope winsock;
  FtpServers servers;
  PlainSession session;
  ScopedTempDir dir{"voftp"};
};

// Indexes a listing by entry name; a repeated name would keep only its last entry, which is why
// the count is checked separately.
std::map<std::string, FtpFileElement*> ByName(FtpFileList& list) {
  std::map<std::string, FtpFileElement*> out;
  for (VoListXElement* e = list.GetFirstElement(); e; e = e->GetNextElement()) {
    FtpFileElement* f = (FtpFileElement*)e;
    out[f->GetName()] = f;
  }
  return out;
}

}  // namespace

TEST_F(VoFtpFileTest, ListsAFolderWithPathsAndFields) {
  FtpFileList list;
  // Listing returns 1 on success and appends one element per entry of the folder.
  ASSERT_EQ(PrepareFtpFileList(session.s, &session.server, (char*)"/files", &list), 1);
  std::map<std::string, FtpFileElement*> entries = ByName(list);
  struct Row {
    const char* name;
    int folder;
    const char* size;
  } rows[] = {
      {"binary.bin", 0, "300000"}, {"empty.dat", 0, "0"}, {"hello.txt", 0, "13"},
      {"my folder", 1, nullptr},   {"old.txt", 0, "9"},   {"日本語ファイル.txt", 0, "20"},
  };
  // Exactly six entries: no extra line, such as a total or "." entry, may become an element.
  EXPECT_EQ(entries.size(), 6u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(entries.count(row.name));
    FtpFileElement* e = entries[row.name];
    EXPECT_EQ(e->GetDirectoryBL(), row.folder);
    // Folder sizes are left unchecked, since their rows carry nullptr.
    if (row.size) EXPECT_STREQ(e->GetSize(), row.size);
    // Each path is the listed folder, a slash and the name, including the Japanese name.
    EXPECT_EQ(std::string(e->GetPath()), std::string("/files/") + row.name);
  }
  EXPECT_STREQ(entries["old.txt"]->GetWriteTime(), "2020/03/05 00:00");
  EXPECT_STREQ(entries["hello.txt"]->GetPermition(), "rw-r--r--");

  FtpFileList inner;
  // A folder name with a blank must be listed as one name, not cut at the space.
  ASSERT_EQ(PrepareFtpFileList(session.s, &session.server, (char*)"/files/my folder", &inner), 1);
  ASSERT_EQ(inner.GetCount(), 1);
  EXPECT_STREQ(((FtpFileElement*)inner.GetFirstElement())->GetPath(), "/files/my folder/inner.txt");
}

TEST_F(VoFtpFileTest, DownloadsByteForByte) {
  struct Case {
    const char* id;
    const char* folder;
    const char* name;
  } cases[] = {
      {"binary", "/files", "binary.bin"},
      {"text", "/files", "hello.txt"},
      {"japanese-name", "/files", "日本語ファイル.txt"},
      {"folder-with-space", "/files/my folder", "inner.txt"},
      {"empty", "/files", "empty.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    bool ok = false;
    // The expected bytes are read straight from the server's disk, and their count is passed as
    // the size the download must reach.
    std::string expected = ReadWholeFile(ServerFile(std::string(c.folder) + "/" + c.name), &ok);
    ASSERT_TRUE(ok);
    CaptionControl caption;
    ASSERT_EQ(DownLoadFTPFile(session.s, &session.server, (char*)c.folder, (char*)c.name, (int)expected.size(),
                              (char*)dir.path().c_str(), &caption, nullptr),
              1);
    std::string local = dir.File(c.name);
    std::string got = ReadWholeFile(local, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected) << "the bytes differ";
    // Success leaves no file named "~$" plus the name beside the downloaded one.
    EXPECT_FALSE(PathExists(dir.File((std::string("~$") + c.name).c_str())));
    // After a successful download the caption shows the full local path of the file.
    EXPECT_EQ(caption.Text(), local);
  }
}

// A refused RETR, a short transfer or a wrong size: 0, no new file, and a file already there
// under the name keeps its bytes.
TEST_F(VoFtpFileTest, FailedDownloadsLeaveNoFile) {
  // Each case pre-writes "previous" under the name, so a failure that touched the local file would
  // show up as changed bytes.
  struct Case {
    const char* id;
    const char* name;
    int size;
    const char* caption;  // prefix; nullptr: not checked
  } cases[] = {
      {"missing", "missing.txt", 10, "/files/missing.txt_550"},
      {"larger-than-sent", "hello.txt", 14, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::string local = dir.File(c.name);
    ASSERT_TRUE(WriteWholeFile(local, "previous"));
    CaptionControl caption;
    EXPECT_EQ(DownLoadFTPFile(session.s, &session.server, (char*)"/files", (char*)c.name, c.size,
                              (char*)dir.path().c_str(), &caption, nullptr),
              0);
    EXPECT_EQ(ReadWholeFile(local), "previous");
    EXPECT_FALSE(PathExists(dir.File((std::string("~$") + c.name).c_str())));
    // Only the start of the caption is compared, since what follows the reply code is not pinned
    // down.
    if (c.caption) EXPECT_EQ(caption.Text().substr(0, strlen(c.caption)), c.caption);
  }
  // The connection is still in step: the next command gets its own reply.
  EXPECT_EQ(SendNOOP(session.s), 1);
}

// Cancel stays 0 throughout, so no operation here may stop early.
TEST_F(VoFtpFileTest, TreeSizeResyncAndDownload) {
  unsigned long long total = 0;
  int cancel = 0;
  EXPECT_EQ(GetSizeFTPDir(session.s, &session.server, (char*)"/tree", &total, &cancel), 1);
  // 33 is the sum of the three files fetched below: 10 bytes in top.txt, 20 in mid.txt and 3 in
  // deep.txt.
  EXPECT_EQ(total, 33u);

  // Resync recreates the folder structure locally, empty folder included, but fetches no file, as
  // the top.txt check after the loop shows.
  ASSERT_EQ(RecyncFTPDir(session.s, &session.server, (char*)"/tree", (char*)"tree", (char*)dir.path().c_str(), &cancel),
            1);
  for (const char* folder : {"tree", "tree\\a", "tree\\a\\b", "tree\\empty"}) {
    SCOPED_TRACE(folder);
    DWORD attributes = GetFileAttributesA(dir.File(folder).c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
  }
  EXPECT_FALSE(PathExists(dir.File("tree\\top.txt")));

  CaptionControl caption;
  // The tree download then fills in every file at its depth with its exact content.
  ASSERT_EQ(DownLoadFTPDir(session.s, &session.server, (char*)"/tree", (char*)"tree", (char*)dir.path().c_str(),
                           &cancel, &caption, nullptr),
            1);
  EXPECT_EQ(ReadWholeFile(dir.File("tree\\top.txt")), "0123456789");
  EXPECT_EQ(ReadWholeFile(dir.File("tree\\a\\mid.txt")), "abcdefghijklmnopqrst");
  EXPECT_EQ(ReadWholeFile(dir.File("tree\\a\\b\\deep.txt")), "xyz");
}

TEST_F(VoFtpFileTest, DeletingATreeCountsItsBytes) {
  unsigned long long deleted = 0;
  int cancel = 0;
  CaptionControl caption;
  EXPECT_EQ(DeleteFTPDir(session.s, &session.server, (char*)"/work/del_a", &deleted, &cancel, &caption), 1);
  // The count is the bytes of the files removed, and the caption ends on the top folder.
  EXPECT_EQ(deleted, 70u);
  EXPECT_EQ(caption.Text(), "/work/del_a");
  EXPECT_FALSE(PathExists(ServerFile("/work/del_a")));

  EXPECT_EQ(DeleteFTPFile(session.s, &session.server, (char*)"/work/del_c/ten.txt", &caption), 1);
  EXPECT_EQ(caption.Text(), "/work/del_c/ten.txt");
  EXPECT_FALSE(PathExists(ServerFile("/work/del_c/ten.txt")));
  // Deleting the same file a second time fails, since the server no longer has it.
  EXPECT_EQ(DeleteFTPFile(session.s, &session.server, (char*)"/work/del_c/ten.txt", &caption), 0);
}

// RMD refused with 550 leaves the folder: that is a failure, not a success.
TEST_F(VoFtpFileTest, RefusedRemoveIsAFailure) {
  unsigned long long deleted = 0;
  int cancel = 0;
  // A null caption is accepted; nothing counts as deleted and the nested file stays on disk.
  EXPECT_EQ(DeleteFTPDir(session.s, &session.server, (char*)"/locked", &deleted, &cancel, nullptr), 0);
  EXPECT_EQ(deleted, 0u);
  EXPECT_TRUE(PathExists(ServerFile("/locked/keep/kept.txt")));
}

// Cancel is set before any call: delete returns 0 and removes nothing, size returns 1 yet adds
// nothing, and download returns 0 without making the local folder.
TEST_F(VoFtpFileTest, CancelledOperationsTouchNothing) {
  unsigned long long count = 0;
  int cancel = 1;
  EXPECT_EQ(DeleteFTPDir(session.s, &session.server, (char*)"/work/del_b", &count, &cancel, nullptr), 0);
  EXPECT_TRUE(PathExists(ServerFile("/work/del_b/ten.txt")));
  // count is still 0 from the cancelled delete, so any addition would show.
  EXPECT_EQ(GetSizeFTPDir(session.s, &session.server, (char*)"/work/del_b", &count, &cancel), 1);
  EXPECT_EQ(count, 0u);
  // A download that took nothing is no whole one.
  EXPECT_EQ(DownLoadFTPDir(session.s, &session.server, (char*)"/work/del_b", (char*)"del_b", (char*)dir.path().c_str(),
                           &cancel, nullptr, nullptr),
            0);
  EXPECT_FALSE(PathExists(dir.File("del_b")));
}

// An existing folder counts as success, while a missing parent or a name already taken by a file
// fails; MakeDirFTP takes only the control socket.
TEST_F(VoFtpFileTest, MakeFolder) {
  struct Case {
    const char* id;
    const char* parent;
    const char* name;
    int result;
  } cases[] = {
      {"new", "/mkdir", "made_plain", 1},
      {"existing", "/mkdir", "existing", 1},
      {"missing-parent", "/no_such_parent", "x", 0},
      {"name-of-a-file", "/files", "hello.txt", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(MakeDirFTP(session.s, (char*)c.parent, (char*)c.name), c.result);
  }
  // The new folder is checked on the server's disk, not through another FTP command.
  DWORD attributes = GetFileAttributesA(ServerFile("/mkdir/made_plain").c_str());
  EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
}

namespace {

// A server whose RETR data stops early or whose closing reply reports a failure.
FaultPeer::Script ShortTransfer(std::string data, std::string closing) {
  // The data listener is opened before the greeting, so its port is ready to go into the PASV
  // reply; any command other than PASV then RETR ends the script with no further reply.
  return [data, closing](FaultPeer& p, SOCKET s) {
    unsigned short port = 0;
    SOCKET listener = FaultPeer::Listen(&port);
    FaultPeer::Send(s, "220 fault peer\r\n");
    // The whole line, CR LF included, must match; RETR below is matched by its first four bytes
    // only, so any file name is accepted.
    if (p.ReadLine(s) == "PASV\r\n") {
      FaultPeer::Send(s, FaultPeer::PasvReply("127,0,0,1", port));
      if (p.ReadLine(s).compare(0, 4, "RETR") == 0) {
        FaultPeer::Send(s, "150 Opening BINARY mode data connection.\r\n");
        SOCKET d = FaultPeer::Accept(listener, 5000);
        if (d != INVALID_SOCKET) {
          // The data connection is closed before the closing reply is sent, so the client sees end
          // of data first and then the verdict.
          FaultPeer::Send(d, data);
          FaultPeer::Close(d);
        }
        FaultPeer::Send(s, closing);
      }
    }
    closesocket(listener);
    // Waits up to 5000 ms for the client to close the control connection before the script ends.
    FaultPeer::WaitForClose(s, 5000);
  };
}

}  // namespace

TEST(VoFtpFileFaults, DataConnectionThatEndsEarly) {
  WinsockScope winsock;
  ASSERT_TRUE(winsock.ok());
  struct Case {
    const char* id;
    std::string data;
    const char* closing;
    int result;
  } cases[] = {
      {"short-then-226", std::string(100, 'x'), "226 Transfer complete.\r\n", 0},
      {"whole-then-426", std::string(1000, 'x'), "426 Failure writing network stream.\r\n", 0},
      {"whole-then-226", std::string(1000, 'x'), "226 Transfer complete.\r\n", 1},
  };
  ScopedTempDir dir("voftp");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    FaultPeer peer(ShortTransfer(c.data, c.closing));
    ASSERT_TRUE(peer.ok());
    in_addr server;
    SOCKET s = ConnectToPeer(peer, &server);
    ASSERT_NE(s, INVALID_SOCKET);
    ULONGLONG start = GetTickCount64();
    EXPECT_EQ(
        DownLoadFTPFile(s, &server, (char*)"/d", (char*)"f.bin", 1000, (char*)dir.path().c_str(), nullptr, nullptr),
        c.result);
    // The call must return in under five seconds, before the peer's 5000 ms waits could run out,
    // so no case may hang on a timeout.
    EXPECT_LT((GetTickCount64() - start) / 1000.0, 5.0);
    EXPECT_EQ(PathExists(dir.File("f.bin")), c.result == 1);
    EXPECT_FALSE(PathExists(dir.File("~$f.bin")));
    // Removes the file so the next case starts with none and the existence check stays meaningful.
    DeleteFileA(dir.File("f.bin").c_str());
    VoCloseSocket(s);
  }
}

// A name from the server becomes one file inside the local folder: a name that would climb out
// of it is refused before RETR, while a double-byte name whose second bytes are 0x5C (the byte
// of "\\") is an ordinary name.
TEST(VoFtpFileFaults, NamesStayInsideTheLocalFolder) {
  WinsockScope winsock;
  ASSERT_TRUE(winsock.ok());
  struct Case {
    const char* id;
    const char* name;
    int result;
  } cases[] = {
      {"backslash-climbs-out", "x\\..\\..\\out.bin", 0},
      {"drive-colon", "C:out.bin", 0},
      {"trail-byte-5c", "ソ表.bin", 1},
  };
  ScopedTempDir dir("voftp");
  // Downloads go into the "in" subfolder, so a name that climbs one level would land in dir, where
  // the checks after the loop look for out.bin.
  std::string local = dir.File("in");
  ASSERT_TRUE(CreateDirectoryA(local.c_str(), nullptr));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    FaultPeer peer(ShortTransfer(std::string(10, 'x'), "226 Transfer complete.\r\n"));
    ASSERT_TRUE(peer.ok());
    in_addr server;
    SOCKET s = ConnectToPeer(peer, &server);
    ASSERT_NE(s, INVALID_SOCKET);
    EXPECT_EQ(DownLoadFTPFile(s, &server, (char*)"/d", (char*)c.name, 10, &local[0], nullptr, nullptr), c.result);
    VoCloseSocket(s);
    // Joining first lets the script finish before received is read; a refused name must leave it
    // empty, meaning nothing reached the peer.
    peer.Join();
    EXPECT_EQ(peer.received.empty(), c.result == 0);
    EXPECT_EQ(PathExists(local + "\\" + c.name), c.result == 1);
  }
  EXPECT_FALSE(PathExists(dir.File("out.bin")));
  EXPECT_FALSE(PathExists(dir.File("~$out.bin")));
}

TEST_F(VoFtpFileTest, UploadNeedComparesSizeAndTime) {
  struct Case {
    const char* id;
    const char* copyPath;
    int folder;
    unsigned long long size;
    const char* kousinbi;
    int needUpdate;
    bool serverTime;  // the copy time becomes the server's (else the entry's own)
  } cases[] = {
      {"current", "/files/hello.txt", 0, 13, "2000/01/01 00:00", 0, false},
      {"local-newer", "/files/hello.txt", 0, 13, "2099/12/31 23:59", 1, true},
      {"size-differs", "/files/hello.txt", 0, 12, "2000/01/01 00:00", 1, true},
      {"no-local-time", "/files/hello.txt", 0, 13, "", 1, true},
      {"not-on-server", "/files/absent.txt", 0, 13, "2000/01/01 00:00", 1, false},
      {"folder", "/files/my folder", 1, 0, "", 0, false},
  };
  // Listing a single file's path yields that one entry, whose modification time is the server time
  // the cases expect.
  FtpFileList listing;
  ASSERT_EQ(PrepareFtpFileList(session.s, &session.server, (char*)"/files/hello.txt", &listing), 1);
  ASSERT_EQ(listing.GetCount(), 1);
  __int64 serverTime = ((FtpFileElement*)listing.GetFirstElement())->GetModifiTime();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoCopyFileListXElement entry;
    entry.SetCopyFilePath((char*)c.copyPath);
    entry.isFolder(c.folder);
    entry.SetFileSizeInt64(c.size);
    entry.SetKousinbi((char*)c.kousinbi);
    // 12345 marks the entry's own time, so each case shows which time became the copy time.
    entry.SetModifiTime(12345);
    CaptionControl caption;
    // Sets the need flag; when an upload is needed it also fills the copy time and size, otherwise
    // both stay 0.
    HanteiCopyNeedUpdateFtp(&entry, &caption, session.s, &session.server);
    EXPECT_EQ(entry.isNeedUpdate(), c.needUpdate);
    if (c.needUpdate) {
      // The server's time is used only when the file exists on the server; the absent file keeps
      // the entry's own time.
      EXPECT_EQ(entry.GetCopyModifiTime(), c.serverTime ? serverTime : 12345);
      EXPECT_EQ(entry.GetCopyFileSizeInt64(), c.size);
      EXPECT_EQ(caption.Text(), c.copyPath);
    } else {
      EXPECT_EQ(entry.GetCopyModifiTime(), 0);
      EXPECT_EQ(entry.GetCopyFileSizeInt64(), 0u);
    }
  }
}

}  // namespace VoFtpFile_test
