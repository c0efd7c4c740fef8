/*
 * Initialises the settings store once the base class has set up the host, and makes each opened
 * document the store's active one.
 */
#include "designerhost.h"

#include "comenvironment.h"

namespace test {

DesignerHost::DesignerHost()
{
    environment().initialize();
}

DesignerHost::DesignerHost(const Path& pdf) : DesignerHost()
{
    DesignerHost::open(pdf);
}

AVDoc DesignerHost::open(const Path& pdf)
{
    environment().setActiveDoc(TestHost::open(pdf));
    return document();
}

} // namespace test
