/*
 * Checks where the default folders fall for given environment variables, and how a lock on a
 * folder looks to a second lock in the same process. Variables and folders are scoped, so neither
 * test leaves a trace.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace quoits {
namespace {

TEST(DataFolderTest, FallsBackToTheHomeFolderUnlessGivenAnAbsolutePath) {
    const ScopedVariable home("HOME", "/home/player");
    struct Case {
        const char* variable;
        std::filesystem::path (*folder)();
        const char* inHome;
    };
    for (const Case& kind : {Case{"XDG_DATA_HOME", DefaultDataFolder, "/home/player/.local/share/quoits"},
                             Case{"XDG_CACHE_HOME", DefaultCacheFolder, "/home/player/.cache/quoits"}}) {
        const auto folderFor = [&kind](const char* value) {
            const ScopedVariable variable(kind.variable, value);
            return kind.folder();
        };
        EXPECT_EQ(folderFor("/data"), "/data/quoits") << kind.variable;
        for (const char* unusable : std::initializer_list<const char*>{nullptr, "", "relative"})
            EXPECT_EQ(folderFor(unusable), kind.inHome) << kind.variable;
    }
}

TEST(DataFolderTest, OnlyOneCopyHoldsAFolderAtATime) {
    const TempFolder parent;
    const std::filesystem::path folder = parent.Path() / "share/quoits";
    {
        const FolderLock first(folder);
        EXPECT_FALSE(first.IsHeldElsewhere());
        // The temporary lock ends with its statement while first lives on, so the free folder
        // after the block shows that first has let go.
        EXPECT_TRUE(FolderLock(folder).IsHeldElsewhere());
    }
    EXPECT_FALSE(FolderLock(folder).IsHeldElsewhere());

    parent.Write("file", "");
    // A folder that cannot be made under a regular file is not reported as held by another copy.
    EXPECT_FALSE(FolderLock(parent.Path() / "file/impossible").IsHeldElsewhere());
}

}  // namespace
}  // namespace quoits
