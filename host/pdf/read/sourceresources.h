#pragma once

#include "model/graphicstate.h"
#include "read/font.h"

namespace host::pdf {

/// The resources of a page that is being read, each looked at once.
class SourceResources
{
public:
    SourceResources(const PdfFile& file, PageId page);

    const FileObject& dictionary() const { return m_dictionary; }
    /// Null for a name that the page does not define.
    FileObject object(const char* category, const std::string& name) const { return m_dictionary[category][name]; }
    /// Also for a name that the page does not define: it is written back as it was.
    const ResourcePtr& resource(const char* category, const std::string& name);

    /// Raises for a space that is unknown.
    const std::shared_ptr<ColorSpace>& colorSpace(const std::string& name);

    struct StateEntry
    {
        std::shared_ptr<const StateDictionary> dictionary;
        std::optional<bool> hasSoftMask; ///< nothing when it leaves the mask as it is
    };
    const StateEntry& stateEntry(const std::string& name);

    /// Whether the pattern is one of ours that paints nothing: a coloured tiling pattern with an empty cell.
    bool isOwnEmptyPattern(const ResourcePtr& pattern) const;

    /// The rule of a clip operator at the very end of the form, where no path uses it up.
    std::optional<PaintOp> danglingClipOf(const std::string& formName);

    const Font& font(const ResourcePtr& resource);

private:
    std::shared_ptr<ColorSpace> readColorSpace(const std::string& name);
    StateEntry readStateEntry(const std::string& name);
    ResourcePtr makeResource(const char* category, const FileObject& object, const std::string& name);

    const PdfFile& m_file;
    PageId m_page;
    FileObject m_dictionary;
    std::map<std::pair<std::string_view, std::string>, ResourcePtr> m_resources;
    std::map<ResourcePtr, FileObject> m_objects;
    std::map<std::string, std::shared_ptr<ColorSpace>> m_colorSpaces;
    std::map<std::string, StateEntry> m_stateEntries;
    std::map<std::string, std::optional<PaintOp>> m_danglingClips;
    std::map<ResourcePtr, Font> m_fonts;
};

/// The enumerator that a number stands for. Raises when there is none.
template <class Enum>
Enum toEnum(double number, Enum last)
{
    if (number < 0 || number > static_cast<int>(last))
        throw HostError("a line or text style is out of range");
    return static_cast<Enum>(static_cast<int>(number));
}

} // namespace host::pdf
