#include "comenvironment.h"

#include "comcolor.h"
#include "logutil/logutil.h"
#include "platformpaths.h"

#include <algorithm>

namespace {

constexpr const char* SETTINGS_FILE = "ZQJ/Environment_DC.xml";
constexpr const char* RESOURCE_FOLDER = "plug_ins/Quorvane/resources";
constexpr const char* LOCALE_SUBFOLDER = "locale";
constexpr const char* HELP_FOLDER = "plug_ins/Quorvane/Help";

// Built as the module loads, so that it outlives every observer that is built later.
[[maybe_unused]] const COMEnvironment& gEnvironment = COMEnvironment::getInstance();

} // namespace

COMEnvironment& COMEnvironment::getInstance()
{
    static COMEnvironment instance;
    return instance;
}

void COMEnvironment::initialize()
{
    m_settingsPath = platform::joinPath(platform::applicationDataFolder(), SETTINGS_FILE);
    logutil::reportingOutOfMemory([this] { load(); });

    for (ToolColorSetting* color : toolColors())
        *color = {};
    m_reshapeMode = RESHAPE_MODE_MOVE;

    const std::string hostFolder = platform::executableFolder();
    m_resourcePath = platform::joinPath(hostFolder, RESOURCE_FOLDER);
    m_localePath = platform::joinPath(m_resourcePath, LOCALE_SUBFOLDER);
    m_helpPath = platform::joinPath(hostFolder, HELP_FOLDER);
}

void COMEnvironment::setEnvironmentSetting(const EnvironmentSetting& setting)
{
    m_environmentSetting = setting;
    save(m_language, m_spotColorList);
    notify(ASPECT_ENVIRONMENT_SETTING);
}

bool COMEnvironment::setResolution(int resolution)
{
    m_resolution = resolution;
    return save(m_language, m_spotColorList);
}

RGBColor COMEnvironment::getDisplayColor(int paletteIndex)
{
    return COMColor(paletteIndex).getRGB();
}

void COMEnvironment::resetSpotCorrectionSetting()
{
    const SpotDialogSetting start;
    m_spotDialogSetting.correctiveOp = start.correctiveOp;
    m_spotDialogSetting.lastInsideOutside = start.lastInsideOutside;
    m_spotDialogSetting.deleteEnabled = start.deleteEnabled;
    m_spotDialogSetting.focalCorrection = start.focalCorrection;
}

void COMEnvironment::removeDocInfo(AVDoc doc)
{
    if (const auto found = std::ranges::find(m_docInfoList, doc, &DocInfo::doc); found != m_docInfoList.end())
        m_docInfoList.erase(found);
    if (m_activeDoc == doc)
        m_activeDoc = nullptr;
}

DocInfo COMEnvironment::findDocInfo(AVDoc doc) const
{
    const auto found = std::ranges::find(m_docInfoList, doc, &DocInfo::doc);
    return found != m_docInfoList.end() ? *found : DocInfo{};
}

void COMEnvironment::notifyUndoRedo(const ZQJUndoRecord* record)
{
    m_undoData = record;
    notify(ASPECT_UNDO_REDO);
    // The record is freed when the host drops it from its undo list.
    m_undoData = nullptr;
}
