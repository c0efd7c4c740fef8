/*
 * Asks the qpdf command line tool and reads the answers from its exit status or printed text.
 */
#pragma once

// What qpdf says of a file's protection.

#include "command.h"
#include "files.h"

inline bool needsPassword(const test::Path& file)
{
    // Here an exit status of 0 means yes, a password is needed.
    return test::runCommand({"qpdf", "--requires-password", file}).status == 0;
}

inline std::string encryptionOf(const test::Path& file)
{
    return test::outputOf({"qpdf", "--show-encryption", file});
}

inline bool allowsChanges(const test::Path& file)
{
    return encryptionOf(file).find("modify other: allowed") != std::string::npos;
}
