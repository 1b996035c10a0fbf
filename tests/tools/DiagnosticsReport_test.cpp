#include "tools/DiagnosticsReport.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

namespace orbisal::tools {
namespace {

const std::filesystem::path kData = ORBISAL_TOOLS_TEST_DATA;

DiagnosticFacts FakeFacts() {
  DiagnosticFacts f;
  f.versionText = "Debian GNU/Linux v12 Kernel 6.1.0-18-amd64";
  f.memoryText = FormatMemorySize(16ull << 30);
  f.systemFolder = "";
  f.tempFolder = "/tmp/";
  f.installPath = "/usr/bin/orbisal";
  f.drives = {{"/", 25ll << 30, 100ll << 30}, {"/home", 5ll << 20, 9ll << 20}};
  f.browserFound = true;
  f.browserText = "Qt Network 6.4.2";
  f.mouse = true;
  f.printer = "Office";
  f.bitsPerPixel = 32;
  f.width = 1920;
  f.height = 1080;
  f.locale = {"English", "/", "dd/MM/yyyy", "dddd, d MMMM yyyy", ":", "HH:mm", "HH:mm:ss", "£", ",", "."};
  f.installValues = {"1126", "26th November 2018", "26", "11", "/usr/bin/orbisal", "2019", "v1.06", "2018"};
  return f;
}

std::string UtcTime(std::filesystem::file_time_type time) {
  const auto t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(time));
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%d/%m/%Y %H:%M", &utc);
  return text;
}

// The fixture folder's own path, whatever its length, reads "<F>".
std::string WithoutFolder(std::string text, const std::filesystem::path& folder) {
  const std::string path = folder.string();
  for (std::size_t at; (at = text.find(path)) != std::string::npos;) text.replace(at, path.size(), "<F>");
  return text;
}

void Stamp(const std::filesystem::path& file) {
  // 1 January 2026 12:34 UTC.
  const auto when = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1767270840)));
  std::filesystem::last_write_time(file, when);
}

TEST(DiagnosticsReport, MatchesTheGoldenReportOnAFixtureFolder) {
  testing::TempDir dir;
  for (const char* name : {"OR600.INI", "Data/schemes.ini", "News_2018_04.ini", "Backups/INI/OR600.INI"})
    Stamp(dir.Write(name, std::string("[Settings]\r\nName: =") + name + "\r\n"));
  // A last line without its line end, and text after a Ctrl+Z.
  Stamp(dir.Write("TIMEMEMO.INI", "[Memo]\r\nLast=1\x1Atrailing junk"));
  Stamp(dir.Write("Diagnostics/ORERRLOG.TXT", "Last Program Termination: 01/01/2026 12:00\r\n"));
  Stamp(dir.Write("Sounds/" + std::string(44, 'x') + ".WAV", ""));
  const auto written = WriteDiagnosticsReport(FakeFacts(), dir.path(), dir.path(), UtcTime);
  ASSERT_TRUE(written.ok) << written.error;
  EXPECT_EQ(written.file, dir.path() / "Diagnostics" / "DIAGNOSE.TXT");  // the folder that is there
  const std::string golden = testing::ReadFile(kData / "DIAGNOSE-golden.TXT");
  const std::string report = WithoutFolder(testing::ReadFile(written.file), dir.path());
  if (const char* out = std::getenv("ORBISAL_WRITE_GOLDEN")) std::ofstream(out, std::ios::binary) << report;
  EXPECT_EQ(report, golden);
}

TEST(DiagnosticsReport, MakesTheFolderWhenMissing) {
  testing::TempDir dir;
  const auto written = WriteDiagnosticsReport(FakeFacts(), dir.path(), dir.path());
  ASSERT_TRUE(written.ok) << written.error;
  EXPECT_EQ(written.file, dir.path() / "DIAGNOSTICS" / "DIAGNOSE.TXT");
  EXPECT_TRUE(std::filesystem::exists(written.file));
}

TEST(DiagnosticsReport, AFailedWriteIsReported) {
  testing::TempDir dir;
  dir.Write("DIAGNOSTICS", "a file where the folder should be");
  const auto written = WriteDiagnosticsReport(FakeFacts(), dir.path(), dir.path());
  EXPECT_FALSE(written.ok);
  EXPECT_FALSE(written.error.empty());
  EXPECT_NE(DiagnosticsFailedText(written).find("could not be saved"), std::string::npos);
}

TEST(DiagnosticsReport, SizesBeyondFourGigabytesStayPositive) {
  testing::TempDir dir;
  const auto big = dir.Write("Data/big.bin", "");
  std::filesystem::resize_file(big, 3ull << 30);  // sparse: no disk space used
  const std::string text = DiagnosticsReportText(FakeFacts(), dir.path(), dir.path());
  EXPECT_NE(text.find("big.bin - 3221225472\r\n"), std::string::npos);
}

TEST(DiagnosticsReport, TheSystemInformationBoxListsTheFacts) {
  EXPECT_EQ(SystemInformationText(FakeFacts()),
            "Debian GNU/Linux v12 Kernel 6.1.0-18-amd64 (64 bit)\n" + FormatMemorySize(16ull << 30) +
                "\n\n/ Size: 102400 MB, Free: 25600 MB\n/home Size: 9 MB, Free: 5 MB\n\n"
                "Mouse located.\nSound Card not found!\nDefault Printer: Office\nVideo Mode: 32 bit, 1920 x 1080");
}

TEST(DiagnosticsReport, PingsTheHostOfTheServerAddress) {
  const struct {
    const char* server;
    const char* host;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"https://www.example.org/news/", "www.example.org"},
      {" http://user:secret@example.org:8080/x?y#z ", "example.org"},
      {"example.org", "example.org"},
      {"example.org/path", "example.org"},
      {"http://[2001:db8::1]:80/", "2001:db8::1"},
      {"http://[::1;rm]/", ""},
      {"-oProxyCommand=x", ""},
      {"https://-f/", ""},
      {"exa mple.org", ""},
      {"host;reboot", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PingHostOf(c.server), c.host) << c.server;
}

TEST(DiagnosticsReport, TheConnectionBoxNamesTheReplyOrWarns) {
  const ConnectionCheckBox okBox = DiagnoseConnectionBox(std::string("Reply from 192.0.2.1: time=12 ms"), false);
  EXPECT_TRUE(okBox.ok);
  EXPECT_EQ(okBox.text,
            "Orbisal Internet connection okay !!\r\rReply from 192.0.2.1: time=12 ms\r\rNetwork Online!");
  EXPECT_EQ(DiagnoseConnectionBox(std::string(), true).text,
            "Orbisal Internet connection okay !!\r\r\r\rNetwork Offline!");
  const ConnectionCheckBox warning = DiagnoseConnectionBox(std::nullopt, false);
  EXPECT_FALSE(warning.ok);
  EXPECT_EQ(warning.text,
            "Orbisal cannot access the Internet !!\r\rFile DI2019.EXE needs inbound and outbound access.\r\r"
            "Please check your LAN connection/firewall settings and try again!");
}

}  // namespace
}  // namespace orbisal::tools
