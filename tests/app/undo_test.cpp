#include "pdffixture.h"
#include "testhost.h"

#include <gmock/gmock.h>
#include <utility>

using namespace test;

namespace {

std::string history;

/// An entry's data is its name. The entry "!" fails.
bool note(char what, AVUndo entry)
{
    const char name = *static_cast<const char*>(AVUndoGetData(entry));
    history += {what, name, ' '};
    return name != '!';
}

const AVUndoHandler HANDLER{
    .undo = [](AVUndo entry) { return note('-', entry); },
    .redo = [](AVUndo entry) { return note('+', entry); },
    .release = [](AVUndo entry) { note('~', entry); },
};

void add(const char* name)
{
    AVUndoNew(AVAppGetActiveDoc(), &HANDLER, const_cast<char*>(name));
}

std::string takeHistory()
{
    return std::exchange(history, {});
}

} // namespace

TEST(Undo, ReplaysOperationsAsOneStepAndReleasesEveryEntryOnce)
{
    TestHost host(makeOnePagePdf(""));
    takeHistory();
    add("a");
    AVDocBeginUndoOperation(host.document());
    add("b");
    AVDocBeginUndoOperation(host.document());
    add("c");
    AVDocEndUndoOperation(host.document());
    EXPECT_FALSE(host.canUndo());
    AVDocEndUndoOperation(host.document());
    EXPECT_THROW(AVDocEndUndoOperation(host.document()), HostError);

    host.undo();
    AVDocBeginUndoOperation(host.document());
    EXPECT_FALSE(host.canRedo());
    AVDocEndUndoOperation(host.document());
    host.redo();
    host.undo();
    EXPECT_EQ(takeHistory(), "-c -b +b +c -c -b ");

    add("d");
    EXPECT_FALSE(host.canRedo());
    host.undo();
    host.close();
    EXPECT_EQ(takeHistory(), "~c ~b -d ~d ~a ");
}

TEST(Undo, BelongsToOneDocumentAndStaysAtAnEntryThatFails)
{
    TestHost host(makeOnePagePdf(""));
    add("!");
    EXPECT_ANY_THROW(host.undo());
    EXPECT_THAT(host.alerts(), testing::ElementsAre("The change could not be undone."));
    EXPECT_TRUE(host.canUndo());
    EXPECT_FALSE(host.canRedo());

    host.open(makeOnePagePdf(""));
    EXPECT_FALSE(host.canUndo());
}
