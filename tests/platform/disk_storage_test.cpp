/*
 * Puts the storage through failing disks, damaged files, links, removed folders and a second
 * claimant, then compares the files that remain with what was asked for. One fixture runs on an
 * in-memory disk, where a fault can be placed at a numbered operation; the other runs on real
 * temporary folders. A typical test injects a fault, writes, looks at the files, mends the disk,
 * flushes and looks again. Log lines gather in a collector declared before the storage, so it
 * outlives whatever the storage does while it is destroyed.
 */
#include "platform/disk_storage.h"

#include <csignal>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/base/error.h"
#include "platform/disk.h"
#include "support/error_lines.h"
#include "support/memory_storage.h"
#include "support/temp_folder.h"

namespace quoits {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Fault = MemoryDisk::Fault;
using State = StoredFile::State;

class DiskStorageTest : public testing::Test {
protected:
    // Both files end to end, so that one string such as a1b0 names a moment in the history of the
    // pair.
    std::string Contents() const { return disk.Content("a") + disk.Content("b"); }

    ErrorLines errors;
    MemoryStorage storage;
    // Refers into storage and must therefore be declared after it.
    MemoryDisk& disk = storage.Disk();
};

TEST_F(DiskStorageTest, DoesNotWriteTheSameBytesTwice) {
    disk.Put("a", "1");
    storage.Write("a", "1");
    EXPECT_EQ(disk.WriteCount("a"), 0);
    // The second write repeats what the file holds by then, which leaves two that reach the disk:
    // to 2 and back to 1.
    for (const char* content : {"2", "2", "1"}) storage.Write("a", content);
    EXPECT_EQ(disk.WriteCount("a"), 2);

    // An empty content still makes a file, since an absent file and an empty one are different
    // states.
    storage.Write("empty", "");
    EXPECT_TRUE(disk.Has("empty"));
}

TEST_F(DiskStorageTest, AFaultAtAnyOperationLeavesAnEarlierMomentAndIsMadeGoodLater) {
    for (const Fault fault : {Fault::Die, Fault::FailFromThen, Fault::FailOnce}) {
        std::set<std::string> moments;
        // The loop has no bound of its own. It ends at the first operation number for which Mend
        // returns false, so the test need not know how many operations the three writes take.
        for (int operation = 1;; ++operation) {
            storage.Reset();
            disk.SetFiles({{"a", "a0"}, {"b", "b0"}});
            disk.Inject(fault, operation);
            storage.Write("a", "a1");
            storage.Write("b", "b1");
            storage.Write("a", "a2");
            moments.insert(Contents());
            // The storage answers with the latest write even when the disk has taken none of them.
            EXPECT_EQ(storage.Read("a").content, "a2");
            if (!disk.Mend()) break;

            storage.Flush();
            if (fault != Fault::Die) {
                EXPECT_EQ(Contents(), "a2b1");
            }
        }
        // These are the four states that writing in order passes through. A state such as a0b1
        // would mean that a later write had overtaken an earlier one.
        EXPECT_THAT(moments, testing::IsSubsetOf({"a0b0", "a1b0", "a1b1", "a2b1"}));
        // The last round, with no fault, gives a2b1. A second moment shows that some fault really
        // left an earlier state, without which the subset check would prove little.
        EXPECT_GT(moments.size(), 1U);
    }
}

TEST_F(DiskStorageTest, ABacklogIsMergedOnlyWhereNothingIsOvertaken) {
    std::set<std::string> moments;
    for (int operation = 1;; ++operation) {
        storage.Reset();
        disk.SetFiles({{"a", "a0"}, {"b", "b0"}});
        // No operation is named, so the disk fails from the start and the five writes below pile
        // up.
        disk.Inject(Fault::FailFromThen);
        for (const std::string content : {"a1", "a2", "b1", "a3", "b2"})
            storage.Write(content.substr(0, 1), content);
        // The lasting failure gives way to a death at a numbered operation, which cuts the flush
        // at a different place in each round.
        disk.Inject(Fault::Die, operation);
        storage.Flush();
        moments.insert(Contents());
        if (!disk.Mend()) break;
    }
    // a1 and a2 are neighbours in the backlog and merge into a2. a3 may not merge into them,
    // because b1 was asked for in between and would be overtaken: a3b0 must not appear. The set
    // sorts its strings, and here that order is also the order in time.
    EXPECT_THAT(moments, ElementsAre("a0b0", "a2b0", "a2b1", "a3b1", "a3b2"));
}

TEST_F(DiskStorageTest, ALongFailureIsLoggedOnceAndKeepsABoundedBacklog) {
    disk.Inject(Fault::FailFromThen);
    storage.Write("rare", "kept");
    // The two files take turns, so no write has a neighbour for the same file. Merging neighbours
    // alone would leave 2000 writes waiting.
    for (int i = 1; i <= 1000; ++i) {
        storage.Write("a", fmt::format("a{}", i));
        storage.Write("b", fmt::format("b{}", i));
        storage.Poll();
    }
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("No space left")));
    EXPECT_EQ(storage.WhyNotSaving(), "No space left on device");

    disk.Mend();
    storage.Flush();
    EXPECT_EQ(storage.WhyNotSaving(), std::nullopt);
    EXPECT_EQ(Contents(), "a1000b1000");
    EXPECT_EQ(disk.Content("rare"), "kept");
    // A thousand versions of a were asked for; fewer than 200 writes show that the backlog was
    // shortened, while the checks above show that the newest versions and the file written just
    // once survived it.
    EXPECT_LT(disk.WriteCount("a"), 200);

    // A failure after a recovery counts as a new one and gets a second line.
    disk.Inject(Fault::FailOnce);
    storage.Write("a", "again");
    storage.Poll();
    EXPECT_EQ(errors.lines.size(), 2U);
}

TEST_F(DiskStorageTest, NeverReplacesAFileThatItCouldNotRead) {
    disk.Put("a", "precious");
    disk.SetUnreadable("a");
    EXPECT_EQ(storage.Read("a").state, State::Unreadable);
    // Failing to read is not yet failing to save; the refused write below makes it so.
    EXPECT_EQ(storage.WhyNotSaving(), std::nullopt);
    storage.Write("a", "new");
    EXPECT_THAT(storage.WhyNotSaving(), testing::Optional(HasSubstr("Permission denied")));
    // The verdict stands until Reset. The file may be readable again, but its bytes were never
    // handed out, so neither a write nor SetAside may touch it. Other files are still written.
    disk.SetUnreadable("a", false);
    EXPECT_EQ(storage.Read("a").state, State::Unreadable);
    storage.Write("a", "newer");
    storage.SetAside("a", "no reason");
    storage.Write("b", "other");

    EXPECT_EQ(disk.Files(), (MemoryDisk::Snapshot{{"a", "precious"}, {"b", "other"}}));
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("cannot read a")));

    storage.Reset();
    EXPECT_EQ(storage.Read("a").content, "precious");
}

TEST_F(DiskStorageTest, ADamagedFileIsSafeBeforeItsSuccessorIsWritten) {
    // The single fault strikes the first operation in one round and the second in the other. There
    // is no flush: by the end of the write that follows, the work left undone has been made good,
    // with the junk under its new name.
    for (int operation = 1; operation <= 2; ++operation) {
        storage.Reset();
        disk.SetFiles({{"a", "junk"}});
        disk.Inject(Fault::FailOnce, operation);
        storage.SetAside("a", "it is junk");
        // For a reader the name is free at once, whether or not the fault struck the move.
        EXPECT_EQ(storage.Read("a").state, State::Missing);
        storage.Write("a", "fresh");
        EXPECT_EQ(disk.Files(), (MemoryDisk::Snapshot{{"a", "fresh"}, {"a.damaged", "junk"}}));
    }
    EXPECT_THAT(errors.lines.front(), HasSubstr("it is junk"));
}

TEST_F(DiskStorageTest, RefusesNamesOutsideTheFolder) {
    // An absolute name is among them because joining it to a folder's path would discard the
    // folder.
    for (const char* name : {"", "..", "../a", "/etc/passwd"}) {
        EXPECT_THROW(storage.Write(name, "x"), ArgumentError) << name;
        EXPECT_THROW(storage.AppendLine(name, "x", 10), ArgumentError) << name;
    }
}

TEST_F(DiskStorageTest, WritesInTheBackgroundAndTriesAgainUnasked) {
    const auto slowDisk = std::make_shared<MemoryDisk>();
    DiskStorage background(slowDisk, DiskWriter::Mode::Background);
    slowDisk->Inject(Fault::FailOnce);
    background.Write("a", "1");
    // Waits ten seconds at most. Nothing calls Flush or Poll meanwhile, so the file can appear
    // only if the writer tries again by itself after the fault.
    for (int i = 0; i < 1000 && !slowDisk->Has("a"); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(slowDisk->Content("a"), "1");

    // The failure has already happened, but its line is logged by Poll, on the thread that calls
    // it.
    EXPECT_THAT(errors.lines, IsEmpty());
    background.Poll();
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("No space left")));
}

class FolderStorageTest : public testing::Test {
protected:
    ErrorLines errors;
    TempFolder folder;
    // Names a folder that does not exist yet. The member above supplies its parent and so must be
    // declared first.
    DiskStorage storage{folder.Path() / "new"};
};

TEST_F(FolderStorageTest, FilesOutliveTheStorage) {
    // Zero bytes first and text last: content handled as a C string, or cut at the end of a
    // buffer, would lose the tail.
    const std::string large = std::string(100'000, '\0') + "end";
    {
        DiskStorage earlier(storage.Folder());
        EXPECT_EQ(earlier.Read("a").state, State::Missing);
        // Even numbers go to a and odd ones to b, so the last contents are 48 and 49; b's 49 is
        // then set aside. Nothing is flushed, so the end of the block has to finish the writing.
        for (int i = 0; i < 50; ++i) earlier.Write(i % 2 == 0 ? "a" : "b", std::to_string(i));
        earlier.SetAside("b", "odd");
        earlier.Write("b", large);
    }
    EXPECT_EQ(storage.Read("a").content, "48");
    EXPECT_EQ(storage.Read("b").content, large);
    EXPECT_EQ(folder.Read("new/b.damaged"), "49");
    // The three are a, b and b.damaged, which leaves no room for a temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage.Folder()), {}), 3);
}

TEST(FolderDiskTest, ReadsAFileToItsEndWhateverSizeItTells) {
    // The kernel's files tell a size of 0 and hold more.
    FolderDisk process("/proc/self");
    EXPECT_THAT(process.Read("status"), testing::Optional(HasSubstr("VmRSS:")));
}

TEST_F(FolderStorageTest, TellsAnUnreadableFileFromAMissingOne) {
    // A folder in the file's place exists but has no content to read. Calling it missing would
    // invite a new file over it.
    folder.Write("new/folder/inside", "x");
    EXPECT_EQ(storage.Read("folder").state, State::Unreadable);
    EXPECT_EQ(errors.lines.size(), 1U);
}

TEST_F(FolderStorageTest, AFolderThatCannotBeMadeIsGivenAsTheCause) {
    folder.Write("file", "");
    DiskStorage underAFile(folder.Path() / "file/quoits");
    underAFile.Write("a", "1");
    underAFile.AppendLine("journal", "1", 100);
    underAFile.Flush();
    EXPECT_THAT(errors.lines, testing::Each(HasSubstr("cannot make " + (folder.Path() / "file").string() +
                                                      "/quoits: Not a directory")));
    EXPECT_EQ(errors.lines.size(), 2U);
    // The bare cause, whereas the log lines also name the folder that could not be made.
    EXPECT_EQ(underAFile.WhyNotSaving(), "Not a directory");
}

// Whatever a link points at, and whether it is a record or a journal: the link is kept aside, its target is
// neither read nor written, and the game's own file is made in its place.
TEST_F(FolderStorageTest, ALinkInAFilesPlaceIsSetAsideAndNeverFollowed) {
    folder.Write("outside", R"({"CurrentLevel": 3})");
    // The storage has not made its folder yet, and the links need it.
    std::filesystem::create_directory(storage.Folder());
    for (const char* name : {"record", "journal", "loop"}) {
        // The loop points at itself, so following it would end in an error and not in a file.
        std::filesystem::create_symlink(name == std::string("loop") ? "loop" : "../outside",
                                        storage.Folder() / name);
    }
    EXPECT_EQ(storage.Read("record").state, State::Missing);
    EXPECT_EQ(storage.Read("loop").state, State::Missing);
    storage.Write("record", "mine");
    storage.AppendLine("journal", "mine", 100);
    storage.Flush();

    EXPECT_EQ(folder.Read("outside"), R"({"CurrentLevel": 3})");
    for (const char* name : {"record", "journal", "loop"}) {
        // The check looks at the link itself, so it also works for the loop and shows that the
        // link was moved, not replaced by a copy of its target.
        EXPECT_TRUE(std::filesystem::is_symlink(storage.Folder() / (name + std::string(".damaged")))) << name;
    }
    EXPECT_EQ(folder.Read("new/record"), "mine");
    EXPECT_EQ(folder.Read("new/journal"), "mine\n");
    EXPECT_THAT(errors.lines, testing::Each(HasSubstr("it is a link")));
    EXPECT_EQ(errors.lines.size(), 3U);
}

TEST(ClaimedStorageTest, AStartRemovesOnlyWhatItsWriterLeft) {
    const TempFolder folder;
    // Of these, a.tmp alone is to go. The others differ by a leading dot, another ending or by
    // being a folder, and the link made next is no regular file.
    for (const char* name : {"a.tmp", "a", ".hidden.tmp", "notes.txt", "folder.tmp/inside"})
        folder.Write(name, "x");
    std::filesystem::create_symlink("a", folder.Path() / "link.tmp");
    {
        const DiskStorage claimed(folder.Path(), DiskStorage::Claimed());
        folder.Write("b.tmp", "in flight");
        // The refused claim has to fail before it clears anything, or it would delete a file that
        // the holder is still writing.
        EXPECT_THROW(DiskStorage(folder.Path(), DiskStorage::Claimed()), HeldElsewhereError);
        EXPECT_EQ(folder.Read("b.tmp"), "in flight");
    }
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        left.insert(entry.path().filename());
    // b.tmp is still here because clearing belongs to the start of a claim, not to its end.
    EXPECT_EQ(left,
              (std::set<std::string>{"a", ".hidden.tmp", "notes.txt", "folder.tmp", "link.tmp", "b.tmp"}));
}

TEST(ClaimedStorageTest, AFolderRemovedInPlayIsMadeClaimedAndWrittenWholeAgain) {
    const TempFolder parent;
    const std::filesystem::path folder = parent.Path() / "quoits";
    ErrorLines errors;
    DiskStorage storage(folder, DiskStorage::Claimed());
    storage.Write("daily", "today's");
    // Moves daily to daily.damaged; the write after it makes daily anew, so that two names hold
    // the same content.
    storage.SetAside("daily", "to have one set aside");
    storage.Write("daily", "today's");
    storage.Write("player", "level 1");
    storage.AppendLine("journal", "first", 100);
    storage.Flush();
    storage.Poll();
    EXPECT_EQ(errors.lines.size(), 1U);

    std::filesystem::remove_all(folder);
    // After the removal the test writes player alone. The daily file and its set-aside copy have
    // to come back from what the storage still holds.
    storage.Write("player", "level 2");
    for (int frame = 0; frame < 3; ++frame) storage.Poll();
    storage.Flush();
    EXPECT_EQ(parent.Read("quoits/daily"), "today's");
    EXPECT_EQ(parent.Read("quoits/daily.damaged"), "today's");
    EXPECT_EQ(parent.Read("quoits/player"), "level 2");
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("to have one set aside"), HasSubstr("was removed")));
    // The claim must cover the folder made anew; a lock on the removed one would let a second
    // storage in.
    EXPECT_THROW(DiskStorage(folder, DiskStorage::Claimed()), HeldElsewhereError);
}

TEST_F(FolderStorageTest, AWriteCutShortLeavesTheOldFilesWhole) {
    folder.Write("new/a", "old");
    folder.Write("new/a.tmp", "left by a kill");
    folder.Write("new/journal", "first\n");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, because a process without privileges cannot raise its hard
    // limit again.
    const rlimit tiny{.rlim_cur = 10, .rlim_max = usual.rlim_max};
    // Passing the file size limit raises SIGXFSZ, which kills the process by default. When it is
    // ignored, the write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    storage.Write("a", "more than there is room for");
    // The journal already holds 6 bytes, so 4 more fit under the limit of 10 before the append is
    // cut short.
    storage.AppendLine("journal", "more than there is room for", 1000);
    storage.Flush();
    // Read now but compared after the limit is lifted, so that test output sent to a file is not
    // cut as well.
    const std::string afterFailure = folder.Read("new/a");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(afterFailure, "old");
    EXPECT_THAT(errors.lines,
                testing::UnorderedElementsAre(HasSubstr("cannot write"), HasSubstr("cannot append")));
    storage.AppendLine("journal", "second", 1000);
    storage.Flush();
    // The record's write is tried again, but the failed line is not: the journal gets the second
    // line directly after the first, with no piece of the cut one between them.
    EXPECT_EQ(folder.Read("new/a"), "more than there is room for");
    EXPECT_EQ(folder.Read("new/journal"), "first\nsecond\n");
}

TEST_F(FolderStorageTest, AJournalKeepsItsNewestLinesWithinItsBound) {
    // A line such as 10 takes 3 bytes with its newline, so three lines fill the bound of 9. The
    // arrival of 13 moves 10 to 12 into journal.old, and 16 moves 13 to 15 there in their place,
    // leaving 16 and 17 in the journal.
    for (int i = 10; i < 18; ++i) storage.AppendLine("journal", std::to_string(i), 9);
    EXPECT_EQ(storage.Read("journal").content, "16\n17\n");
    EXPECT_EQ(folder.Read("new/journal.old"), "13\n14\n15\n");
}

}  // namespace
}  // namespace quoits
