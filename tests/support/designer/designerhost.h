#pragma once

#include "testhost.h"

namespace test {

/// A TestHost with what the plug-in's start and its notifications add to the host: a settings store that is
/// initialised, and whose current document is the one opened last.
class DesignerHost : public TestHost
{
public:
    DesignerHost();
    explicit DesignerHost(const Path& pdf);

    AVDoc open(const Path& pdf) override;
};

} // namespace test
