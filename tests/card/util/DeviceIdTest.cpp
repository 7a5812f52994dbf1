// The device id is a quick-login account's only credential: random, one
// per storage folder, kept sealed, and an id stored by an earlier version
// keeps its account.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "card/ShellFixture.h"
#include "card/util/UDTool.h"
#include "platform/ports/DesktopDeviceInfo.h"
#include "ria/utils/managers/CredentialVault.h"

using card::util::UDTool;

namespace {

class DeviceIdTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The desktop's own device information, as a real run has it.
    platform::Ports::installDeviceInfo(std::make_unique<platform::DesktopDeviceInfo>());
    start();
  }
  // The next run of the client on the same storage folder.
  void nextRun() {
    restart();
    platform::Ports::installDeviceInfo(std::make_unique<platform::DesktopDeviceInfo>());
    UDTool::resetForTests();
    start();
  }
  std::string database() {
    ria::ShareObjManager::getInstance().flushAll();
    std::ifstream db(dir_ + "/storage/local.db", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(db)), std::istreambuf_iterator<char>());
  }
  platform::Json storedMac() { return platform::SharedObject::getLocal("system").data().value("mac", platform::Json()); }
};

}  // namespace

TEST_F(DeviceIdTest, AFreshFolderGetsARandomIdKeptSealedForItsLaterRuns) {
  const std::string id = UDTool::UDID();
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_TRUE(ria::CredentialVault::isSealed(storedMac())) << storedMac().dump();
  EXPECT_EQ(database().find(id), std::string::npos);
  std::string lower = id;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(database().find(lower), std::string::npos);

  nextRun();
  EXPECT_EQ(UDTool::UDID(), id);

  // Another storage folder on the same machine is another account.
  restart();
  std::filesystem::create_directories(dir_ + "/other");
  platform::Settings::instance().set("storage_dir", dir_ + "/other");
  platform::SharedObject::setDatabasePath(dir_ + "/other/local.db");
  ria::ShareObjManager::resetInstance();
  platform::Ports::installDeviceInfo(std::make_unique<platform::DesktopDeviceInfo>());
  UDTool::resetForTests();
  start();
  const std::string other = UDTool::UDID();
  EXPECT_EQ(other.size(), 32u);
  EXPECT_NE(other, id);
}

TEST_F(DeviceIdTest, AnIdStoredInTheClearByAnEarlierVersionKeepsItsAccountAndIsSealed) {
  // What an earlier version kept: its id in the clear.
  const std::string earlier = "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08";
  platform::SharedObject::getLocal("system").data()["mac"] = earlier;
  ASSERT_TRUE(platform::SharedObject::getLocal("system").flush().ok());
  ria::ShareObjManager::resetInstance();
  UDTool::resetForTests();
  EXPECT_EQ(UDTool::UDID(), earlier);
  EXPECT_TRUE(ria::CredentialVault::isSealed(storedMac()));
  EXPECT_EQ(database().find(earlier), std::string::npos);

  nextRun();
  EXPECT_EQ(UDTool::UDID(), earlier);
}
