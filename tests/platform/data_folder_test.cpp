#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace quoits {
namespace {

TEST(DataFolderTest, FallsBackToTheHomeFolderUnlessGivenAnAbsolutePath) {
    const ScopedVariable home("HOME", "/home/player");
    const auto folderFor = [](const char* dataHome) {
        const ScopedVariable variable("XDG_DATA_HOME", dataHome);
        return DefaultDataFolder();
    };
    EXPECT_EQ(folderFor("/data"), "/data/quoits");
    for (const char* unusable : std::initializer_list<const char*>{nullptr, "", "relative"})
        EXPECT_EQ(folderFor(unusable), "/home/player/.local/share/quoits");
}

TEST(DataFolderTest, OnlyOneCopyHoldsAFolderAtATime) {
    const TempFolder parent;
    const std::filesystem::path folder = parent.Path() / "share/quoits";
    {
        const FolderLock first(folder);
        EXPECT_FALSE(first.IsHeldElsewhere());
        EXPECT_TRUE(FolderLock(folder).IsHeldElsewhere());
    }
    EXPECT_FALSE(FolderLock(folder).IsHeldElsewhere());

    parent.Write("file", "");
    EXPECT_FALSE(FolderLock(parent.Path() / "file/impossible").IsHeldElsewhere());
}

}  // namespace
}  // namespace quoits
