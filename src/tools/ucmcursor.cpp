#include "ucmcursor.h"

#include "comenvironment.h"
#include "hostcursor.h"
#include "platformfiles.h"
#include "platformpaths.h"

#include <sstream>

namespace {

constexpr std::uintmax_t MAX_HOTSPOT_FILE_SIZE = 4096;

const std::map<UCMCursorCode, int> CURSOR_RESOURCES = {
    {CURSOR_ADD_VERTEX, 102},      {CURSOR_CLOSE_SHAPE, 103},
    {CURSOR_DELETE_MARKS, 106},    {CURSOR_MARK_OUTSIDE, 105},
    {CURSOR_MARK_INSIDE, 104},     {CURSOR_OVER_OBJECT, 108},
    {CURSOR_OVER_PAGE, 108},       {CURSOR_NOTHING_TO_PICK, 109},
    {CURSOR_NOT_ALLOWED, 107},     {CURSOR_SPOT_AREA, 117},
    {CURSOR_SPOT_CLOSE_AREA, 118}, {CURSOR_RESHAPE, 122},
    {CURSOR_CONVERT_ANCHOR, 123},  {CURSOR_PEN, 124},
    {CURSOR_ADD_ANCHOR, 125},      {CURSOR_DELETE_ANCHOR, 126},
};

std::string cursorFile(const std::string& name)
{
    return platform::joinPath(environment().getResourcePath(), "cursors/" + name);
}

} // namespace

UCMCursor& UCMCursor::getInstance()
{
    static UCMCursor instance;
    return instance;
}

UCMCursor::UCMCursor()
{
    loadCursors();
}

void UCMCursor::loadCursors()
{
    // One line a cursor: its resource number and its hotspot.
    std::istringstream lines(platform::readFile(cursorFile("hotspots.txt"), MAX_HOTSPOT_FILE_SIZE).value_or(""));
    int resource = 0;
    AVDevPoint hotspot;
    while (lines >> resource >> hotspot.x >> hotspot.y)
        m_cursorsByResource[resource] = AVSysLoadCursor(cursorFile(std::to_string(resource) + ".png"), hotspot);
}

void UCMCursor::setCursor(UCMCursorCode code) const
{
    if (code == CURSOR_ARROW || code == CURSOR_BUSY)
        setStandardCursor(code);
    else
        AVSysSetCursor(findCursor(code));
}

void UCMCursor::setStandardCursor(UCMCursorCode code)
{
    showHostCursor(code == CURSOR_BUSY ? WAIT_CURSOR : ARROW_CURSOR);
}

AVCursor UCMCursor::findCursor(UCMCursorCode code) const
{
    const auto resource = CURSOR_RESOURCES.find(code);
    if (resource == CURSOR_RESOURCES.end())
        return nullptr;
    const auto cursor = m_cursorsByResource.find(resource->second);
    return cursor == m_cursorsByResource.end() ? nullptr : cursor->second;
}
