#pragma once

#include "comcolorinfo.h"
#include "comenvironmentsubject.h"
#include "comsettings.h"
#include "sdkviewer.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <string>
#include <vector>

struct ZQJUndoRecord;

inline constexpr char PRODUCT_NAME[] = "Quorvane";

/// An open document, and the window that its dialogs belong to.
struct DocInfo
{
    AVDoc doc = nullptr;
    NativeWindow modalParent = nullptr;
};

/// The settings store. The spot colours, the display settings and the resolution are saved at every change; all else
/// lasts as long as the process, and its setters neither save nor notify. Texts and paths are UTF-8; folders are
/// native and have no trailing separator (see platform::joinPath).
class COMEnvironment : public COMEnvironmentSubject
{
public:
    /// The store that the whole plug-in shares.
    static COMEnvironment& getInstance();

    /// Finds the folders, resets the tool colours and reads the settings file, or writes the defaults when there is
    /// none. A damaged file is kept beside it as *.bak. Afterwards the list holds the built-in colours, the IDs are
    /// positive and unique, and every mode, component, palette index and the resolution is within its range. A
    /// colour whose name is reserved (isReservedColorantName) is kept as it is, but for the built-in colours: they
    /// cannot be renamed, and get their own names back.
    void initialize();

    // Spot colours. A change takes effect, and ASPECT_SPOT_COLOR_LIST is sent, only when the file was written.

    std::vector<COMColorInfo> getSpotColorList() const;
    /// A default record when no colour has that ID.
    COMColorInfo findColorInfo(int colorID) const;
    /// Appends `color`, which has no ID yet, under the lowest free one.
    bool addSpotColor(COMColorInfo color);
    /// Replaces the colour that has the ID of `color`.
    bool updateSpotColor(const COMColorInfo& color);
    /// Tools that used the colour fall back to Clear, after the observers have been told.
    bool deleteSpotColor(int colorID);

    // The colour of each tool.

    ToolColorSetting getSpotToolColor() const { return m_spotToolColor; }
    ToolColorSetting getFreeToolColor() const { return m_freeToolColor; }
    ToolColorSetting getObjectToolColor() const { return m_objectToolColor; }
    ToolColorSetting getFrameToolColor() const { return m_frameToolColor; }
    ToolColorSetting getEditToolColor() const { return m_editToolColor; }

    void setSpotToolColor(const ToolColorSetting& color) { m_spotToolColor = color; }
    void setFreeToolColor(const ToolColorSetting& color) { m_freeToolColor = color; }
    void setObjectToolColor(const ToolColorSetting& color) { m_objectToolColor = color; }
    void setFrameToolColor(const ToolColorSetting& color) { m_frameToolColor = color; }
    void setEditToolColor(const ToolColorSetting& color) { m_editToolColor = color; }

    /// Makes `color` the current separation colour.
    void setSeparationColor(const COMColorInfo& color);
    /// Makes the colour that `tool` names the current separation colour, and returns it. For an ID that is not in
    /// the list that is a nameless RGB black.
    COMSeparationColor getSeparationColor(const ToolColorSetting& tool);

    COMSeparationColor getSpotToolSeparationColor() { return getSeparationColor(m_spotToolColor); }
    COMSeparationColor getFreeToolSeparationColor() { return getSeparationColor(m_freeToolColor); }
    COMSeparationColor getObjectToolSeparationColor() { return getSeparationColor(m_objectToolColor); }
    COMSeparationColor getFrameToolSeparationColor() { return getSeparationColor(m_frameToolColor); }
    COMSeparationColor getEditToolSeparationColor() { return getSeparationColor(m_editToolColor); }

    // The on-page marks and the contour resolution. A change takes effect even when the file cannot be written.

    EnvironmentSetting getEnvironmentSetting() const { return m_environmentSetting; }
    /// Saves, and sends ASPECT_ENVIRONMENT_SETTING.
    void setEnvironmentSetting(const EnvironmentSetting& setting);

    int getResolution() const { return m_resolution; }
    /// Saves, and returns whether the file was written.
    bool setResolution(int resolution);

    static RGBColor getDisplayColor(int paletteIndex);
    RGBColor getRangeLineColor() const { return getDisplayColor(m_environmentSetting.colorProcessingRangeLine); }
    RGBColor getInsideColor() const { return getDisplayColor(m_environmentSetting.colorInside); }
    RGBColor getOutsideColor() const { return getDisplayColor(m_environmentSetting.colorOutside); }
    RGBColor getOutlineColor() const { return getDisplayColor(m_environmentSetting.colorOutline); }
    RGBColor getFreeLineColor() const { return getDisplayColor(m_freeLineColorIndex); }

    // What the tool windows remember.

    int getFreeLineColorIndex() const { return m_freeLineColorIndex; }
    void setFreeLineColorIndex(int paletteIndex) { m_freeLineColorIndex = paletteIndex; }

    TargetDialogSetting getObjectDialogSetting() const { return m_objectDialogSetting; }
    void setObjectDialogSetting(const TargetDialogSetting& setting) { m_objectDialogSetting = setting; }

    TargetDialogSetting getFrameDialogSetting() const { return m_frameDialogSetting; }
    void setFrameDialogSetting(const TargetDialogSetting& setting) { m_frameDialogSetting = setting; }

    SpotDialogSetting getSpotDialogSetting() const { return m_spotDialogSetting; }
    void setSpotDialogSetting(const SpotDialogSetting& setting) { m_spotDialogSetting = setting; }
    /// Takes the Spot window's options that belong to one round of corrections back to their start.
    void resetSpotCorrectionSetting();

    ReshapeMode getReshapeMode() const { return m_reshapeMode; }
    void setReshapeMode(ReshapeMode mode) { m_reshapeMode = mode; }

    // The plug-in's own files.

    std::string getResourcePath() const { return m_resourcePath; }
    std::string getLocalePath() const { return m_localePath; }
    std::string getHelpPath() const { return m_helpPath; }
    void setResourcePath(const std::string& folder) { m_resourcePath = folder; }
    void setLocalePath(const std::string& folder) { m_localePath = folder; }
    void setHelpPath(const std::string& folder) { m_helpPath = folder; }

    /// The text of the version file in the resource folder; empty when it cannot be read.
    std::string getVersion() const;

    // The host's documents.

    /// Null when there is none, and from the moment it is closed.
    AVDoc getActiveDoc() const { return m_activeDoc; }
    void setActiveDoc(AVDoc doc) { m_activeDoc = doc; }

    void addDocInfo(const DocInfo& info) { m_docInfoList.push_back(info); }
    /// For a document that has been closed: it is no longer the current one either.
    void removeDocInfo(AVDoc doc);
    /// Two nulls for a document that is not listed.
    DocInfo findDocInfo(AVDoc doc) const;

    /// True while a designer has temporary marks on a page.
    bool isDrafting() const { return m_drafting; }
    void setDrafting(bool drafting) { m_drafting = drafting; }

    /// Sends ASPECT_UNDO_REDO. The record stays the caller's.
    void notifyUndoRedo(const ZQJUndoRecord* record);
    /// The record of the notifyUndoRedo() that is under way, otherwise null.
    const ZQJUndoRecord* getUndoData() const { return m_undoData; }

private:
    // comenvironment_colors.cpp
    static COMColorInfo makeDefaultColor(int colorID);
    static bool compareColorID(const COMColorInfo& first, const COMColorInfo& second);
    static int lowestFreeColorID(std::vector<COMColorInfo> colors);
    void resetSpotColors();
    void adoptSpotColors(std::vector<COMColorInfo> colors);
    bool commitSpotColors(std::vector<COMColorInfo> colors);
    void validateToolColors();
    std::array<ToolColorSetting*, 5> toolColors();

    // comenvironment_file.cpp
    static bool readXml(boost::property_tree::ptree& tree, const std::string& path);
    static bool writeXml(const boost::property_tree::ptree& tree, const std::string& path);
    static COMColorInfo parseColorInfo(const boost::property_tree::ptree& node);
    void load();
    bool loadSpotColors(const boost::property_tree::ptree& tree);
    void loadPreferences(const boost::property_tree::ptree& tree);
    bool save(const std::string& language, const std::vector<COMColorInfo>& colors);

    std::vector<COMColorInfo> m_spotColorList;
    int m_freeLineColorIndex = PALETTE_LIGHT_BLUE;
    std::string m_language;
    ToolColorSetting m_spotToolColor;
    ToolColorSetting m_freeToolColor;
    ToolColorSetting m_objectToolColor;
    ToolColorSetting m_frameToolColor;
    ToolColorSetting m_editToolColor;
    std::string m_settingsPath;
    /// The settings file could not be read and has not been moved out of harm's way yet.
    bool m_settingsFileDamaged = false;
    COMSeparationColor m_separationColor;
    std::string m_resourcePath;
    std::string m_localePath;
    std::string m_helpPath;
    TargetDialogSetting m_objectDialogSetting;
    TargetDialogSetting m_frameDialogSetting;
    SpotDialogSetting m_spotDialogSetting;
    EnvironmentSetting m_environmentSetting;
    int m_resolution = DEFAULT_RESOLUTION;
    AVDoc m_activeDoc = nullptr;
    bool m_drafting = false;
    ReshapeMode m_reshapeMode = RESHAPE_MODE_MOVE;
    const ZQJUndoRecord* m_undoData = nullptr;
    std::vector<DocInfo> m_docInfoList;
};

inline COMEnvironment& environment()
{
    return COMEnvironment::getInstance();
}
