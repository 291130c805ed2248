// The FTP file operations over explicit TLS against vsftpd, which refuses data connections
// that do not resume the control session: listing, byte-exact downloads, a refused RETR and
// its caption, tree operations, deleting a tree with its byte count, MKD, and removing on the
// server what a local folder lacks.
#include "base/VoCompat.h"
#include "FtpTestSupport.h"
#include "TestPaths.h"
#include "lists/VoFileListXElement.h"
#include "net/VoSSLFtpFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace VoSSLFtpFile_test {

namespace {

// Each test starts from a logged-in TLS control session and an empty temporary folder. SetUp
// asserts each step, so a test body never runs against a session that failed to come up.
class VoSSLFtpFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(winsock.ok());
    ASSERT_TRUE(servers.Load()) << servers.error;
    // On a failed login the message carries both the session's own error text and the server's
    // last reply line.
    ASSERT_TRUE(session.Login(servers)) << session.errorText << " " << session.reply.data();
    ASSERT_FALSE(dir.path().empty());
  }
  // Maps an FTP path to the file the server serves from disk: tlsRoot followed by the
  // UnixToWindows form of the path. Tests use it to check server-side effects directly instead of
  // through another FTP call.
  std::string ServerFile(const std::string& unixPath) { return servers.tlsRoot + UnixToWindows(unixPath); }

  // Members are built in this order and destroyed in reverse, so the session and temp folder are
  // torn down while winsock is still up.
  WinsockScope winsock;
  FtpServers servers;
  TlsSession session;
  ScopedTempDir dir{"vossl"};
};

}  // namespace

TEST_F(VoSSLFtpFileTest, ListsOverTlsDataConnections) {
  FtpFileList list;
  // Returns 1 on success. The char* casts are there because the calls take non-const char* even
  // for literal paths.
  ASSERT_EQ(SSL_PrepareFtpFileList(session.ssl, session.context, &session.server, (char*)"/files", &list), 1);
  std::map<std::string, FtpFileElement*> entries;
  // Indexes the entries by name. The cast assumes every element of an FtpFileList is an
  // FtpFileElement.
  for (VoListXElement* e = list.GetFirstElement(); e; e = e->GetNextElement())
    entries[((FtpFileElement*)e)->GetName()] = (FtpFileElement*)e;
  EXPECT_EQ(entries.size(), 6u);
  ASSERT_TRUE(entries.count("日本語ファイル.txt"));
  // The size comes back as text: "20" for the 20-byte file.
  EXPECT_STREQ(entries["日本語ファイル.txt"]->GetSize(), "20");
  ASSERT_TRUE(entries.count("my folder"));
  // A folder is flagged with 1, and its path is the parent joined to its name.
  EXPECT_EQ(entries["my folder"]->GetDirectoryBL(), 1);
  EXPECT_STREQ(entries["my folder"]->GetPath(), "/files/my folder");
  // A second listing on the same control connection resumes the session again.
  FtpFileList again;
  EXPECT_EQ(SSL_PrepareFtpFileList(session.ssl, session.context, &session.server, (char*)"/files/my folder", &again),
            1);
  EXPECT_EQ(again.GetCount(), 1);
}

TEST_F(VoSSLFtpFileTest, DownloadsByteForByte) {
  struct Case {
    const char* id;
    const char* name;
  } cases[] = {{"binary", "binary.bin"}, {"japanese-name", "日本語ファイル.txt"}, {"empty", "empty.dat"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    bool ok = false;
    // The expected bytes are read from the server's own file on disk, so the check does not depend
    // on the listing.
    std::string expected = ReadWholeFile(ServerFile(std::string("/files/") + c.name), &ok);
    ASSERT_TRUE(ok);
    CaptionControl caption;
    // The size argument is the expected length, so empty.dat passes 0.
    ASSERT_EQ(SSL_DownLoadFTPFile(session.ssl, session.context, &session.server, (char*)"/files", (char*)c.name,
                                  (int)expected.size(), (char*)dir.path().c_str(), &caption, nullptr),
              1);
    std::string got = ReadWholeFile(dir.File(c.name), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(got.size(), expected.size());
    // Uses == with a short message so a mismatch does not print the whole binary content.
    EXPECT_TRUE(got == expected) << "the bytes differ";
  }
}

TEST_F(VoSSLFtpFileTest, RefusedRetrShowsTheServersAnswer) {
  CaptionControl caption;
  // Asks for a missing file with a claimed size of 5. The server's 550 refusal makes the call
  // return 0.
  EXPECT_EQ(SSL_DownLoadFTPFile(session.ssl, session.context, &session.server, (char*)"/files", (char*)"missing.txt", 5,
                                (char*)dir.path().c_str(), &caption, nullptr),
            0);
  // The caption holds the remote path, an underscore, then the server's reply verbatim, including
  // its CRLF.
  EXPECT_EQ(caption.Text(), "/files/missing.txt_550 Failed to open file.\r\n");
  EXPECT_FALSE(PathExists(dir.File("missing.txt")));
  // Neither the target name nor a "~$"-prefixed name is left in the download folder.
  EXPECT_FALSE(PathExists(dir.File("~$missing.txt")));
}

TEST_F(VoSSLFtpFileTest, TreeSizeResyncAndDownload) {
  unsigned long long total = 0;
  int cancel = 0;
  // Sums the sizes of the files under /tree to 33. The cancel flag stays 0 throughout, so nothing
  // stops early.
  EXPECT_EQ(SSL_GetSizeFTPDir(session.ssl, session.context, &session.server, (char*)"/tree", &total, &cancel), 1);
  EXPECT_EQ(total, 33u);
  CaptionControl caption;
  ASSERT_EQ(SSL_RecyncFTPDir(session.ssl, session.context, &session.server, (char*)"/tree", (char*)"tree",
                             (char*)dir.path().c_str(), &cancel, &caption),
            1);
  // Only the start of the caption is checked: it must begin with the local tree path.
  EXPECT_EQ(caption.Text().substr(0, dir.File("tree").size()), dir.File("tree"));
  // Reuses the cancel flag and caption from the resync. The nested a\b folders are created locally
  // with backslash paths.
  ASSERT_EQ(SSL_DownLoadFTPDir(session.ssl, session.context, &session.server, (char*)"/tree", (char*)"tree",
                               (char*)dir.path().c_str(), &cancel, &caption, nullptr),
            1);
  EXPECT_EQ(ReadWholeFile(dir.File("tree\\top.txt")), "0123456789");
  EXPECT_EQ(ReadWholeFile(dir.File("tree\\a\\b\\deep.txt")), "xyz");
}

TEST_F(VoSSLFtpFileTest, DeletingATreeCountsItsBytes) {
  unsigned long long deleted = 0;
  int cancel = 0;
  // The byte count of the removed tree comes back through deleted: 70 here, and the folder is gone
  // from the server's disk.
  EXPECT_EQ(
      SSL_DeleteFTPDir(session.ssl, session.context, &session.server, (char*)"/work/del_a", &deleted, &cancel, nullptr),
      1);
  EXPECT_EQ(deleted, 70u);
  EXPECT_FALSE(PathExists(ServerFile("/work/del_a")));
  CaptionControl caption;
  // Deleting a single file takes no context, and the caption is set to the deleted path. Deleting
  // the same path again returns 0.
  EXPECT_EQ(SSL_DeleteFTPFile(session.ssl, &session.server, (char*)"/work/del_c/ten.txt", &caption), 1);
  EXPECT_EQ(caption.Text(), "/work/del_c/ten.txt");
  EXPECT_EQ(SSL_DeleteFTPFile(session.ssl, &session.server, (char*)"/work/del_c/ten.txt", &caption), 0);
  // RMD refused with 550: the folder stays and the call fails.
  EXPECT_EQ(
      SSL_DeleteFTPDir(session.ssl, session.context, &session.server, (char*)"/locked", &deleted, &cancel, nullptr), 0);
  // The refused tree keeps its nested file on disk.
  EXPECT_TRUE(PathExists(ServerFile("/locked/keep/kept.txt")));
}

TEST_F(VoSSLFtpFileTest, MakeFolder) {
  // MKD of a folder that already exists still returns 1, while a name taken by a file returns 0.
  EXPECT_EQ(SSL_MakeDirFTP(session.ssl, (char*)"/mkdir", (char*)"existing"), 1);
  EXPECT_EQ(SSL_MakeDirFTP(session.ssl, (char*)"/mkdir", (char*)"made_tls"), 1);
  EXPECT_TRUE(PathExists(ServerFile("/mkdir/made_tls")));
  EXPECT_EQ(SSL_MakeDirFTP(session.ssl, (char*)"/files", (char*)"hello.txt"), 0);
}

// The local folder holds ten.txt but no "sub": the server's "sub" tree goes, ten.txt stays.
TEST_F(VoSSLFtpFileTest, ServerLosesWhatTheLocalFolderLacks) {
  // The local ten.txt mirrors the server's ten.txt, so only "sub" is missing locally.
  ASSERT_TRUE(WriteWholeFile(dir.File("ten.txt"), "0123456789"));
  FtpFileList serverList;
  ASSERT_EQ(SSL_PrepareFtpFileList(session.ssl, session.context, &session.server, (char*)"/work/del_b", &serverList),
            1);
  // The server listing holds two entries: ten.txt and sub.
  ASSERT_EQ(serverList.GetCount(), 2);
  unsigned long long deleted = 0;
  int cancel = 0;
  // No result is checked. The effect is read through deleted (60 bytes from sub) and the server's
  // disk.
  SSL_RecyncFile(session.ssl, session.context, &session.server, &deleted, &cancel, nullptr, &serverList,
                 (char*)dir.path().c_str());
  EXPECT_EQ(deleted, 60u);
  EXPECT_FALSE(PathExists(ServerFile("/work/del_b/sub")));
  EXPECT_TRUE(PathExists(ServerFile("/work/del_b/ten.txt")));
}

// A local folder that is not there says nothing about what it lacks: the server keeps its
// folder and file. The same listing against an existing, empty local folder removes both.
TEST_F(VoSSLFtpFileTest, MissingLocalFolderDeletesNothingOnTheServer) {
  // Adds the process id to the name so separate runs do not share the folder.
  std::string name = "keep_" + std::to_string(GetCurrentProcessId());
  std::string folder = "/work/" + name;
  // &name[0] gives the writable char* the call takes.
  ASSERT_EQ(SSL_MakeDirFTP(session.ssl, (char*)"/work", &name[0]), 1);
  ASSERT_EQ(SSL_MakeDirFTP(session.ssl, &folder[0], (char*)"inner"), 1);
  // Writes the file straight into the server's root on disk, bypassing FTP.
  ASSERT_TRUE(WriteWholeFile(ServerFile(folder + "/five.txt"), "01234"));
  FtpFileList serverList;
  ASSERT_EQ(SSL_PrepareFtpFileList(session.ssl, session.context, &session.server, &folder[0], &serverList), 1);
  ASSERT_EQ(serverList.GetCount(), 2);
  unsigned long long deleted = 0;
  int cancel = 0;
  std::string missing = dir.File("not-there");
  SSL_RecyncFile(session.ssl, session.context, &session.server, &deleted, &cancel, nullptr, &serverList, &missing[0]);
  EXPECT_TRUE(PathExists(ServerFile(folder + "/inner")));
  EXPECT_TRUE(PathExists(ServerFile(folder + "/five.txt")));
  // Nothing was removed, so the counter stays 0.
  EXPECT_EQ(deleted, 0u);

  // deleted is not reset here; the second call adds to the same counter.
  SSL_RecyncFile(session.ssl, session.context, &session.server, &deleted, &cancel, nullptr, &serverList,
                 (char*)dir.path().c_str());
  EXPECT_FALSE(PathExists(ServerFile(folder + "/inner")));
  EXPECT_FALSE(PathExists(ServerFile(folder + "/five.txt")));
  // Removes the test folder; the result is not checked.
  SSL_DeleteFTPDir(session.ssl, session.context, &session.server, &folder[0], &deleted, &cancel, nullptr);
}

TEST_F(VoSSLFtpFileTest, UploadNeedOverTls) {
  VoCopyFileListXElement current;
  current.SetCopyFilePath((char*)"/files/hello.txt");
  current.SetFileSizeInt64(13);
  current.SetKousinbi((char*)"2000/01/01 00:00");
  // For hello.txt with size 13 and that date, no update is flagged.
  SSL_HanteiCopyNeedUpdateFtp(&current, nullptr, session.ssl, session.context, &session.server);
  EXPECT_EQ(current.isNeedUpdate(), 0);

  VoCopyFileListXElement absent;
  absent.SetCopyFilePath((char*)"/files/absent.txt");
  absent.SetFileSizeInt64(5);
  absent.SetModifiTime(777);
  // For a path the server lacks, an update is flagged, and the element keeps the modify time and
  // size it was given: 777 and 5.
  SSL_HanteiCopyNeedUpdateFtp(&absent, nullptr, session.ssl, session.context, &session.server);
  EXPECT_EQ(absent.isNeedUpdate(), 1);
  EXPECT_EQ(absent.GetCopyModifiTime(), 777);
  EXPECT_EQ(absent.GetCopyFileSizeInt64(), 5u);
}

}  // namespace VoSSLFtpFile_test
