#include "platform/asset_files.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include "support/engine_test.h"

namespace lanternfall {
namespace {

using ::testing::StartsWith;

// Each kind reads a file of its largest size whole, and refuses one byte more before it reads any of it, also
// when only a part is asked for: a file of gigabytes would otherwise be read into memory.
TEST(AssetFilesTest, AFileIsHeldToTheSizeOfItsKindBeforeItIsRead) {
    const TemporaryFolder folder;
    const std::string path = folder.Path("asset");
    for (const AssetKind kind : {AssetKind::Data, AssetKind::Picture, AssetKind::Sound, AssetKind::Font}) {
        const std::uintmax_t largest = LargestAssetFile(kind);
        SCOPED_TRACE(largest);
        WriteWithHole(path, "head", largest - 8, "tail");
        const AssetBytes whole = ReadAsset(path, kind);
        EXPECT_EQ(whole.Fault, "");
        EXPECT_EQ(whole.Bytes.size(), largest);
        WriteWithHole(path, "head", largest - 7, "tail");
        for (const AssetBytes& refused : {ReadAsset(path, kind), ReadAsset(path, kind, 4, true)}) {
            EXPECT_THAT(refused.Fault,
                        StartsWith("size: expected at most " + std::to_string(largest) + " bytes"));
            EXPECT_TRUE(refused.Bytes.empty());
        }
    }
}

TEST(AssetFilesTest, ReadsTheStartOrTheEndAndRefusesWhatIsNoFile) {
    const TemporaryFolder folder;
    folder.Write("short", "OggS...last");
    const auto text = [](const AssetBytes& read) { return std::string(read.Bytes.begin(), read.Bytes.end()); };
    EXPECT_EQ(text(ReadAsset(folder.Path("short"), AssetKind::Sound, 4)), "OggS");
    EXPECT_EQ(text(ReadAsset(folder.Path("short"), AssetKind::Sound, 4, true)), "last");
    EXPECT_EQ(text(ReadAsset(folder.Path("short"), AssetKind::Sound, 100, true)), "OggS...last");

    // A pipe would hold the game until someone wrote to it.
    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);
    for (const char* name : {"pipe", "missing", ""}) {
        EXPECT_EQ(ReadAsset(folder.Path(name), AssetKind::Data).Fault, "expected a readable file") << name;
    }
}

}  // namespace
}  // namespace lanternfall
