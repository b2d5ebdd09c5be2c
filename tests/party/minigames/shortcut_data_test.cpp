/*
 * Checks that the saved player record is written byte for byte as expected, reads back, and is
 * refused when damaged. Read puts chosen bytes at the handler's save path and loads them, so
 * damage is tested through the real file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "party/minigames/Shortcut/player_data.hpp"
#include "tools/driver/driver.hpp"

namespace {

using namespace std::string_literals;

// The s suffix keeps the zero bytes inside the text; a plain literal would be cut at the first
// one.
const std::string kRecord =
    "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"
    "\x0C\2\0\0\0\x3EHijinks, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
    "\5\1\0\0\0\x12PlayerDataShortcut\5\0\0\0"
    "\014forwardSpeed\017horizontalSpeed\023dropBricksDelayTime\015waveAmplitude\015waveFrequency"
    "\0\0\0\0\0\x0B\x0B\x0B\x0B\x0B\2\0\0\0"
    "\0\0\xA0\x40\0\0\x20\x41\xCD\xCC\xCC\x3D\0\0\0\0\0\0\0\0\x0B"s;

class ShortcutData : public testing::Test {
protected:
    std::optional<PlayerDataShortcut> Read(const std::string& bytes) {
        std::ofstream(handler.savePath, std::ios::binary) << bytes;
        return handler.LoadData();
    }

    Driver game;
    BinaryDataHandler handler;
};

TEST_F(ShortcutData, WritesTheRecordAndReadsItBack) {
    EXPECT_FALSE(handler.LoadData());
    handler.SaveData({5, 10, 0.1f});
    std::ifstream file(handler.savePath, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), kRecord);
    EXPECT_EQ(handler.LoadData().value().dropBricksDelayTime, 0.1f);

    // The path now leads through an ordinary file, so saving must fail quietly and loading must
    // find nothing.
    handler.savePath += "/not a folder";
    handler.SaveData({});
    EXPECT_FALSE(handler.LoadData());
}

TEST_F(ShortcutData, ADamagedFileIsNoFile) {
    EXPECT_FALSE(Read(kRecord + '\0'));
    // The stored values take 20 bytes and one more byte follows them, hence 21 from the end.
    const size_t values = kRecord.size() - 21;
    EXPECT_FALSE(Read(std::string(kRecord).replace(values, 4, "\xFF\xFF\xFF\x7F"))) << "not a number";
    for (size_t at = 0; at < kRecord.size(); ++at) {
        EXPECT_FALSE(Read(kRecord.substr(0, at))) << "cut at " << at;
        for (int flip : {0x01, 0x7F, 0x80, 0xFF}) {
            std::string bytes = kRecord;
            bytes[at] = static_cast<char>(bytes[at] ^ flip);
            if (!Read(bytes)) continue;
            // A changed value byte may still give a readable number; a change anywhere else must
            // be refused.
            EXPECT_TRUE(at >= values && at < values + 20) << "changed at " << at;
        }
    }
}

}  // namespace
