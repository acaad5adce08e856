#include "persist/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// These expectations do not stop the test: after a failed open the read still runs on the bad
// descriptor and the caller compares whatever is in bytes.
std::vector<uint8_t> read_back(const char* path, size_t largest) {
    std::vector<uint8_t> bytes;
    int fd = open(path, O_RDONLY);
    EXPECT_GE(fd, 0);
    EXPECT_TRUE(read_whole_file(fd, bytes, largest));
    close(fd);
    return bytes;
}

size_t files_in(const std::string& folder) {
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) n += entry.is_regular_file();
    return n;
}

TEST(WholeFile, ReplacingWritesTheBytesWithTheModeAndLeavesNoOtherFile) {
    temp_directory dir;
    write_file("list", "old contents");
    const std::vector<uint8_t> bytes = {1, 2, 3, 0, 250};
    ASSERT_EQ(replace_whole_file("list", bytes, 0640), replace_result::replaced);
    EXPECT_EQ(read_back("list", 100), bytes);
    struct stat info {};
    ASSERT_EQ(stat("list", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(files_in("."), 1u) << "the new file took the old one's name";

    // an empty list is a file of no bytes, not a failure
    ASSERT_EQ(replace_whole_file("list", {}, 0600), replace_result::replaced);
    EXPECT_TRUE(read_back("list", 100).empty());
}

TEST(WholeFile, AFolderThatIsNotThereCannotTakeTheFile) {
    temp_directory dir;
    EXPECT_EQ(replace_whole_file("missing/list", {1}, 0600), replace_result::cannot_create);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(files_in("."), 0u);
}

// The steps a test sees, and the one it makes fail.
struct step_watch {
    std::vector<replace_step> taken;
    int failing = -1;
};
step_watch watch;

bool note_step(replace_step step) {
    watch.taken.push_back(step);
    return static_cast<int>(step) == watch.failing;
}

struct WholeFileSteps : ::testing::Test {
    void SetUp() override {
        watch = {};
        replace_step_fails = note_step;
    }
    void TearDown() override { replace_step_fails = nullptr; }
};

// The new file's bytes reach the disk before it takes the old one's name, and the name before
// the replacement counts as done: a power cut at any point leaves one whole file or the other.
// A kill cannot show this (the system's cache outlives the process); the order of the steps can.
TEST_F(WholeFileSteps, TheNewFileIsMadeLastingBeforeTheRenameAndTheRenameAfter) {
    temp_directory dir;
    write_file("list", "old");
    ASSERT_EQ(replace_whole_file("list", {1, 2, 3}, 0600), replace_result::replaced);
    const std::vector<replace_step> in_order = {replace_step::create, replace_step::write, replace_step::sync_file,
                                                replace_step::close, replace_step::rename, replace_step::sync_folder};
    EXPECT_EQ(watch.taken, in_order);
}

// Each step failing in turn, as a full disk, a lost write or a broken folder would make it:
// the failure is reported with its errno, no new file is left about, and until the rename the
// old file is there, whole. A rename that cannot be made lasting leaves the new file in place,
// and says so.
TEST_F(WholeFileSteps, AFailureAtAnyStepIsReportedAndLeavesOneWholeFile) {
    struct step_case {
        replace_step step;
        replace_result result;
        const char* left;
    };
    const step_case cases[] = {
        {replace_step::create, replace_result::cannot_create, "old contents"},
        {replace_step::write, replace_result::cannot_write, "old contents"},
        {replace_step::sync_file, replace_result::cannot_write, "old contents"},
        {replace_step::close, replace_result::cannot_write, "old contents"},
        {replace_step::rename, replace_result::cannot_write, "old contents"},
        {replace_step::sync_folder, replace_result::cannot_write, "new contents"},
    };
    static_assert(sizeof cases / sizeof cases[0] == REPLACE_STEP_COUNT);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        temp_directory dir;
        write_file("list", "old contents");
        watch = {};
        watch.failing = static_cast<int>(c.step);
        const std::string text = "new contents";
        errno = 0;
        EXPECT_EQ(replace_whole_file("list", std::vector<uint8_t>(text.begin(), text.end()), 0600), c.result);
        EXPECT_EQ(errno, EIO);
        const std::vector<uint8_t> left = read_back("list", 100);
        EXPECT_EQ(std::string(left.begin(), left.end()), c.left);
        EXPECT_EQ(files_in("."), 1u) << "no half-made file is left beside it";
    }
}

TEST(WholeFile, ReadingStopsAtTheLimit) {
    temp_directory dir;
    write_file("big", std::string(20000, 'x'));
    std::vector<uint8_t> bytes;
    int fd = open("big", O_RDONLY);
    ASSERT_GE(fd, 0);
    // The limit is one byte short of the file's 20000; the read_back below shows that a limit
    // equal to the size is enough.
    EXPECT_FALSE(read_whole_file(fd, bytes, 19999));
    EXPECT_EQ(errno, EFBIG);
    close(fd);
    EXPECT_EQ(read_back("big", 20000).size(), 20000u);
}

} // namespace
