// A save that the system makes fail - a full disk, a failing close, a
// rename refused - is told with the system's reason; the file keeps its old
// records and the window keeps its changed mark, so nothing is lost.

#include <cstring>
#include <filesystem>

#include "kit/files/FileIo.h"
#include "kit/files/WriteFault.h"
#include "tests/contavo_app/ContavoFixture.h"

namespace brindle::contavo {
namespace {

using SaveFault = ContavoTest;

TEST_F(SaveFault, AFailedSaveKeepsTheFileAndTheChangedMark) {
    const WriteFault faults[] = {
        {WriteFault::At::Write, 0, ENOSPC},
        {WriteFault::At::Write, 40, ENOSPC},
        {WriteFault::At::Close, 0, EIO},
        {WriteFault::At::Rename, 0, EXDEV},
    };
    const std::string path = WriteBookFile("b.wab", {"Adams"});
    const std::string before = ReadWholeFile(path).data;
    frame_->SetUp(path);
    BookWindow* book = Active();
    ASSERT_NE(book, nullptr);
    Add(book, "Baker");
    for (const WriteFault& injected : faults) {
        SCOPED_TRACE(std::strerror(injected.error));
        dialogs_.ExpectMessageStartingWith(
            "Could not save file \"" + QString::fromStdString(path) + "\".", "Message");
        {
            const ScopedWriteFault fault(injected);
            frame_->Dispatch(CmSaveBook);
        }
        ASSERT_FALSE(dialogs_.prompts.empty());
        EXPECT_TRUE(dialogs_.prompts.back().text.endsWith(std::strerror(injected.error)))
            << dialogs_.prompts.back().text.toStdString();
        EXPECT_TRUE(book->Book().changed);
        EXPECT_EQ(ReadWholeFile(path).data, before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Dir()), {}), 1)
            << "only the book: no temporary file, and no settings written yet";
    }
    frame_->Dispatch(CmSaveBook);
    EXPECT_FALSE(book->Book().changed);
    EXPECT_EQ(ReadBook(path).records.Size(), 2);
}

} // namespace
} // namespace brindle::contavo
